// The steps of every method against a stepper of its own, written from the
// methods' descriptions: what each step works on and where every record
// stands after it, on every small input with repeated keys and on random
// keys with many repeats; then the exercises' step and cycle solutions, on
// the sheets of hundreds of seeds and in the page's practice, against the
// same stepper; and the one step that the player's buttons, the practice, the
// predictions, the sheets and the narration all count by.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "ordvect/methods.h"
#include "stepper.h"
#include "support.h"
#include "teaching/exercises/exercises.h"
#include "teaching/trace/narration.h"
#include "teaching/trace/predictions.h"
#include "teaching/trace/trace.h"

namespace {

using test::for_each_sequence;

using ordvect::Method;
using ordvect::StepKind;
using test::ExpectedStep;
using test::Mark;
using test::Stepper;

// Runs the method through the library and through the stepper; returns ""
// or what differs.
std::string compare_steps(Method method, const std::vector<Clave>& keys, int rank = 0) {
  const ordvect::MethodInfo& info = ordvect::method_info(method);
  const teaching::Trace trace = teaching::record_trace(info, keys, static_cast<Indice>(rank),
                                                       teaching::SlotsAfterEvents::left_out);
  Stepper v(keys, trace.initial_records);
  test::run_stepper(method, v, static_cast<int>(keys.size()), rank);
  const std::vector<ExpectedStep> expected = test::expected_steps(v);

  std::string differences;
  const auto check = [&](const auto& self, const std::vector<teaching::TraceStep>& got,
                         const std::vector<ExpectedStep>& want, const std::string& where) -> void {
    if (got.size() != want.size()) {
      differences += where + ": " + std::to_string(got.size()) + " steps, expected " +
                     std::to_string(want.size()) + "\n";
      return;
    }
    for (std::size_t s = 0; s < got.size(); ++s) {
      const ordvect::StepMark& g = got[s].mark;
      const Mark& w = want[s].mark;
      const std::string name = where + " step " + std::to_string(s + 1);
      if (g.kind != w.kind || g.iz != w.iz || g.de != w.de || g.at != w.at || g.value != w.value) {
        differences += name + ": marked " + teaching::step_kind_name(g.kind) + " " +
                       std::to_string(g.iz) + ".." + std::to_string(g.de) + " at " +
                       std::to_string(g.at) + " value " + std::to_string(g.value) + ", expected " +
                       teaching::step_kind_name(w.kind) + " " + std::to_string(w.iz) + ".." +
                       std::to_string(w.de) + " at " + std::to_string(w.at) + " value " +
                       std::to_string(w.value) + "\n";
      }
      if (got[s].number != static_cast<int>(s) + 1) differences += name + ": misnumbered\n";
      if (w.at >= 0 && got[s].record != w.slots[static_cast<std::size_t>(w.at)])
        differences += name + ": another record in the slot it centres on\n";
      if (teaching::records_after(trace, got[s].end_event) != want[s].after)
        differences += name + ": other slots after it\n";
      self(self, got[s].parts, want[s].parts, name);
    }
  };
  check(check, trace.steps, expected, info.name);
  if (!trace.events.empty() && (trace.steps.empty() || trace.steps.front().first_event != 0))
    differences += std::string(info.name) + ": events before the first step\n";
  return differences;
}

std::string keys_text(const std::vector<Clave>& keys) {
  std::string text;
  for (Clave key : keys)
    text += std::to_string(key) + " ";
  return text;
}

void expect_same_steps_on(const std::vector<Clave>& keys) {
  const int n = static_cast<int>(keys.size());
  for (const ordvect::MethodInfo& info : ordvect::all_methods()) {
    if (info.selects()) {
      for (int k = 0; k < n; ++k)
        ASSERT_EQ(compare_steps(info.method, keys, k), "")
            << "k = " << k << ", keys " << keys_text(keys);
    } else {
      ASSERT_EQ(compare_steps(info.method, keys), "") << "keys " << keys_text(keys);
    }
  }
}

// All sequences of up to five keys from 0 .. N - 1, and of six and seven
// keys from three values: every pattern of ties at those sizes.
TEST(Steps, EveryMethodOnEverySmallInputAsTheStepper) {
  for (int n = 0; n <= 5; ++n)
    for_each_sequence(n, std::max(n, 1), expect_same_steps_on);
  for (int n = 6; n <= 7; ++n)
    for_each_sequence(n, 3, expect_same_steps_on);
}

TEST(Steps, RandomKeysWithManyRepeatsAsTheStepper) {
  std::mt19937 random(20);
  for (int round = 0; round < 300; ++round) {
    const int n = std::uniform_int_distribution<int>(8, 30)(random);
    std::uniform_int_distribution<int> key(0, n / 4);
    std::vector<Clave> keys(static_cast<std::size_t>(n));
    for (Clave& k : keys)
      k = static_cast<Clave>(key(random));
    for (const ordvect::MethodInfo& info : ordvect::all_methods()) {
      const int rank = std::uniform_int_distribution<int>(0, n - 1)(random);
      ASSERT_EQ(compare_steps(info.method, keys, rank), "") << "keys " << keys_text(keys);
    }
  }
}

// --- the exercises against the stepper ---------------------------------------

// A record's label: its key, and a letter by input order among the records
// with its key when there are several ("7", "7b").
std::vector<std::string> labels(const std::vector<Clave>& keys, const std::vector<int>& slots,
                                int first, int count) {
  std::vector<std::string> label_of(keys.size() + 1, "0");
  for (int r = 1; r <= static_cast<int>(keys.size()); ++r)
    label_of[static_cast<std::size_t>(r)] = test::record_label(keys, r);
  std::vector<std::string> out;
  for (int s = first; s < first + count; ++s)
    out.push_back(label_of[static_cast<std::size_t>(slots[static_cast<std::size_t>(s)])]);
  return out;
}

// The slots a solution lists: the records', and the merge's work area.
std::vector<std::string> listed(const teaching::Exercise& x, const std::vector<int>& slots) {
  const int n = static_cast<int>(x.keys.size());
  const int first = x.info->layout.sentinels;
  return labels(x.keys, slots, first, x.info->layout.work_area ? 2 * n : n);
}

void expect_solution_is_the_steppers(const teaching::Exercise& x) {
  const int n = static_cast<int>(x.keys.size());
  std::vector<int> slots(
      static_cast<std::size_t>(ordvect::extra_slots_needed(*x.info, static_cast<Indice>(n)) + n),
      0);
  for (int r = 0; r < n; ++r)
    slots[static_cast<std::size_t>(x.info->layout.sentinels + r)] = r + 1;
  Stepper v(x.keys, slots);
  test::run_stepper(x.info->method, v, n, x.rank);
  const std::vector<ExpectedStep> steps = test::expected_steps(v);
  if (const auto* d = std::get_if<teaching::kinds::SlotsAfterStep>(&x.data)) {
    ASSERT_GE(d->step, 1);
    ASSERT_LE(d->step, static_cast<int>(steps.size()));
    EXPECT_EQ(d->slots, listed(x, steps[static_cast<std::size_t>(d->step - 1)].after));
  }
  if (const auto* d = std::get_if<teaching::kinds::RankCycles>(&x.data)) {
    std::vector<std::vector<std::string>> cycles;
    for (const ExpectedStep& step : steps) {
      if (step.mark.kind == StepKind::rank_cycle) cycles.push_back(listed(x, step.after));
    }
    EXPECT_EQ(d->cycles, cycles);
    EXPECT_EQ(d->returned, labels(x.keys, v.slots(), x.rank, 1)[0]);
  }
}

TEST(Steps, SheetsSolutionsAsTheStepper) {
  int asked = 0;
  for (unsigned seed = 1; seed <= 400; ++seed) {
    teaching::SheetRequest request;
    request.seed = seed;
    request.count = 20;
    request.kinds = {teaching::Question::slots_after_step, teaching::Question::rank_cycles};
    for (const teaching::Exercise& x : teaching::make_exercises(request)) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", exercise " + std::to_string(x.number));
      expect_solution_is_the_steppers(x);
      asked += x.question == teaching::Question::slots_after_step ||
               x.question == teaching::Question::rank_cycles;
    }
  }
  EXPECT_GT(asked, 2000) << "step and cycle questions were drawn";
}

TEST(Steps, PracticeAsTheStepper) {
  for (unsigned seed = 1; seed <= 400; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    expect_solution_is_the_steppers(teaching::practice_exercise(seed));
  }
}

// Two runs that the cut by narration texts got wrong.  Encontrar(10) on
// these keys makes three partitions, around 6a, 7b and 7c.  Rapido's
// partitions 4 and 5 both take key 2 from slot 2.
TEST(Steps, RunsWhoseStepsReadAlike) {
  const std::vector<Clave> find_keys = {5, 7, 7, 3, 2, 7, 2, 2, 7, 3, 6, 6};
  const teaching::Trace find =
      teaching::record_trace(ordvect::method_info(Method::Encontrar), find_keys, Indice{10});
  std::vector<std::string> pivots;
  for (const teaching::TraceStep& step : find.steps) {
    if (step.kind() == StepKind::rank_cycle)
      pivots.push_back(std::to_string(step.key) + find.tags[static_cast<std::size_t>(step.record)]);
  }
  EXPECT_EQ(pivots, (std::vector<std::string>{"6a", "7b", "7c"}));
  EXPECT_EQ(find.events.back().counts.comparisons, 20);
  EXPECT_EQ(find.events.back().counts.copies, 22);

  const std::vector<Clave> quick_keys = {6, 8, 6, 3, 5, 8, 2, 1, 2, 6, 7, 8};
  const teaching::Trace quick =
      teaching::record_trace(ordvect::method_info(Method::Rapido), quick_keys);
  ASSERT_GE(quick.steps.size(), 5u);
  for (std::size_t s : {3u, 4u}) {
    EXPECT_EQ(quick.steps[s].mark.at, 2);
    EXPECT_EQ(quick.steps[s].key, 2);
  }
  EXPECT_EQ(teaching::labels_after(quick, quick.steps[4].end_event),
            (std::vector<std::string>{"1", "2a", "2b", "3", "5", "7", "6b", "8c", "6a", "6c", "8b",
                                      "8a"}));
  const teaching::Exercise practice = teaching::practice_exercise(1666);
  EXPECT_EQ(practice.keys, quick_keys);
  const auto& asked = teaching::data_of<teaching::kinds::SlotsAfterStep>(practice);
  EXPECT_EQ(asked.step, 5);
  EXPECT_EQ(asked.slots, teaching::labels_after(quick, quick.steps[4].end_event));
}

// --- one step everywhere -------------------------------------------------------

// Where each of the stepper's steps ends (parts are no steps): the events
// made by then.
std::vector<std::size_t> stepper_ends(const Stepper& v) {
  std::vector<std::size_t> starts;
  for (const Mark& mark : v.marks) {
    if (!ordvect::is_part_of_a_step(mark.kind)) starts.push_back(mark.first_event);
  }
  std::vector<std::size_t> ends(starts.begin() + (starts.empty() ? 0 : 1), starts.end());
  if (!starts.empty()) ends.push_back(v.events.size());
  return ends;
}

std::vector<std::size_t> once_each(std::vector<std::size_t> ends) {
  ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
  return ends;
}

// The comparisons the stepper made in its first `events` events.
long comparisons_in(const Stepper& v, std::size_t events) {
  return std::count_if(v.events.begin(), v.events.begin() + static_cast<long>(events),
                       [](const test::Event& e) { return !e.copy; });
}

// The step n of the player's buttons, of the practice's and the sheets'
// «etapa n», of the predictions' «paso n» and of the narration, all end
// where the stepper's step n ends.
std::string compare_boundaries(Method method, const std::vector<Clave>& keys, int rank = 0) {
  const ordvect::MethodInfo& info = ordvect::method_info(method);
  const teaching::Trace trace = teaching::record_trace(info, keys, static_cast<Indice>(rank),
                                                       teaching::SlotsAfterEvents::left_out);
  Stepper v(keys, trace.initial_records);
  test::run_stepper(method, v, static_cast<int>(keys.size()), rank);
  const std::vector<std::size_t> want = stepper_ends(v);
  const std::string run = std::string(info.name) + " on " + keys_text(keys) + ": ";
  if (teaching::step_ends(trace) != once_each(want)) return run + "the player stops elsewhere";
  if (trace.steps.size() != want.size()) return run + "another number of steps";
  const std::vector<std::string> narration = teaching::contexts(trace);
  std::size_t from = 0;
  for (std::size_t s = 0; s < want.size(); ++s) {
    const teaching::TraceStep& step = trace.steps[s];
    const std::string at = run + "step " + std::to_string(s + 1) + ": ";
    // The practice and the sheets ask of trace.steps by number.
    if (teaching::step_numbered(trace, step.number) != &step || step.end_event != want[s])
      return at + "the practice's step ends elsewhere";
    const teaching::StepPrediction prediction = teaching::predict_step(trace, step);
    if (prediction.comparisons != comparisons_in(v, want[s]) - comparisons_in(v, from))
      return at + "the prediction counts the comparisons of another stretch";
    const std::string name = teaching::step_name(trace, step);
    for (std::size_t e = from; e < want[s]; ++e) {
      if (narration[e].rfind(name, 0) != 0)
        return at + "event " + std::to_string(e) + " narrated as «" + narration[e] + "»";
    }
    from = want[s];
  }
  return "";
}

TEST(Steps, OneStepEverywhereAsTheStepper) {
  const auto every_method = [](const std::vector<Clave>& keys) {
    const int n = static_cast<int>(keys.size());
    for (const ordvect::MethodInfo& info : ordvect::all_methods()) {
      for (int k = 0; k < (info.selects() ? n : 1); ++k)
        ASSERT_EQ(compare_boundaries(info.method, keys, k), "");
    }
  };
  for (int n = 0; n <= 6; ++n)
    for_each_sequence(n, 3, every_method);
  std::mt19937 random(39);
  for (int round = 0; round < 100; ++round) {
    std::vector<Clave> keys(std::uniform_int_distribution<std::size_t>(8, 24)(random));
    for (Clave& k : keys)
      k = static_cast<Clave>(random() % 7);
    every_method(keys);
  }
}

// The steps worked in a solution of counts or of slots after a step.
const std::vector<teaching::WorkedStep>& worked_of(const teaching::Exercise& x) {
  if (x.question == teaching::Question::counts)
    return teaching::data_of<teaching::kinds::Counts>(x).worked;
  return teaching::data_of<teaching::kinds::SlotsAfterStep>(x).worked;
}

// The sheets' worked steps: after step n, the slots and the counts are the
// stepper's at the end of its step n.
TEST(Steps, SheetsWorkedStepsEndAsTheStepper) {
  std::size_t worked_steps = 0;
  for (unsigned seed = 1; seed <= 150; ++seed) {
    teaching::SheetRequest request;
    request.seed = seed;
    request.count = 12;
    request.kinds = {teaching::Question::counts, teaching::Question::slots_after_step};
    for (const teaching::Exercise& x : teaching::make_exercises(request)) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", exercise " + std::to_string(x.number));
      const Stepper v = test::run_on(*x.info, x.keys, x.rank);
      const std::vector<std::size_t> ends = stepper_ends(v);
      const std::vector<ExpectedStep> steps = test::expected_steps(v);
      const std::vector<teaching::WorkedStep>& worked_solution = worked_of(x);
      for (const teaching::WorkedStep& worked : worked_solution) {
        const auto n = static_cast<std::size_t>(worked.number - 1);
        ASSERT_LT(n, ends.size());
        EXPECT_EQ(worked.counts.comparisons, comparisons_in(v, ends[n]));
        EXPECT_EQ(worked.counts.copies, static_cast<long>(ends[n]) - comparisons_in(v, ends[n]));
        EXPECT_EQ(worked.slots, listed(x, steps[n].after));
      }
      if (x.question == teaching::Question::slots_after_step) {
        const auto& asked = teaching::data_of<teaching::kinds::SlotsAfterStep>(x);
        EXPECT_EQ(asked.step_end_event, ends[static_cast<std::size_t>(asked.step - 1)]);
      }
      worked_steps += worked_solution.size();
    }
  }
  EXPECT_GT(worked_steps, 1000u) << "worked solutions were drawn";
}

}  // namespace
