// A try at a prediction or at an action carried out: kept in the page's
// progress (course/progress.js) beside the practice's, where exercise names
// the prediction or the action within its mode so that a repeat scores
// nothing, and fields name it and its answer in the attempts that the
// student exports.  The first try of each within its run is also told by a
// named event, "ordvect:primer-intento", detail {modo: "prediccion" or
// "hacer", metodo, correcta}.
import { pageProgress } from "../course/progress.js";

export function keepTry(modo, exercise, metodo, correcta, fields) {
  pageProgress().recordTry(modo, exercise, fields, { metodo, correcta });
}

export function firstTry(modo, exercise, metodo, correcta, fields) {
  keepTry(modo, exercise, metodo, correcta, fields);
  document.dispatchEvent(new CustomEvent("ordvect:primer-intento", { detail: { modo, metodo, correcta } }));
}
