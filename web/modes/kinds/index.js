// The practice's form for each kind of question, by the library's name for
// the kind: each kind's module says which row of the form is its own, sets
// it up for an exercise, reads the answer from it as the library reads it
// (teaching/grading/grading.h), and names the moment of the run that shows
// the answer.  A kind the library knows and the page has no form for is
// said so, never asked with another's form.
//
// A module is {row, show(x, $), answer(x, form), moment(x, answer, verdict)}:
// $ finds the page's elements by id; form reads them (text(id), chosen(name)
// for a group of radio buttons, ticked(id) for the boxes inside an element);
// moment gives the run as the address's fields and the step to play to
// (grading.js's moment), and after a verdict the part answered wrong.
import bestAndWorst from "./best_and_worst.js";
import counts from "./counts.js";
import fewerCopies from "./fewer_copies.js";
import keysForCount from "./keys_for_count.js";
import misconception from "./misconception.js";
import rankCycles from "./rank_cycles.js";
import slotsAfterStep from "./slots_after_step.js";
import stability from "./stability.js";
import whichMethod from "./which_method.js";

export const KIND_FORMS = {
  casillas: slotsAfterStep, cuentas: counts, estabilidad: stability, ciclos: rankCycles,
  metodo: whichMethod, claves: keysForCount, ordenes: bestAndWorst, copias: fewerCopies,
  concepcion: misconception,
};

// The form of a kind, or null where the page has none.
export const formOf = kind => (Object.hasOwn(KIND_FORMS, kind) ? KIND_FORMS[kind] : null);
