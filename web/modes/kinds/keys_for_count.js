// «claves»: an order of the keys 1 .. n, typed, and for the most and the
// fewest comparisons how many they are.
import { moment } from "../moments.js";

const asksCount = x => x.objetivo !== "exactamente";

export default {
  row: "practica-orden-fila",
  show: (x, $) => { $("practica-orden-cuenta").hidden = !asksCount(x); },
  answer: (x, form) => asksCount(x)
    ? { orden: form.text("practica-orden"), comparaciones: form.text("practica-orden-comparaciones") }
    : { orden: form.text("practica-orden") },
  // The run on the order the student typed, where the library read one;
  // else on an order that meets the count.
  moment: (x, answer, verdict) => {
    const order = verdict && verdict.orden_escrito ? verdict.orden_escrito : x.ejemplo;
    return moment(x, "fin", { claves: order.join(",") });
  },
};
