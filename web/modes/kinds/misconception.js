// «concepcion»: the misconception that the student's slots show, chosen
// among the method's by the question's words for each, or «ninguno».
import { moment } from "../moments.js";

export default {
  row: "practica-concepcion-fila",
  show: (x, $) => {
    const box = $("practica-concepciones");
    box.textContent = "";
    for (const { id, texto } of x.opciones) {
      const label = document.createElement("label");
      const choice = document.createElement("input");
      choice.type = "radio";
      choice.name = "practica-concepcion";
      choice.value = id;
      label.append(choice, " " + texto);
      box.append(label);
    }
  },
  answer: (x, form) => ({ concepcion: form.chosen("practica-concepcion") }),
  // The method's own run, to the end of the step asked.
  moment: x => moment(x, x.fin_paso),
};
