// «estabilidad»: «sí» or «no», chosen; neither is no answer (null).
import { moment } from "../moments.js";

const KEPT = { si: true, no: false };

export default {
  row: "practica-estabilidad-fila",
  show() {},
  answer: (x, form) => {
    const chosen = form.chosen("practica-estable");
    return { mantiene_orden: Object.hasOwn(KEPT, chosen) ? KEPT[chosen] : null };
  },
  moment: x => moment(x, "fin"),
};
