// «metodo»: the methods the question names that may have left the records
// so, ticked, each with the stages after which it does.
import { moment } from "../moments.js";
import { input, labelled, row } from "./form_rows.js";
import { tr } from "../../text/catalogue.js";

export default {
  row: "practica-metodos-fila",
  show: (x, $) => {
    $("practica-metodos").replaceChildren(...x.candidatos.map(name => row(
        labelled(input("checkbox", { value: name, className: "practica-metodo" }), " " + name),
        labelled(tr("etapas") + " ", input("text", { size: 8, placeholder: "3 5", className: "practica-etapas",
                                            dataset: { metodo: name } })))));
  },
  // The stages typed for each method ticked, in the order of the ticks.
  answer: (x, form) => {
    const ticked = form.ticked("practica-metodos");
    const stages = form.texts("#practica-metodos .practica-etapas");
    return { metodos: ticked, etapas: ticked.map(name => stages[x.candidatos.indexOf(name)]) };
  },
  // A step of a method that leaves the records so: after a verdict, of one
  // the student left out.
  moment: (x, answer, verdict) => {
    const missed = verdict ? verdict.faltan : [];
    const shown = x.productores.find(p => missed.includes(p.metodo)) || x.productores[0];
    return moment(x, { paso: shown.paso }, { metodo: shown.metodo });
  },
};
