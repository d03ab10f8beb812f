#include "teaching/grading/grading.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "exercises/kinds/kind.h"
#include "grading/answer_reading.h"
#include "teaching/json/json.h"
#include "teaching/text/wording.h"

namespace teaching {

using Type = JsonValue::Type;

// --- reading what was typed -------------------------------------------------

std::string trimmed(const std::string& text) {
  const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  const auto first = std::find_if_not(text.begin(), text.end(), blank);
  const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
  return first < last ? std::string(first, last) : std::string();
}

std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> found;
  std::string word;
  for (char c : text + " ") {
    if (std::isspace(static_cast<unsigned char>(c)) != 0 || c == ',') {
      if (!word.empty()) found.push_back(word);
      word.clear();
    } else {
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
  }
  return found;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> found;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    found.push_back(line);
  return found;
}

std::optional<std::int64_t> typed_number(const std::string& text) {
  if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
      }))
    return std::nullopt;
  return std::stoll(text);
}

std::string key_part(const std::string& label) {
  std::size_t end = label.size();
  while (end > 0 && std::isalpha(static_cast<unsigned char>(label[end - 1])) != 0)
    --end;
  return label.substr(0, end);
}

bool has_letter(const std::string& label) {
  return key_part(label) != label;
}

bool matches(const std::string& typed, const std::string& label, bool letters) {
  if (has_letter(typed)) return typed == label;
  return typed == key_part(label) && (!letters || !has_letter(label));
}

// A count typed against the right one: "son 45 comparaciones, no 44".
void grade_count(const std::string& typed, std::int64_t right, const std::string& what,
                 Verdict& v) {
  const std::optional<std::int64_t> number = typed_number(typed);
  if (number && *number == right) return;
  const std::string expected = "son " + std::to_string(right) + " " + what;
  if (typed.empty())
    v.wrong.push_back("faltan las " + what + ": " + expected);
  else if (!number)
    v.wrong.push_back(quoted(typed) + " no es un número: " + expected);
  else
    v.wrong.push_back(expected + ", no " + typed);
}

// --- the answer's members ---------------------------------------------------

AnswerMembers::AnswerMembers(const JsonValue& answer, Question question)
    : answer_(answer), question_(question) {
  if (!answer.is(Type::object)) problem_ = "la respuesta no es un objeto JSON";
}

std::string AnswerMembers::text(const char* name) {
  const JsonValue* value = take(name);
  if (value == nullptr) return "";
  if (!value->is(Type::string)) refuse(quoted(name) + " es un texto");
  return value->text();
}

std::optional<bool> AnswerMembers::yes_or_no(const char* name) {
  const JsonValue* value = take(name);
  if (value == nullptr || value->is(Type::null)) return std::nullopt;
  if (!value->is(Type::boolean)) refuse(quoted(name) + " es true, false o null");
  return value->boolean();
}

std::vector<std::string> AnswerMembers::texts(const char* name) {
  const JsonValue* value = take(name);
  std::vector<std::string> found;
  if (value == nullptr) return found;
  if (!value->is(Type::array)) refuse(quoted(name) + " es una lista de textos");
  for (const JsonValue& item : value->items()) {
    if (!item.is(Type::string)) refuse(quoted(name) + " es una lista de textos");
    found.push_back(item.text());
  }
  return found;
}

std::vector<std::string> AnswerMembers::choices(const char* name) {
  const JsonValue* value = answer_.is(Type::object) ? answer_.member(name) : nullptr;
  if (value != nullptr && value->is(Type::string)) {
    const std::string one = trimmed(text(name));
    return one.empty() ? std::vector<std::string>{} : std::vector<std::string>{one};
  }
  return texts(name);
}

void AnswerMembers::refuse(const std::string& problem) {
  if (problem_.empty()) problem_ = problem;
}

const std::string& AnswerMembers::problem() {
  if (answer_.is(Type::object)) {
    for (const std::string& name : answer_.names()) {
      if (std::find(read_.begin(), read_.end(), name) == read_.end())
        refuse("una respuesta de " + std::string(teaching::question_name(question_)) +
               " no lleva " + quoted(name));
    }
  }
  return problem_;
}

const JsonValue* AnswerMembers::take(const char* name) {
  read_.emplace_back(name);
  return answer_.is(Type::object) ? answer_.member(name) : nullptr;
}

// --- slots --------------------------------------------------------------

std::vector<SlotMark> mark_slots(const std::vector<std::string>& typed,
                                 const std::vector<std::string>& labels, int first_slot,
                                 bool letters) {
  std::vector<SlotMark> marks;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const std::string word = i < typed.size() ? typed[i] : "";
    marks.push_back({first_slot + static_cast<int>(i), word, labels[i],
                     !word.empty() && matches(word, labels[i], letters)});
  }
  return marks;
}

std::string wrong_slots(const std::vector<SlotMark>& marks) {
  std::vector<std::string> slots, labels, typed;
  for (const SlotMark& mark : marks) {
    if (mark.right || mark.typed.empty()) continue;
    slots.push_back(std::to_string(mark.slot));
    labels.push_back(mark.label);
    typed.push_back(mark.typed);
  }
  if (slots.empty()) return "";
  const bool one = slots.size() == 1;
  return (one ? "la casilla " : "las casillas ") + listed(slots) + (one ? " es " : " son ") +
         listed(labels) + ", no " + listed(typed);
}

bool letter_left_out(const std::vector<SlotMark>& marks) {
  return std::any_of(marks.begin(), marks.end(), [](const SlotMark& m) {
    return !m.right && !has_letter(m.typed) && m.typed == key_part(m.label);
  });
}

std::string letters_reminder(const Exercise& x) {
  return std::string("en ") + x.info->name +
         " las claves repetidas llevan su letra: importa cuál queda en cada casilla";
}

void count_words(Verdict& v, const std::vector<SlotMark>& marks, std::size_t typed,
                 const std::string& where) {
  const std::string counted =
      ": son " + std::to_string(marks.size()) + " y escribió " + std::to_string(typed);
  if (typed > marks.size()) v.wrong.push_back("sobran claves" + where + counted);
  if (typed >= marks.size()) return;
  std::vector<std::string> left_out;
  for (std::size_t i = typed; i < marks.size(); ++i)
    left_out.push_back(marks[i].label);
  const std::string slots = left_out.size() == 1
                                ? "la casilla " + std::to_string(marks[typed].slot) + " es "
                                : "las casillas " + std::to_string(marks[typed].slot) + " .. " +
                                      std::to_string(marks.back().slot) + " son ";
  v.wrong.push_back("faltan claves" + where + counted + "; " + slots + spaced(left_out));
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

std::optional<Exercise> practice_for(unsigned seed, int kind_code) {
  const int kinds = static_cast<int>(teaching::all_questions().size());
  if (kind_code < -1 || kind_code > kinds) return std::nullopt;
  if (kind_code == -1) return teaching::practice_exercise(seed);
  if (kind_code == 0) return teaching::practice_exercise(seed, kinds_of_any());
  return teaching::practice_exercise(seed, {static_cast<Question>(kind_code)});
}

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

std::string answer_rule(const Exercise& x) {
  return kind_of(x.question).answer_rule(x);
}

const char* outcome_name(Outcome outcome) {
  switch (outcome) {
    case Outcome::right: return "correcta";
    case Outcome::wrong: return "incorrecta";
    case Outcome::empty: return "vacia";
    case Outcome::refused: return "no_valida";
  }
  return "";
}

std::optional<Outcome> outcome_named(const std::string& name) {
  for (Outcome o : {Outcome::right, Outcome::wrong, Outcome::empty, Outcome::refused}) {
    if (name == outcome_name(o)) return o;
  }
  return std::nullopt;
}

Verdict grade(const Exercise& x, const JsonValue& answer) {
  Verdict v;
  v.question = x.question;
  v.method = x.info->name;
  AnswerMembers members(answer, x.question);
  const Kind& kind = kind_of(x.question);
  kind.grade(x, members, v);
  if (v.outcome == Outcome::empty) v.left_out = kind.left_out(x);
  if (!members.problem().empty()) {
    Verdict refused;
    refused.outcome = Outcome::refused;
    refused.question = v.question;
    refused.method = v.method;
    refused.problem = members.problem();
    return refused;
  }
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
  refused.problem = "no es JSON: " + problem;
  return refused;
}

std::string verdict_text(const Verdict& verdict) {
  switch (verdict.outcome) {
    case Outcome::right: return "¡Correcto!";
    case Outcome::wrong: {
      std::string text = "No es correcto: ";
      for (std::size_t i = 0; i < verdict.wrong.size(); ++i)
        text += (i > 0 ? "; " : "") + verdict.wrong[i];
      return text + ".";
    }
    case Outcome::empty: return "Falta la respuesta: no cuenta como intento.";
    case Outcome::refused: return "La respuesta no se pudo leer: " + verdict.problem + ".";
  }
  return "";
}

std::string marks_json(const std::vector<SlotMark>& marks) {
  std::string json = "[";
  for (const SlotMark& m : marks) {
    json += (json.size() > 1 ? "," : "") + std::string("{\"casilla\":") + std::to_string(m.slot) +
            ",\"escrita\":" + teaching::json_string(m.typed) +
            ",\"es\":" + teaching::json_string(m.label) +
            ",\"bien\":" + (m.right ? "true" : "false") + "}";
  }
  return json + "]";
}

std::string verdict_json(const Verdict& v) {
  std::string json =
      "{\"veredicto\":\"" + std::string(outcome_name(v.outcome)) + "\",\"tipo\":\"" +
      teaching::question_name(v.question) + "\",\"metodo\":" + teaching::json_string(v.method) +
      ",\"texto\":" + teaching::json_string(verdict_text(v)) + ",\"mal\":" + json_strings(v.wrong) +
      (v.outcome == Outcome::empty ? ",\"falta\":" + json_string(v.left_out) : "") +
      kind_of(v.question).verdict_fields(v);
  return json + "}";
}

}  // namespace teaching
