#include "teaching/grading/grading.h"

#include <algorithm>

#include "teaching/exercises/exercise_text.h"
#include "teaching/json/json.h"
#include "teaching/methods/measure.h"
#include "teaching/methods/order_names.h"
#include "teaching/misconceptions/misconceptions.h"
#include "teaching/text/wording.h"

namespace teaching {
namespace {

using Type = JsonValue::Type;

// --- the answer's members ---------------------------------------------------

// The members of one kind's answer, each read once; the first problem stands.
class Members {
 public:
  Members(const JsonValue& answer, Question question) : answer_(answer), question_(question) {
    if (!answer.is(Type::object)) problem_ = "la respuesta no es un objeto JSON";
  }

  // A string member, "" when left out.
  std::string text(const char* name) {
    const JsonValue* value = take(name);
    if (value == nullptr) return "";
    if (!value->is(Type::string)) refuse(quoted(name) + " es un texto");
    return value->text();
  }

  std::optional<bool> yes_or_no(const char* name) {
    const JsonValue* value = take(name);
    if (value == nullptr || value->is(Type::null)) return std::nullopt;
    if (!value->is(Type::boolean)) refuse(quoted(name) + " es true, false o null");
    return value->boolean();
  }

  std::vector<std::string> texts(const char* name) {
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

  void refuse(const std::string& problem) {
    if (problem_.empty()) problem_ = problem;
  }

  // Every member read, and no other: one of another kind is a page's slip.
  const std::string& problem() {
    if (answer_.is(Type::object)) {
      for (const std::string& name : answer_.names()) {
        if (std::find(read_.begin(), read_.end(), name) == read_.end())
          refuse("una respuesta de " + std::string(teaching::question_name(question_)) +
                 " no lleva " + quoted(name));
      }
    }
    return problem_;
  }

 private:
  const JsonValue* take(const char* name) {
    read_.emplace_back(name);
    return answer_.is(Type::object) ? answer_.member(name) : nullptr;
  }

  const JsonValue& answer_;
  Question question_;
  std::vector<std::string> read_;
  std::string problem_;
};

// --- slots --------------------------------------------------------------

// The misconception that slots typed after the exercise's step show, if
// any.
const MisconceptionInfo* misconception_shown(const Exercise& x,
                                             const std::vector<std::string>& typed) {
  const std::optional<std::vector<WrittenSlot>> written = written_slots(x.keys, spaced(typed));
  if (!written) return nullptr;
  const std::optional<Recognition> found =
      recognise_slots(x.info->method, x.keys, x.step, *written);
  return found ? found->misconception : nullptr;
}

void grade_slots(const Exercise& x, Members& answer, Verdict& v) {
  const std::vector<std::string> typed = answer_words(answer.text("casillas"));
  if (typed.empty()) return;
  v.outcome = Outcome::wrong;
  const bool letters = letters_required(x);
  SlotsReading reading = read_slots(typed, x.slots, x.info->layout.sentinels, letters);
  v.slots = std::move(reading.marks);
  v.wrong = std::move(reading.wrong);
  if (letters && reading.letter_left_out) v.wrong.push_back(letters_reminder(*x.info));
  if (!v.wrong.empty()) v.misconception = misconception_shown(x, typed);
}

// One cycle's line against its slots; whether it is wrong.  letter_missing
// turns true where a repeated key was written without its letter.
bool grade_cycle(const Exercise& x, std::size_t c, const std::vector<std::string>& line, Verdict& v,
                 bool& letter_missing) {
  const std::string cycle = "ciclo " + std::to_string(c + 1);
  const std::vector<std::string>& labels = x.cycles[c];
  SlotsReading reading =
      read_slots(line, labels, x.info->layout.sentinels, letters_required(x), cycle);
  v.cycles.push_back(std::move(reading.marks));
  if (line.empty()) {
    v.wrong.push_back(cycle + ": falta; es " + spaced(labels));
    return true;
  }
  v.wrong.insert(v.wrong.end(), reading.wrong.begin(), reading.wrong.end());
  letter_missing = letter_missing || reading.letter_left_out;
  return !reading.right();
}

void grade_cycles(const Exercise& x, Members& answer, Verdict& v) {
  std::vector<std::vector<std::string>> typed;
  for (const std::string& line : answer_lines(answer.text("ciclos"))) {
    if (!answer_words(line).empty()) typed.push_back(answer_words(line));
  }
  const std::string returned = trimmed(answer.text("devuelto"));
  if (typed.empty() && returned.empty()) return;
  v.outcome = Outcome::wrong;
  bool letter_missing = false;
  for (std::size_t c = 0; c < x.cycles.size(); ++c) {
    const bool wrong = grade_cycle(x, c, c < typed.size() ? typed[c] : std::vector<std::string>{},
                                   v, letter_missing);
    if (wrong && v.first_wrong_cycle == 0) v.first_wrong_cycle = static_cast<int>(c) + 1;
  }
  if (typed.size() > x.cycles.size()) {
    v.wrong.push_back("sobran ciclos: son " + std::to_string(x.cycles.size()));
    if (v.first_wrong_cycle == 0) v.first_wrong_cycle = static_cast<int>(x.cycles.size());
  }
  const std::vector<std::string> returned_words = answer_words(returned);
  const std::string word = returned_words.size() == 1 ? returned_words[0] : returned;
  if (word.empty() || !slot_matches(word, x.returned, letters_required(x))) {
    v.wrong.push_back("devuelve " + x.returned + ", no " + (word.empty() ? "«»" : word));
    const std::optional<TypedKey> key = typed_key(word);
    letter_missing =
        letter_missing || (key && key->letter.empty() && slot_matches(word, x.returned, false));
  }
  if (letter_missing) v.wrong.push_back(letters_reminder(*x.info));
}

// --- numbers ------------------------------------------------------------

void grade_count(const std::string& typed, std::int64_t right, const std::string& what,
                 Verdict& v) {
  const std::string mistake = count_mistake(typed, right, what);
  if (!mistake.empty()) v.wrong.push_back(mistake);
}

void grade_counts(const Exercise& x, Members& answer, Verdict& v) {
  const std::string comparisons = trimmed(answer.text("comparaciones"));
  const std::string copies = trimmed(answer.text("copias"));
  if (comparisons.empty() && copies.empty()) return;
  v.outcome = Outcome::wrong;
  grade_count(comparisons, x.counts.comparisons, "comparaciones", v);
  grade_count(copies, x.counts.copies, "copias", v);
}

void grade_stability(const Exercise& x, Members& answer, Verdict& v) {
  const std::optional<bool> kept = answer.yes_or_no("mantiene_orden");
  if (!kept) return;
  v.outcome = Outcome::wrong;
  if (*kept == x.kept_order) return;
  v.wrong.push_back(
      x.kept_order
          ? "la respuesta es «sí»: " + x.first_equal + " sigue antes que " + x.second_equal
          : "la respuesta es «no»: " + x.second_equal + " queda antes que " + x.first_equal);
}

// --- methods and orders ---------------------------------------------------

const char* target_words(teaching::CountTarget target) {
  return target == teaching::CountTarget::most ? "el mayor número posible de comparaciones"
                                               : "el menor número posible de comparaciones";
}

std::int64_t wanted_comparisons(const Exercise& x) {
  switch (x.target) {
    case teaching::CountTarget::exactly: return x.target_comparisons;
    case teaching::CountTarget::most: return x.most;
    case teaching::CountTarget::fewest: return x.fewest;
  }
  return x.target_comparisons;
}

// The keys 1 .. n, each once, or nothing.
std::optional<std::vector<Clave>> order_typed(const std::vector<std::string>& typed, int n) {
  std::vector<Clave> keys;
  for (const std::string& word : typed) {
    const std::optional<std::int64_t> key = typed_count(word);
    if (!key || *key < 1 || *key > n) return std::nullopt;
    keys.push_back(static_cast<Clave>(*key));
  }
  std::vector<Clave> sorted = keys;
  std::sort(sorted.begin(), sorted.end());
  if (static_cast<int>(sorted.size()) != n ||
      std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
    return std::nullopt;
  return keys;
}

// The order typed is run by the library: its count decides.
void grade_keys_for_count(const Exercise& x, Members& answer, Verdict& v) {
  const std::vector<std::string> typed = answer_words(answer.text("orden"));
  const std::string told = trimmed(answer.text("comparaciones"));
  if (typed.empty() && told.empty()) return;
  v.outcome = Outcome::wrong;
  const int n = static_cast<int>(x.keys.size());
  const std::int64_t wanted = wanted_comparisons(x);
  const std::optional<std::vector<Clave>> order = order_typed(typed, n);
  if (!order) {
    v.wrong.push_back("escriba cada clave de 1 a " + std::to_string(n) + " una vez; por ejemplo " +
                      keys_text(x.example) + ", con " + std::to_string(wanted) + " comparaciones");
  } else {
    v.order = *order;
    v.order_comparisons = teaching::measure(*x.info, *order, 0, x.rank).counts.comparisons;
    if (*v.order_comparisons != wanted) {
      v.wrong.push_back("sobre ese orden " + std::string(x.info->name) + " hace " +
                        std::to_string(*v.order_comparisons) + " comparaciones, no " +
                        std::to_string(wanted) + "; por ejemplo " + keys_text(x.example) +
                        " tiene " + std::to_string(wanted));
    }
  }
  if (x.target == teaching::CountTarget::exactly) return;
  const std::optional<std::int64_t> number = typed_count(told);
  if (number && *number == wanted) return;
  const std::string expected =
      target_words(x.target) + std::string(" es ") + std::to_string(wanted);
  if (told.empty())
    v.wrong.push_back("falta cuántas son: " + expected);
  else
    v.wrong.push_back(expected + ", no " + told);
}

void grade_which_method(const Exercise& x, Members& answer, Verdict& v) {
  const std::vector<std::string> ticked = answer.texts("metodos");
  if (ticked.empty()) return;
  for (std::size_t i = 0; i < ticked.size(); ++i) {
    const bool known =
        std::any_of(ordvect::all_methods().begin(), ordvect::all_methods().end(),
                    [&](const ordvect::MethodInfo& m) { return ticked[i] == m.name; });
    if (!known) answer.refuse("método desconocido: " + quoted(ticked[i]));
    if (std::find(ticked.begin(), ticked.begin() + static_cast<std::ptrdiff_t>(i), ticked[i]) !=
        ticked.begin() + static_cast<std::ptrdiff_t>(i))
      answer.refuse("método repetido: " + quoted(ticked[i]));
  }
  v.outcome = Outcome::wrong;
  std::vector<std::string> right;
  for (const teaching::Producer& p : x.producers)
    right.emplace_back(p.info->name);
  for (const std::string& name : right) {
    if (std::find(ticked.begin(), ticked.end(), name) == ticked.end()) v.missing.push_back(name);
  }
  for (const std::string& name : ticked) {
    if (std::find(right.begin(), right.end(), name) == right.end()) v.extra.push_back(name);
  }
  if (!v.missing.empty())
    v.wrong.push_back((v.missing.size() == 1 ? "falta " : "faltan ") + listed(v.missing) +
                      ": un paso suyo deja los registros así");
  if (!v.extra.empty())
    v.wrong.push_back((v.extra.size() == 1 ? "sobra " : "sobran ") + listed(v.extra) +
                      ": ningún paso suyo deja los registros así");
}

bool is_order_name(const std::string& name) {
  return teaching::find_order(name) != nullptr;
}

// "el mejor caso es ordenado o casi, no inverso".
void grade_one_case(const std::string& chosen, const std::vector<std::string>& right,
                    const char* which, Verdict& v) {
  if (std::find(right.begin(), right.end(), chosen) != right.end()) return;
  const std::string cases = "es " + listed(right, " o ");
  v.wrong.push_back(chosen.empty() ? "falta " + std::string(which) + ": " + cases
                                   : std::string(which) + " " + cases + ", no " + chosen);
}

void grade_best_and_worst(const Exercise& x, Members& answer, Verdict& v) {
  const std::string best = trimmed(answer.text("mejor")), worst = trimmed(answer.text("peor"));
  if (best.empty() && worst.empty()) return;
  for (const std::string& name : {best, worst}) {
    if (!name.empty() && !is_order_name(name)) answer.refuse("orden desconocido: " + quoted(name));
  }
  v.outcome = Outcome::wrong;
  grade_one_case(best, x.best_orders, "el mejor caso", v);
  grade_one_case(worst, x.worst_orders, "el peor caso", v);
}

// The exercise's own answer decides: on equal copies neither copies less.
void grade_fewer_copies(const Exercise& x, Members& answer, Verdict& v) {
  const std::string chosen = trimmed(answer.text("menos"));
  if (chosen.empty()) return;
  const std::string first = x.info->name, second = x.other->name;
  if (chosen != first && chosen != second && chosen != "ninguno")
    answer.refuse(quoted("menos") + " es " + first + ", " + second + " o ninguno");
  v.outcome = Outcome::wrong;
  const std::string right = x.copies < x.other_copies   ? first
                            : x.copies > x.other_copies ? second
                                                        : "ninguno";
  if (chosen == right) return;
  const std::string both = first + " hace " + std::to_string(x.copies) + " copias y " + second +
                           " " + std::to_string(x.other_copies);
  v.wrong.push_back(right == "ninguno" ? "ninguno hace menos: " + both
                                       : "hace menos " + right + ": " + both);
}

// The misconception chosen by its name, or "ninguno" for slots without one.
void grade_misconception(const Exercise& x, Members& answer, Verdict& v) {
  const std::string chosen = trimmed(answer.text("concepcion"));
  if (chosen.empty()) return;
  std::vector<std::string> names;
  for (const MisconceptionInfo* m : x.misconceptions)
    names.emplace_back(m->name);
  if (std::find(names.begin(), names.end(), chosen) == names.end() && chosen != "ninguno") {
    names.emplace_back("ninguno");
    answer.refuse(quoted("concepcion") + " es " + listed(names, " o "));
  }
  v.outcome = Outcome::wrong;
  const std::string right = x.misconception == nullptr ? "ninguno" : x.misconception->name;
  if (chosen == right) return;
  v.wrong.push_back(x.misconception == nullptr
                        ? "no hay error: son las casillas que deja " + std::string(x.info->name)
                        : "el error es «" + misconception_choice(*x.misconception) + "»");
}

// The kinds that a link's "todas" has always drawn from: a kind added since
// is asked by its own code, so that a link handed out keeps its exercise.
std::vector<Question> kinds_of_any() {
  std::vector<Question> kinds;
  for (Question q : teaching::all_questions()) {
    if (q != Question::misconception) kinds.push_back(q);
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
  return (x.question == Question::slots_after_step || x.question == Question::rank_cycles) &&
         letters_required(*x.info);
}

std::string what_to_write(const Exercise& x) {
  switch (x.question) {
    case Question::slots_after_step:
      return "Escriba las claves de las casillas " + std::to_string(x.info->layout.sentinels) +
             " .. " +
             std::to_string(x.info->layout.sentinels + static_cast<int>(x.slots.size()) - 1) + ".";
    case Question::counts: return "Escriba las comparaciones y las copias.";
    case Question::stability: return "Elija «sí» o «no».";
    case Question::rank_cycles:
      return "Escriba las casillas tras cada ciclo, una línea por ciclo, y el registro que "
             "devuelve.";
    case Question::which_method:
      return "Marque los métodos que pueden haber dejado los registros así.";
    case Question::keys_for_count:
      return "Escriba un orden de las claves 1 .. " + std::to_string(x.keys.size()) +
             (x.target == CountTarget::exactly ? "." : " y cuántas comparaciones hace.");
    case Question::best_and_worst: return "Elija el mejor caso y el peor.";
    case Question::fewer_copies:
      return "Elija " + std::string(x.info->name) + ", " + x.other->name + " o «ninguno».";
    case Question::misconception:
      return "Elija el error que muestran las casillas del alumno, o «ninguno».";
  }
  return "";
}

std::string answer_rule(const Exercise& x) {
  switch (x.question) {
    case Question::slots_after_step: return letters_rule(*x.info);
    case Question::rank_cycles:
      return "Escriba las claves repetidas con su letra (2a, 2b), también la del registro que "
             "devuelve: Encontrar puede cambiar de orden las claves iguales.";
    case Question::keys_for_count:
      return "Escriba cada clave de 1 a " + std::to_string(x.keys.size()) +
             " una vez, separadas por espacios.";
    case Question::misconception:
      return "Elija el error que muestran las casillas del alumno, o «ninguno» si son las que "
             "deja " +
             std::string(x.info->name) + ".";
    default: return "";
  }
}

Verdict grade(const Exercise& x, const JsonValue& answer) {
  Verdict v;
  v.question = x.question;
  v.method = x.info->name;
  v.what_to_write = what_to_write(x);
  Members members(answer, x.question);
  switch (x.question) {
    case Question::slots_after_step: grade_slots(x, members, v); break;
    case Question::counts: grade_counts(x, members, v); break;
    case Question::stability: grade_stability(x, members, v); break;
    case Question::rank_cycles: grade_cycles(x, members, v); break;
    case Question::which_method: grade_which_method(x, members, v); break;
    case Question::keys_for_count: grade_keys_for_count(x, members, v); break;
    case Question::best_and_worst: grade_best_and_worst(x, members, v); break;
    case Question::fewer_copies: grade_fewer_copies(x, members, v); break;
    case Question::misconception: grade_misconception(x, members, v); break;
  }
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
  std::string sentence =
      verdict_sentence(verdict.outcome, verdict.wrong, verdict.problem, verdict.what_to_write);
  if (verdict.outcome != Outcome::wrong || verdict.misconception == nullptr) return sentence;
  return sentence + " Es una idea equivocada frecuente: " + verdict.misconception->sentence;
}

namespace {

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

}  // namespace

std::string verdict_json(const Verdict& v) {
  std::string json = "{\"veredicto\":\"" + std::string(outcome_name(v.outcome)) + "\",\"tipo\":\"" +
                     teaching::question_name(v.question) +
                     "\",\"metodo\":" + teaching::json_string(v.method) +
                     ",\"texto\":" + teaching::json_string(verdict_text(v)) +
                     ",\"mal\":" + teaching::json_strings(v.wrong);
  switch (v.question) {
    case Question::slots_after_step:
      json += ",\"casillas\":" + marks_json(v.slots) + ",\"concepcion\":" +
              (v.misconception ? teaching::json_string(v.misconception->name) : "null");
      break;
    case Question::rank_cycles: {
      json += ",\"ciclos\":[";
      for (std::size_t c = 0; c < v.cycles.size(); ++c)
        json += (c > 0 ? "," : "") + marks_json(v.cycles[c]);
      json += "],\"primer_ciclo_mal\":" + std::to_string(v.first_wrong_cycle);
      break;
    }
    case Question::which_method:
      json += ",\"faltan\":" + teaching::json_strings(v.missing) +
              ",\"sobran\":" + teaching::json_strings(v.extra);
      break;
    case Question::keys_for_count:
      json += ",\"comparaciones_del_orden\":" +
              (v.order_comparisons ? std::to_string(*v.order_comparisons) : "null") +
              ",\"orden\":" + (v.order_comparisons ? teaching::json_numbers(v.order) : "null");
      break;
    default: break;
  }
  return json + "}";
}

}  // namespace teaching
