// «copias»: which of the two methods copies less, or «ninguno» (the same),
// chosen by the method's name.
import { moment } from "../moments.js";

export default {
  row: "practica-copias-fila",
  show: (x, $) => {
    $("practica-menos-0-nombre").textContent = $("practica-menos-0").value = x.metodo;
    $("practica-menos-1-nombre").textContent = $("practica-menos-1").value = x.otro;
  },
  answer: (x, form) => ({ menos: form.chosen("practica-menos") }),
  // Both methods side by side.
  moment: x => moment(x, "fin", { metodo: x.metodo + "," + x.otro }),
};
