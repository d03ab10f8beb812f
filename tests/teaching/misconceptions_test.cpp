// The misconceptions' variants against small runs worked by hand from the
// methods' descriptions, the recognising of each variant's own actions and
// slots, the method's own never recognised, the variants inside the
// storage, and practice keys on which every variant parts early.
#include "teaching/misconceptions/misconceptions.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ordvect/orders.h"
#include "parting.h"
#include "stepper.h"
#include "teaching/trace/trace.h"

namespace {

using ordvect::Method;
using ordvect::RecordedEvent;
using teaching::Action;
using teaching::Ending;
using teaching::Misconception;
using teaching::MisconceptionInfo;

std::string place_text(const ordvect::Place& place) {
  return place.is_slot ? std::to_string(place.slot) : std::string(place.name);
}

// As the workbench's trace writes events: "3 <- x", "compara 1 y x".
std::string event_text(const RecordedEvent& event) {
  return event.is_copy ? place_text(event.first) + " <- " + place_text(event.second)
                       : "compara " + place_text(event.first) + " y " + place_text(event.second);
}

std::string action_text(const std::optional<Action>& action) {
  if (!action) return "nada";
  switch (action->kind) {
    case Action::Kind::compare:
      return "compara " + place_text(action->first) + " y " + place_text(action->second);
    case Action::Kind::copy: return place_text(action->first) + " <- " + place_text(action->second);
    case Action::Kind::exchange: {
      const int p = action->first.slot, q = action->second.slot;
      return "intercambia " + std::to_string(std::min(p, q)) + " y " +
             std::to_string(std::max(p, q));
    }
  }
  return "";
}

// Records written key/record: "4/2 1/1".
std::string records_text(const std::vector<Item>& records) {
  std::ostringstream text;
  for (const Item& record : records)
    text << (&record == &records.front() ? "" : " ") << record.clave << '/' << record.valor;
  return text.str();
}

std::vector<Item> answer_of(Method method, const std::vector<Item>& slots, int n) {
  std::vector<Item> answer;
  for (int s : teaching::answer_slots(ordvect::method_info(method), n))
    answer.push_back(slots[static_cast<std::size_t>(s)]);
  return answer;
}

std::vector<teaching::WrittenSlot> written(const std::vector<Item>& records, bool with_records) {
  std::vector<teaching::WrittenSlot> slots;
  slots.reserve(records.size());
  for (const Item& record : records)
    slots.push_back({record.clave, with_records ? record.valor : 0});
  return slots;
}

// Small inputs of every kind: empty, one record, ordered, reversed, all
// equal, negative keys, few distinct keys.
std::vector<std::vector<Clave>> small_inputs() {
  std::vector<std::vector<Clave>> inputs;
  for (int n = 0; n <= 9; ++n) {
    inputs.push_back(ordvect::make_keys(ordvect::Order::ordered, n, 1));
    inputs.push_back(ordvect::make_keys(ordvect::Order::inverse, n, 1));
    inputs.push_back(ordvect::make_keys(ordvect::Order::all_equal, n, 1));
    for (unsigned seed = 1; seed <= 6; ++seed) {
      std::vector<Clave> keys = ordvect::random_keys(n, 1 + static_cast<int>(seed) % 5, seed);
      for (Clave& key : keys)
        key = static_cast<Clave>(key - 2);
      inputs.push_back(keys);
    }
  }
  return inputs;
}

// The method's runs that the variants are held against are the
// workbench's traces, event for event, key for key, step for step.
TEST(Misconceptions, MethodsRunsAreTheWorkbenchsTraces) {
  for (const ordvect::MethodInfo& info : ordvect::all_methods()) {
    for (const std::vector<Clave>& keys : small_inputs()) {
      if (keys.empty() && info.accepts != ordvect::Accepts::any_records) continue;
      SCOPED_TRACE(std::string(info.name) + ", " + std::to_string(keys.size()) + " keys");
      const teaching::Run run = teaching::run_method(info.method, keys);
      const teaching::Trace trace = teaching::record_trace(info, keys);
      ASSERT_EQ(run.events.size(), trace.events.size());
      for (std::size_t e = 0; e < run.events.size(); ++e) {
        EXPECT_EQ(event_text(run.events[e]), event_text(trace.events[e])) << "event " << e;
        EXPECT_EQ(run.events[e].first.key, trace.events[e].first.key) << "event " << e;
        EXPECT_EQ(run.events[e].second.key, trace.events[e].second.key) << "event " << e;
      }
      std::vector<std::size_t> steps, traced;
      for (const ordvect::RecordedStep& step : run.steps) {
        if (!ordvect::is_part_of_a_step(step.mark.kind)) steps.push_back(step.first_event);
      }
      for (const teaching::TraceStep& step : trace.steps)
        traced.push_back(step.first_event);
      EXPECT_EQ(steps, traced);
    }
  }
}

// --- worked by hand -----------------------------------------------------------

struct HandWorked {
  Misconception misconception;
  std::vector<Clave> keys;
  std::size_t parting_event;    // where a student's action tells them apart
  std::size_t differing_event;  // the first event that is not the method's
  int step;                     // the variant's step there
  const char* methods_action;   // at the parting event
  const char* variants_action;  // at the parting event; "nada" when it stopped
  const char*
      variant_after_step;  // its answer slots after that step; "" when they are the method's
  Ending ending;
  int outside_slot;
};

// Worked from the methods' descriptions, events numbered from 0.
// - Monticulo on 1 2 3 4: Criba(1, 3) makes x <- 1, compares 3 with x, 1 <- 3,
//   3 <- x (1 4 3 2); Criba(0, 3) makes x <- 0, compares the children 1 and
//   2, slot 1 with x, 0 <- 1, and then (event 8) the method compares slot 3,
//   the only child of slot 1, with x, while the one-level sift ends with
//   1 <- x.  With 1 2 4 3 the build's second sift begins at event 4; the
//   method compares the children 1 and 2 at event 5, the variant slot 1 with
//   x, and lets 3 rise first, then 2.
// - InsDirecta on 3 1 2 (slots 1 .. 3): x <- 2, 0 <- x, compare x with 1, and
//   then the method shifts (2 <- 1) where the variant exchanges 1 and 2.
// - SelDirecta on 3 2 1 4: min <- 0, compare 1 with min, min <- 1 (event 2)
//   begins the variant's exchange min <- 1, 1 <- 0, 0 <- min, while the
//   method compares slot 2 with min (event 3); at 1 the variant exchanges
//   again: 1 3 2 4.
// - Rapido on 2 1 3: pivot x <- 1 (key 1); slot 0 stops the upward scan,
//   slot 2 does not stop the downward one, slot 1 does (event 3); the
//   method exchanges 0 and 1, the variant goes on to compare x with slot 0
//   (1 <= 2 holds) and then would read slot -1.  On 3 1 2 5 4 (pivot key
//   2 in slot 2) the variant passes slot 2 and compares x with slot 1 where
//   the method exchanges 0 and 2; it exchanges 0 and 1 instead, and the
//   range 1 .. 4 it is left with never shrinks.  On 1 9 2 (pivot 9) the
//   variant's upward scan passes slots 1 and 2 (the method's downward scan
//   compares x with 2 as well, event 3) and would read slot 3, past the
//   storage, where the method exchanges 1 and 2.
// - Burbuja on 3 1 2 4: pass 1 compares 2 3, 1 2, 0 1 and exchanges 0 1; pass
//   2 compares 2 3, 1 2, exchanges 1 2 and ends (event 10) for the method,
//   which compares 2 3 in pass 3, while the variant compares 0 1.  That pair
//   is in order: the slots stay the method's.
// - MezclaDir on 2 1 2: the first pass compares slot 0 with slot 2, both key
//   2; the method copies the j-run's record 3 <- 2, the variant 3 <- 0.
//   After the pass the method's upper half holds 2/3 2/1 1/2, the variant's
//   2/1 2/3 1/2.
// - Shell on 2 3 4 1 (slots 9 .. 12): passes 9 and 5 make no step; in pass 3,
//   i = 12: x <- 12, sentinel 6 <- x, then the method compares x with slot 9,
//   the variant with slot 11, shifts 11, 10 and 9 up and stops at the zeroed
//   slot 8: 1/4 2/1 3/2 4/3.
TEST(Misconceptions, PartFromTheMethodWhereWorkedByHand) {
  using M = Misconception;
  const std::vector<HandWorked> cases = {
      {M::sift_stops_after_one_move,
       {1, 2, 3, 4},
       8,
       8,
       2,
       "compara 3 y x",
       "1 <- x",
       "4/4 1/1 3/3 2/2",
       Ending::finished,
       0},
      {M::sift_to_first_larger_child,
       {1, 2, 4, 3},
       5,
       5,
       2,
       "compara 1 y 2",
       "compara 1 y x",
       "3/4 2/2 4/3 1/1",
       Ending::finished,
       0},
      {M::insertion_by_exchanges,
       {3, 1, 2},
       3,
       3,
       1,
       "2 <- 1",
       "intercambia 1 y 2",
       "",
       Ending::finished,
       0},
      {M::selection_exchanges_at_every_minimum,
       {3, 2, 1, 4},
       2,
       3,
       1,
       "min <- 1",
       "intercambia 0 y 1",
       "1/3 3/1 2/2 4/4",
       Ending::finished,
       0},
      {M::scans_pass_keys_equal_to_pivot,
       {2, 1, 3},
       4,
       4,
       1,
       "intercambia 0 y 1",
       "compara x y 0",
       "",
       Ending::left_the_storage,
       -1},
      {M::scans_pass_keys_equal_to_pivot,
       {3, 1, 2, 5, 4},
       5,
       5,
       1,
       "intercambia 0 y 2",
       "compara x y 1",
       "1/2 3/1 2/3 5/4 4/5",
       Ending::never_ends,
       0},
      {M::scans_pass_keys_equal_to_pivot,
       {1, 9, 2},
       4,
       3,
       1,
       "intercambia 1 y 2",
       "nada",
       "",
       Ending::left_the_storage,
       3},
      {M::bubble_pass_not_shortened,
       {3, 1, 2, 4},
       11,
       11,
       2,
       "compara 2 y 3",
       "compara 0 y 1",
       "",
       Ending::finished,
       0},
      {M::merge_takes_i_run_on_equal_keys,
       {2, 1, 2},
       1,
       1,
       1,
       "3 <- 2",
       "3 <- 0",
       "2/1 1/2 2/3 2/1 2/3 1/2",
       Ending::finished,
       0},
      {M::shell_chain_of_neighbours,
       {2, 3, 4, 1},
       2,
       2,
       3,
       "compara x y 9",
       "compara x y 11",
       "1/4 2/1 3/2 4/3",
       Ending::finished,
       0},
  };
  for (const HandWorked& c : cases) {
    const MisconceptionInfo& info = teaching::misconception_info(c.misconception);
    SCOPED_TRACE(std::string(info.name) + " on " +
                 records_text(teaching::run_method(info.method, c.keys).initial_slots));
    const teaching::Run method = teaching::run_method(info.method, c.keys);
    const teaching::Run variant = teaching::run_variant(c.misconception, c.keys);
    const auto part = teaching::parting(c.misconception, c.keys);
    ASSERT_TRUE(part);
    EXPECT_EQ(part->event, c.parting_event);
    EXPECT_EQ(part->differing_event, c.differing_event);
    EXPECT_EQ(part->step, c.step);
    EXPECT_EQ(part->variant_acts, std::string(c.variants_action) != "nada");
    EXPECT_EQ(action_text(teaching::action_at(method.events, c.parting_event)), c.methods_action);
    EXPECT_EQ(action_text(teaching::action_at(variant.events, c.parting_event)), c.variants_action);
    EXPECT_EQ(variant.ending, c.ending);
    if (c.ending == Ending::left_the_storage) {
      EXPECT_EQ(variant.outside_slot, c.outside_slot);
    }
    // Up to the misconception, the method's very events.
    ASSERT_LE(c.differing_event, variant.events.size());
    for (std::size_t e = 0; e < c.differing_event; ++e)
      EXPECT_EQ(event_text(variant.events[e]), event_text(method.events[e])) << "event " << e;

    const auto telling = teaching::first_telling_step(c.misconception, c.keys);
    if (*c.variant_after_step == '\0') {
      EXPECT_FALSE(telling && telling->step == c.step);
    } else {
      ASSERT_TRUE(telling);
      EXPECT_EQ(telling->step, c.step);
      EXPECT_EQ(records_text(telling->variant_slots), c.variant_after_step);
    }
  }
}

// The worked examples of the methods' descriptions, run by the variants.
TEST(Misconceptions, RunTheDescriptionsExamplesAsWorkedByHand) {
  // Burbuja on 5 3 8 1 4, every pass down to the pair 0 1: 4 passes of 4
  // comparisons, the same 6 exchanges as the method.
  const teaching::Run bubble =
      teaching::run_variant(Misconception::bubble_pass_not_shortened, {5, 3, 8, 1, 4});
  EXPECT_EQ(bubble.events.size(), 16u + 6u * 3u);
  // SelDirecta on 5 3 8 1 4: i = 0 exchanges at 3 (slot 1) and at 1 (slot
  // 3): 1 5 8 3 4; i = 1: at 3 (slot 3): 1 3 8 5 4; i = 2: at 5 and at 4:
  // 1 3 4 8 5; i = 3: at 5: 1 3 4 5 8.
  const teaching::Run selection =
      teaching::run_variant(Misconception::selection_exchanges_at_every_minimum, {5, 3, 8, 1, 4});
  std::vector<std::string> after;
  for (int step = 1; step <= 4; ++step) {
    const auto slots = teaching::slots_after_step(selection, step);
    ASSERT_TRUE(slots);
    std::string keys;
    for (const Item& record : *slots)
      keys += std::to_string(record.clave);
    after.push_back(keys);
  }
  EXPECT_EQ(after, (std::vector<std::string>{"15834", "13854", "13485", "13458"}));
  // Monticulo on 5 3 8 1 4 sifting one level only: Criba(1, 4) lets 4 rise
  // (5 4 8 1 3), Criba(0, 4) lets 8 rise (8 4 5 1 3): slot 2 has no children,
  // so the build is the method's; the sort's first sift, on 3 4 5 1 | 8,
  // lets 5 rise and stops: 5 4 3 1 8, as the method; the next, on 1 4 3 |
  // 5 8, lets 4 rise and puts 1 into slot 1, whose child 3 is beyond de = 2.
  // Shell on 2 1 3 4 5 6 7 (slots 9 .. 15) with neighbours for chains: no
  // record goes below the block, and each step's sentinel is the
  // description's: 4, 5 in the pass with increment 5, 6, 7, 8, 6 with 3, and
  // 8 throughout the pass with 1.
  const teaching::Run shell =
      teaching::run_variant(Misconception::shell_chain_of_neighbours, {2, 1, 3, 4, 5, 6, 7});
  std::vector<int> sentinels;
  for (const RecordedEvent& event : shell.events) {
    if (event.is_copy && event.first.is_slot && event.first.slot < 9) {
      EXPECT_TRUE(event.second.is_local("x"));
      sentinels.push_back(event.first.slot);
    }
  }
  EXPECT_EQ(sentinels, (std::vector<int>{4, 5, 6, 7, 8, 6, 8, 8, 8, 8, 8, 8}));
  const teaching::Run heap =
      teaching::run_variant(Misconception::sift_stops_after_one_move, {5, 3, 8, 1, 4});
  std::string keys;
  for (const Item& record : heap.final_slots)
    keys += std::to_string(record.clave);
  EXPECT_EQ(keys, "13458");
}

// --- recognised --------------------------------------------------------------

std::vector<std::vector<Clave>> inputs_for(Method method) {
  std::vector<std::vector<Clave>> inputs = small_inputs();
  for (unsigned seed = 1; seed <= 20; ++seed)
    inputs.push_back(teaching::practice_keys_for(method, seed));
  return inputs;
}

TEST(Misconceptions, EachVariantsActionsAreRecognisedAsItsMisconception) {
  for (const MisconceptionInfo& info : teaching::all_misconceptions()) {
    int parted = 0;
    for (const std::vector<Clave>& keys : inputs_for(info.method)) {
      const auto part = teaching::parting(info.misconception, keys);
      if (!part || !part->variant_acts) continue;
      ++parted;
      SCOPED_TRACE(std::string(info.name) + ", " + std::to_string(keys.size()) + " keys");
      const teaching::Run variant = teaching::run_variant(info.misconception, keys);
      // The steps begun before then are the method's, marked alike (where
      // the two part the method may begin a step that the variant does not).
      const teaching::Run method = teaching::run_method(info.method, keys);
      for (std::size_t m = 0; m < variant.steps.size() && m < method.steps.size(); ++m) {
        const ordvect::RecordedStep& mine = variant.steps[m];
        const ordvect::RecordedStep& its = method.steps[m];
        if (its.first_event >= part->differing_event) break;
        EXPECT_EQ(mine.first_event, its.first_event);
        EXPECT_TRUE(mine.mark.kind == its.mark.kind && mine.mark.iz == its.mark.iz &&
                    mine.mark.de == its.mark.de && mine.mark.at == its.mark.at &&
                    mine.mark.value == its.mark.value)
            << "mark " << m;
      }
      const auto from_events = teaching::recognise_events(info.method, keys, variant.events);
      ASSERT_TRUE(from_events);
      EXPECT_EQ(from_events->misconception, &info);
      EXPECT_EQ(from_events->event, part->event);
      // As the page asks, one action after the method's first events.
      const auto from_action = teaching::recognise_action(
          info.method, keys, part->event, *teaching::action_at(variant.events, part->event));
      ASSERT_TRUE(from_action);
      EXPECT_EQ(from_action->misconception, &info);
      // Only there: one event later it is no longer where the two part.
      if (part->differing_event == part->event) {
        EXPECT_FALSE(teaching::recognise_action(info.method, keys, part->event + 1,
                                                *teaching::action_at(variant.events, part->event)));
      }
    }
    EXPECT_GT(parted, 10) << info.name;
  }
}

// An exchange made copy by copy: the first copy is the method's own, the
// second is where the variant's events part.
TEST(Misconceptions, AnExchangeMadeCopyByCopyIsRecognisedAtItsSecondCopy) {
  const std::vector<Clave> keys = {3, 2, 1, 4};
  using teaching::copy_action;
  using teaching::local_place;
  using teaching::slot_place;
  EXPECT_FALSE(teaching::recognise_action(Method::SelDirecta, keys, 2,
                                          copy_action(local_place("min"), slot_place(1))));
  const auto second_copy = teaching::recognise_action(Method::SelDirecta, keys, 3,
                                                      copy_action(slot_place(1), slot_place(0)));
  ASSERT_TRUE(second_copy);
  EXPECT_EQ(second_copy->misconception->misconception,
            Misconception::selection_exchanges_at_every_minimum);
  EXPECT_EQ(second_copy->event, 3u);
  // The page's exchange, in either order of its slots.
  for (auto [p, q] : {std::pair{0, 1}, std::pair{1, 0}}) {
    const auto exchange =
        teaching::recognise_action(Method::SelDirecta, keys, 2, teaching::exchange_action(p, q));
    ASSERT_TRUE(exchange);
    EXPECT_EQ(exchange->event, 2u);
  }
  // Another wrong action there is wrong, but no misconception of ours.
  EXPECT_FALSE(
      teaching::recognise_action(Method::SelDirecta, keys, 2, teaching::exchange_action(0, 2)));
}

// A mistake at a later step, from the state the method has left there (the
// page puts a student back on the method's own action after each mistake),
// worked from the methods' descriptions, events numbered from 0.
// - Monticulo on 1 2 3 4 5 6 7 8: Criba(3, 7) is x <- 3, compare 7 with x,
//   3 <- 7, 7 <- x (events 0 .. 3); Criba(2, 7) is x <- 2, compare the
//   children 5 and 6, 6 with x, 2 <- 6, 6 <- x (4 .. 8): 1 2 7 8 5 6 3 4.
//   Criba(1, 7) is x <- 1 (9), and then the method compares the children 3
//   and 4 (10) where a student who lets the first larger child rise
//   compares slot 3 with x.  Going on as the method: 3 is larger (8 > 5),
//   rises past x (11, 12), then slot 7, the only child of 3, rises (13, 14),
//   7 <- x (15): 1 8 7 4 5 6 3 2; Criba(0, 7) is x <- 0 (16) and the method
//   compares the children 1 and 2 (17), the student slot 1 with x.
// - Rapido on 1 3 2: the first partition takes x <- 1 (key 3), compares 0
//   and 1 with x going up (1, 2), 2 with x going down (3), exchanges 1 and
//   2 (4 .. 6): 1 2 3; the left part 0 .. 1 is partitioned next, in the same
//   call: x <- 0 (7, key 1), slot 0 stops the upward scan (8), the downward
//   one compares x with 1 (9) and stops at slot 0 (10).  A student whose
//   upward scan passes the key equal to the pivot goes on to compare slot 1
//   with x (9, the same places) and then x with slot 1 again (10).
// - SelDirecta on 3 2 1 6 5 4 7: i = 0 finds 2 and 1 (events 0 .. 8),
//   exchanges through min (9, 10): 1 2 3 6 5 4 7; i = 1 and i = 2 find
//   nothing smaller (11 .. 18, 19 .. 25); i = 3 takes min <- 3 (26), finds
//   5 < 6 (27), and the method copies min <- 4 (28) where a student who
//   exchanges at every new minimum exchanges slots 3 and 4; put back on the
//   method's way, 4 < 5 (29), and the method copies min <- 5 (30) where the
//   student exchanges 3 and 5.
// - Monticulo as above, Criba(0, 7) on 1 8 7 4 5 6 3 2: x <- 0 (16), the
//   children 1 and 2 compared (17), 1 with x (18), 0 <- 1 (19); the method
//   then compares the children 3 and 4 (20) where a student who stops after
//   one move copies x into slot 1.  (Criba(1, 7) parts first, at 13.)
// - InsDirecta on 2 1 4 3 (slots 1 .. 4): i = 2 shifts 1 into slot 2 (event
//   3, where insertion by exchanges parts first) and ends at 5: 1 2 4 3;
//   i = 3 shifts nothing (6 .. 9); i = 4: x <- 4 (10), 0 <- x (11), x with
//   3 (12), and the method shifts 4 <- 3 (13) where the student exchanges 3
//   and 4.
// - Burbuja on 1 2 3 4 5: pass 1 compares the pairs from 3 4 down to 0 1
//   (0 .. 3), pass 2 down to 1 2 (4 .. 6), pass 3 down to 2 3 (7, 8); the
//   method's pass 4 compares 3 4 (9) where a student whose pass 3 is not
//   shortened compares 1 and 2.
// - MezclaDir on 1 2 2 1: the first pair compares slots 0 and 3, equal keys
//   (0), and the method copies the j-run's 4 <- 3 (1), then 5 <- 0 (2); the
//   next pair, written downward from slot 7, compares 1 and 2, equal again
//   (3), and the method copies 7 <- 2 (4) where the student takes 7 <- 1.
// - Shell on 1 2 3 4 5 (slots 9 .. 13): the pass with increment 3 inserts
//   slot 12 (x <- 12, sentinel 6 <- x, x with 9, 12 <- x: 0 .. 3), then
//   slot 13: x <- 13 (4), sentinel 7 <- x (5), and the method compares x
//   with slot 10 (6) where a student who takes neighbours for the chain
//   compares x with slot 12.
TEST(Misconceptions, AMistakeAtALaterStepIsNamed) {
  using M = Misconception;
  using teaching::compare_action;
  using teaching::exchange_action;
  using teaching::local_place;
  using teaching::slot_place;
  struct Planted {
    Misconception misconception;
    std::vector<Clave> keys;
    std::size_t event;
    Action students;
    const char* methods;  // the method's own action there
  };
  const std::vector<Planted> cases = {
      {M::sift_to_first_larger_child,
       {1, 2, 3, 4, 5, 6, 7, 8},
       10,
       compare_action(slot_place(3), local_place("x")),
       "compara 3 y 4"},
      {M::sift_to_first_larger_child,
       {1, 2, 3, 4, 5, 6, 7, 8},
       17,
       compare_action(slot_place(1), local_place("x")),
       "compara 1 y 2"},
      {M::scans_pass_keys_equal_to_pivot,
       {1, 3, 2},
       10,
       compare_action(local_place("x"), slot_place(1)),
       "compara x y 0"},
      {M::selection_exchanges_at_every_minimum,
       {3, 2, 1, 6, 5, 4, 7},
       28,
       exchange_action(3, 4),
       "min <- 4"},
      {M::selection_exchanges_at_every_minimum,
       {3, 2, 1, 6, 5, 4, 7},
       30,
       exchange_action(3, 5),
       "min <- 5"},
  };
  for (const Planted& c : cases) {
    const MisconceptionInfo& info = teaching::misconception_info(c.misconception);
    SCOPED_TRACE(std::string(info.name) + " at event " + std::to_string(c.event));
    const teaching::Run method = teaching::run_method(info.method, c.keys);
    EXPECT_EQ(action_text(teaching::action_at(method.events, c.event)), c.methods);
    // Not where the misconception held from the start would part.
    EXPECT_LT(teaching::parting(c.misconception, c.keys)->event, c.event);
    const auto found = teaching::recognise_action(info.method, c.keys, c.event, c.students);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->misconception, &info);
    EXPECT_EQ(found->event, c.event);
  }
}

// Every variant, going wrong from each of its chances: where it parts from
// the method its action is named as its misconception, and so are the slots
// it leaves after that step when they are not the method's.
TEST(Misconceptions, EachVariantGoingWrongAtAnyChanceIsNamed) {
  for (const MisconceptionInfo& info : teaching::all_misconceptions()) {
    int later = 0;
    for (const std::vector<Clave>& keys : inputs_for(info.method)) {
      const teaching::Run method = teaching::run_method(info.method, keys);
      const auto first = teaching::parting(info.misconception, keys);
      for (int onset = 2;; ++onset) {
        const teaching::Run variant = teaching::run_variant(info.misconception, keys, onset);
        if (variant.chances < onset) break;
        const auto part = teaching::parting_of(method, variant);
        if (!part || !part->variant_acts || part->step <= first->step) continue;
        ++later;
        SCOPED_TRACE(std::string(info.name) + ", " + std::to_string(keys.size()) +
                     " keys, from chance " + std::to_string(onset));
        // Up to its onset the method's very events.
        ASSERT_LE(variant.onset_event, part->differing_event);
        for (std::size_t e = 0; e < variant.onset_event; ++e)
          ASSERT_EQ(event_text(variant.events[e]), event_text(method.events[e]));
        const auto found = teaching::recognise_action(
            info.method, keys, part->event, *teaching::action_at(variant.events, part->event));
        ASSERT_TRUE(found);
        EXPECT_EQ(found->misconception, &info);
        const auto right = teaching::slots_after_step(method, part->step);
        const auto wrong = teaching::slots_after_step(variant, part->step);
        if (!right || !wrong) continue;
        const int n = static_cast<int>(keys.size());
        if (answer_of(info.method, *right, n) == answer_of(info.method, *wrong, n)) continue;
        const auto from_slots = teaching::recognise_slots(
            info.method, keys, part->step, written(answer_of(info.method, *wrong, n), true));
        ASSERT_TRUE(from_slots);
        EXPECT_EQ(from_slots->misconception, &info);
      }
    }
    EXPECT_GT(later, 10) << info.name;
  }
}

TEST(Misconceptions, TheMethodsOwnActionsAndStepsAreNeverRecognised) {
  for (const ordvect::MethodInfo& info : ordvect::all_methods()) {
    for (const std::vector<Clave>& keys : small_inputs()) {
      if (keys.empty() && info.accepts != ordvect::Accepts::any_records) continue;
      SCOPED_TRACE(std::string(info.name) + ", " + std::to_string(keys.size()) + " keys");
      const teaching::Run method = teaching::run_method(info.method, keys);
      EXPECT_FALSE(teaching::recognise_events(info.method, keys, method.events));
      for (std::size_t e = 0; e < method.events.size(); ++e) {
        EXPECT_FALSE(teaching::recognise_action(info.method, keys, e,
                                                *teaching::action_at(method.events, e)))
            << "event " << e;
      }
      // Each step's slots as the independent stepper leaves them: they are
      // the method's run's, and no misconception.
      const int n = static_cast<int>(keys.size());
      const auto steps = test::steps_on(info, keys, n / 2);
      for (std::size_t s = 0; s < steps.size(); ++s) {
        const int step = static_cast<int>(s) + 1;
        const auto slots = teaching::slots_after_step(method, step);
        ASSERT_TRUE(slots);
        std::vector<int> records;
        for (const Item& record : *slots)
          records.push_back(record.valor);
        EXPECT_EQ(records, steps[s].after) << "step " << step;
        EXPECT_FALSE(teaching::recognise_slots(info.method, keys, step,
                                               written(answer_of(info.method, *slots, n), true)));
      }
      EXPECT_FALSE(teaching::slots_after_step(method, static_cast<int>(steps.size()) + 1));
    }
  }
}

// With their records told apart, the variant's slots after the step where
// they first differ show its misconception; merging, which only orders
// equal keys otherwise, shows it only then.
TEST(Misconceptions, TheVariantsSlotsAfterAStepAreRecognised) {
  int told = 0;
  std::set<std::string> shown;
  for (const MisconceptionInfo& info : teaching::all_misconceptions()) {
    for (const std::vector<Clave>& keys : inputs_for(info.method)) {
      const auto telling = teaching::first_telling_step(info.misconception, keys);
      if (!telling) continue;
      ++told;
      shown.insert(info.name);
      SCOPED_TRACE(std::string(info.name) + ", " + std::to_string(keys.size()) + " keys");
      const auto recognised = teaching::recognise_slots(info.method, keys, telling->step,
                                                        written(telling->variant_slots, true));
      ASSERT_TRUE(recognised);
      EXPECT_EQ(recognised->misconception, &info);
      EXPECT_EQ(recognised->event, teaching::parting(info.misconception, keys)->event);

      std::vector<Clave> right, wrong;
      for (const Item& record : telling->method_slots)
        right.push_back(static_cast<Clave>(record.clave));  // a copy: the field is packed
      for (const Item& record : telling->variant_slots)
        wrong.push_back(static_cast<Clave>(record.clave));
      const auto without_letters = teaching::recognise_slots(
          info.method, keys, telling->step, written(telling->variant_slots, false));
      EXPECT_EQ(bool(without_letters), right != wrong);
      if (info.misconception == Misconception::merge_takes_i_run_on_equal_keys) {
        EXPECT_EQ(right, wrong);
      }
    }
  }
  EXPECT_GT(told, 50);
  // The table says which the slots can show.
  for (const MisconceptionInfo& info : teaching::all_misconceptions())
    EXPECT_EQ(shown.count(info.name) == 1, info.shown_by_slots) << info.name;
  // Insertion by exchanges and the pass that does not shorten leave the
  // method's slots after every step: only their actions tell them.
  for (Misconception m :
       {Misconception::insertion_by_exchanges, Misconception::bubble_pass_not_shortened}) {
    for (const std::vector<Clave>& keys : small_inputs())
      EXPECT_FALSE(teaching::first_telling_step(m, keys));
  }
}

// --- inside the storage ----------------------------------------------------------

TEST(Misconceptions, VariantsStayInsideTheStorageAndNameOnlyTheirLocals) {
  for (const MisconceptionInfo& info : teaching::all_misconceptions()) {
    const ordvect::MethodInfo& method = ordvect::method_info(info.method);
    // Until the misconception the variant's locals are the method's.
    ASSERT_LE(method.temporaries.size(), info.temporaries.size()) << info.name;
    for (std::size_t t = 0; t < method.temporaries.size(); ++t)
      EXPECT_STREQ(method.temporaries[t], info.temporaries[t]) << info.name;
    const std::set<std::string> locals(info.temporaries.begin(), info.temporaries.end());

    for (const std::vector<Clave>& keys : small_inputs()) {
      if (keys.empty() && method.accepts != ordvect::Accepts::any_records) continue;
      SCOPED_TRACE(std::string(info.name) + ", " + std::to_string(keys.size()) + " keys");
      const teaching::Run run = teaching::run_variant(info.misconception, keys);
      const int slots = static_cast<int>(run.initial_slots.size());
      for (const RecordedEvent& event : run.events) {
        for (const ordvect::Place& place : {event.first, event.second}) {
          if (place.is_slot) {
            EXPECT_GE(place.slot, 0);
            EXPECT_LT(place.slot, slots);
          } else {
            EXPECT_EQ(locals.count(place.name), 1u) << place.name;
          }
        }
      }
      if (run.ending == Ending::left_the_storage) {
        EXPECT_EQ(info.misconception, Misconception::scans_pass_keys_equal_to_pivot);
        EXPECT_TRUE(run.outside_slot == -1 || run.outside_slot == slots) << run.outside_slot;
      }
      if (run.ending == Ending::never_ends) {
        EXPECT_EQ(info.misconception, Misconception::scans_pass_keys_equal_to_pivot);
      }
    }
  }
}

// --- practice keys ---------------------------------------------------------------

TEST(Misconceptions, PracticeKeysMakeEveryVariantPartInTheFirstSteps) {
  for (const ordvect::MethodInfo& info : ordvect::all_methods()) {
    const auto misconceptions = teaching::misconceptions_of(info.method);
    for (unsigned seed = 1; seed <= 25; ++seed) {
      const std::vector<Clave> keys = teaching::practice_keys_for(info.method, seed);
      SCOPED_TRACE(std::string(info.name) + ", seed " + std::to_string(seed));
      EXPECT_EQ(keys, teaching::practice_keys_for(info.method, seed));
      EXPECT_GE(keys.size(), 5u);
      EXPECT_LE(keys.size(), 8u);
      for (Clave key : keys) {
        EXPECT_GE(key, 1);
        EXPECT_LE(key, 9);
      }
      const teaching::Run method = teaching::run_method(info.method, keys);
      for (const MisconceptionInfo* m : misconceptions) {
        const teaching::Run variant = teaching::run_variant(m->misconception, keys);
        // The first event that differs, and the steps that have begun by it.
        std::size_t e = 0;
        while (e < method.events.size() && e < variant.events.size() &&
               event_text(method.events[e]) == event_text(variant.events[e]))
          ++e;
        ASSERT_LT(e, variant.events.size()) << m->name;
        int steps = 0;
        for (const ordvect::RecordedStep& step : variant.steps)
          steps += !ordvect::is_part_of_a_step(step.mark.kind) && step.first_event <= e;
        EXPECT_LE(steps, teaching::kEarlySteps) << m->name;
        const auto part = teaching::parting(m->misconception, keys);
        ASSERT_TRUE(part);
        EXPECT_TRUE(part->variant_acts) << m->name;
        EXPECT_LE(part->step, teaching::kEarlySteps) << m->name;
      }
    }
  }
}

TEST(Misconceptions, TableNamesEachMisconceptionOnceForItsMethod) {
  std::set<std::string> names;
  for (const MisconceptionInfo& info : teaching::all_misconceptions()) {
    EXPECT_TRUE(names.insert(info.name).second) << info.name;
    EXPECT_EQ(&teaching::misconception_info(info.misconception), &info);
    const auto of_method = teaching::misconceptions_of(info.method);
    EXPECT_NE(std::find(of_method.begin(), of_method.end(), &info), of_method.end());
  }
  EXPECT_TRUE(teaching::misconceptions_of(Method::Encontrar).empty());
}

}  // namespace
