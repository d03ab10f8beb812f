// «metodo»: the methods that may have left the records so, ticked.
import { moment } from "../moments.js";

export default {
  row: "practica-metodos-fila",
  show() {},
  answer: (x, form) => ({ metodos: form.ticked("practica-metodos") }),
  // A step of a method that leaves the records so: after a verdict, of one
  // the student left out.
  moment: (x, answer, verdict) => {
    const missed = verdict ? verdict.faltan : [];
    const shown = x.productores.find(p => missed.includes(p.metodo)) || x.productores[0];
    return moment(x, { paso: shown.paso }, { metodo: shown.metodo });
  },
};
