// The grading of practice answers as a table of cases: for every kind of
// question, on exercises picked for their case (a tie in copies, each target
// of the keys question, bare keys where letters do not matter and where they
// do, a method ticked too many or too few ...), the verdict on a right answer
// and on each kind of wrong one.  The right answers are worked out here from
// the independent stepper and from counted runs, never from the grading.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "ordvect/orders.h"
#include "spanish_words.h"
#include "stepper.h"
#include "support.h"
#include "teaching/exercises/exercise_text.h"
#include "teaching/grading/grading.h"
#include "teaching/methods/order_names.h"
#include "teaching/misconceptions/misconceptions.h"
#include "teaching/text/catalogue.h"

namespace {

using teaching::CountTarget;
using teaching::Exercise;
using teaching::Outcome;
using teaching::Question;

template <class Data>
const Data& of(const Exercise& x) {
  return teaching::data_of<Data>(x);
}

// The step asked about, of the kinds that ask about one.
const teaching::StepAsked& asked(const Exercise& x) {
  if (const auto* d = std::get_if<teaching::kinds::MisconceptionShown>(&x.data)) return *d;
  return teaching::data_of<teaching::kinds::SlotsAfterStep>(x);
}

// --- the exercises, picked for their case -------------------------------------

// The first practice exercise of the kind, as the page asks it, that has
// the property; fails the test when none of the first seeds has it.
Exercise exercise_where(Question kind, const std::function<bool(const Exercise&)>& wanted,
                        const char* what) {
  for (unsigned seed = 1; seed <= 3000; ++seed) {
    const Exercise x = *teaching::practice_for(seed, static_cast<int>(kind));
    if (wanted(x)) return x;
  }
  ADD_FAILURE() << "no practice exercise with " << what;
  return *teaching::practice_for(1, static_cast<int>(kind));
}

// --- the right answers, worked out here -----------------------------------------

// A record's label: its key, and its letter by input order where the key
// repeats; record 0 is an empty slot, key 0.
std::string label_of(const std::vector<Clave>& keys, int record) {
  return record == 0 ? "0" : test::record_label(keys, record);
}

// The slots a question asks for: the records', and MezclaDir's work area.
std::vector<std::string> labels_in(const Exercise& x, const std::vector<int>& records) {
  const int n = static_cast<int>(x.keys.size());
  const int first = x.info->layout.sentinels;
  const int end = x.info->layout.work_area ? 2 * n : first + n;
  std::vector<std::string> labels;
  for (int s = first; s < end; ++s)
    labels.push_back(label_of(x.keys, records[static_cast<std::size_t>(s)]));
  return labels;
}

std::vector<test::ExpectedStep> steps_of(const Exercise& x) {
  return test::steps_on(*x.info, x.keys, x.rank);
}

std::vector<std::string> slots_after_step(const Exercise& x) {
  return labels_in(x, steps_of(x)[static_cast<std::size_t>(asked(x).step - 1)].after);
}

std::vector<std::vector<std::string>> cycles_of(const Exercise& x) {
  std::vector<std::vector<std::string>> cycles;
  for (const test::ExpectedStep& step : steps_of(x)) {
    if (step.mark.kind == ordvect::StepKind::rank_cycle) cycles.push_back(labels_in(x, step.after));
  }
  return cycles;
}

std::string returned_of(const Exercise& x) {
  const std::vector<int> last = steps_of(x).back().after;
  return label_of(x.keys, last[static_cast<std::size_t>(x.rank)]);
}

test::Outcome counted(ordvect::Method method, const std::vector<Clave>& keys, int rank = 0) {
  return test::run_counted(method, test::with_keys(std::vector<int>(keys.begin(), keys.end())),
                           static_cast<Indice>(rank));
}

std::int64_t comparisons_on(const Exercise& x, const std::vector<Clave>& keys) {
  return counted(x.info->method, keys, x.rank).counts.comparisons;
}

// Every order of the keys 1 .. n with its comparisons.
std::vector<std::pair<std::vector<Clave>, std::int64_t>> all_orders_counted(const Exercise& x) {
  std::vector<Clave> keys(x.keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i)
    keys[i] = static_cast<Clave>(i + 1);
  std::vector<std::pair<std::vector<Clave>, std::int64_t>> all;
  do {
    all.emplace_back(keys, comparisons_on(x, keys));
  } while (std::next_permutation(keys.begin(), keys.end()));
  return all;
}

std::pair<std::int64_t, std::int64_t> fewest_and_most(const Exercise& x) {
  std::int64_t fewest = 1 << 30, most = 0;
  for (const auto& [order, count] : all_orders_counted(x)) {
    fewest = std::min(fewest, count);
    most = std::max(most, count);
  }
  return {fewest, most};
}

// The input orders that the question prints, on its number of records of
// seed 1, with their comparisons (Encontrar's with the question's k).
std::vector<std::pair<std::string, std::int64_t>> orders_counted(const Exercise& x) {
  std::vector<std::pair<std::string, std::int64_t>> counts;
  for (const teaching::OrderCount& asked : of<teaching::kinds::BestAndWorst>(x).order_counts) {
    const teaching::OrderInfo& order = *teaching::find_order(asked.order);
    counts.emplace_back(
        order.name,
        counted(x.info->method,
                ordvect::make_keys(order.order, of<teaching::kinds::BestAndWorst>(x).order_size, 1),
                x.rank)
            .counts.comparisons);
  }
  return counts;
}

std::vector<std::string> extreme_orders(const Exercise& x, bool best) {
  const auto counts = orders_counted(x);
  std::int64_t extreme = counts.front().second;
  for (const auto& [name, count] : counts)
    extreme = best ? std::min(extreme, count) : std::max(extreme, count);
  std::vector<std::string> names;
  for (const auto& [name, count] : counts) {
    if (count == extreme) names.push_back(name);
  }
  return names;
}

std::int64_t copies_of(const ordvect::MethodInfo& info, const Exercise& x) {
  return counted(info.method, x.keys).counts.copies;
}

// Every method asked about whose stage leaves the records of the state, by
// the stepper, with those stages (Encontrar's return is no stage).
std::vector<std::pair<std::string, std::vector<int>>> methods_leaving(const Exercise& x) {
  std::vector<std::pair<std::string, std::vector<int>>> found;
  const int n = static_cast<int>(x.keys.size());
  for (const ordvect::MethodInfo* asked : of<teaching::kinds::WhichMethod>(x).candidates) {
    const ordvect::MethodInfo& info = *asked;
    std::vector<int> stages;
    int number = 0;
    for (const test::ExpectedStep& step : test::steps_on(info, x.keys, x.rank)) {
      ++number;
      if (step.mark.kind == ordvect::StepKind::result) continue;
      const bool upper = step.mark.kind == ordvect::StepKind::merge_pass && step.mark.iz == 0;
      const int first = upper ? n : info.layout.sentinels;
      std::vector<std::string> state;
      for (int s = first; s < first + n; ++s)
        state.push_back(label_of(x.keys, step.after[static_cast<std::size_t>(s)]));
      if (state == of<teaching::kinds::WhichMethod>(x).state) stages.push_back(number);
    }
    if (!stages.empty()) found.emplace_back(info.name, stages);
  }
  return found;
}

// --- answers and verdicts ---------------------------------------------------

std::string text(const std::string& s) {
  std::string json = "\"";
  for (char c : s)
    json += c == '\n' ? std::string("\\n") : std::string(1, c);
  return json + "\"";
}

std::string spaced(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& w : words)
    out += (out.empty() ? "" : " ") + w;
  return out;
}

std::string keys_typed(const std::vector<Clave>& keys) {
  std::vector<std::string> words;
  for (Clave k : keys)
    words.push_back(std::to_string(k));
  return spaced(words);
}

std::vector<std::string> bare(std::vector<std::string> labels) {
  for (std::string& label : labels) {
    while (!label.empty() && std::isalpha(static_cast<unsigned char>(label.back())))
      label.pop_back();
  }
  return labels;
}

bool any_letter(const std::vector<std::string>& labels) {
  return bare(labels) != labels;
}

// One answer and what its verdict must be: the outcome, and for a wrong one
// pieces of what the student is told (what was expected), in Spanish and in
// English.
struct Case {
  std::string name;
  std::string answer;
  Outcome outcome;
  std::vector<std::string> told = {};
  std::vector<std::string> told_in_english = {};
};

// The verdict in the language chosen, told as the student reads it.  A
// verdict the student reads in English holds no Spanish word (the sentence
// of a misconception is its own module's, and a refused answer's problem
// names the page's members, which are the page's own).
void expect_verdict(const Exercise& x, const Case& c, teaching::Language language) {
  teaching::set_language(language);
  const teaching::Verdict v = teaching::grade_text(x, c.answer);
  const std::string said = teaching::verdict_text(v);
  teaching::Verdict without_misconception = v;
  without_misconception.misconception = nullptr;
  std::string read = teaching::verdict_text(without_misconception);
  for (const teaching::MisconceptionInfo* m : teaching::misconceptions_of(x.info->method)) {
    const std::string choice = teaching::misconception_choice(*m);
    for (std::size_t at = read.find(choice); at != std::string::npos; at = read.find(choice))
      read.erase(at, choice.size());
  }
  teaching::set_language(teaching::Language::spanish);
  EXPECT_EQ(teaching::outcome_name(v.outcome), std::string(teaching::outcome_name(c.outcome)))
      << said;
  const bool english = language == teaching::Language::english;
  for (const std::string& piece : english ? c.told_in_english : c.told)
    EXPECT_NE(said.find(piece), std::string::npos) << "«" << piece << "» not in: " << said;
  if (english && v.outcome != Outcome::refused) {
    EXPECT_EQ(test::spanish_words_in(read), std::vector<std::string>{}) << read;
  }
  if (v.outcome == Outcome::wrong) {
    EXPECT_FALSE(v.wrong.empty());
  }
}

void expect_verdicts(const Exercise& x, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + ": " + c.answer + " (" + x.info->name + ", " +
                 teaching::question_name(x.question) + ")");
    expect_verdict(x, c, teaching::Language::spanish);
    expect_verdict(x, c, teaching::Language::english);
  }
}

// --- the table ----------------------------------------------------------------

// Where equal keys may change order, the slots need their letters; where
// they cannot, bare keys are enough and a wrong letter is still wrong.
TEST(Grading, SlotsAfterAStep) {
  const Exercise unstable = exercise_where(
      Question::slots_after_step,
      [](const Exercise& x) {
        return !x.info->is_stable() && !x.info->layout.work_area && any_letter(asked(x).slots);
      },
      "an unstable method and a repeated key");
  const std::vector<std::string> right = slots_after_step(unstable);
  ASSERT_TRUE(any_letter(right));
  std::size_t lettered = 0;
  while (!any_letter({right[lettered]}))
    ++lettered;
  const std::string slot = std::to_string(unstable.info->layout.sentinels + lettered);
  std::vector<std::string> one_wrong = right;
  one_wrong[0] = right[0] == "99" ? "98" : "99";
  std::vector<std::string> upper = right;
  upper[lettered][upper[lettered].size() - 1] =
      static_cast<char>(std::toupper(upper[lettered].back()));
  const std::string first_slot = std::to_string(unstable.info->layout.sentinels);
  const std::string last_slot =
      std::to_string(unstable.info->layout.sentinels + static_cast<int>(right.size()) - 1);
  const std::string n = std::to_string(right.size());
  expect_verdicts(
      unstable,
      {{"right", "{\"casillas\":" + text(spaced(right)) + "}", Outcome::right},
       {"right, commas and a capital letter", "{\"casillas\":" + text(spaced(upper) + ",") + "}",
        Outcome::right},
       {"bare keys",
        "{\"casillas\":" + text(spaced(bare(right))) + "}",
        Outcome::wrong,
        {"casilla", slot, right[lettered], "llevan su letra"},
        {"slot", slot, right[lettered], "repeated keys carry their letter"}},
       {"one slot wrong",
        "{\"casillas\":" + text(spaced(one_wrong)) + "}",
        Outcome::wrong,
        {"la casilla " + first_slot + " es " + right[0] + ", no " + one_wrong[0]},
        {"slot " + first_slot + " is " + right[0] + ", not " + one_wrong[0]}},
       {"one left out",
        "{\"casillas\":" + text(spaced({right.begin(), right.end() - 1})) + "}",
        Outcome::wrong,
        {"faltan claves: son " + n + " y escribió " + std::to_string(right.size() - 1) +
         "; la casilla " + last_slot + " es " + right.back()},
        {"keys missing: there are " + n + " and you wrote " + std::to_string(right.size() - 1) +
         "; slot " + last_slot + " is " + right.back()}},
       {"one too many",
        "{\"casillas\":" + text(spaced(right) + " 1") + "}",
        Outcome::wrong,
        {"sobran claves: son " + n},
        {"too many keys: there are " + n}},
       {"nothing", "{\"casillas\":\"  , \"}", Outcome::empty},
       {"no member", "{}", Outcome::empty}});
  EXPECT_NE(teaching::answer_rule(unstable).find("con su letra"), std::string::npos);

  const Exercise stable = exercise_where(
      Question::slots_after_step,
      [](const Exercise& x) { return x.info->is_stable() && any_letter(asked(x).slots); },
      "a stable method and a repeated key");
  const std::vector<std::string> in_order = slots_after_step(stable);
  // Bare keys are fair only if the letters follow from the keys: equal keys
  // still in their input order after the step.
  std::map<std::string, std::string> last_letter;
  for (const std::string& label : in_order) {
    const std::string key = bare({label})[0];
    EXPECT_LT(last_letter[key], label) << "equal keys out of order in a stable method";
    last_letter[key] = label;
  }
  std::vector<std::string> swapped = in_order;
  std::size_t a = 0;
  while (!any_letter({swapped[a]}))
    ++a;
  std::size_t b = a + 1;
  while (bare({swapped[b]}) != bare({swapped[a]}))
    ++b;
  std::swap(swapped[a], swapped[b]);
  expect_verdicts(
      stable,
      {{"right with letters", "{\"casillas\":" + text(spaced(in_order)) + "}", Outcome::right},
       {"right, bare keys", "{\"casillas\":" + text(spaced(bare(in_order))) + "}", Outcome::right},
       {"equal keys' letters swapped",
        "{\"casillas\":" + text(spaced(swapped)) + "}",
        Outcome::wrong,
        {std::to_string(stable.info->layout.sentinels + static_cast<int>(a)), in_order[a]}}});
  EXPECT_NE(teaching::answer_rule(stable).find("Basta con las claves"), std::string::npos);

  // MezclaDir is asked for its work area too.
  const Exercise merge = exercise_where(
      Question::slots_after_step, [](const Exercise& x) { return x.info->layout.work_area; },
      "MezclaDir");
  const std::vector<std::string> both = slots_after_step(merge);
  ASSERT_EQ(both.size(), 2 * merge.keys.size());
  expect_verdicts(
      merge,
      {{"every slot", "{\"casillas\":" + text(spaced(both)) + "}", Outcome::right},
       {"the records' slots only",
        "{\"casillas\":" + text(spaced({both.begin(), both.begin() + merge.keys.size()})) + "}",
        Outcome::wrong,
        {"faltan claves: son " + std::to_string(both.size())},
        {"keys missing: there are " + std::to_string(both.size())}}});
}

TEST(Grading, Counts) {
  const Exercise x = exercise_where(
      Question::counts, [](const Exercise&) { return true; }, "any method");
  const ordvect::Counts c = counted(x.info->method, x.keys, x.rank).counts;
  const std::string comparisons = std::to_string(c.comparisons), copies = std::to_string(c.copies);
  const std::string answer_both = "{\"comparaciones\":\"" + comparisons + "\",\"copias\":\"";
  expect_verdicts(
      x, {{"right", answer_both + copies + "\"}", Outcome::right},
          {"right, with spaces",
           "{\"comparaciones\":\" " + comparisons + " \",\"copias\":\"" + copies + "\"}",
           Outcome::right},
          {"comparisons one more",
           "{\"comparaciones\":\"" + std::to_string(c.comparisons + 1) + "\",\"copias\":\"" +
               copies + "\"}",
           Outcome::wrong,
           {"son " + comparisons + " comparaciones, no " + std::to_string(c.comparisons + 1)},
           {"there are " + comparisons + " comparisons, not " + std::to_string(c.comparisons + 1)}},
          {"copies one fewer",
           answer_both + std::to_string(c.copies - 1) + "\"}",
           Outcome::wrong,
           {"son " + copies + " copias, no " + std::to_string(c.copies - 1)},
           {"there are " + copies + " copies, not " + std::to_string(c.copies - 1)}},
          {"copies left out",
           "{\"comparaciones\":\"" + comparisons + "\"}",
           Outcome::wrong,
           {"faltan las copias: son " + copies + " copias"},
           {"the copies are missing: there are " + copies + " copies"}},
          {"not a number",
           answer_both + "12a\"}",
           Outcome::wrong,
           {"«12a» no es un número"},
           {"«12a» is not a number"}},
          {"nothing", "{\"comparaciones\":\" \",\"copias\":\"\"}", Outcome::empty}});
}

// The "No" names the two records in the order they end.
TEST(Grading, Stability) {
  for (const bool kept : {true, false}) {
    const Exercise x = exercise_where(
        Question::stability,
        [&](const Exercise& e) {
          const std::vector<int> last = steps_of(e).back().after;
          const Clave key =
              static_cast<Clave>(std::stoi(of<teaching::kinds::Stability>(e).first_equal));
          std::vector<int> records;  // the key's first two records, by input order
          for (int r = 1; r <= static_cast<int>(e.keys.size()); ++r) {
            if (e.keys[static_cast<std::size_t>(r - 1)] == key) records.push_back(r);
          }
          const auto where = [&](int record) {
            return std::find(last.begin(), last.end(), record) - last.begin();
          };
          return (where(records[0]) < where(records[1])) == kept;
        },
        kept ? "equal keys kept in order" : "equal keys out of order");
    const std::string first = of<teaching::kinds::Stability>(x).first_equal,
                      second = of<teaching::kinds::Stability>(x).second_equal;
    ASSERT_EQ(first.back(), 'a');
    ASSERT_EQ(second.back(), 'b');
    const std::string yes = kept ? "true" : "false", no = kept ? "false" : "true";
    expect_verdicts(
        x, {{"right", "{\"mantiene_orden\":" + yes + "}", Outcome::right},
            {"wrong",
             "{\"mantiene_orden\":" + no + "}",
             Outcome::wrong,
             {kept ? "la respuesta es «sí»: " + first + " sigue antes que " + second
                   : "la respuesta es «no»: " + second + " queda antes que " + first},
             {kept ? "the answer is «yes»: " + first + " is still before " + second
                   : "the answer is «no»: " + second + " ends before " + first}},
            {"not answered", "{\"mantiene_orden\":null}", Outcome::empty},
            {"a text, not true or false", "{\"mantiene_orden\":\"sí\"}", Outcome::refused}});
  }
}

std::string lines_of(const std::vector<std::vector<std::string>>& cycles) {
  std::string text;
  for (const auto& cycle : cycles)
    text += spaced(cycle) + "\n";
  return text;
}

// Encontrar's cycles and the record it returns, letters and all.
TEST(Grading, RankCycles) {
  const Exercise x = exercise_where(
      Question::rank_cycles,
      [](const Exercise& e) {
        return of<teaching::kinds::RankCycles>(e).cycles.size() >= 2 &&
               any_letter(of<teaching::kinds::RankCycles>(e).cycles[1]) &&
               any_letter({of<teaching::kinds::RankCycles>(e).returned});
      },
      "two cycles, a repeated key in the second and a repeated key returned");
  const auto cycles = cycles_of(x);
  const std::string returned = returned_of(x);
  ASSERT_GE(cycles.size(), 2u);
  const std::string count = std::to_string(cycles.size());
  auto second_wrong = cycles;
  second_wrong[1] = bare(second_wrong[1]);
  const auto answer = [](const std::string& lines, const std::string& r) {
    return "{\"ciclos\":" + text(lines) + ",\"devuelto\":" + text(r) + "}";
  };
  expect_verdicts(x, {{"right", answer(lines_of(cycles), returned), Outcome::right},
                      {"right, blank lines between",
                       answer("\n" + lines_of(cycles) + "\n\n", returned), Outcome::right},
                      {"bare keys in the second cycle",
                       answer(lines_of(second_wrong), returned),
                       Outcome::wrong,
                       {"ciclo 2: ", "llevan su letra"},
                       {"cycle 2: ", "carry their letter"}},
                      {"the last cycle left out",
                       answer(lines_of({cycles.begin(), cycles.end() - 1}), returned),
                       Outcome::wrong,
                       {"ciclo " + count + ": falta; es " + spaced(cycles.back())},
                       {"cycle " + count + ": missing; it is " + spaced(cycles.back())}},
                      {"a cycle too many",
                       answer(lines_of(cycles) + spaced(cycles.back()), returned),
                       Outcome::wrong,
                       {"sobran ciclos: son " + count},
                       {"too many cycles: there are " + count}},
                      {"the record returned without its letter",
                       answer(lines_of(cycles), bare({returned})[0]),
                       Outcome::wrong,
                       {"devuelve " + returned + ", no " + bare({returned})[0]},
                       {"it returns " + returned + ", not " + bare({returned})[0]}},
                      {"no record returned",
                       answer(lines_of(cycles), ""),
                       Outcome::wrong,
                       {"devuelve " + returned + ", no «»"},
                       {"it returns " + returned + ", not «»"}},
                      {"nothing", answer("\n \n", " "), Outcome::empty}});
  // The page plays the trace to the first wrong cycle.
  EXPECT_EQ(teaching::grade_text(x, answer(lines_of(second_wrong), returned)).first_wrong_cycle, 2);
  EXPECT_EQ(teaching::grade_text(x, answer(lines_of(cycles), returned)).first_wrong_cycle, 0);
}

// The methods ticked, each with the stages typed for it.
std::string ticked(const std::vector<std::pair<std::string, std::string>>& methods) {
  std::string names, stages;
  for (const auto& [name, typed] : methods) {
    names += (names.empty() ? "" : ",") + text(name);
    stages += (stages.empty() ? "" : ",") + text(typed);
  }
  return "{\"metodos\":[" + names + "],\"etapas\":[" + stages + "]}";
}

std::string numbers_typed(const std::vector<int>& numbers) {
  std::string typed;
  for (int number : numbers)
    typed += (typed.empty() ? "" : " ") + std::to_string(number);
  return typed;
}

// Every method named that leaves the state, each with every stage that
// does, and nothing else: ticks without their stages are not an answer.
TEST(Grading, WhichMethod) {
  const Exercise x = exercise_where(
      Question::which_method,
      [](const Exercise& e) {
        return of<teaching::kinds::WhichMethod>(e).producers.size() >= 2 &&
               of<teaching::kinds::WhichMethod>(e).candidates.size() >
                   of<teaching::kinds::WhichMethod>(e).producers.size();
      },
      "two methods that leave the state and one that does not");
  const auto leaving = methods_leaving(x);
  ASSERT_GE(leaving.size(), 2u);
  std::vector<std::pair<std::string, std::string>> right;
  for (const auto& [name, stages] : leaving)
    right.emplace_back(name, numbers_typed(stages));
  std::string outsider, unnamed;
  for (const ordvect::MethodInfo* info : of<teaching::kinds::WhichMethod>(x).candidates) {
    if (std::none_of(leaving.begin(), leaving.end(),
                     [&](const auto& l) { return l.first == info->name; }))
      outsider = info->name;
  }
  for (const ordvect::MethodInfo& info : ordvect::all_methods()) {
    if (std::find(of<teaching::kinds::WhichMethod>(x).candidates.begin(),
                  of<teaching::kinds::WhichMethod>(x).candidates.end(),
                  &info) == of<teaching::kinds::WhichMethod>(x).candidates.end())
      unnamed = info.name;
  }
  const std::vector<std::pair<std::string, std::string>> reversed(right.rbegin(), right.rend());
  auto extra = right;
  extra.emplace_back(outsider, "1");
  auto no_stages = right;
  for (auto& [name, stages] : no_stages)
    stages.clear();
  auto one_stage_more = right;
  one_stage_more[0].second += " 99";
  expect_verdicts(
      x, {{"right", ticked(right), Outcome::right},
          {"right, in another order", ticked(reversed), Outcome::right},
          {"the right methods without their stages",
           ticked(no_stages),
           Outcome::wrong,
           {"faltan las etapas: " + right[0].first + " los deja así al terminar"},
           {"the steps are missing: " + right[0].first + " leaves them so at the end of"}},
          {"a stage too many",
           ticked(one_stage_more),
           Outcome::wrong,
           {right[0].first + " los deja así al terminar", ", no "},
           {right[0].first + " leaves them so at the end of", ", not "}},
          {"one left out",
           ticked({right.begin() + 1, right.end()}),
           Outcome::wrong,
           {"falta " + right[0].first},
           {right[0].first + " is missing"}},
          {"one too many",
           ticked(extra),
           Outcome::wrong,
           {"sobra " + outsider},
           {outsider + " is one too many"}},
          {"none ticked", ticked({}), Outcome::empty},
          {"a method the question does not name", ticked({right[0], {unnamed, "1"}}),
           Outcome::refused},
          {"a method that does not exist", ticked({right[0], {"Burbujas", ""}}), Outcome::refused},
          {"a stage that is no number", ticked({{right[0].first, "tres"}}), Outcome::refused},
          {"one ticked twice", ticked({right[0], right[0]}), Outcome::refused}});
  const teaching::Verdict missing =
      teaching::grade_text(x, ticked({right.begin() + 1, right.end()}));
  EXPECT_EQ(missing.missing, std::vector<std::string>{right[0].first});
  EXPECT_EQ(teaching::grade_text(x, ticked(extra)).extra, std::vector<std::string>{outsider});
  // A name the page could never send is quoted as every message quotes what
  // was typed: cut short, its control bytes shown, on one line.
  const std::string long_answer = "{\"metodos\":[\"" + std::string(300, 'B') + "\\u0007\\n\"]}";
  const std::string problem = teaching::grade_text(x, long_answer).problem;
  EXPECT_NE(problem.find("…»"), std::string::npos) << problem;
  EXPECT_LT(problem.size(), 200u) << problem;  // the name cut, the named methods listed
  EXPECT_EQ(problem.find_first_of("\a\n"), std::string::npos) << problem;
}

// The order typed is counted; the most and the fewest also ask for the
// count, and neither is the other.
TEST(Grading, KeysForACount) {
  for (const CountTarget target : {CountTarget::exactly, CountTarget::most, CountTarget::fewest}) {
    const Exercise x = exercise_where(
        Question::keys_for_count,
        [&](const Exercise& e) {
          return of<teaching::kinds::KeysForCount>(e).target == target &&
                 of<teaching::kinds::KeysForCount>(e).fewest !=
                     of<teaching::kinds::KeysForCount>(e).most;
        },
        "each target, on a method whose count depends on the order");
    const auto [fewest, most] = fewest_and_most(x);
    const std::int64_t wanted = target == CountTarget::most ? most
                                : target == CountTarget::fewest
                                    ? fewest
                                    : of<teaching::kinds::KeysForCount>(x).target_comparisons;
    const std::int64_t opposite = target == CountTarget::most ? fewest : most;
    std::vector<Clave> right_order, other_order, opposite_order;
    for (const auto& [order, count] : all_orders_counted(x)) {
      if (count == wanted &&
          (right_order.empty() || order != of<teaching::kinds::KeysForCount>(x).example))
        right_order = order;
      if (count != wanted && other_order.empty()) other_order = order;
      if (count == opposite && opposite_order.empty()) opposite_order = order;
    }
    const std::string n = std::to_string(x.keys.size());
    const std::string told = target == CountTarget::exactly ? "" : std::to_string(wanted);
    const auto answer = [](const std::vector<Clave>& order, const std::string& count) {
      return "{\"orden\":" + text(keys_typed(order)) +
             (count.empty() ? "" : ",\"comparaciones\":" + text(count)) + "}";
    };
    const std::string made = std::to_string(comparisons_on(x, other_order));
    std::vector<Case> cases = {
        {"right", answer(right_order, told), Outcome::right},
        {"an order with another count",
         answer(other_order, told),
         Outcome::wrong,
         {"hace " + made + " comparaciones, no " + std::to_string(wanted)}},
        {"a key twice",
         "{\"orden\":" + text("1 1" + keys_typed({x.keys.begin() + 2, x.keys.end()})) + "}",
         Outcome::wrong,
         {"escriba cada clave de 1 a " + n + " una vez"},
         {"write each key from 1 to " + n + " once"}},
        {"a key left out",
         answer({x.keys.begin(), x.keys.end() - 1}, told),
         Outcome::wrong,
         {"escriba cada clave de 1 a " + n},
         {"write each key from 1 to " + n}},
        {"nothing", "{\"orden\":\" \",\"comparaciones\":\"\"}", Outcome::empty}};
    if (target != CountTarget::exactly) {
      const std::string what = target == CountTarget::most ? "el mayor" : "el menor";
      cases.push_back({"the other end's order and count",
                       answer(opposite_order, std::to_string(opposite)),
                       Outcome::wrong,
                       {"no " + std::to_string(wanted),
                        what + " número posible de comparaciones es " + std::to_string(wanted)}});
      cases.push_back({"the count left out",
                       answer(right_order, ""),
                       Outcome::wrong,
                       {"falta cuántas son"},
                       {"how many is missing"}});
      cases.push_back({"a wrong count",
                       answer(right_order, std::to_string(wanted + 1)),
                       Outcome::wrong,
                       {"es " + std::to_string(wanted)}});
    }
    expect_verdicts(x, cases);
    EXPECT_EQ(teaching::grade_text(x, answer(other_order, told)).order_comparisons,
              comparisons_on(x, other_order));
  }
}

// An answer to the best and worst orders: the counts typed for the three
// inputs, the best and worst cases, and whether «no depende del orden».
std::string cases_answer(const std::vector<std::string>& counts,
                         const std::vector<std::string>& best,
                         const std::vector<std::string>& worst, bool same = false) {
  const auto list = [](const std::vector<std::string>& items) {
    std::string json;
    for (const std::string& item : items)
      json += (json.empty() ? "" : ",") + text(item);
    return "[" + json + "]";
  };
  return "{\"comparaciones\":" + list(counts) + ",\"mejor\":" + list(best) +
         ",\"peor\":" + list(worst) + ",\"no_depende\":" + (same ? "true" : "false") + "}";
}

std::vector<std::string> counts_typed(const Exercise& x) {
  std::vector<std::string> counts;
  for (const auto& [name, count] : orders_counted(x))
    counts.push_back(std::to_string(count));
  return counts;
}

// Every order tied for the best case, and every one tied for the worst, with
// the count on each input.
TEST(Grading, BestAndWorstOrders) {
  const Exercise x = exercise_where(
      Question::best_and_worst,
      [](const Exercise& e) {
        return of<teaching::kinds::BestAndWorst>(e).best_orders.size() == 2 &&
               of<teaching::kinds::BestAndWorst>(e).best_orders !=
                   of<teaching::kinds::BestAndWorst>(e).worst_orders;
      },
      "two orders tied for the best case, and a worse one");
  const std::vector<std::string> best = extreme_orders(x, true), worst = extreme_orders(x, false);
  ASSERT_EQ(best.size(), 2u);
  // The workbench's English name of an order, as an English verdict names it.
  const auto in_english = [](const std::string& order) {
    return std::string(teaching::find_order(order)->english_name);
  };
  const std::vector<std::string> counts = counts_typed(x);
  std::vector<std::string> one_off = counts;
  one_off[0] = std::to_string(std::stoll(counts[0]) + 1);
  expect_verdicts(
      x, {{"right", cases_answer(counts, best, worst), Outcome::right},
          {"right, the tied orders the other way round",
           cases_answer(counts, {best[1], best[0]}, worst), Outcome::right},
          {"one of the tied orders only",
           cases_answer(counts, {best[0]}, worst),
           Outcome::wrong,
           {"el mejor caso son " + best[0] + " y " + best[1]},
           {"the best case is each of " + in_english(best[0]) + " and " + in_english(best[1])}},
          {"best and worst swapped",
           cases_answer(counts, worst, best),
           Outcome::wrong,
           {"el mejor caso son", "el peor caso es", worst[0]},
           {"the best case is each of", "the worst case is", in_english(worst[0])}},
          {"a count wrong",
           cases_answer(one_off, best, worst),
           Outcome::wrong,
           {"son " + counts[0] + " comparaciones sobre " +
            of<teaching::kinds::BestAndWorst>(x).order_counts[0].order}},
          {"the cases without the counts",
           cases_answer({}, best, worst),
           Outcome::wrong,
           {"faltan las comparaciones sobre"}},
          {"«no depende» where it does",
           cases_answer(counts, {}, {}, true),
           Outcome::wrong,
           {"depende del orden"},
           {"it depends on the order"}},
          {"the worst left out",
           cases_answer(counts, best, {}),
           Outcome::wrong,
           {"falta el peor caso: es", worst[0]},
           {"the worst case is missing: it is", in_english(worst[0])}},
          {"nothing", cases_answer({}, {}, {}), Outcome::empty},
          {"an order that does not exist", cases_answer(counts, {"alreves"}, worst),
           Outcome::refused}});
  // A single order, as the answers once named the case, is a list of one.
  const std::string one_name = "{\"comparaciones\":[\"" + counts[0] + "\",\"" + counts[1] +
                               "\",\"" + counts[2] + "\"],\"mejor\":" + text(best[0]) +
                               ",\"peor\":" + text(worst[0]) + "}";
  EXPECT_EQ(teaching::grade_text(x, one_name).outcome, Outcome::wrong) << "one of two tied";
}

// Where the three inputs tie, «no depende del orden» is the answer (and so
// is naming all three as the best and the worst); the classic «ordenado is
// the best, inverso the worst» is not, on a method whose count never
// depends on the order nor on one whose count ties on these three.
TEST(Grading, OrdersThatTie) {
  for (bool always : {true, false}) {
    SCOPED_TRACE(always ? "a method whose count never depends on the order"
                        : "three inputs that happen to tie");
    const Exercise x = exercise_where(
        Question::best_and_worst,
        [&](const Exercise& e) {
          return of<teaching::kinds::BestAndWorst>(e).same_for_every_order == always &&
                 extreme_orders(e, true).size() == 3;
        },
        "three orders that tie");
    const std::vector<std::string> counts = counts_typed(x);
    std::vector<std::string> every;
    for (const teaching::OrderCount& order : of<teaching::kinds::BestAndWorst>(x).order_counts)
      every.push_back(order.order);
    expect_verdicts(x, {{"no depende", cases_answer(counts, {}, {}, true), Outcome::right},
                        {"every order the best and the worst", cases_answer(counts, every, every),
                         Outcome::right},
                        {"one order the best, another the worst",
                         cases_answer(counts, {every[0]}, {every[2]}),
                         Outcome::wrong,
                         {"no depende del orden: las tres entradas dan " + counts[0]}}});
  }
}

// The exercise's own answer decides, a tie included.
TEST(Grading, FewerCopies) {
  struct Side {
    const char* what;
    int sign;  // of the method's copies less the other's
  };
  for (const Side side :
       {Side{"the method copies less", -1}, Side{"the other copies less", 1}, Side{"a tie", 0}}) {
    const Exercise x = exercise_where(
        Question::fewer_copies,
        [&](const Exercise& e) {
          const std::int64_t d =
              copies_of(*e.info, e) - copies_of(*of<teaching::kinds::FewerCopies>(e).other, e);
          return (d > 0) - (d < 0) == side.sign;
        },
        side.what);
    const std::string first = x.info->name,
                      second = of<teaching::kinds::FewerCopies>(x).other->name;
    const std::string right = side.sign < 0 ? first : side.sign > 0 ? second : "ninguno";
    const std::string wrong = side.sign < 0 ? second : first;
    const std::string copies = std::to_string(copies_of(*x.info, x));
    const std::string other_copies =
        std::to_string(copies_of(*of<teaching::kinds::FewerCopies>(x).other, x));
    std::string outsider = "Burbuja";
    if (first == outsider || second == outsider) outsider = "Sacudida";
    if (first == outsider || second == outsider) outsider = "Peinado";
    expect_verdicts(
        x, {{"right", "{\"menos\":" + text(right) + "}", Outcome::right},
            {"wrong",
             "{\"menos\":" + text(wrong) + "}",
             Outcome::wrong,
             {side.sign == 0 ? "ninguno hace menos" : "hace menos " + right,
              first + " hace " + copies + " copias y " + second + " " + other_copies},
             {side.sign == 0 ? "neither makes fewer" : right + " makes fewer",
              first + " makes " + copies + " copies and " + second + " " + other_copies}},
            {"nothing", "{\"menos\":\"\"}", Outcome::empty},
            {"a method not asked about", "{\"menos\":" + text(outsider) + "}", Outcome::refused}});
    // «none» is read as «ninguno», in either language.
    const std::string none_typed = side.sign == 0 ? " None " : "none";
    expect_verdicts(x, {{"none as typed in English", "{\"menos\":" + text(none_typed) + "}",
                         side.sign == 0 ? Outcome::right : Outcome::wrong}});
    if (side.sign != 0) {
      expect_verdicts(x, {{"a tie said where there is none",
                           "{\"menos\":\"ninguno\"}",
                           Outcome::wrong,
                           {"hace menos " + right},
                           {right + " makes fewer"}}});
    }
  }
}

// The misconception chosen by its name: the one the student's slots show
// (which one is checked against the misconceptions worked from their
// sentences where the sheets are read back), or "ninguno" where the slots
// are the stepper's.
TEST(Grading, Misconception) {
  const auto methods_own = [](const Exercise& e) {
    return of<teaching::kinds::MisconceptionShown>(e).written == slots_after_step(e);
  };
  const auto chose = [](const std::string& id) { return "{\"concepcion\":" + text(id) + "}"; };
  for (const bool shows_one : {true, false}) {
    const Exercise x = exercise_where(
        Question::misconception,
        [&](const Exercise& e) {
          return methods_own(e) != shows_one && e.info->method == ordvect::Method::Monticulo;
        },
        shows_one ? "a misconception of Monticulo" : "Monticulo's own slots");
    ASSERT_EQ(of<teaching::kinds::MisconceptionShown>(x).misconceptions.size(), 2u);
    const std::string right =
        shows_one ? of<teaching::kinds::MisconceptionShown>(x).misconception->name : "ninguno";
    const std::string other =
        shows_one && of<teaching::kinds::MisconceptionShown>(x).misconceptions[0] ==
                         of<teaching::kinds::MisconceptionShown>(x).misconception
            ? of<teaching::kinds::MisconceptionShown>(x).misconceptions[1]->name
            : of<teaching::kinds::MisconceptionShown>(x).misconceptions[0]->name;
    const std::string said =
        shows_one
            ? "el error es «" +
                  std::string(of<teaching::kinds::MisconceptionShown>(x).misconception->sentence)
                      .substr(0, 20)
            : "no hay error: son las casillas que deja Monticulo";
    const std::string said_in_english =
        shows_one ? "the mistake is «"
                  : "there is no mistake: these are the slots that Monticulo leaves";
    expect_verdicts(
        x, {{"right", chose(right), Outcome::right},
            {"right, none typed in English", chose(shows_one ? right : "none"), Outcome::right},
            {"another misconception", chose(other), Outcome::wrong, {said}, {said_in_english}},
            {"nothing", chose(" "), Outcome::empty},
            {"another method's", chose("burbuja-sin-acortar"), Outcome::refused},
            {"not a name", chose("criba"), Outcome::refused},
            {"another kind's answer", "{\"menos\":\"ninguno\"}", Outcome::refused}});
    if (shows_one) {
      expect_verdicts(
          x, {{"none where one shows", chose("ninguno"), Outcome::wrong, {said}, {said_in_english}},
              {"none typed in English where one shows",
               chose("None"),
               Outcome::wrong,
               {said},
               {said_in_english}}});
    }
  }
}

// Slots that a misconception explains are answered with its sentence, at the
// first step and at a later one.  SelDirecta on 3 2 1 6 5 4 7, worked from
// its description: after step 1 the method leaves 1 2 3 6 5 4 7, while a
// student who exchanges at every new minimum (2 into slot 0, then 1) leaves
// 1 3 2 6 5 4 7; step 4 (i = 3, from the method's 1 2 3 6 5 4 7) leaves
// 1 2 3 4 5 6 7, the student exchanging at 5 and then at 4 1 2 3 4 6 5 7.
TEST(Grading, SlotsThatAMisconceptionExplainsAreAnsweredWithItsSentence) {
  Exercise x{};
  x.question = Question::slots_after_step;
  x.info = &ordvect::method_info(ordvect::Method::SelDirecta);
  x.keys = {3, 2, 1, 6, 5, 4, 7};
  auto& asked_slots = x.data.emplace<teaching::kinds::SlotsAfterStep>();
  const teaching::MisconceptionInfo& held =
      teaching::misconception_info(teaching::Misconception::selection_exchanges_at_every_minimum);
  for (const auto& [step, right, typed] : std::vector<std::tuple<int, const char*, const char*>>{
           {1, "1 2 3 6 5 4 7", "1 3 2 6 5 4 7"}, {4, "1 2 3 4 5 6 7", "1 2 3 4 6 5 7"}}) {
    asked_slots.step = step;
    asked_slots.slots = bare(slots_after_step(x));
    ASSERT_EQ(spaced(asked_slots.slots), right);
    const teaching::Verdict v =
        teaching::grade_text(x, std::string("{\"casillas\":\"") + typed + "\"}");
    EXPECT_EQ(v.outcome, Outcome::wrong);
    EXPECT_EQ(v.misconception, &held) << "step " << step;
    const std::string said = teaching::verdict_text(v);
    EXPECT_NE(said.find(". Es una idea equivocada frecuente: " + std::string(held.sentence)),
              std::string::npos)
        << said;
    EXPECT_NE(
        teaching::verdict_json(v).find("\"concepcion\":\"seleccion-intercambia-cada-minimo\""),
        std::string::npos);
    // Another wrong answer is only wrong.
    const teaching::Verdict other = teaching::grade_text(x, "{\"casillas\":\"7 6 5 4 3 2 1\"}");
    EXPECT_EQ(other.misconception, nullptr);
    EXPECT_NE(teaching::verdict_json(other).find("\"concepcion\":null"), std::string::npos);
  }
}

// An empty answer is no try, and the library says what it leaves out.
TEST(Grading, AnEmptyAnswerIsToldWhatToWrite) {
  const Exercise slots = *teaching::practice_for(3, static_cast<int>(Question::slots_after_step));
  const std::string first = std::to_string(slots.info->layout.sentinels);
  const std::string last =
      std::to_string(slots.info->layout.sentinels +
                     static_cast<int>(of<teaching::kinds::SlotsAfterStep>(slots).slots.size()) - 1);
  EXPECT_EQ(teaching::verdict_text(teaching::grade_text(slots, "{}")),
            "Falta la respuesta: no cuenta como intento. Escriba las claves de las casillas " +
                first + " .. " + last + ".");
  const Exercise fewer = *teaching::practice_for(4, static_cast<int>(Question::fewer_copies));
  EXPECT_EQ(teaching::verdict_text(teaching::grade_text(fewer, "{}")),
            "Falta la respuesta: no cuenta como intento. Elija " + std::string(fewer.info->name) +
                ", " + of<teaching::kinds::FewerCopies>(fewer).other->name + " o «ninguno».");
  const Exercise chosen = *teaching::practice_for(4, static_cast<int>(Question::misconception));
  EXPECT_EQ(teaching::what_to_write(chosen),
            "Elija el error que muestran las casillas del alumno, o «ninguno».");
}

// An empty answer is no try, and says what it leaves out in the
// question's terms: the slots asked for (MezclaDir's work area too), the
// keys of an order and whether their count is asked, the two methods.
TEST(Grading, AnEmptyAnswerSaysWhatItLeavesOut) {
  using Said = std::function<std::string(const Exercise&)>;
  const std::vector<std::tuple<Question, std::function<bool(const Exercise&)>, Said>> cases = {
      {Question::slots_after_step, [](const Exercise& e) { return e.info->layout.work_area; },
       [](const Exercise& e) {
         return "Escriba las claves de las casillas 0 .. " + std::to_string(2 * e.keys.size() - 1) +
                ".";
       }},
      {Question::slots_after_step,
       [](const Exercise& e) { return e.info->method == ordvect::Method::Shell; },
       [](const Exercise& e) {
         return "Escriba las claves de las casillas 9 .. " + std::to_string(8 + e.keys.size()) +
                ".";
       }},
      {Question::counts, [](const Exercise&) { return true; },
       [](const Exercise&) { return std::string("Escriba las comparaciones y las copias."); }},
      {Question::keys_for_count,
       [](const Exercise& e) {
         return of<teaching::kinds::KeysForCount>(e).target == CountTarget::most;
       },
       [](const Exercise& e) {
         return "Escriba un orden de las claves 1 .. " + std::to_string(e.keys.size()) +
                " y cuántas comparaciones hace.";
       }},
      {Question::keys_for_count,
       [](const Exercise& e) {
         return of<teaching::kinds::KeysForCount>(e).target == CountTarget::exactly;
       },
       [](const Exercise& e) {
         return "Escriba un orden de las claves 1 .. " + std::to_string(e.keys.size()) + ".";
       }},
      {Question::fewer_copies, [](const Exercise&) { return true; },
       [](const Exercise& e) {
         return "Elija " + std::string(e.info->name) + ", " +
                of<teaching::kinds::FewerCopies>(e).other->name + " o «ninguno».";
       }},
  };
  for (const auto& [kind, wanted, said] : cases) {
    const Exercise x = exercise_where(kind, wanted, teaching::question_name(kind));
    SCOPED_TRACE(std::string(teaching::question_name(kind)) + ", " + x.info->name);
    const teaching::Verdict v = teaching::grade_text(x, "{}");
    EXPECT_EQ(v.outcome, Outcome::empty);
    EXPECT_EQ(v.what_to_write, said(x));
    EXPECT_NE(teaching::verdict_json(v).find(
                  ",\"texto\":\"Falta la respuesta: no cuenta como intento. " + said(x) + "\""),
              std::string::npos);
  }
  // Every kind says something, and only of an empty answer.
  for (Question kind : teaching::all_questions()) {
    const Exercise x = *teaching::practice_for(1, static_cast<int>(kind));
    EXPECT_FALSE(teaching::grade_text(x, "{}").what_to_write.empty())
        << teaching::question_name(kind);
  }
  const Exercise counts = *teaching::practice_for(1, static_cast<int>(Question::counts));
  const teaching::Verdict tried =
      teaching::grade_text(counts, "{\"comparaciones\":\"1\",\"copias\":\"\"}");
  EXPECT_EQ(teaching::verdict_text(tried).find(teaching::what_to_write(counts)), std::string::npos);
}

// An answer the page could not have sent is refused, never graded.
TEST(Grading, AnswersThatCannotBeRead) {
  const Exercise x = *teaching::practice_for(1, static_cast<int>(Question::counts));
  for (const char* answer : {"", "[1, 2]", "{\"comparaciones\": 45}", "{\"casillas\":\"1 2\"}",
                             "{\"comparaciones\":\"4\",}", "nul"}) {
    SCOPED_TRACE(answer);
    const teaching::Verdict v = teaching::grade_text(x, answer);
    EXPECT_EQ(v.outcome, Outcome::refused);
    EXPECT_FALSE(v.problem.empty());
  }
  // The verdict for the page, with the parts it reads.
  const std::string json =
      teaching::verdict_json(teaching::grade_text(x, "{\"comparaciones\":\"1\",\"copias\":\"\"}"));
  for (const char* field :
       {"\"veredicto\":\"incorrecta\"", "\"tipo\":\"cuentas\"", "\"texto\":", "\"mal\":[\"son "})
    EXPECT_NE(json.find(field), std::string::npos) << json;
}

// The page's choice of kinds by the names of its address.
TEST(Grading, PracticeChoices) {
  EXPECT_EQ(teaching::practice_kind_code(""), -1);
  EXPECT_EQ(teaching::practice_kind_code("todas"), 0);
  EXPECT_EQ(teaching::practice_kind_code("casillas"), 1);
  EXPECT_EQ(teaching::practice_kind_code("copias"), 8);
  EXPECT_EQ(teaching::practice_kind_code("concepcion"), 9);
  EXPECT_FALSE(teaching::practice_kind_code("pasos"));
  EXPECT_FALSE(teaching::practice_for(1, 10));
  EXPECT_FALSE(teaching::practice_for(1, -2));
  EXPECT_EQ(asked(*teaching::practice_for(94, -1)).slots,
            asked(teaching::practice_exercise(94)).slots);
  // A link of «todas» keeps its exercise: no kind added since comes up.
  for (unsigned seed = 1; seed <= 300; ++seed)
    EXPECT_NE(teaching::practice_for(seed, 0)->question, Question::misconception) << seed;
  EXPECT_EQ(teaching::practice_for(3, 9)->question, Question::misconception);
}

}  // namespace
