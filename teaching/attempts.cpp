#include "teaching/attempts.h"

#include <algorithm>
#include <map>
#include <utility>

#include "ordvect/methods.h"

namespace teaching {
namespace {

using Type = JsonValue::Type;

const std::vector<std::string>& member_names() {
  static const std::vector<std::string> names = {"semilla",   "tipo", "metodo", "respuesta",
                                                 "veredicto", "hora", "visto",  "primero"};
  return names;
}

// The digits of text[at .. at + count), or nothing when one is not a digit.
std::optional<int> digits(const std::string& text, std::size_t at, std::size_t count) {
  if (at + count > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
std::int64_t days_from_epoch(int year, int month, int day) {
  const int y = month <= 2 ? year - 1 : year;
  const int era = y / 400;
  const int year_of_era = y - era * 400;
  const int day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  return static_cast<std::int64_t>(era) * 146097 + day_of_era - 719468;
}

bool leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int days_in_month(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && leap(year) ? 29 : days[month - 1];
}

// A time as YYYY-MM-DDTHH:MM:SS, optionally a fraction of a second, and Z or
// an offset +HH:MM / -HH:MM: the milliseconds from the epoch, or nothing.
std::optional<std::int64_t> time_read(const std::string& text) {
  const auto year = digits(text, 0, 4), month = digits(text, 5, 2), day = digits(text, 8, 2);
  const auto hour = digits(text, 11, 2), minute = digits(text, 14, 2),
             second = digits(text, 17, 2);
  if (!year || !month || !day || !hour || !minute || !second || text[4] != '-' ||
      text[7] != '-' || (text[10] != 'T' && text[10] != 't') || text[13] != ':' ||
      text[16] != ':')
    return std::nullopt;
  if (*month < 1 || *month > 12 || *day < 1 || *day > days_in_month(*year, *month) ||
      *hour > 23 || *minute > 59 || *second > 59)
    return std::nullopt;
  std::size_t at = 19;
  int millisecond = 0;
  if (at < text.size() && text[at] == '.') {
    const std::size_t from = ++at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9')
      ++at;
    if (at == from) return std::nullopt;
    for (std::size_t i = from; i < from + 3; ++i)
      millisecond = millisecond * 10 + (i < at ? text[i] - '0' : 0);
  }
  int offset_minutes = 0;
  if (at + 1 == text.size() && (text[at] == 'Z' || text[at] == 'z')) {
    ++at;
  } else if (at + 6 == text.size() && (text[at] == '+' || text[at] == '-') &&
             text[at + 3] == ':') {
    const auto offset_hour = digits(text, at + 1, 2), offset_minute = digits(text, at + 4, 2);
    if (!offset_hour || !offset_minute || *offset_hour > 23 || *offset_minute > 59)
      return std::nullopt;
    offset_minutes = (*offset_hour * 60 + *offset_minute) * (text[at] == '+' ? 1 : -1);
    at += 6;
  } else {
    return std::nullopt;  // a time with no zone is no moment
  }
  if (at != text.size()) return std::nullopt;
  const std::int64_t seconds = days_from_epoch(*year, *month, *day) * 86400 + *hour * 3600 +
                               *minute * 60 + *second - offset_minutes * 60;
  return seconds * 1000 + millisecond;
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
  const std::optional<std::int64_t> when =
      time.is(Type::string) ? time_read(time.text()) : std::nullopt;
  if (!when)
    return "\"hora\" es un texto con la fecha y la hora, como \"2025-03-04T10:31:00.000Z\"";
  attempt.time = time.text();
  attempt.milliseconds = *when;
  if (const JsonValue* seen = item.member("visto")) {
    if (!seen->is(Type::boolean)) return "\"visto\" es true o false";
    attempt.seen = seen->boolean();
  }
  if (const JsonValue* first = item.member("primero")) {
    if (!first->is(Type::boolean)) return "\"primero\" es true o false";
    attempt.first = first->boolean();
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

// The first try of each exercise that is not empty decides its score; one
// that the page marked as not the first (its first is not in the file)
// scores nothing.
void add_up(Regrading& r) {
  std::map<std::pair<unsigned, std::string>, bool> tried;  // exercise: its first try seen
  for (std::size_t i = 0; i < r.attempts.size(); ++i) {
    const RegradedAttempt& a = r.attempts[i];
    KindSummary& kind = summary_of(r, a.question);
    const auto exercise = std::make_pair(a.attempt->seed, a.attempt->choice);
    if (i > 0 && a.attempt->milliseconds < r.attempts[i - 1].attempt->milliseconds)
      r.record.out_of_order.push_back(i);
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
    if (tried[exercise]) {
      if (a.attempt->first.value_or(false)) r.record.repeated_first.push_back(i);
      continue;
    }
    tried[exercise] = true;
    if (!a.attempt->first.value_or(true)) {
      r.record.missing_first.push_back(i);
      continue;
    }
    if (a.attempt->seen) r.record.after_seen.push_back(i);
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
  // Some editors save UTF-8 with a byte-order mark in front.
  const std::string mark = "\xEF\xBB\xBF";
  const bool marked = text.compare(0, mark.size(), mark) == 0;
  std::string json_problem;
  const std::optional<JsonValue> all =
      parse_json(marked ? text.substr(mark.size()) : text, json_problem);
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
