#include "teaching/grading/attempts.h"

#include <algorithm>
#include <map>
#include <utility>

#include "ordvect/methods.h"

namespace teaching {
namespace {

using Type = JsonValue::Type;

const std::vector<std::string>& member_names() {
  static const std::vector<std::string> names = {"semilla",   "tipo", "metodo", "respuesta",
                                                 "veredicto", "hora", "visto"};
  return names;
}

// One attempt's members, or "" and the message.
std::string read_one(const JsonValue& item, Attempt& attempt) {
  if (!item.is(Type::object)) return "no es un objeto";
  for (const std::string& name : item.names()) {
    const auto& known = member_names();
    if (std::find(known.begin(), known.end(), name) == known.end())
      return "miembro desconocido: \"" + name + "\"";
  }
  for (const char* name : {"semilla", "tipo", "metodo", "respuesta", "veredicto", "hora"}) {
    if (item.member(name) == nullptr) return std::string("falta \"") + name + "\"";
  }
  const std::optional<std::int64_t> seed = whole_number(*item.member("semilla"), 0, 2147483647);
  if (!seed) return "\"semilla\" es un número entero de 0 a 2147483647";
  attempt.seed = static_cast<unsigned>(*seed);
  const JsonValue& choice = *item.member("tipo");
  if (!choice.is(Type::string) || !practice_kind_code(choice.text()))
    return "\"tipo\" es \"todas\", \"\" o un tipo de pregunta (casillas, cuentas ...)";
  attempt.choice = choice.text();
  const JsonValue& method = *item.member("metodo");
  const auto& methods = ordvect::all_methods();
  if (!method.is(Type::string) ||
      std::none_of(methods.begin(), methods.end(),
                   [&](const ordvect::MethodInfo& m) { return method.text() == m.name; }))
    return "\"metodo\" es el nombre de un método";
  attempt.method = method.text();
  if (!item.member("respuesta")->is(Type::object)) return "\"respuesta\" es un objeto";
  attempt.answer = *item.member("respuesta");
  const JsonValue& stored = *item.member("veredicto");
  const std::optional<Outcome> outcome =
      stored.is(Type::string) ? outcome_named(stored.text()) : std::nullopt;
  if (!outcome || *outcome == Outcome::refused)
    return "\"veredicto\" es \"correcta\", \"incorrecta\" o \"vacia\"";
  attempt.stored = *outcome;
  const JsonValue& time = *item.member("hora");
  if (!time.is(Type::string) || time.text().empty()) return "\"hora\" es un texto con la hora";
  attempt.time = time.text();
  if (const JsonValue* seen = item.member("visto")) {
    if (!seen->is(Type::boolean)) return "\"visto\" es true o false";
    attempt.seen = seen->boolean();
  }
  return "";
}

std::string disagreement(const Attempt& attempt, const Exercise& x, const Verdict& verdict) {
  if (attempt.method != x.info->name) {
    return "guardado con el método " + attempt.method + ", pero la semilla " +
           std::to_string(attempt.seed) + " da " + x.info->name;
  }
  if (attempt.stored == verdict.outcome) return "";
  return std::string("guardado «") + outcome_name(attempt.stored) + "», calificado de nuevo «" +
         outcome_name(verdict.outcome) + "»: " + verdict_text(verdict);
}

KindSummary& summary_of(Regrading& r, Question question) {
  for (KindSummary& k : r.kinds) {
    if (k.question == question) return k;
  }
  r.kinds.push_back({question});
  return r.kinds.back();
}

// The first try of each exercise that is not empty decides its score.
void add_up(Regrading& r) {
  std::map<std::pair<unsigned, std::string>, bool> tried;  // exercise: its first try seen
  for (const RegradedAttempt& a : r.attempts) {
    KindSummary& kind = summary_of(r, a.question);
    const auto exercise = std::make_pair(a.attempt->seed, a.attempt->choice);
    if (tried.count(exercise) == 0) {
      tried[exercise] = false;
      ++kind.exercises;
      ++r.exercises;
    }
    if (!a.disagreement.empty()) ++r.disagreements;
    if (a.verdict.outcome == Outcome::empty) {
      ++r.empty;
      continue;
    }
    ++kind.tries;
    ++r.tries;
    if (tried[exercise]) continue;
    tried[exercise] = true;
    if (a.verdict.outcome == Outcome::right && !a.attempt->seen) {
      ++kind.right_first;
      ++r.right_first;
    }
  }
  const auto& order = teaching::all_questions();
  std::sort(r.kinds.begin(), r.kinds.end(), [&](const KindSummary& a, const KindSummary& b) {
    return std::find(order.begin(), order.end(), a.question) <
           std::find(order.begin(), order.end(), b.question);
  });
}

}  // namespace

std::optional<std::vector<Attempt>> read_attempts(const std::string& text, std::string& problem) {
  std::string json_problem;
  const std::optional<JsonValue> all = parse_json(text, json_problem);
  if (!all) {
    problem = "no es JSON: " + json_problem;
    return std::nullopt;
  }
  if (!all->is(Type::array)) {
    problem = "no es una lista de intentos";
    return std::nullopt;
  }
  std::vector<Attempt> attempts;
  for (const JsonValue& item : all->items()) {
    Attempt attempt;
    const std::string wrong = read_one(item, attempt);
    if (!wrong.empty()) {
      problem = "intento " + std::to_string(attempts.size() + 1) + ": " + wrong;
      return std::nullopt;
    }
    attempts.push_back(std::move(attempt));
  }
  return attempts;
}

std::optional<Regrading> regrade(const std::vector<Attempt>& attempts, std::string& problem) {
  Regrading r;
  for (std::size_t i = 0; i < attempts.size(); ++i) {
    const Attempt& attempt = attempts[i];
    const Exercise x = *practice_for(attempt.seed, *practice_kind_code(attempt.choice));
    Verdict verdict = grade(x, attempt.answer);
    if (verdict.outcome == Outcome::refused) {
      problem = "intento " + std::to_string(i + 1) + ": la respuesta no es de una pregunta de " +
                teaching::question_name(x.question) + ": " + verdict.problem;
      return std::nullopt;
    }
    const std::string differs = disagreement(attempt, x, verdict);
    r.attempts.push_back({&attempt, x.question, std::move(verdict), differs});
  }
  add_up(r);
  return r;
}

}  // namespace teaching
