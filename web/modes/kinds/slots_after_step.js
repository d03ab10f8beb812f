// «casillas»: the keys of the slots after a step, typed in one line.
import { moment } from "../moments.js";

export default {
  row: "practica-casillas-fila",
  show() {},
  answer: (x, form) => ({ casillas: form.text("practica-casillas") }),
  // The end of the step asked.
  moment: x => moment(x, x.fin_paso),
};
