// What a prediction asks about a step of a trace, read from the module's
// answer for that step ({paso, casillas, comparaciones, pivote, cambian}):
// the slots after it (from the first slot past the sentinels), its
// comparisons, the slot where a partition leaves its pivot, or the slots
// whose record it changes; and what a tap on the bars adds to the answer.
// The module reads and grades the answer typed (ov_predecir).
import { fill, tr } from "../text/catalogue.js";
import { labelOf } from "../player/events.js";
import { at as stepAt } from "../player/steps.js";

// The step asked about at position `at`: the one that holds the next event,
// even when the player stands inside it; null past the last event.
export const stepAsked = (steps, at) => stepAt(steps, at).step;

// What is asked of a step: a pivot only of a step that has one.
export const askedOf = (answer, what) => (what === "pivote" && answer.pivote === null ? "casillas" : what);

// The question; `rule`, the module's sentence on letters, goes with the
// slots' question.
export function questionText(trace, step, what, rule = "") {
  const opening = fill(tr("Paso %1 de %2 (%3): "), [step.numero, trace.nombre, step.nombre]);
  if (what === "comparaciones") return opening + tr("¿cuántas comparaciones de claves hace?");
  if (what === "pivote") {
    return opening + fill(tr("¿en qué casilla queda el pivote %1? Toque su barra o escriba su número."),
                          [labelOf(trace, step.clave, step.registro)]);
  }
  if (what === "cambian") {
    return opening + tr("¿qué casillas cambian de registro? Toque sus barras o escriba sus números " +
                        "(«ninguna» si no cambia ninguna).");
  }
  const last = trace.centinelas + trace.registros + trace.zona - 1;
  return opening + fill(tr("escriba las claves de las casillas %1 .. %2 al terminar (o toque las " +
                           "barras en el orden en que quedarán)."), [trace.centinelas, last]) +
      (rule ? " " + rule : "");
}

// The field's words as they stand, to add a tap to.
const fieldWords = text => text.split(/[\s,]+/).filter(w => w !== "");

// The field's text after a tap on slot `slot` of the bars, whose record is
// labelled `label` now: a pivot's slot replaces the answer, a changed slot
// is added or taken away, a label goes after the ones typed.
export function tapped(what, typed, slot, label) {
  if (what === "pivote" || what === "comparaciones") return what === "pivote" ? String(slot) : typed;
  const given = fieldWords(typed);
  if (what === "casillas") return [...given, label].join(" ");
  const numbers = given.filter(w => /^\d+$/.test(w)).map(Number);
  const toggled = numbers.includes(slot) ? numbers.filter(s => s !== slot) : [...numbers, slot];
  return toggled.sort((a, b) => a - b).join(" ");
}
