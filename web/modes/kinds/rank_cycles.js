// «ciclos»: Encontrar's slots after each cycle, a line each, and the record
// it returns.
import { moment } from "../moments.js";

export default {
  row: "practica-ciclos-fila",
  show() {},
  answer: (x, form) => ({
    ciclos: form.text("practica-ciclos"), devuelto: form.text("practica-devuelto"),
  }),
  // After a verdict, the first cycle written wrong; else the whole run.
  moment: (x, answer, verdict) =>
    moment(x, verdict && verdict.primer_ciclo_mal ? { ciclo: verdict.primer_ciclo_mal } : "fin"),
};
