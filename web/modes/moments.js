// The moment of a run that shows a practice exercise's answer: the run, as
// the address's fields, and the step to play to.
import { STEP_KINDS } from "@ordvect/page-constants";

// The run of exercise x, as the address's fields, and `step`: the event to
// play up to (a number, "fin", {paso: n} for step n, {ciclo: c} for
// Encontrar's cycle c, both from 1).  Encontrar looks for the exercise's
// rank.
export function moment(x, step, extra = {}) {
  const fields = Object.assign({ metodo: x.metodo, claves: x.claves.join(","), step }, extra);
  if (fields.metodo.split(",").includes("Encontrar")) fields.k = String(x.rango);
  return fields;
}

// The event that a moment's step names in a trace of `total` events: the
// end of the step or cycle asked, where its last event has been made.
export function eventOf(step, trace, total) {
  if (typeof step === "number") return step;
  if (step && step.paso !== undefined) return trace.pasos[step.paso - 1].hasta;
  if (step && step.ciclo !== undefined) {
    return trace.pasos.filter(p => p.tipo === STEP_KINDS.rank_cycle)[step.ciclo - 1].hasta;
  }
  return total;
}
