// «ordenes»: the comparisons on each input the question shows, and which of
// them are the best and the worst case (every one that ties), or that the
// count does not depend on the order.
import { input, labelled, row } from "./form_rows.js";
import { tr } from "../../text/catalogue.js";

export default {
  row: "practica-ordenes-fila",
  show: (x, $) => {
    $("practica-ordenes").replaceChildren(...x.ordenes.map(order => row(
        labelled(order + ": " + tr("comparaciones") + " ", input("text", { size: 5, className: "practica-cuenta" })),
        labelled(input("checkbox", { value: order, className: "practica-mejor" }), " " + tr("mejor caso")),
        labelled(input("checkbox", { value: order, className: "practica-peor" }), " " + tr("peor caso")))));
  },
  answer: (x, form) => ({
    comparaciones: form.texts("#practica-ordenes .practica-cuenta"),
    mejor: form.tickedAs("#practica-ordenes .practica-mejor"),
    peor: form.tickedAs("#practica-ordenes .practica-peor"),
    no_depende: form.checked("practica-no-depende"),
  }),
  // The method on a worst order, with more records.
  moment: x => ({ metodo: x.metodo, orden: x.peores[0], talle: "32", semilla: "1", step: "fin" }),
};
