/*
 * Reads a JSON list of stored attempts, grades each one again with the library and adds up the
 * scores and the disagreements with the stored verdicts. read_attempts checks items one by one and
 * gives up at the first problem, with a message in Spanish that numbers the attempt from 1.
 * regrade takes the attempts it returns, rebuilds the exercise or the run from the seed or the
 * keys, and compares the new outcome with the stored one; add_up then makes the totals. The
 * regrading functions look up methods, kinds and members without testing them again, so they need
 * attempts that passed the reading checks. The results point into the caller's list of attempts,
 * which must outlive them.
 */
#include "teaching/grading/attempts.h"

#include <algorithm>
#include <map>
#include <utility>

#include "ordvect/methods.h"
#include "teaching/misconceptions/misconceptions.h"
#include "teaching/trace/predictions.h"
#include "teaching/trace/trace.h"

namespace teaching {
namespace {

using Type = JsonValue::Type;

// The members of an attempt in each way of doing: those it must have, then
// those it may.
struct Members {
  std::vector<const char*> required, optional;
};

// The required names are what lets the later readers dereference item.member(name) untested, so a
// name moved to the optional list needs a null check where it is read. "visto" belongs to practice
// alone: in the other modes it is an unknown member.
const Members& members_of(Mode mode) {
  static const Members practice{{"semilla", "tipo", "metodo", "respuesta", "veredicto", "hora"},
                                {"modo", "visto", "primero"}};
  static const Members prediction{
      {"modo", "metodo", "claves", "rango", "paso", "pregunta", "respuesta", "veredicto", "hora"},
      {"primero"}};
  static const Members carrying_out{
      {"modo", "metodo", "semilla", "suceso", "respuesta", "veredicto", "hora"}, {"primero"}};
  return mode == Mode::practice ? practice : mode == Mode::prediction ? prediction : carrying_out;
}

// The digits of text[at .. at + count), or nothing when one is not a digit.
std::optional<int> digits(const std::string& text, std::size_t at, std::size_t count) {
  // Too short a text is refused here, before any character is read, so callers can ask for fixed
  // places in a text of any length.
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
  // The year is taken to begin in March, which puts the leap day at its end: January and February
  // belong to the year before.
  const int y = month <= 2 ? year - 1 : year;
  const int era = y / 400;
  const int year_of_era = y - era * 400;
  // Months from March run in a pattern of 153 days to five months, which this division follows:
  // March 1 gives 0, April 1 gives (153 + 2) / 5 = 31, January 1 gives (1530 + 2) / 5 = 306.
  const int day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  // 400 years have 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01. For
  // 1970-01-01 itself, y = 1969, era = 4, year_of_era = 369 and day_of_era = 135080, so 584388 +
  // 135080 - 719468 = 0.
  return static_cast<std::int64_t>(era) * 146097 + day_of_era - 719468;
}

bool leap(int year) {
  // So 2000 and 2024 are leap years and 1900 is not.
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// month must be 1 to 12, as it indexes the table; time_read tests it first.
int days_in_month(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && leap(year) ? 29 : days[month - 1];
}

// A time as YYYY-MM-DDTHH:MM:SS, optionally a fraction of a second, and Z or
// an offset +HH:MM / -HH:MM: the milliseconds from the epoch, or nothing.
std::optional<std::int64_t> time_read(const std::string& text) {
  const auto year = digits(text, 0, 4), month = digits(text, 5, 2), day = digits(text, 8, 2);
  const auto hour = digits(text, 11, 2), minute = digits(text, 14, 2), second = digits(text, 17, 2);
  // The test of the digits must come before those of the separators: once second has been read,
  // the text has at least 19 characters, and text[4] to text[16] exist.
  if (!year || !month || !day || !hour || !minute || !second || text[4] != '-' || text[7] != '-' ||
      (text[10] != 'T' && text[10] != 't') || text[13] != ':' || text[16] != ':')
    return std::nullopt;
  // The month is tested before days_in_month is called with it. A leap second, :60, is refused.
  if (*month < 1 || *month > 12 || *day < 1 || *day > days_in_month(*year, *month) || *hour > 23 ||
      *minute > 59 || *second > 59)
    return std::nullopt;
  std::size_t at = 19;
  int millisecond = 0;
  if (at < text.size() && text[at] == '.') {
    // Any number of digits may follow the point, but at least one must.
    const std::size_t from = ++at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9')
      ++at;
    if (at == from) return std::nullopt;
    // Only the first three digits count, and missing ones are read as zeros: ".5" is 500
    // milliseconds and ".1239" is 123. The test i < at keeps the loop from reading beyond the
    // fraction.
    for (std::size_t i = from; i < from + 3; ++i)
      millisecond = millisecond * 10 + (i < at ? text[i] - '0' : 0);
  }
  int offset_minutes = 0;
  // The zone must end the text, hence the exact lengths: one character for Z, six for an offset.
  if (at + 1 == text.size() && (text[at] == 'Z' || text[at] == 'z')) {
    ++at;
  } else if (at + 6 == text.size() && (text[at] == '+' || text[at] == '-') && text[at + 3] == ':') {
    const auto offset_hour = digits(text, at + 1, 2), offset_minute = digits(text, at + 4, 2);
    if (!offset_hour || !offset_minute || *offset_hour > 23 || *offset_minute > 59)
      return std::nullopt;
    // The sign is read from text[at], so at moves on only afterwards.
    offset_minutes = (*offset_hour * 60 + *offset_minute) * (text[at] == '+' ? 1 : -1);
    at += 6;
  } else {
    return std::nullopt;  // a time with no zone is no moment
  }
  if (at != text.size()) return std::nullopt;
  // The offset is subtracted to reach UTC: 10:31+01:00 is 09:31Z. The sums are in 64 bits because
  // seconds, and above all milliseconds, from the epoch outgrow 32.
  const std::int64_t seconds = days_from_epoch(*year, *month, *day) * 86400 +
                               std::int64_t{*hour} * 3600 + std::int64_t{*minute} * 60 + *second -
                               std::int64_t{offset_minutes} * 60;
  return seconds * 1000 + millisecond;
}

// Without "modo" the attempt keeps the mode it was built with. Only practice may leave it out,
// since the other two modes require it in members_of.
std::string read_mode(const JsonValue& item, Attempt& attempt) {
  const JsonValue* mode = item.member("modo");
  if (mode == nullptr) return "";
  for (Mode m : {Mode::practice, Mode::prediction, Mode::carrying_out}) {
    if (mode->is(Type::string) && mode->text() == mode_name(m)) {
      attempt.mode = m;
      return "";
    }
  }
  return "\"modo\" es \"practica\", \"prediccion\" o \"hacer\"";
}

// Unknown names are reported before missing ones, so a misspelt member is named as it was written
// instead of being said to be missing.
std::string read_members(const JsonValue& item, Mode mode) {
  const Members& members = members_of(mode);
  for (const std::string& name : item.names()) {
    const auto named = [&](const char* known) { return name == known; };
    if (std::none_of(members.required.begin(), members.required.end(), named) &&
        std::none_of(members.optional.begin(), members.optional.end(), named))
      return "miembro desconocido: \"" + name + "\"";
  }
  for (const char* name : members.required) {
    if (item.member(name) == nullptr) return std::string("falta \"") + name + "\"";
  }
  return "";
}

std::string read_seed(const JsonValue& item, Attempt& attempt) {
  const std::optional<std::int64_t> seed = whole_number(*item.member("semilla"), 0, 2147483647);
  if (!seed) return "\"semilla\" es un número entero de 0 a 2147483647";
  attempt.seed = static_cast<unsigned>(*seed);
  return "";
}

// Dereferences the search's result untested, so name must be that of a method; read_common has
// made sure of it for any attempt read here.
const ordvect::MethodInfo& method_named(const std::string& name) {
  const auto& methods = ordvect::all_methods();
  return *std::find_if(methods.begin(), methods.end(),
                       [&](const ordvect::MethodInfo& m) { return name == m.name; });
}

// What every attempt has: its method, verdict, time and marks.
std::string read_common(const JsonValue& item, Attempt& attempt) {
  const JsonValue& method = *item.member("metodo");
  const auto& methods = ordvect::all_methods();
  if (!method.is(Type::string) ||
      std::none_of(methods.begin(), methods.end(),
                   [&](const ordvect::MethodInfo& m) { return method.text() == m.name; }))
    return "\"metodo\" es el nombre de un método";
  attempt.method = method.text();
  const JsonValue& stored = *item.member("veredicto");
  const std::optional<Outcome> outcome =
      stored.is(Type::string) ? outcome_named(stored.text()) : std::nullopt;
  // A refused answer is no verdict an attempt can hold, and an empty one is allowed only in
  // practice. regraded_prediction keeps the same rule by treating an empty prediction as a
  // problem.
  if (!outcome || *outcome == Outcome::refused ||
      (attempt.mode != Mode::practice && *outcome == Outcome::empty))
    return attempt.mode == Mode::practice
               ? "\"veredicto\" es \"correcta\", \"incorrecta\" o \"vacia\""
               : "\"veredicto\" es \"correcta\" o \"incorrecta\"";
  attempt.stored = *outcome;
  const JsonValue& time = *item.member("hora");
  const std::optional<std::int64_t> when =
      time.is(Type::string) ? time_read(time.text()) : std::nullopt;
  if (!when)
    return "\"hora\" es un texto con la fecha y la hora, como \"2025-03-04T10:31:00.000Z\"";
  // The text is kept as it was written; the milliseconds are what add_up compares, so times in
  // different zones are ordered correctly.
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

// The kind is looked up here only to check it; regraded_practice looks it up again and
// dereferences the result, relying on this test.
std::string read_practice(const JsonValue& item, Attempt& attempt) {
  std::string seed = read_seed(item, attempt);
  if (!seed.empty()) return seed;
  const JsonValue& choice = *item.member("tipo");
  if (!choice.is(Type::string) || !practice_kind_code(choice.text()))
    return "\"tipo\" es \"todas\", \"\" o un tipo de pregunta (casillas, cuentas ...)";
  attempt.choice = choice.text();
  if (!item.member("respuesta")->is(Type::object)) return "\"respuesta\" es un objeto";
  return "";
}

// Runs after read_common, whose attempt.method decides how many keys are allowed and whether a
// rank is needed.
std::string read_prediction(const JsonValue& item, Attempt& attempt) {
  const ordvect::MethodInfo& info = method_named(attempt.method);
  const JsonValue& keys = *item.member("claves");
  if (!keys.is(Type::array) || keys.items().empty() ||
      keys.items().size() > static_cast<std::size_t>(ordvect::max_records(info)))
    return "\"claves\" es una lista de 1 a " + std::to_string(ordvect::max_records(info)) +
           " claves";
  for (const JsonValue& key : keys.items()) {
    // The range is checked before the cast to Clave, so an out-of-range number is reported instead
    // of being changed by the cast.
    const std::optional<std::int64_t> value = whole_number(key, -32768, 32767);
    if (!value) return "\"claves\" son números enteros de -32768 a 32767";
    attempt.keys.push_back(static_cast<Clave>(*value));
  }
  const JsonValue& rank = *item.member("rango");
  // The keys must have been read by now: ranks run from 0, so with five keys the last one is 4.
  const auto n = static_cast<std::int64_t>(attempt.keys.size());
  if (info.selects()) {
    const std::optional<std::int64_t> k = whole_number(rank, 0, n - 1);
    if (!k) return "\"rango\" es el rango de Encontrar, de 0 a " + std::to_string(n - 1);
    attempt.rank = static_cast<Indice>(*k);
  } else if (!rank.is(Type::null)) {
    return "\"rango\" es null para un método que no busca un rango";
  }
  // Only the range is checked here. Whether the run has such a step is known once
  // regraded_prediction has traced it.
  const std::optional<std::int64_t> step = whole_number(*item.member("paso"), 1, 1000000);
  if (!step) return "\"paso\" es el número de un paso, desde 1";
  attempt.step = static_cast<int>(*step);
  const JsonValue& asked = *item.member("pregunta");
  if (!asked.is(Type::string) || !predicted_named(asked.text()))
    return "\"pregunta\" es \"casillas\", \"comparaciones\", \"pivote\" o \"cambian\"";
  attempt.asked = asked.text();
  if (!item.member("respuesta")->is(Type::string)) return "\"respuesta\" es el texto escrito";
  return "";
}

std::string read_carrying_out(const JsonValue& item, Attempt& attempt) {
  std::string seed = read_seed(item, attempt);
  if (!seed.empty()) return seed;
  const std::optional<std::int64_t> event = whole_number(*item.member("suceso"), 0, 100000000);
  if (!event) return "\"suceso\" es el número de un suceso, desde 0";
  attempt.event = static_cast<std::size_t>(*event);
  const JsonValue& answer = *item.member("respuesta");
  // An answer that is no object gives a null action, so one test below covers it together with a
  // missing or unknown action.
  const JsonValue* action = answer.is(Type::object) ? answer.member("accion") : nullptr;
  const std::vector<std::string> actions = {"comparar", "intercambiar", "copiar", "pista"};
  if (action == nullptr || !action->is(Type::string) ||
      std::find(actions.begin(), actions.end(), action->text()) == actions.end())
    return "\"respuesta\" es {\"accion\": \"comparar\", \"intercambiar\", \"copiar\" o "
           "\"pista\", \"lugares\": sus dos lugares}";
  const JsonValue* places = answer.member("lugares");
  const bool hint = action->text() == "pista";
  const bool two_places = places != nullptr && places->is(Type::array) &&
                          places->items().size() == 2 &&
                          std::all_of(places->items().begin(), places->items().end(),
                                      [](const JsonValue& p) { return p.is(Type::string); });
  // The number of members is checked too, so nothing beyond "accion" and "lugares" gets through: a
  // hint has the first alone, any other action has both.
  if (hint ? places != nullptr || answer.names().size() != 1
           : !two_places || answer.names().size() != 2)
    return hint ? "\"respuesta\" de una pista es {\"accion\": \"pista\"}"
                : "\"lugares\" son los dos lugares de la acción, como \"3\" o \"x\"";
  return "";
}

// Gives read_members the same signature as the other readers, so that read_one can keep the four
// in one list.
std::string read_members_of_mode(const JsonValue& item, Attempt& attempt) {
  return read_members(item, attempt.mode);
}

std::string read_of_mode(const JsonValue& item, Attempt& attempt) {
  // The whole answer is kept as JSON, whatever the mode; the regrading functions read it from
  // there after the checks below have passed.
  attempt.answer = *item.member("respuesta");
  switch (attempt.mode) {
    case Mode::practice: return read_practice(item, attempt);
    case Mode::prediction: return read_prediction(item, attempt);
    case Mode::carrying_out: return read_carrying_out(item, attempt);
  }
  return "";
}

// One attempt's members, or "" and the message.
std::string read_one(const JsonValue& item, Attempt& attempt) {
  if (!item.is(Type::object)) return "no es un objeto";
  // The order matters: the mode chooses the list of members, the list makes sure the required ones
  // exist, and read_common sets the method that read_prediction uses.
  for (const auto& step : {read_mode, read_members_of_mode, read_common, read_of_mode}) {
    std::string problem = step(item, attempt);
    if (!problem.empty()) return problem;
  }
  return "";
}

// The stored verdict against the library's, in words; "" when they agree.
std::string verdict_disagreement(const Attempt& attempt, const Verdict& verdict) {
  // Only the outcomes are compared; a different list of mistakes under the same outcome is no
  // disagreement.
  if (attempt.stored == verdict.outcome) return "";
  return std::string("guardado «") + outcome_name(attempt.stored) + "», calificado de nuevo «" +
         outcome_name(verdict.outcome) + "»: " + verdict_text(verdict);
}

// The method comes first: when the seed leads to another method than the stored one, the verdicts
// are about different exercises and comparing them would say nothing.
std::string disagreement(const Attempt& attempt, const Exercise& x, const Verdict& verdict) {
  if (attempt.method != x.info->name) {
    return "guardado con el método " + attempt.method + ", pero la semilla " +
           std::to_string(attempt.seed) + " da " + x.info->name;
  }
  return verdict_disagreement(attempt, verdict);
}

std::optional<RegradedAttempt> regraded_practice(const Attempt& attempt, std::string& problem) {
  const Exercise x = *practice_for(attempt.seed, *practice_kind_code(attempt.choice));
  Verdict verdict = grade(x, attempt.answer);
  // An answer that the kind refuses can't be given an outcome, so it is reported as a problem,
  // which ends the whole regrading, and not as a disagreement.
  if (verdict.outcome == Outcome::refused) {
    problem = "la respuesta no es de una pregunta de " +
              std::string(teaching::question_name(x.question)) + ": " + verdict.problem;
    return std::nullopt;
  }
  // Worked out before the verdict is moved into the result.
  const std::string differs = disagreement(attempt, x, verdict);
  return RegradedAttempt{&attempt, x.question, std::move(verdict), differs};
}

// wrong is kept only when the action was not right, so callers can pass the sentence either way.
Verdict verdict_of(bool right, const std::string& method, const std::string& wrong) {
  Verdict verdict;
  verdict.outcome = right ? Outcome::right : Outcome::wrong;
  verdict.method = method;
  if (!right) verdict.wrong.push_back(wrong);
  return verdict;
}

// A prediction graded again on the library's trace of its run, read as the
// page read it, so that it gets the page's verdict.
std::optional<RegradedAttempt> regraded_prediction(const Attempt& attempt, std::string& problem) {
  const ordvect::MethodInfo& info = method_named(attempt.method);
  const Trace trace = record_trace(info, attempt.keys, attempt.rank, SlotsAfterEvents::left_out);
  const TraceStep* step = step_numbered(trace, attempt.step);
  // read_prediction accepts any step number up to a million, so a run with fewer steps is found
  // out here.
  if (step == nullptr) {
    problem =
        attempt.method + " no tiene paso " + std::to_string(attempt.step) + " sobre esas claves";
    return std::nullopt;
  }
  PredictionVerdict graded = grade_prediction(
      trace, predict_step(trace, *step), *predicted_named(attempt.asked), attempt.answer.text());
  if (graded.outcome == Outcome::empty || graded.outcome == Outcome::refused) {
    problem = "la respuesta no se lee como una predicción de " + attempt.asked +
              (graded.problem.empty() ? "" : ": " + graded.problem);
    return std::nullopt;
  }
  Verdict verdict;
  verdict.outcome = graded.outcome;
  verdict.method = attempt.method;
  verdict.wrong = std::move(graded.wrong);
  // Only the first mistake gets the step's number in front, as it opens the sentence.
  if (!verdict.wrong.empty())
    verdict.wrong.front() =
        "el paso " + std::to_string(attempt.step) + ": " + verdict.wrong.front();
  const std::string differs = verdict_disagreement(attempt, verdict);
  // The question given here is not counted: add_up keeps summaries by question for practice alone.
  return RegradedAttempt{&attempt, Question::slots_after_step, std::move(verdict), differs};
}

// In a copy the second place is the source and the first the destination, so they are named in the
// opposite order to the other two actions.
std::string action_text(const Action& action) {
  const auto named = [](const ordvect::Place& place) {
    return place.is_slot ? "la casilla " + place_text(place) : place_text(place);
  };
  const std::string first = named(action.first), second = named(action.second);
  switch (action.kind) {
    case Action::Kind::compare: return "compara " + first + " con " + second;
    case Action::Kind::copy: return "copia " + second + " en " + first;
    case Action::Kind::exchange: return "intercambia " + first + " y " + second;
  }
  return "";
}

// An action carried out judged again against the method's own at that event.
std::optional<RegradedAttempt> regraded_action(const Attempt& attempt, std::string& problem) {
  const ordvect::Method method = method_named(attempt.method).method;
  const Run run = run_method(method, practice_keys_for(method, attempt.seed));
  // Empty when no action begins at that event, as with an event beyond the run's end.
  // read_carrying_out can't tell, since it doesn't run the method.
  const std::optional<Action> expected = action_at(run.events, attempt.event);
  if (!expected) {
    problem = "el suceso " + std::to_string(attempt.event) +
              " no es el comienzo de una acción de " + attempt.method + " con la semilla " +
              std::to_string(attempt.seed);
    return std::nullopt;
  }
  const std::string kind = attempt.answer.member("accion")->text();
  std::optional<Action> given;
  // A hint leaves given empty, so it counts as a try that is not right.
  if (kind != "pista") {
    const auto& places = attempt.answer.member("lugares")->items();
    const auto one = place_from_text(method, places[0].text());
    const auto other = place_from_text(method, places[1].text());
    if (!one || !other) {
      problem = "\"lugares\" no son lugares de " + attempt.method;
      return std::nullopt;
    }
    if (kind == "comparar") given = compare_action(*one, *other);
    if (kind == "copiar") given = copy_action(*other, *one);
    // exchange_action takes slot numbers, so both places must be slots. An exchange with any other
    // place leaves given empty and is judged wrong, not reported as a problem.
    if (kind == "intercambiar" && one->is_slot && other->is_slot)
      given = exchange_action(one->slot, other->slot);
  }
  const bool right = given && same_action(*given, *expected);
  Verdict verdict =
      verdict_of(right, attempt.method,
                 kind == "pista" ? "pidió una pista: el método " + action_text(*expected)
                                 : "el método " + action_text(*expected));
  const std::string differs = verdict_disagreement(attempt, verdict);
  return RegradedAttempt{&attempt, Question::slots_after_step, std::move(verdict), differs};
}

// The reference points into r.kinds, so a later call that adds a summary may leave it dangling.
// add_up calls this at most once per attempt and uses the result before the next one.
KindSummary& summary_of(Regrading& r, Question question) {
  for (KindSummary& k : r.kinds) {
    if (k.question == question) return k;
  }
  r.kinds.push_back({question});
  return r.kinds.back();
}

ModeSummary& mode_summary_of(Regrading& r, Mode mode) {
  for (ModeSummary& m : r.modes) {
    if (m.mode == mode) return m;
  }
  r.modes.push_back({mode});
  return r.modes.back();
}

// What names an exercise within its way of doing: a practice's seed and
// choice of kinds, a prediction's run and step, an action's run and event.
std::string exercise_of(const Attempt& a) {
  // The bars and commas keep different exercises apart: keys 1, 23 give "1,23," and keys 12, 3
  // give "12,3,". A prediction by Encontrar at step 2 with keys 5, 3 and rank 1 is
  // "prediccion|Encontrar|5,3,|1|2". What was asked of the step is not in the name, so predictions
  // of different things at one step are tries of the same exercise.
  std::string name = mode_name(a.mode) + std::string("|") + a.method + "|";
  switch (a.mode) {
    case Mode::practice: return name + std::to_string(a.seed) + "|" + a.choice;
    case Mode::prediction:
      for (Clave key : a.keys)
        name += std::to_string(key) + ",";
      return name + "|" + (a.rank ? std::to_string(*a.rank) : "") + "|" + std::to_string(a.step);
    case Mode::carrying_out: return name + std::to_string(a.seed) + "|" + std::to_string(a.event);
  }
  return name;
}

// The first try of each exercise that is not empty decides its score; one
// that the page marked as not the first (its first is not in the file)
// scores nothing.
void add_up(Regrading& r) {
  // No entry means the exercise hasn't come up; false, that it has come up with empty answers
  // only; true, that its first try is settled. An empty answer, a wrong one and then a right one
  // count as one exercise, one empty, two tries and no right first.
  std::map<std::string, bool> tried;  // exercise: its first try seen
  for (std::size_t i = 0; i < r.attempts.size(); ++i) {
    const RegradedAttempt& a = r.attempts[i];
    const bool practice = a.attempt->mode == Mode::practice;
    // Takes the counts of predictions and actions, which have no summary by question, and is
    // thrown away at the end of the turn. It spares a test at each increment below.
    KindSummary dropped{a.question};
    KindSummary& kind = practice ? summary_of(r, a.question) : dropped;
    ModeSummary& mode = mode_summary_of(r, a.attempt->mode);
    const std::string exercise = exercise_of(*a.attempt);
    // Each attempt is compared with the one just before it in the file; equal times are in order.
    // The record keeps indices from 0.
    if (i > 0 && a.attempt->milliseconds < r.attempts[i - 1].attempt->milliseconds)
      r.record.out_of_order.push_back(i);
    if (tried.count(exercise) == 0) {
      tried[exercise] = false;
      ++kind.exercises;
      ++mode.exercises;
      ++r.exercises;
    }
    if (!a.disagreement.empty()) ++r.disagreements;
    // An empty answer adds to the exercises but not to the tries, and leaves the first try still
    // to come.
    if (a.verdict.outcome == Outcome::empty) {
      ++r.empty;
      continue;
    }
    ++kind.tries;
    ++mode.tries;
    ++r.tries;
    if (tried[exercise]) {
      // The page marked this attempt as the first, yet the file holds an earlier try of the same
      // exercise. An attempt without the mark is not reported.
      if (a.attempt->first.value_or(false)) r.record.repeated_first.push_back(i);
      continue;
    }
    // Set before the page's mark is looked at, so when the real first try is missing no later try
    // can score in its place.
    tried[exercise] = true;
    if (!a.attempt->first.value_or(true)) {
      r.record.missing_first.push_back(i);
      continue;
    }
    // A try made after "visto" is recorded and never scores, even when it is right; it still uses
    // up the exercise's first try.
    if (a.attempt->seen) r.record.after_seen.push_back(i);
    if (a.verdict.outcome == Outcome::right && !a.attempt->seen) {
      ++kind.right_first;
      ++mode.right_first;
      ++r.right_first;
    }
  }
  std::sort(r.modes.begin(), r.modes.end(),
            [](const ModeSummary& a, const ModeSummary& b) { return a.mode < b.mode; });
  const auto& order = teaching::all_questions();
  // Kinds follow the order of all_questions, not that of their first attempt in the file.
  std::sort(r.kinds.begin(), r.kinds.end(), [&](const KindSummary& a, const KindSummary& b) {
    return std::find(order.begin(), order.end(), a.question) <
           std::find(order.begin(), order.end(), b.question);
  });
}

}  // namespace

std::optional<std::vector<Attempt>> read_attempts(const std::string& text, std::string& problem) {
  // Some editors save UTF-8 with a byte-order mark in front.
  const std::string mark = "\xEF\xBB\xBF";
  // compare stops at the end of a shorter text, so an empty file simply has no mark.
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
      // Earlier attempts have all been added by now, so the size plus one is this one's number,
      // from 1.
      problem = "intento " + std::to_string(attempts.size() + 1) + ": " + wrong;
      return std::nullopt;
    }
    attempts.push_back(std::move(attempt));
  }
  return attempts;
}

// Each result keeps a pointer to its attempt in the caller's vector, so that vector must neither
// be destroyed nor grow while the Regrading is in use. One attempt that can't be graded discards
// the results of all the others.
std::optional<Regrading> regrade(const std::vector<Attempt>& attempts, std::string& problem) {
  Regrading r;
  for (std::size_t i = 0; i < attempts.size(); ++i) {
    const Attempt& attempt = attempts[i];
    std::optional<RegradedAttempt> graded;
    switch (attempt.mode) {
      case Mode::practice: graded = regraded_practice(attempt, problem); break;
      case Mode::prediction: graded = regraded_prediction(attempt, problem); break;
      case Mode::carrying_out: graded = regraded_action(attempt, problem); break;
    }
    if (!graded) {
      problem.insert(0, "intento " + std::to_string(i + 1) + ": ");
      return std::nullopt;
    }
    r.attempts.push_back(std::move(*graded));
  }
  // Runs once all the results are in: first tries and times depend on the attempts that came
  // before.
  add_up(r);
  return r;
}

// These are the values "modo" takes in stored files, which read_mode compares letter by letter; a
// changed name would make files already saved unreadable.
const char* mode_name(Mode mode) {
  switch (mode) {
    case Mode::practice: return "practica";
    case Mode::prediction: return "prediccion";
    case Mode::carrying_out: return "hacer";
  }
  return "";
}

// Titles in words, accents included; read_mode doesn't accept them, as it goes by mode_name.
const char* mode_title(Mode mode) {
  switch (mode) {
    case Mode::practice: return "práctica";
    case Mode::prediction: return "predicciones";
    case Mode::carrying_out: return "hacer de método";
  }
  return "";
}

}  // namespace teaching
