/*
 * Turns a student's JSON answer to an exercise into a Verdict, and a Verdict into a sentence or
 * JSON. The text is parsed, its members are read through AnswerMembers by the exercise's Kind,
 * which fills in the Verdict, and reading problems are looked at last. Those problems collect in
 * AnswerMembers instead of stopping the reading, so one found at any point replaces the whole
 * Verdict with a refused one. Practice exercises are also drawn here, from a seed and a numeric
 * kind code.
 */
#include "teaching/grading/grading.h"

#include <algorithm>

#include "exercises/kinds/kind.h"
#include "grading/answer_reading.h"
#include "teaching/json/json.h"
#include "teaching/text/catalogue.h"
#include "teaching/text/wording.h"

namespace teaching {

using Type = JsonValue::Type;

// --- counts -----------------------------------------------------------------

void grade_count(const std::string& typed, std::int64_t right, const std::string& what,
                 Verdict& v) {
  // An empty mistake means the count is right; anything else joins v.wrong, and one entry there is
  // enough to keep grade from turning the outcome to right.
  const std::string mistake = count_mistake(typed, right, what);
  if (!mistake.empty()) v.wrong.push_back(mistake);
}

// --- the answer's members ---------------------------------------------------

AnswerMembers::AnswerMembers(const JsonValue& answer, Question question)
    : answer_(answer), question_(question) {
  // Set before any member is read, so it outlasts later refusals; every member then reads as
  // absent.
  if (!answer.is(Type::object)) problem_ = tr("la respuesta no es un objeto JSON");
}

// A missing member reads the same as an empty string. After a refusal the reading goes on, and
// grade discards what comes of it.
std::string AnswerMembers::text(const char* name) {
  const JsonValue* value = take(name);
  if (value == nullptr) return "";
  if (!value->is(Type::string)) refuse(fill(tr("%1 es un texto"), {quoted(name)}));
  return value->text();
}

std::optional<bool> AnswerMembers::yes_or_no(const char* name) {
  const JsonValue* value = take(name);
  // A missing member and an explicit null both mean that nothing was chosen, which is not a
  // refusal.
  if (value == nullptr || value->is(Type::null)) return std::nullopt;
  if (!value->is(Type::boolean)) refuse(fill(tr("%1 es true, false o null"), {quoted(name)}));
  return value->boolean();
}

std::vector<std::string> AnswerMembers::texts(const char* name) {
  const JsonValue* value = take(name);
  std::vector<std::string> found;
  if (value == nullptr) return found;
  if (!value->is(Type::array)) refuse(fill(tr("%1 es una lista de textos"), {quoted(name)}));
  for (const JsonValue& item : value->items()) {
    if (!item.is(Type::string)) refuse(fill(tr("%1 es una lista de textos"), {quoted(name)}));
    found.push_back(item.text());
  }
  return found;
}

// Takes one string or a list: " a " gives {"a"}, and a blank string gives an empty list. The
// member is looked up directly here because text or texts will record it as read.
std::vector<std::string> AnswerMembers::choices(const char* name) {
  const JsonValue* value = answer_.is(Type::object) ? answer_.member(name) : nullptr;
  if (value != nullptr && value->is(Type::string)) {
    const std::string one = trimmed(text(name));
    return one.empty() ? std::vector<std::string>{} : std::vector<std::string>{one};
  }
  return texts(name);
}

// Only the first problem is kept, so the order of reading decides which one the student sees.
void AnswerMembers::refuse(const std::string& problem) {
  if (problem_.empty()) problem_ = problem;
}

// Call this after the kind has read all its members: any name in the answer not yet asked for is
// refused as foreign to the question.
const std::string& AnswerMembers::problem() {
  if (answer_.is(Type::object)) {
    for (const std::string& name : answer_.names()) {
      if (std::find(read_.begin(), read_.end(), name) == read_.end())
        refuse(fill(tr("una respuesta de %1 no lleva %2"),
                    {teaching::question_name(question_), quoted(name)}));
    }
  }
  return problem_;
}

const JsonValue* AnswerMembers::take(const char* name) {
  // Recorded even when the member is absent or of the wrong type, so that problem does not also
  // report it as unknown.
  read_.emplace_back(name);
  return answer_.is(Type::object) ? answer_.member(name) : nullptr;
}

// The kinds that a link's "todas" has always drawn from: a kind added since
// is asked by its own code, so that a link handed out keeps its exercise.
namespace {

std::vector<Question> kinds_of_any() {
  std::vector<Question> kinds;
  for (const Kind* kind : all_kinds()) {
    if (kind->in_every_kind_practice()) kinds.push_back(kind->question());
  }
  return kinds;
}

}  // namespace

// Codes are -1 for the default draw, 0 for the "todas" set, and otherwise a Question's own value.
// The upper bound is the number of questions, which relies on those values running from 1 without
// gaps: with 8 questions, 9 gives nothing.
std::optional<Exercise> practice_for(unsigned seed, int kind_code) {
  const int kinds = static_cast<int>(teaching::all_questions().size());
  if (kind_code < -1 || kind_code > kinds) return std::nullopt;
  if (kind_code == -1) return teaching::practice_exercise(seed);
  if (kind_code == 0) return teaching::practice_exercise(seed, kinds_of_any());
  return teaching::practice_exercise(seed, {static_cast<Question>(kind_code)});
}

// Gives the codes that practice_for takes; an unknown name gives nothing, unlike an empty choice,
// which gives -1.
std::optional<int> practice_kind_code(const std::string& choice) {
  if (choice.empty()) return -1;
  if (choice == "todas") return 0;
  for (Question q : teaching::all_questions()) {
    if (choice == teaching::question_name(q)) return static_cast<int>(q);
  }
  return std::nullopt;
}

bool letters_required(const Exercise& x) {
  return kind_of(x.question).letters_required(x);
}

std::string what_to_write(const Exercise& x) {
  return kind_of(x.question).what_to_write(x);
}

std::string answer_rule(const Exercise& x) {
  return kind_of(x.question).answer_rule(x);
}

Verdict grade(const Exercise& x, const JsonValue& answer) {
  Verdict v;
  v.question = x.question;
  v.method = x.info->name;
  v.what_to_write = what_to_write(x);
  AnswerMembers members(answer, x.question);
  kind_of(x.question).grade(x, members, v);
  // Checked only after the kind's grade, since unread members are known only then. The refused
  // verdict starts afresh, so no partial marks or mistakes from v leak into it.
  if (!members.problem().empty()) {
    Verdict refused;
    refused.outcome = Outcome::refused;
    refused.question = v.question;
    refused.method = v.method;
    refused.problem = members.problem();
    return refused;
  }
  // A kind need only list mistakes: an outcome still wrong with none listed becomes right, while
  // another outcome that the kind set, such as empty, stays.
  if (v.outcome == Outcome::wrong && v.wrong.empty()) v.outcome = Outcome::right;
  return v;
}

Verdict grade_text(const Exercise& x, const std::string& answer_json) {
  std::string problem;
  const std::optional<JsonValue> answer = parse_json(answer_json, problem);
  if (answer) return grade(x, *answer);
  Verdict refused;
  refused.outcome = Outcome::refused;
  refused.question = x.question;
  refused.method = x.info->name;
  refused.problem = fill(tr("no es JSON: %1"), {problem});
  return refused;
}

std::string verdict_text(const Verdict& verdict) {
  std::string sentence =
      verdict_sentence(verdict.outcome, verdict.wrong, verdict.problem, verdict.what_to_write);
  // The misconception is named only for a wrong answer, even if the verdict carries one otherwise.
  if (verdict.outcome != Outcome::wrong || verdict.misconception == nullptr) return sentence;
  return sentence + " " +
         fill(tr("Es una idea equivocada frecuente: %1"), {tr(verdict.misconception->sentence)});
}

std::string marks_json(const std::vector<SlotMark>& marks) {
  std::string json = "[";
  for (const SlotMark& m : marks) {
    // A size above 1 means a mark already follows the bracket, so a comma is due. Slot 3 typed "4"
    // for "4a", marked wrong, gives {"casilla":3,"escrita":"4","es":"4a","bien":false}.
    json += (json.size() > 1 ? "," : "") + std::string("{\"casilla\":") + std::to_string(m.slot) +
            ",\"escrita\":" + teaching::json_string(m.typed) +
            ",\"es\":" + teaching::json_string(m.label) +
            ",\"bien\":" + (m.right ? "true" : "false") + "}";
  }
  return json + "]";
}

std::string verdict_json(const Verdict& v) {
  // The kind's own fields are appended straight after the "mal" list, so verdict_fields must bring
  // its own leading comma when it adds any.
  std::string json = "{\"veredicto\":\"" + std::string(outcome_name(v.outcome)) + "\",\"tipo\":\"" +
                     teaching::question_name(v.question) +
                     "\",\"metodo\":" + teaching::json_string(v.method) +
                     ",\"texto\":" + teaching::json_string(verdict_text(v)) +
                     ",\"mal\":" + json_strings(v.wrong) + kind_of(v.question).verdict_fields(v);
  return json + "}";
}

}  // namespace teaching
