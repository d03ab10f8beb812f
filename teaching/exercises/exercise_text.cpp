// The exercises and their worked solutions in the language chosen, as plain
// paragraphs that the sheet sets in Markdown, HTML or LaTeX and that the lab
// page's practice shows.
#include <algorithm>
#include <string>

#include "exercises/kinds/kind.h"
#include "teaching/exercises/exercise_text.h"
#include "teaching/methods/method_facts.h"
#include "teaching/methods/order_names.h"
#include "teaching/text/catalogue.h"

namespace teaching {
namespace {

using ordvect::Method;

std::string exercise_heading(const Exercise& x) {
  return fill(tr("Ejercicio %1"), {std::to_string(x.number)});
}

// The step's wording is translated by itself before it goes into the translated frame, so both
// catalogue entries have to read well together in each language.
std::string step_definition(const ordvect::MethodInfo& info) {
  return fill(tr("Una etapa de %1 es %2."),
              {introduced_name(info), tr(facts_of(info.method).step)});
}

}  // namespace

std::vector<const ordvect::MethodInfo*> methods_asked_about(const Exercise& x) {
  return kind_of(x.question).methods_asked_about(x);
}

std::string method_rules_text(const ordvect::MethodInfo& info) {
  return step_definition(info) + " " + rule_text(facts_of(info.method));
}

// Keeps what comes before the first colon of the translated sentence, so a translation needs its
// own colon in the right place. Without one, find gives npos and the whole sentence is returned.
std::string misconception_choice(const MisconceptionInfo& misconception) {
  const std::string sentence = tr(misconception.sentence);
  return sentence.substr(0, sentence.find(':'));
}

const char* counting_rules_text() {
  return tr(
      "Una comparación es cada comparación de dos claves. Una copia es cada copia de un "
      "registro entero: a una casilla (también a una centinela o a la zona de trabajo), a un "
      "registro auxiliar del método (x, aux o min) y, en Encontrar, la copia del registro "
      "que devuelve.");
}

std::string question_asked(const Exercise& x) {
  std::string text = kind_of(x.question).question_text(x);
  // Rules follow the question in the order its kind lists the methods; a kind that lists none
  // leaves the text as it was.
  for (const ordvect::MethodInfo* info : methods_asked_about(x))
    text += " " + method_rules_text(*info);
  return text;
}

bool speaks_of_counts(const Exercise& x) {
  return kind_of(x.question).speaks_of_counts();
}

Block counting_rules() {
  return {tr("Cómo se cuenta"), {{counting_rules_text()}}, false};
}

// Collects the methods of all the exercises, repeats included, then walks the library's own list.
// Each method is thus explained once, in the library's order and not the sheet's: exercises on B,
// A, B give A, B.
Block methods_rules(const std::vector<Exercise>& exercises) {
  std::vector<const ordvect::MethodInfo*> asked;
  for (const Exercise& x : exercises) {
    for (const ordvect::MethodInfo* info : methods_asked_about(x))
      asked.push_back(info);
  }
  Block block{tr("Cómo trabajan los métodos"), {}, false};
  for (const ordvect::MethodInfo& info : ordvect::all_methods()) {
    // Methods are matched by address, so an exercise must point into all_methods() itself; a copy
    // of a MethodInfo would get no rules here.
    if (std::find(asked.begin(), asked.end(), &info) != asked.end())
      block.paragraphs.push_back({method_rules_text(info)});
  }
  return block;
}

Block question_of(const Exercise& x) {
  const Kind& kind = kind_of(x.question);
  Block block{exercise_heading(x), kind.question_paragraphs(x), true};
  // The answer space is a paragraph with no text, whose number is the blank lines that the kind
  // asks for. It goes last, after the question's own paragraphs.
  block.paragraphs.push_back({"", Paragraph::answer_space, kind.answer_lines()});
  return block;
}

// A solution may be longer than a page: it is not kept whole.
Block solution_of(const Exercise& x) {
  return {exercise_heading(x), kind_of(x.question).solution(x), false};
}

// The sheet's seed is in the solutions' title only: with it the program
// writes the solutions again.
std::string title_of(const SheetRequest& request, bool solutions) {
  const std::string seed = std::to_string(request.seed);
  // A title given by the request replaces the standard one, and is not translated.
  if (!request.title.empty())
    return solutions ? fill(tr("Soluciones: %1 (semilla %2)"), {request.title, seed})
                     : request.title;
  return solutions ? fill(tr("Soluciones de ordenamiento interno (semilla %1)"), {seed})
                   : tr("Ejercicios de ordenamiento interno");
}

// Works in whole tenths to avoid rounding: 25 gives "2,5 puntos", while 30 has no remainder and
// gives "3 puntos". The decimal comma belongs to the translatable pattern, so a language can
// change it.
std::string points_text(int tenths) {
  const std::string whole = std::to_string(tenths / 10);
  if (tenths % 10 != 0) return fill(tr("%1,%2 puntos"), {whole, std::to_string(tenths % 10)});
  return counted(tenths / 10, "punto", "puntos");
}

std::string short_answer(const Exercise& x) {
  return kind_of(x.question).short_answer(x);
}

}  // namespace teaching
