// The line of words that says a step's state at an event, from what the
// library hands over: the method's variables known there, the zone of
// slots the step works on (the page's own idea, under a name of its own),
// the runs of a merge pass and the half it writes, a partition's pivot, or
// the step's slot.
import { fill, tr } from "../text/catalogue.js";

// A step that partitions its zone around a pivot, as the library marks it.
export const isPartition = s => Boolean(s && s.pivote);

// "3 .. 9", or "10 .. 15 cada 5" for the slots of a chain.
export const zoneText = z =>
  z.desde + " .. " + z.hasta + (z.cada > 1 ? fill(tr(" cada %1"), [z.cada]) : "");

// label([key, record]) names a record; variables: [{nombre, valor}].
export function describe(step, part, label, variables = []) {
  if (!step) return "";
  const s = part || step;
  const words = variables.map(v => v.nombre + " = " + v.valor);
  if (s.zona_del_paso) words.push(fill(tr("zona del paso %1"), [zoneText(s.zona_del_paso)]));
  if (s.tramos) {
    words.push(fill(tr("tramos de %1"), [s.valor]),
               s.escribe[0] === 0 ? tr("escribe en la mitad inferior") : tr("escribe en la mitad superior"));
  }
  if (s.pivote) {
    words.push(fill(tr("pivote = %1 (de la casilla %2)"),
                    [label([s.pivote.clave, s.pivote.registro]), s.pivote.casilla]));
  } else if (s.casilla !== null && s.casilla !== undefined) {
    words.push(fill(tr("casilla del paso = %1"), [s.casilla]));
  }
  return words.join(" · ");
}
