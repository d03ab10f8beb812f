// The exercise sheets: every solution is the library's own result for the
// same keys, checked here against the library directly (not through the code
// that writes the sheet), every kind of question appears for every method it
// applies to, a seed gives one sheet, and the three formats are documents.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ordvect/contract.h"
#include "ordvect/orders.h"
#include "stepper.h"
#include "support.h"
#include "teaching/exercises/exercise_text.h"
#include "teaching/exercises/exercises.h"
#include "teaching/methods/measure.h"
#include "teaching/methods/order_names.h"
#include "teaching/sheets/exercise_sheet.h"

namespace {

using ordvect::Method;
using teaching::Exercise;
using teaching::Question;

// The keys of labels such as "3a", "12".
std::vector<Clave> keys_of(const std::vector<std::string>& labels) {
  std::vector<Clave> keys;
  for (const std::string& label : labels)
    keys.push_back(static_cast<Clave>(std::stoi(label)));
  return keys;
}

// The slots a solution lists: the records', and MezclaDir's work area too.
std::vector<Clave> listed_keys(const ordvect::MethodInfo& info, const std::vector<Item>& slots,
                               int n) {
  const int first = info.first_record_slot();
  const int end = info.layout.work_area ? 2 * n : first + n;
  std::vector<Clave> keys;
  for (int s = first; s < end; ++s)
    keys.push_back(static_cast<Clave>(slots[static_cast<std::size_t>(s)].clave));
  return keys;
}

// k passes of bubble sort and k steps of straight selection, written out
// here on (key, input position) pairs.
std::vector<std::pair<int, int>> numbered(const std::vector<Clave>& keys) {
  std::vector<std::pair<int, int>> records;
  for (std::size_t i = 0; i < keys.size(); ++i)
    records.emplace_back(keys[i], static_cast<int>(i));
  return records;
}
std::vector<std::pair<int, int>> bubble_passes(const std::vector<Clave>& keys, int k) {
  auto a = numbered(keys);
  const int n = static_cast<int>(a.size());
  for (int i = 1; i <= k; ++i) {
    for (int j = n - 1; j >= i; --j) {
      if (a[j - 1].first > a[j].first) std::swap(a[j - 1], a[j]);
    }
  }
  return a;
}
std::vector<std::pair<int, int>> selection_steps(const std::vector<Clave>& keys, int k) {
  auto a = numbered(keys);
  const int n = static_cast<int>(a.size());
  for (int i = 0; i < k; ++i) {
    int least = i;
    for (int j = i + 1; j < n; ++j) {
      if (a[j].first < a[least].first) least = j;
    }
    std::swap(a[i], a[least]);
  }
  return a;
}
// As labels: the key, and a letter by input order where the key repeats.
std::vector<std::string> labelled(const std::vector<std::pair<int, int>>& records,
                                  const std::vector<Clave>& input) {
  std::vector<std::string> labels;
  for (const auto& record : records)
    labels.push_back(test::record_label(input, record.second + 1));
  return labels;
}

void expect_comparison_is_the_librarys(const Exercise& x);

void expect_solution_is_the_librarys(const Exercise& x) {
  SCOPED_TRACE("ejercicio " + std::to_string(x.number) + ", " + x.info->name);
  if (x.question > Question::rank_cycles) return expect_comparison_is_the_librarys(x);
  const int n = static_cast<int>(x.keys.size());
  ASSERT_GE(n, 5);
  ASSERT_LE(n, 12);
  const auto [slots, result] = teaching::plain_run(*x.info, x.keys, x.rank);
  const teaching::Measurement m = teaching::measure(*x.info, x.keys, 0, x.rank);
  switch (x.question) {
    case Question::counts: {
      const auto& d = teaching::data_of<teaching::kinds::Counts>(x);
      EXPECT_EQ(keys_of(d.final_slots), listed_keys(*x.info, slots, n));
      EXPECT_EQ(d.counts.comparisons, m.counts.comparisons);
      EXPECT_EQ(d.counts.copies, m.counts.copies);
      break;
    }
    case Question::stability: {
      const auto& d = teaching::data_of<teaching::kinds::Stability>(x);
      EXPECT_EQ(keys_of(d.final_slots), listed_keys(*x.info, slots, n));
      // Where the two records end, by the valor that numbers them from 1.
      const int first = x.info->first_record_slot();
      int where_first = -1, where_second = -1, seen = 0;
      const Clave key = static_cast<Clave>(std::stoi(d.first_equal));
      int first_valor = 0, second_valor = 0;
      for (int i = 0; i < n; ++i) {
        if (x.keys[static_cast<std::size_t>(i)] != key) continue;
        if (seen == 0) first_valor = i + 1;
        if (seen == 1) second_valor = i + 1;
        ++seen;
      }
      for (int s = first; s < first + n; ++s) {
        if (slots[static_cast<std::size_t>(s)].valor == first_valor) where_first = s;
        if (slots[static_cast<std::size_t>(s)].valor == second_valor) where_second = s;
      }
      EXPECT_EQ(d.kept_order, where_first < where_second);
      EXPECT_EQ(d.first_equal, std::to_string(key) + "a");
      EXPECT_EQ(d.second_equal, std::to_string(key) + "b");
      break;
    }
    case Question::rank_cycles: {
      // The last cycle leaves the slots as they end.
      const auto& d = teaching::data_of<teaching::kinds::RankCycles>(x);
      ASSERT_FALSE(d.cycles.empty());
      EXPECT_EQ(keys_of(d.cycles.back()), listed_keys(*x.info, slots, n));
      EXPECT_EQ(std::stoi(d.returned), result.clave);
      EXPECT_EQ(d.returned, d.cycles.back()[static_cast<std::size_t>(x.rank)]);
      break;
    }
    case Question::slots_after_step: {
      const auto& d = teaching::data_of<teaching::kinds::SlotsAfterStep>(x);
      if (x.info->method == Method::Burbuja) {
        EXPECT_EQ(d.slots, labelled(bubble_passes(x.keys, d.step), x.keys));
      } else if (x.info->method == Method::SelDirecta) {
        EXPECT_EQ(d.slots, labelled(selection_steps(x.keys, d.step), x.keys));
      }
      break;
    }
    default: ADD_FAILURE() << "not a question on one run";
  }
}

// Labels of records numbered by input order from 1, by the test's own rule.
std::vector<std::string> labels_of_records(const std::vector<Clave>& keys,
                                           const std::vector<int>& records) {
  std::vector<std::pair<int, int>> pairs;
  for (int r : records)
    pairs.emplace_back(keys[static_cast<std::size_t>(r - 1)], r - 1);
  return labelled(pairs, keys);
}

// Each method asked about whose steps leave the records in the state, with
// every such step, by the stepper: the record slots, or the half that a
// merge pass wrote.
std::vector<std::pair<std::string, std::vector<int>>> methods_leaving(
    const std::vector<Clave>& keys, int rank, const std::vector<std::string>& state,
    const std::vector<const ordvect::MethodInfo*>& asked) {
  std::vector<std::pair<std::string, std::vector<int>>> found;
  const int n = static_cast<int>(keys.size());
  for (const ordvect::MethodInfo* info : asked) {
    const auto steps = test::steps_on(*info, keys, rank);
    std::vector<int> leaving;
    for (std::size_t s = 0; s < steps.size(); ++s) {
      // A stage of Encontrar is a partition: its return is none.
      if (steps[s].mark.kind == ordvect::StepKind::result) continue;
      const bool upper =
          steps[s].mark.kind == ordvect::StepKind::merge_pass && steps[s].mark.iz == 0;
      const int first = upper ? n : info->layout.sentinels;
      const std::vector<int> records(steps[s].after.begin() + first,
                                     steps[s].after.begin() + first + n);
      if (labels_of_records(keys, records) == state) leaving.push_back(static_cast<int>(s) + 1);
    }
    if (!leaving.empty()) found.emplace_back(info->name, leaving);
  }
  return found;
}

std::int64_t comparisons_on(Method method, const std::vector<Clave>& keys, int rank) {
  return test::run_counted(method, test::with_keys(std::vector<int>(keys.begin(), keys.end())),
                           static_cast<Indice>(rank))
      .counts.comparisons;
}

// A student's slots after a step: the method's slots there are the
// stepper's, the student's differ from them exactly where the solution says
// (and nowhere when it names no misconception), and hold each record once.
void expect_misconception_is_shown(const Exercise& x) {
  const auto& d = teaching::data_of<teaching::kinds::MisconceptionShown>(x);
  const int n = static_cast<int>(x.keys.size());
  const auto steps = test::steps_on(*x.info, x.keys, x.rank);
  ASSERT_GE(d.step, 1);
  ASSERT_LE(d.step, static_cast<int>(steps.size()));
  const std::vector<int>& after = steps[static_cast<std::size_t>(d.step - 1)].after;
  const int first = x.info->first_record_slot();
  const int end = x.info->layout.work_area ? 2 * n : first + n;
  const std::vector<int> records(after.begin() + first, after.begin() + end);
  EXPECT_EQ(d.slots, labels_of_records(x.keys, records)) << "the method's slots, by the stepper";
  ASSERT_EQ(d.written.size(), d.slots.size());
  std::vector<int> differing;
  for (std::size_t s = 0; s < d.slots.size(); ++s) {
    if (d.written[s] != d.slots[s]) differing.push_back(first + static_cast<int>(s));
  }
  EXPECT_EQ(d.differing_slots, differing);
  EXPECT_EQ(differing.empty(), d.misconception == nullptr)
      << "slots that show a misconception are not the method's";
  for (std::size_t block = 0; block < d.written.size(); block += x.keys.size()) {
    std::vector<std::string> labels(d.written.begin() + static_cast<std::ptrdiff_t>(block),
                                    d.written.begin() + static_cast<std::ptrdiff_t>(block) + n);
    EXPECT_TRUE(std::is_permutation(labels.begin(), labels.end(), x.input.begin(), x.input.end()))
        << "each record once";
  }
  ASSERT_FALSE(d.misconceptions.empty());
  for (const teaching::MisconceptionInfo* m : d.misconceptions)
    EXPECT_EQ(m->method, x.info->method) << m->name;
  if (d.misconception != nullptr) {
    EXPECT_NE(std::find(d.misconceptions.begin(), d.misconceptions.end(), d.misconception),
              d.misconceptions.end());
  }
}

// The questions that compare runs, answered again here: every method's
// steps by the stepper, every order of the keys run again, every input
// order and both methods counted through the probe.
void expect_comparison_is_the_librarys(const Exercise& x) {
  SCOPED_TRACE("ejercicio " + std::to_string(x.number) + ", " + x.info->name);
  switch (x.question) {
    case Question::which_method: {
      const auto& d = teaching::data_of<teaching::kinds::WhichMethod>(x);
      ASSERT_FALSE(d.state.empty());
      EXPECT_NE(d.state, x.input) << "not the input";
      EXPECT_LE(d.candidates.size(), 4u);
      EXPECT_NE(std::find(d.candidates.begin(), d.candidates.end(), x.info), d.candidates.end());
      std::vector<std::pair<std::string, std::vector<int>>> listed;
      for (const teaching::Producer& p : d.producers) {
        listed.emplace_back(p.info->name, p.steps);
        EXPECT_EQ(p.step, p.steps.front());
      }
      EXPECT_EQ(listed, methods_leaving(x.keys, x.rank, d.state, d.candidates));
      break;
    }
    case Question::keys_for_count: {
      const auto& d = teaching::data_of<teaching::kinds::KeysForCount>(x);
      std::vector<Clave> keys = x.keys;
      ASSERT_TRUE(std::is_sorted(keys.begin(), keys.end()));
      EXPECT_EQ(keys.front(), 1);
      std::vector<std::int64_t> all;
      do {
        all.push_back(comparisons_on(x.info->method, keys, x.rank));
      } while (std::next_permutation(keys.begin(), keys.end()));
      EXPECT_EQ(d.fewest, *std::min_element(all.begin(), all.end()));
      EXPECT_EQ(d.most, *std::max_element(all.begin(), all.end()));
      EXPECT_TRUE(std::is_permutation(d.example.begin(), d.example.end(), x.keys.begin()));
      EXPECT_EQ(comparisons_on(x.info->method, d.example, x.rank), d.target_comparisons);
      if (d.target == teaching::CountTarget::most) {
        EXPECT_EQ(d.target_comparisons, d.most);
      }
      if (d.target == teaching::CountTarget::fewest) {
        EXPECT_EQ(d.target_comparisons, d.fewest);
      }
      break;
    }
    case Question::best_and_worst: {
      const auto& d = teaching::data_of<teaching::kinds::BestAndWorst>(x);
      // Few records, three orders with their keys, Encontrar's k the one asked.
      EXPECT_GE(d.order_size, 5);
      EXPECT_LE(d.order_size, 7);
      ASSERT_EQ(d.order_counts.size(), 3u);
      EXPECT_LT(x.rank, d.order_size);
      std::vector<std::int64_t> counts;
      for (const teaching::OrderCount& order : d.order_counts) {
        const std::vector<int> keys =
            test::keys_by_rule(teaching::find_order(order.order)->order, d.order_size, 1);
        EXPECT_EQ(std::vector<int>(order.keys.begin(), order.keys.end()), keys);
        counts.push_back(comparisons_on(x.info->method, order.keys, x.rank));
        EXPECT_EQ(order.comparisons, counts.back());
      }
      const auto fewest = *std::min_element(counts.begin(), counts.end());
      const auto most = *std::max_element(counts.begin(), counts.end());
      std::vector<std::string> best, worst;
      for (std::size_t o = 0; o < counts.size(); ++o) {
        if (counts[o] == fewest) best.push_back(d.order_counts[o].order);
        if (counts[o] == most) worst.push_back(d.order_counts[o].order);
      }
      EXPECT_EQ(d.best_orders, best);
      EXPECT_EQ(d.worst_orders, worst);
      const bool fixed = x.info->method == Method::Burbuja || x.info->method == Method::SelDirecta;
      EXPECT_EQ(d.same_for_every_order, fixed);
      if (fixed) {
        EXPECT_EQ(most, d.order_size * (d.order_size - 1) / 2);
      }
      break;
    }
    case Question::fewer_copies: {
      const auto& d = teaching::data_of<teaching::kinds::FewerCopies>(x);
      const auto copies = [&](Method method) {
        return test::run_counted(method,
                                 test::with_keys(std::vector<int>(x.keys.begin(), x.keys.end())))
            .counts.copies;
      };
      ASSERT_NE(d.other, x.info);
      EXPECT_EQ(d.copies, copies(x.info->method));
      EXPECT_EQ(d.other_copies, copies(d.other->method));
      break;
    }
    case Question::misconception: expect_misconception_is_shown(x); break;
    default: ADD_FAILURE() << "not a question that compares runs";
  }
}

// The kinds of question that make sense of a method: stability only where
// the answer is not always "Sí", cycles only of Encontrar, which of two
// copies less only with another sort on the sheet, misconceptions only
// where one shows in the slots.
std::vector<Question> kinds_for(const ordvect::MethodInfo& info, bool another_sort) {
  std::vector<Question> kinds = {Question::counts, Question::which_method, Question::keys_for_count,
                                 Question::best_and_worst};
  kinds.push_back(info.selects() ? Question::rank_cycles : Question::slots_after_step);
  if (!info.selects() && another_sort) kinds.push_back(Question::fewer_copies);
  if (!info.selects() && !info.is_stable()) kinds.push_back(Question::stability);
  // The methods with a misconception that the slots after a step show.
  const std::vector<Method> shown = {Method::Shell, Method::SelDirecta, Method::Monticulo,
                                     Method::Rapido, Method::MezclaDir};
  if (std::find(shown.begin(), shown.end(), info.method) != shown.end())
    kinds.push_back(Question::misconception);
  return kinds;
}

TEST(Exercises, SolutionsAreTheLibrarysResults) {
  std::set<std::pair<std::string, Question>> seen;
  for (const ordvect::MethodInfo& info : ordvect::all_methods()) {
    for (unsigned seed : {1u, 2u, 7u}) {
      teaching::SheetRequest request;
      request.seed = seed;
      request.count = 12;
      request.methods = {&info};
      for (const Exercise& x : teaching::make_exercises(request)) {
        expect_solution_is_the_librarys(x);
        seen.insert({info.name, x.question});
        EXPECT_NE(x.question, Question::fewer_copies) << "no other method to compare with";
      }
      // Which of two copies less, with a second sort on the sheet.
      if (info.selects()) continue;
      const ordvect::MethodInfo& partner =
          ordvect::method_info(info.method == Method::Burbuja ? Method::Sacudida : Method::Burbuja);
      request.methods = {&info, &partner};
      request.kinds = {Question::fewer_copies};
      for (const Exercise& x : teaching::make_exercises(request)) {
        expect_solution_is_the_librarys(x);
        seen.insert({x.info->name, x.question});
        EXPECT_EQ(teaching::data_of<teaching::kinds::FewerCopies>(x).other,
                  x.info == &info ? &partner : &info);
      }
    }
  }
  // Every kind of question on every method it applies to, and no question
  // on stability whose answer is always "Sí".
  for (const ordvect::MethodInfo& info : ordvect::all_methods()) {
    const std::vector<Question> kinds = kinds_for(info, true);
    for (Question kind : teaching::all_questions()) {
      const bool applies = std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
      EXPECT_EQ(seen.count({info.name, kind}), applies ? 1u : 0u)
          << info.name << ", question " << static_cast<int>(kind);
    }
  }
}

const ordvect::MethodInfo* named(const char* name) {
  for (const ordvect::MethodInfo& info : ordvect::all_methods()) {
    if (std::string(info.name) == name) return &info;
  }
  return nullptr;
}

// A sheet asks only about the methods chosen, in every kind (the methods
// it compares with too); each kind that applies comes up as often as the
// others, give or take one, and so does each method.
TEST(Exercises, SheetsKeepToTheChosenMethodsAndTakeTurns) {
  struct Case {
    std::vector<const char*> methods;  // empty: all
    std::vector<Question> kinds;       // empty: all
    int count;
  };
  const std::vector<Case> cases = {
      {{}, {}, 6},
      {{}, {}, 20},
      {{"Burbuja", "Shell"}, {}, 6},
      {{"Burbuja", "Shell"}, {Question::fewer_copies}, 4},
      {{"Burbuja", "Shell"}, {Question::which_method}, 6},
      {{"Encontrar", "Burbuja"}, {}, 12},
      {{"Burbuja", "Encontrar"}, {}, 8},
      {{"InsDirecta", "Rapido", "MezclaDir"}, {}, 10},
      {{}, {Question::rank_cycles, Question::counts}, 8},
  };
  for (const Case& c : cases) {
    std::vector<const ordvect::MethodInfo*> chosen;
    for (const char* name : c.methods)
      chosen.push_back(named(name));
    std::vector<const ordvect::MethodInfo*> sheet = chosen;
    if (sheet.empty()) {
      for (const ordvect::MethodInfo& info : ordvect::all_methods())
        sheet.push_back(&info);
    }
    const bool two_sorts =
        std::count_if(sheet.begin(), sheet.end(), [](auto* info) { return !info->selects(); }) > 1;
    // The kinds and the methods that can come up.
    std::set<Question> kinds;
    std::set<const ordvect::MethodInfo*> methods;
    for (const ordvect::MethodInfo* info : sheet) {
      for (Question kind : kinds_for(*info, two_sorts)) {
        if (!c.kinds.empty() && std::find(c.kinds.begin(), c.kinds.end(), kind) == c.kinds.end())
          continue;
        kinds.insert(kind);
        methods.insert(info);
      }
    }
    // A kind that only one method takes may give that method more turns.
    std::map<Question, std::set<const ordvect::MethodInfo*>> takers;
    for (const ordvect::MethodInfo* info : sheet) {
      for (Question kind : kinds_for(*info, two_sorts)) {
        if (kinds.count(kind) == 1) takers[kind].insert(info);
      }
    }
    const auto fair = [&](std::size_t shares) {
      return (c.count + static_cast<int>(shares) - 1) / static_cast<int>(shares);
    };
    for (unsigned seed = 1; seed <= 100; ++seed) {
      SCOPED_TRACE("seed " + std::to_string(seed));
      teaching::SheetRequest request;
      request.seed = seed;
      request.count = c.count;
      request.methods = chosen;
      request.kinds = c.kinds;
      const std::vector<Exercise> exercises = teaching::make_exercises(request);
      ASSERT_EQ(static_cast<int>(exercises.size()), c.count);
      std::map<Question, int> by_kind;
      std::map<const ordvect::MethodInfo*, int> by_method, forced;
      for (const Exercise& x : exercises) {
        SCOPED_TRACE("ejercicio " + std::to_string(x.number));
        EXPECT_EQ(kinds.count(x.question), 1u);
        EXPECT_EQ(methods.count(x.info), 1u);
        if (const auto* d = std::get_if<teaching::kinds::FewerCopies>(&x.data)) {
          EXPECT_NE(std::find(sheet.begin(), sheet.end(), d->other), sheet.end());
        }
        if (const auto* d = std::get_if<teaching::kinds::WhichMethod>(&x.data)) {
          for (const ordvect::MethodInfo* info : d->candidates)
            EXPECT_NE(std::find(sheet.begin(), sheet.end(), info), sheet.end()) << info->name;
        }
        ++by_kind[x.question];
        ++by_method[x.info];
        if (takers[x.question].size() == 1) ++forced[x.info];
      }
      for (const auto& [kind, times] : by_kind)
        EXPECT_LE(times, fair(kinds.size())) << teaching::question_name(kind);
      for (const auto& [info, times] : by_method)
        EXPECT_LE(times, std::max(fair(methods.size()), forced[info])) << info->name;
    }
  }
}

// Every kind comes up on every sheet as often as the others, give or take
// one, and the kinds that get one more change from sheet to sheet, so that
// over a run of seeds, or over a class's sheets, every kind is asked as
// often as the others too (at the default count 6 no kind may be left out
// for ever).
TEST(Exercises, EveryKindTakesItsTurnOverSheetsAndClasses) {
  const std::size_t kinds = teaching::all_questions().size();
  const teaching::SheetKeys class_keys(4);
  for (int count : {6, 12}) {
    for (bool in_a_class : {false, true}) {
      SCOPED_TRACE(std::to_string(count) + (in_a_class ? " in a class" : " by seed"));
      std::map<Question, int> over_all;
      std::set<std::set<Question>> extras_seen;
      for (int sheet = 1; sheet <= 200; ++sheet) {
        teaching::SheetRequest request;
        request.count = count;
        request.seed = in_a_class ? class_keys.seed_of(sheet) : static_cast<unsigned>(sheet);
        request.sheet = in_a_class ? sheet : 0;
        std::map<Question, int> on_sheet;
        for (const Exercise& x : teaching::make_exercises(request))
          ++on_sheet[x.question];
        std::set<Question> extras;
        for (Question kind : teaching::all_questions()) {
          const int times = on_sheet[kind];
          EXPECT_GE(times, count / static_cast<int>(kinds)) << teaching::question_name(kind);
          EXPECT_LE(times, (count + static_cast<int>(kinds) - 1) / static_cast<int>(kinds))
              << teaching::question_name(kind);
          if (times > count / static_cast<int>(kinds)) extras.insert(kind);
          over_all[kind] += times;
        }
        extras_seen.insert(extras);
      }
      const auto [least, most] =
          std::minmax_element(over_all.begin(), over_all.end(),
                              [](const auto& a, const auto& b) { return a.second < b.second; });
      EXPECT_LE(most->second - least->second, 1)
          << teaching::question_name(least->first) << " " << least->second << ", "
          << teaching::question_name(most->first) << " " << most->second;
      EXPECT_GT(extras_seen.size(), 1u) << "the same kinds get the extra turns on every sheet";
    }
  }
}

TEST(Exercises, CountsAgreeWithTheirNouns) {
  for (const auto& [count, text] :
       std::vector<std::pair<int, std::string>>{{0, "0 comparaciones"},
                                                {1, "1 comparación"},
                                                {2, "2 comparaciones"},
                                                {21, "21 comparaciones"},
                                                {101, "101 comparaciones"}}) {
    EXPECT_EQ(teaching::counted(count, "comparación", "comparaciones"), text);
  }
  EXPECT_EQ(teaching::counted(1, "registro", "registros"), "1 registro");
}

// Whether any line of the text nests brackets: "(a (b))".
bool nests_brackets(const std::string& text) {
  int depth = 0;
  for (char c : text) {
    if (c == '\n') depth = 0;
    if (c == '(' && ++depth > 1) return true;
    if (c == ')') --depth;
  }
  return false;
}

// What a student needs is on the sheet, in words that agree: Encontrar's k
// where Encontrar is asked about, Rapido's order of parts, the keys of the
// inputs to compare, a count's noun in the number of the count, one level
// of brackets, and "paso" only for Peinado's gap.
TEST(Exercises, QuestionsSayWhatTheirAnswersDependOn) {
  const std::regex singular_after_many(
      "(^|[^0-9])([02-9]|[0-9]{2,}) (comparación|copia|registro)([^a-z]|$)");
  const std::regex plural_after_one("(^|[^0-9])1 (comparaciones|copias|registros)");
  const std::regex paso("(^|[^a-z])[Pp]aso([^a-z]|$)");
  for (unsigned seed = 1; seed <= 150; ++seed) {
    teaching::SheetRequest request;
    request.seed = seed;
    request.count = 10;
    const std::vector<Exercise> exercises = teaching::make_exercises(request);
    for (const Exercise& x : exercises) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", ejercicio " + std::to_string(x.number));
      const std::string asked = teaching::question_asked(x);
      std::vector<const ordvect::MethodInfo*> about = {x.info};
      if (const auto* d = std::get_if<teaching::kinds::WhichMethod>(&x.data))
        about.insert(about.end(), d->candidates.begin(), d->candidates.end());
      if (const auto* d = std::get_if<teaching::kinds::FewerCopies>(&x.data))
        about.push_back(d->other);
      for (const ordvect::MethodInfo* info : about) {
        if (info->method == Method::Encontrar) {
          EXPECT_NE(asked.find("Encontrar(k = " + std::to_string(x.rank) + ")"), std::string::npos)
              << asked;
        }
        if (info->method == Method::Rapido) {
          EXPECT_NE(asked.find("primero la parte izquierda"), std::string::npos) << asked;
        }
      }
      const bool peinado = std::any_of(about.begin(), about.end(),
                                       [](auto* info) { return info->method == Method::Peinado; });
      std::smatch found;
      const std::string alone =
          teaching::sheet_with_solutions({x}, request, teaching::SheetFormat::markdown);
      EXPECT_TRUE(peinado || !std::regex_search(alone, found, paso)) << alone;
      const auto* orders = std::get_if<teaching::kinds::BestAndWorst>(&x.data);
      for (const teaching::OrderCount& order :
           orders ? orders->order_counts : std::vector<teaching::OrderCount>{}) {
        std::string keys;
        for (int key :
             test::keys_by_rule(teaching::find_order(order.order)->order, orders->order_size, 1))
          keys += (keys.empty() ? "" : " ") + std::to_string(key);
        EXPECT_NE(asked.find(order.order + ": " + keys), std::string::npos) << asked;
      }
    }
    const std::string sheet =
        teaching::sheet_with_solutions(exercises, request, teaching::SheetFormat::markdown);
    std::smatch found;
    EXPECT_FALSE(std::regex_search(sheet, found, singular_after_many)) << found.str();
    EXPECT_FALSE(std::regex_search(sheet, found, plural_after_one)) << found.str();
    EXPECT_FALSE(nests_brackets(sheet)) << seed;
  }
}

// The page's practice: a chosen kind is asked of a method it applies to and
// answered as the library runs; with no kind chosen, every kind comes up.
TEST(Exercises, PracticeOfAChosenKindOrOfAny) {
  for (Question kind : teaching::all_questions()) {
    for (unsigned seed = 1; seed <= 10; ++seed) {
      const Exercise x = teaching::practice_exercise(seed, {kind});
      SCOPED_TRACE(std::string(x.info->name) + ", seed " + std::to_string(seed));
      ASSERT_EQ(x.question, kind);
      const bool selects = x.info->method == Method::Encontrar;
      EXPECT_TRUE(kind != Question::rank_cycles || selects);
      EXPECT_TRUE((kind != Question::slots_after_step && kind != Question::fewer_copies) ||
                  !selects);
      EXPECT_TRUE(kind != Question::stability || !(selects || x.info->is_stable()));
      expect_solution_is_the_librarys(x);
    }
  }
  std::set<Question> seen;
  for (unsigned seed = 1; seed <= 200; ++seed)
    seen.insert(teaching::practice_exercise(seed, {}).question);
  EXPECT_EQ(seen.size(), teaching::all_questions().size());
  // The page's links without a kind keep their exercise.
  const Exercise linked = teaching::practice_exercise(94, {Question::slots_after_step});
  EXPECT_EQ(linked.keys, teaching::practice_exercise(94).keys);
  using Slots = teaching::kinds::SlotsAfterStep;
  EXPECT_EQ(teaching::data_of<Slots>(linked).slots,
            teaching::data_of<Slots>(teaching::practice_exercise(94)).slots);
}

// Every step of every method, from a trace: Burbuja's N - 1 passes, the
// N - 1 insertions and selections, one pass per increment below N for
// Shell, merge passes for MezclaDir; the slots after the last step are the
// final ones.
TEST(Exercises, StepsAsTheMethodsCountThem) {
  const std::vector<Clave> keys = {5, 2, 9, 2, 7, 1, 8, 3, 6, 4, 2};
  const int n = static_cast<int>(keys.size());
  const std::vector<std::pair<Method, int>> expected = {
      {Method::Burbuja, n - 1},
      {Method::InsDirecta, n - 1},
      {Method::InsDirecta2, n - 1},
      {Method::InsBinaria, n - 1},
      {Method::SelDirecta, n - 1},
      {Method::Shell, 4},
      {Method::Monticulo, n / 2 + n - 1},
      {Method::MezclaDir, ordvect::merge_passes(n) + (ordvect::merge_passes(n) % 2)},
  };
  for (const auto& [method, steps] : expected) {
    const teaching::Trace trace = teaching::record_trace(ordvect::method_info(method), keys);
    EXPECT_EQ(static_cast<int>(trace.steps.size()), steps) << ordvect::method_info(method).name;
    EXPECT_EQ(trace.steps.back().end_event, trace.events.size());
  }
}

TEST(Exercises, ASeedGivesOneSheet) {
  teaching::SheetRequest request;
  request.seed = 11;
  const auto text = [&] {
    return teaching::sheet_with_solutions(teaching::make_exercises(request), request,
                                          teaching::SheetFormat::markdown);
  };
  const std::string once = text();
  EXPECT_EQ(once, text());
  request.seed = 12;
  EXPECT_NE(once, text());
}

// Codes: eight letters and digits that do not read alike, in two groups,
// a different one for each student, the same for the same seed on every
// machine and in every version (a teacher's file names them).
TEST(Exercises, SheetCodes) {
  const std::regex form("[0-9A-HJKMNP-TV-Z]{4}-[0-9A-HJKMNP-TV-Z]{4}");
  const teaching::SheetKeys keys(2024);
  std::set<std::string> codes;
  std::set<unsigned> seeds;
  for (int student = 0; student <= 200; ++student) {
    const std::string code = keys.code_of(student);
    EXPECT_TRUE(std::regex_match(code, form)) << code;
    codes.insert(code);
    seeds.insert(keys.seed_of(student));
    EXPECT_LE(keys.seed_of(student), 2147483647u) << "a seed that --semilla takes";
  }
  EXPECT_EQ(codes.size(), 201u);
  EXPECT_EQ(seeds.size(), 201u);
  EXPECT_EQ(keys.seed_of(0), 2024u) << "the one sheet of a seed is that seed's";
  EXPECT_EQ(keys.code_of(7), teaching::SheetKeys(2024).code_of(7));
  EXPECT_NE(teaching::SheetKeys(2025).code_of(7), keys.code_of(7));
  EXPECT_EQ(teaching::SheetKeys(1).code_of(0), "G04F-G8SA");
  EXPECT_EQ(teaching::SheetKeys(1).code_of(1), "YT4N-K8H8");
  EXPECT_EQ(teaching::SheetKeys(1).seed_of(1), 1278461667u);
}

// What Cloze reads as syntax inside an answer is written after a backslash.
TEST(Exercises, ClozeAnswersEscaped) {
  EXPECT_EQ(teaching::cloze_escaped("3a"), "3a");
  EXPECT_EQ(teaching::cloze_escaped("a}b#c~d/e\"f\\g{h"), "a\\}b\\#c\\~d\\/e\\\"f\\\\g{h");
}

}  // namespace
