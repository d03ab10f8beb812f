#include "teaching/grading/grading.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "teaching/exercises/exercise_text.h"
#include "teaching/json/json.h"
#include "teaching/methods/measure.h"
#include "teaching/methods/order_names.h"
#include "teaching/text/wording.h"

namespace teaching {
namespace {

using Type = JsonValue::Type;

// --- reading what was typed -------------------------------------------------

std::string trimmed(const std::string& text) {
  const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  const auto first = std::find_if_not(text.begin(), text.end(), blank);
  const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
  return first < last ? std::string(first, last) : std::string();
}

// The words of a field, separated by spaces or commas; letters as lower case.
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

// A whole number as typed: digits only, at most nine of them.
std::optional<std::int64_t> typed_number(const std::string& text) {
  if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
      }))
    return std::nullopt;
  return std::stoll(text);
}

// "3" of "3a".
std::string key_part(const std::string& label) {
  std::size_t end = label.size();
  while (end > 0 && std::isalpha(static_cast<unsigned char>(label[end - 1])) != 0)
    --end;
  return label.substr(0, end);
}

bool has_letter(const std::string& label) {
  return key_part(label) != label;
}

// A word with its letter must be the label; a bare key matches the label's
// key where letters may be left out, and a label without a letter always.
bool matches(const std::string& typed, const std::string& label, bool letters) {
  if (has_letter(typed)) return typed == label;
  return typed == key_part(label) && (!letters || !has_letter(label));
}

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

  // A list of texts, or one text as a list of one ("" as none), as the
  // answers once written a single choice.
  std::vector<std::string> choices(const char* name) {
    const JsonValue* value = answer_.is(Type::object) ? answer_.member(name) : nullptr;
    if (value != nullptr && value->is(Type::string)) {
      const std::string one = trimmed(text(name));
      return one.empty() ? std::vector<std::string>{} : std::vector<std::string>{one};
    }
    return texts(name);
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

// Marks each slot asked for; the wrong ones in words, with what each is.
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

// "las casillas 3 y 5 son 4a y 2, no 4 y 2b": the slots written wrong.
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

// Where a bare key was written for a label that needs its letter.
bool letter_left_out(const std::vector<SlotMark>& marks) {
  return std::any_of(marks.begin(), marks.end(), [](const SlotMark& m) {
    return !m.right && !has_letter(m.typed) && m.typed == key_part(m.label);
  });
}

std::string letters_reminder(const Exercise& x) {
  return std::string("en ") + x.info->name +
         " las claves repetidas llevan su letra: importa cuál queda en cada casilla";
}

// Too few keys or too many, and what the slots left out hold.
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

void grade_slots(const Exercise& x, Members& answer, Verdict& v) {
  const std::vector<std::string> typed = words(answer.text("casillas"));
  if (typed.empty()) return;
  v.outcome = Outcome::wrong;
  const bool letters = letters_required(x);
  v.slots = mark_slots(typed, x.slots, x.info->layout.sentinels, letters);
  const std::string wrong = wrong_slots(v.slots);
  if (!wrong.empty()) v.wrong.push_back(wrong);
  count_words(v, v.slots, typed.size(), "");
  if (letters && letter_left_out(v.slots)) v.wrong.push_back(letters_reminder(x));
}

// One cycle's line against its slots; whether it is wrong.  letter_missing
// turns true where a repeated key was written without its letter.
bool grade_cycle(const Exercise& x, std::size_t c, const std::vector<std::string>& line, Verdict& v,
                 bool& letter_missing) {
  const std::string cycle = "ciclo " + std::to_string(c + 1);
  const std::vector<std::string>& labels = x.cycles[c];
  v.cycles.push_back(mark_slots(line, labels, x.info->layout.sentinels, letters_required(x)));
  if (line.empty()) {
    v.wrong.push_back(cycle + ": falta; es " + spaced(labels));
    return true;
  }
  const std::string wrong = wrong_slots(v.cycles.back());
  if (!wrong.empty()) v.wrong.push_back(cycle + ": " + wrong);
  count_words(v, v.cycles.back(), line.size(), " en el " + cycle);
  letter_missing = letter_missing || letter_left_out(v.cycles.back());
  return !wrong.empty() || line.size() != labels.size();
}

void grade_cycles(const Exercise& x, Members& answer, Verdict& v) {
  std::vector<std::vector<std::string>> typed;
  for (const std::string& line : lines(answer.text("ciclos"))) {
    if (!words(line).empty()) typed.push_back(words(line));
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
  const std::string word = words(returned).size() == 1 ? words(returned)[0] : returned;
  if (word.empty() || !matches(word, x.returned, letters_required(x))) {
    v.wrong.push_back("devuelve " + x.returned + ", no " + (word.empty() ? "«»" : word));
    letter_missing = letter_missing || word == key_part(x.returned);
  }
  if (letter_missing) v.wrong.push_back(letters_reminder(x));
}

// --- numbers ------------------------------------------------------------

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
    const std::optional<std::int64_t> key = typed_number(word);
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
  const std::vector<std::string> typed = words(answer.text("orden"));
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
    v.order_comparisons = teaching::measure(*x.info, *order, 0, x.rank).counts.comparisons;
    if (*v.order_comparisons != wanted) {
      v.wrong.push_back("sobre ese orden " + std::string(x.info->name) + " hace " +
                        std::to_string(*v.order_comparisons) + " comparaciones, no " +
                        std::to_string(wanted) + "; por ejemplo " + keys_text(x.example) +
                        " tiene " + std::to_string(wanted));
    }
  }
  if (x.target == teaching::CountTarget::exactly) return;
  const std::optional<std::int64_t> number = typed_number(told);
  if (number && *number == wanted) return;
  const std::string expected =
      target_words(x.target) + std::string(" es ") + std::to_string(wanted);
  if (told.empty())
    v.wrong.push_back("falta cuántas son: " + expected);
  else
    v.wrong.push_back(expected + ", no " + told);
}

// "3, 5 y 7".
std::string steps_listed(const std::vector<int>& steps) {
  std::vector<std::string> numbers;
  for (int step : steps)
    numbers.push_back(std::to_string(step));
  return listed(numbers, " y ");
}

// The stages typed for a method that leaves the state, against its own.
void grade_stages(const Producer& producer, const std::string& typed, Members& answer, Verdict& v) {
  std::vector<int> stages;
  for (const std::string& word : words(typed)) {
    const std::optional<std::int64_t> number = typed_number(word);
    if (!number) {
      answer.refuse("las etapas de " + std::string(producer.info->name) + " son números, no " +
                    quoted(word));
      return;
    }
    stages.push_back(static_cast<int>(*number));
  }
  std::sort(stages.begin(), stages.end());
  stages.erase(std::unique(stages.begin(), stages.end()), stages.end());
  if (stages == producer.steps) return;
  const std::string right = std::string(producer.info->name) +
                            (producer.steps.size() == 1 ? " los deja así al terminar la etapa "
                                                        : " los deja así al terminar las etapas ") +
                            steps_listed(producer.steps);
  v.wrong.push_back(stages.empty() ? "faltan las etapas: " + right
                                   : right + ", no " + steps_listed(stages));
}

// The methods ticked, among those the question names, and for each one
// that leaves the state the stages after which it does.
void grade_which_method(const Exercise& x, Members& answer, Verdict& v) {
  const std::vector<std::string> ticked = answer.texts("metodos");
  const std::vector<std::string> stages = answer.texts("etapas");
  if (ticked.empty()) return;
  std::vector<std::string> named;
  for (const ordvect::MethodInfo* info : x.candidates)
    named.emplace_back(info->name);
  for (std::size_t i = 0; i < ticked.size(); ++i) {
    if (std::find(named.begin(), named.end(), ticked[i]) == named.end())
      answer.refuse(quoted(ticked[i]) + " no es uno de los métodos de la pregunta, " +
                    listed(named, " o "));
    if (std::find(ticked.begin(), ticked.begin() + static_cast<std::ptrdiff_t>(i), ticked[i]) !=
        ticked.begin() + static_cast<std::ptrdiff_t>(i))
      answer.refuse("método repetido: " + quoted(ticked[i]));
  }
  if (stages.size() > ticked.size())
    answer.refuse(quoted("etapas") + " lleva una línea por método marcado");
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
                      ": una etapa suya deja los registros así");
  if (!v.extra.empty())
    v.wrong.push_back((v.extra.size() == 1 ? "sobra " : "sobran ") + listed(v.extra) +
                      ": ninguna etapa suya deja los registros así");
  for (std::size_t i = 0; i < ticked.size(); ++i) {
    for (const teaching::Producer& p : x.producers) {
      if (ticked[i] == p.info->name) grade_stages(p, i < stages.size() ? stages[i] : "", answer, v);
    }
  }
}

bool is_order_name(const std::string& name) {
  return teaching::find_order(name) != nullptr;
}

// The orders chosen as one case, against every order that ties for it:
// "el mejor caso es ordenado y casi, no ordenado".
void grade_one_case(std::vector<std::string> chosen, std::vector<std::string> right,
                    const char* which, Verdict& v) {
  std::sort(chosen.begin(), chosen.end());
  std::vector<std::string> sorted = right;
  std::sort(sorted.begin(), sorted.end());
  if (chosen == sorted) return;
  const std::string cases = (right.size() == 1 ? "es " : "son ") + listed(right, " y ");
  v.wrong.push_back(chosen.empty()
                        ? "falta " + std::string(which) + ": " + cases
                        : std::string(which) + " " + cases + ", no " + listed(chosen, " y "));
}

// The count typed for each order shown, in the question's order.
void grade_order_counts(const Exercise& x, const std::vector<std::string>& typed, Verdict& v) {
  for (std::size_t o = 0; o < x.order_counts.size(); ++o) {
    const OrderCount& order = x.order_counts[o];
    grade_count(o < typed.size() ? trimmed(typed[o]) : "", order.comparisons,
                "comparaciones sobre " + order.order, v);
  }
}

// Where the three orders tie, «no depende del orden» is the answer, and so
// is every order named as both the best and the worst case.
void grade_best_and_worst(const Exercise& x, Members& answer, Verdict& v) {
  const std::vector<std::string> counts = answer.texts("comparaciones");
  const std::vector<std::string> best = answer.choices("mejor"), worst = answer.choices("peor");
  const std::optional<bool> same = answer.yes_or_no("no_depende");
  const bool counts_typed = std::any_of(counts.begin(), counts.end(),
                                        [](const std::string& c) { return !trimmed(c).empty(); });
  if (!counts_typed && best.empty() && worst.empty() && !same.value_or(false)) return;
  for (const std::vector<std::string>& names : {best, worst}) {
    for (const std::string& name : names) {
      if (!is_order_name(name)) answer.refuse("orden desconocido: " + quoted(name));
    }
  }
  if (counts.size() > x.order_counts.size())
    answer.refuse(quoted("comparaciones") + " lleva un número por entrada");
  v.outcome = Outcome::wrong;
  grade_order_counts(x, counts, v);
  std::vector<std::string> every;
  for (const OrderCount& order : x.order_counts)
    every.push_back(order.order);
  const auto all_of_them = [&](std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    std::vector<std::string> sorted = every;
    std::sort(sorted.begin(), sorted.end());
    return names == sorted;
  };
  if (orders_tie(x)) {
    if (same.value_or(false) || (all_of_them(best) && all_of_them(worst))) return;
    v.wrong.push_back("no depende del orden: las tres entradas dan " +
                      counted(x.order_counts.front().comparisons, "comparación", "comparaciones"));
    return;
  }
  if (same.value_or(false)) {
    v.wrong.push_back("depende del orden: el mejor caso es " + listed(x.best_orders, " y ") +
                      " y el peor, " + listed(x.worst_orders, " y "));
    return;
  }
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
         !x.info->is_stable();
}

std::string answer_rule(const Exercise& x) {
  switch (x.question) {
    case Question::slots_after_step:
      if (letters_required(x))
        return "Escriba las claves repetidas con su letra (2a, 2b): " + std::string(x.info->name) +
               " puede cambiar de orden las claves iguales, y cuál queda en cada casilla es parte "
               "de la respuesta.";
      return "Basta con las claves: " + std::string(x.info->name) +
             " no cambia de orden las claves iguales; si escribe una letra, ha de ser la del "
             "registro.";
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

namespace {

std::string strings_json(const std::vector<std::string>& texts) {
  std::string json = "[";
  for (const std::string& text : texts)
    json += (json.size() > 1 ? "," : "") + teaching::json_string(text);
  return json + "]";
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

}  // namespace

std::string verdict_json(const Verdict& v) {
  std::string json =
      "{\"veredicto\":\"" + std::string(outcome_name(v.outcome)) + "\",\"tipo\":\"" +
      teaching::question_name(v.question) + "\",\"metodo\":" + teaching::json_string(v.method) +
      ",\"texto\":" + teaching::json_string(verdict_text(v)) + ",\"mal\":" + strings_json(v.wrong);
  switch (v.question) {
    case Question::slots_after_step: json += ",\"casillas\":" + marks_json(v.slots); break;
    case Question::rank_cycles: {
      json += ",\"ciclos\":[";
      for (std::size_t c = 0; c < v.cycles.size(); ++c)
        json += (c > 0 ? "," : "") + marks_json(v.cycles[c]);
      json += "],\"primer_ciclo_mal\":" + std::to_string(v.first_wrong_cycle);
      break;
    }
    case Question::which_method:
      json += ",\"faltan\":" + strings_json(v.missing) + ",\"sobran\":" + strings_json(v.extra);
      break;
    case Question::keys_for_count:
      json += ",\"comparaciones_del_orden\":" +
              (v.order_comparisons ? std::to_string(*v.order_comparisons) : "null");
      break;
    default: break;
  }
  return json + "}";
}

}  // namespace teaching
