// The practice's answer as the library grades it (ov_calificar): the kinds
// by the library's names and codes, and a verdict's slots as chips.  Each
// kind's form, its answer and the moment of the run that shows it are the
// kind's module (kinds/); what is right and what is said about it, an empty
// answer's too, are the library's alone.
import { fill, tr } from "../text/catalogue.js";
import { QUESTIONS } from "@ordvect/page-constants";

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

// The chips of a verdict's slots ({casilla, escrita, es, bien}), as
// chips.js shows them.
export const chipsOf = slots => slots.map(s => ({
  text: s.escrita === "" ? "?" : s.escrita, ok: s.bien,
  title: s.bien ? fill(tr("casilla %1"), [s.casilla]) : fill(tr("casilla %1: es %2"), [s.casilla, s.es]),
}));
