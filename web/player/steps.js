// The steps that the methods mark in their traces (a pass, an insertion, a
// partition, a sift ...): which one holds an event, and where each one ends
// for the player's "etapa" buttons.  A step is {numero, tipo, nombre, iz,
// de, casilla, clave, registro, valor, desde, hasta, partes} as the method
// marked it, holding events desde .. hasta - 1, with what the player draws
// of it (zona_del_paso, pivote, tramos, escribe, monticulo: see the library's
// teaching/trace/step_view.h).

// The last of the sorted list whose desde is at most e, or null.
function holding(list, e) {
  let low = 0, high = list.length - 1, found = null;
  while (low <= high) {
    const middle = (low + high) >> 1;
    if (list[middle].desde <= e) {
      found = list[middle];
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  return found && e < found.hasta ? found : null;
}

// The step and part (or null) that hold event e.
export function at(steps, e) {
  const step = e >= 0 ? holding(steps, e) : null;
  const part = step && step.partes ? holding(step.partes, e) : null;
  return { step, part };
}

// Where the steps end, as the library says ("etapas"): the positions the
// "etapa" buttons stop at, the same steps that the practice, the predictions
// and the sheets number (a Sacudida cycle, not each of its sweeps).
export const ends = trace => trace.etapas;

// The next or previous end, of any panel's steps, from position `from`.
export function next(endLists, from) {
  let best = Infinity;
  for (const list of endLists) for (const end of list) if (end > from && end < best) best = end;
  return best;
}
export function previous(endLists, from) {
  let best = 0;
  for (const list of endLists) for (const end of list) if (end < from && end > best) best = end;
  return best;
}

// The first step with events that begins at or after position `from`.
export const nextWithEvents = (steps, from) => steps.find(s => s.desde >= from && s.hasta > s.desde);
