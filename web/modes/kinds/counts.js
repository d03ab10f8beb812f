// «cuentas»: the comparisons and copies of the whole run, typed.
import { moment } from "../moments.js";

export default {
  row: "practica-cuentas-fila",
  show() {},
  answer: (x, form) => ({
    comparaciones: form.text("practica-comparaciones"), copias: form.text("practica-copias"),
  }),
  moment: x => moment(x, "fin"),
};
