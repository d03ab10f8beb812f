// The grading of a practice answer, for the lab page and for the teacher
// who grades a student's attempts again: the exercise is drawn again from
// its seed, and the answer, a small JSON object of what the student typed or
// chose, is checked part by part against the library's own answer.
//
// The answer's members, by kind of question (each a string as typed unless
// said otherwise; a member left out is an empty field):
//   casillas     "casillas": the slots' keys, separated by spaces or commas
//   cuentas      "comparaciones", "copias"
//   estabilidad  "mantiene_orden": true or false (null: not answered)
//   ciclos       "ciclos": one line per cycle; "devuelto": the record returned
//   metodo       "metodos": a list of the methods' names ticked, among those
//                the question names; "etapas": a list as long, each the
//                stages (numbers) after which that method leaves the records
//   claves       "orden": an order of the keys 1 .. n; "comparaciones": their
//                count, asked for the most and the fewest only
//   ordenes      "comparaciones": a list, the count typed for each input
//                shown, in its order; "mejor", "peor": lists of the input
//                orders' names (every one that ties; a single name is read as
//                a list of one); "no_depende": true when the count does not
//                depend on the order
//   copias       "menos": one of the two methods' names, or "ninguno"
//   concepcion   "concepcion": the name of one of the method's misconceptions
//                ("criba-un-paso" ...), or "ninguno"
#ifndef ORDVECT_TEACHING_GRADING_H
#define ORDVECT_TEACHING_GRADING_H

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "teaching/answers/typed_answer.h"
#include "teaching/exercises/exercises.h"
#include "teaching/json/json_reader.h"

namespace teaching {

// The exercise the page's practice asks from a seed, by the kind codes that
// it passes: -1 the first two kinds (the links made before there were
// more), 0 any of the kinds from casillas to copias (the links of «todas»,
// made before concepcion), 1 .. 9 that kind.  Nothing for another code.
std::optional<Exercise> practice_for(unsigned seed, int kind_code);
// The code of the practice's choice of kinds as the page's address names it
// ("" or "todas" or a kind's name, as --tipos takes it).
std::optional<int> practice_kind_code(const std::string& choice);

// Whether a repeated key must be written with its letter: in the slots
// asked after a step or a cycle, wherever the method may change the order of
// equal keys (letters_required of typed_answer.h).
bool letters_required(const Exercise& x);
// What an empty answer leaves out: "Escriba las claves de las casillas 1 ..
// 5.", said with the verdict that it is no try.
std::string what_to_write(const Exercise& x);
// The sentence that says how to write the answer, shown with the question;
// empty where there is nothing to say.
std::string answer_rule(const Exercise& x);

struct Verdict {
  Outcome outcome = Outcome::empty;
  Question question = Question::slots_after_step;
  std::string method;
  // Each part that is wrong, with what was expected.
  std::vector<std::string> wrong;
  std::string problem;        // refused: why
  std::string what_to_write;  // empty: what to write (see what_to_write)
  // slots_after_step: the misconception that wrong slots show, if any; its
  // sentence follows the verdict.
  const MisconceptionInfo* misconception = nullptr;
  // slots_after_step: every slot asked for; rank_cycles: every cycle's slots,
  // and the first cycle that is wrong, from 1 (0: none).
  std::vector<SlotMark> slots;
  std::vector<std::vector<SlotMark>> cycles;
  int first_wrong_cycle = 0;
  // which_method: the methods left out and those ticked that do not apply.
  std::vector<std::string> missing, extra;
  // keys_for_count: the order typed, when it is one, and its comparisons.
  std::vector<Clave> order;
  std::optional<std::int64_t> order_comparisons;
};

Verdict grade(const Exercise& x, const JsonValue& answer);
// The same on the answer's JSON text; refused when the text is not JSON.
Verdict grade_text(const Exercise& x, const std::string& answer_json);

// "¡Correcto!", or "No es correcto: " and the wrong parts (and the sentence
// of the misconception they show), or that an empty answer is no try and
// what to write, or why there is no verdict.
std::string verdict_text(const Verdict& verdict);
// The verdict for the page: "veredicto" (the outcome's name), "tipo",
// "metodo", "texto", "mal" (the wrong parts), and per kind "casillas" and
// "concepcion" (the misconception's name, or null), "ciclos" and
// "primer_ciclo_mal", "faltan" and "sobran", or "orden_escrito" and
// "comparaciones_del_orden" (both null when the order typed is none).
std::string verdict_json(const Verdict& verdict);

}  // namespace teaching

#endif  // ORDVECT_TEACHING_GRADING_H
