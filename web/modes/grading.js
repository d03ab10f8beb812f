// The practice's answer as the library grades it (ov_calificar): the
// answer's members built from what the student typed or chose, and the
// library's verdict as the page shows it (chips per slot, the moment of the
// run that shows the answer, what is missing from an empty one).  What is
// right and what is said about it are the library's alone.
import { words } from "./marks.js";
import { QUESTIONS, STEP_KINDS } from "@ordvect/page-constants";

// The kinds as the list "preguntas" and the address name them: the
// library's names of its questions, in its order.
export const KINDS = Object.keys(QUESTIONS);

// The library's code for the kinds asked: -1 the first two (the links made
// before there were more), 0 any kind, -2 none it knows.
export function kindCode(name) {
  if (name === "") return -1;
  if (name === "todas") return 0;
  return Object.hasOwn(QUESTIONS, name) ? QUESTIONS[name] : -2;
}

// An exercise's kind, by the library's name for it.
export const kindOf = x => x.tipo;

// The answer to exercise x, as teaching/grading/grading.h reads it, from the form:
// {casillas, comparaciones, copias, estable (true, false or null), ciclos,
// devuelto, metodos (the names ticked), etapas (the stages typed for each
// ticked), orden, cuantas (the order's count), cuentas_ordenes (the count
// typed for each input shown), mejor, peor (the orders ticked for each
// case), no_depende (ticked or not), menos (a method's name, "ninguno" or
// "")}, each as typed.
export function answerOf(x, form) {
  switch (kindOf(x)) {
    case "casillas": return { casillas: form.casillas };
    case "cuentas": return { comparaciones: form.comparaciones, copias: form.copias };
    case "estabilidad": return { mantiene_orden: form.estable };
    case "ciclos": return { ciclos: form.ciclos, devuelto: form.devuelto };
    case "metodo": return { metodos: form.metodos, etapas: form.etapas };
    // The count is asked for the most and the fewest only.
    case "claves": return x.objetivo === "exactamente" ? { orden: form.orden }
                                                        : { orden: form.orden, comparaciones: form.cuantas };
    case "ordenes":
      return { comparaciones: form.cuentas_ordenes, mejor: form.mejor, peor: form.peor,
               no_depende: form.no_depende };
    default: return { menos: form.menos };
  }
}

// What an empty answer leaves out, to say with the library's verdict.
export function missingOf(x) {
  const last = x.primera_casilla + (x.casillas ? x.casillas.length : 0) - 1;
  switch (kindOf(x)) {
    case "casillas":
      return "Escriba las claves de las casillas " + x.primera_casilla + " .. " + last + ".";
    case "cuentas": return "Escriba las comparaciones y las copias.";
    case "estabilidad": return "Elija «sí» o «no».";
    case "ciclos":
      return "Escriba las casillas tras cada ciclo, una línea por ciclo, y el registro que devuelve.";
    case "metodo":
      return "Marque los métodos que pueden haber dejado los registros así, con sus etapas.";
    case "claves":
      return "Escriba un orden de las claves 1 .. " + x.claves.length +
          (x.objetivo === "exactamente" ? "." : " y cuántas comparaciones hace.");
    case "ordenes":
      return "Escriba las comparaciones sobre cada entrada y marque sus mejores y peores casos, " +
          "o «no depende del orden».";
    default: return "Elija " + x.metodo + ", " + x.otro + " o «ninguno».";
  }
}

// The chips of a verdict's slots ({casilla, escrita, es, bien}), as
// chips.js shows them.
export const chipsOf = marks => marks.map(m => ({
  text: m.escrita === "" ? "?" : m.escrita, ok: m.bien,
  title: "casilla " + m.casilla + (m.bien ? "" : ": es " + m.es),
}));

// The run to show, as the address's fields, and `step`: the event to play
// up to (a number, "fin", {paso: n} for step n, {ciclo: c} for Encontrar's
// cycle c, both from 1).  Encontrar looks for the exercise's rank.
export function moment(x, step, extra = {}) {
  const fields = Object.assign({ metodo: x.metodo, claves: x.claves.join(","), step }, extra);
  if (fields.metodo.split(",").includes("Encontrar")) fields.k = String(x.rango);
  return fields;
}

// The moment that shows exercise x's answer; after a verdict, the part of
// it that the student got wrong: the first wrong cycle, a method left out,
// the order typed.  answer and verdict are null before any answer.
export function momentOf(x, answer = null, verdict = null) {
  switch (kindOf(x)) {
    case "casillas": return moment(x, x.fin_paso);
    case "ciclos":
      return moment(x, verdict && verdict.primer_ciclo_mal ? { ciclo: verdict.primer_ciclo_mal } : "fin");
    case "metodo": {
      const missed = verdict ? verdict.faltan : [];
      const shown = x.productores.find(p => missed.includes(p.metodo)) || x.productores[0];
      return moment(x, { paso: shown.paso }, { metodo: shown.metodo });
    }
    case "claves": {
      const typed = verdict && verdict.comparaciones_del_orden !== null;
      return moment(x, "fin", { claves: (typed ? words(answer.orden) : x.ejemplo).join(",") });
    }
    case "ordenes":
      return { metodo: x.metodo, orden: x.peores[0], talle: "32", semilla: "1", step: "fin" };
    case "copias": return moment(x, "fin", { metodo: x.metodo + "," + x.otro });
    default: return moment(x, "fin");
  }
}

// The event that a moment's step names in a trace of `total` events: the
// end of the step or cycle asked, where its last event has been made.
export function eventOf(step, trace, total) {
  if (typeof step === "number") return step;
  if (step && step.paso !== undefined) return trace.pasos[step.paso - 1].hasta;
  if (step && step.ciclo !== undefined) {
    return trace.pasos.filter(p => p.tipo === STEP_KINDS.rank_cycle)[step.ciclo - 1].hasta;
  }
  return total;
}
