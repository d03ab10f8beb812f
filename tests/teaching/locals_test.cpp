// The methods' own variables and settled slots, as a trace carries them,
// against the stepper written from the methods' descriptions: at every event
// of every method, on every input of up to five keys from three values and on
// longer ones, the locals are the stepper's and each slot settles before the
// same event, and a local record holds the stepper's record, which tells
// equal keys apart; a settled slot is never written again and holds its
// final record, and at the end every record's slot has settled.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "ordvect/methods.h"
#include "ordvect/orders.h"
#include "stepper.h"
#include "support.h"
#include "teaching/trace/trace.h"

namespace {

using test::for_each_sequence;

using ordvect::Local;
using ordvect::LocalValues;
using ordvect::Method;

std::string keys_text(const std::vector<Clave>& keys) {
  std::string text;
  for (Clave key : keys)
    text += (text.empty() ? "" : " ") + std::to_string(key);
  return text;
}

std::string locals_text(const LocalValues& values) {
  std::string text;
  for (int l = 0; l < ordvect::kLocalCount; ++l) {
    const auto local = static_cast<Local>(l);
    if (const auto value = values[local]) {
      text += (text.empty() ? "" : " ") + std::string(ordvect::local_name(local)) + " = " +
              std::to_string(*value);
    }
  }
  return text.empty() ? "none" : text;
}

// For every slot, the event before which it settled, or -1.
constexpr long kNever = -1;

void add_settled(const std::vector<teaching::TraceStep>& steps, std::vector<long>& at) {
  for (const teaching::TraceStep& step : steps) {
    for (const teaching::SettledSlots& run : step.settled) {
      for (int s = run.first; s <= run.last; ++s)
        at[static_cast<std::size_t>(s)] = static_cast<long>(run.from_event);
    }
    add_settled(step.parts, at);
  }
}

std::vector<long> settled_at(const teaching::Trace& trace) {
  std::vector<long> at(trace.initial.size(), kNever);
  add_settled(trace.steps, at);
  return at;
}

std::vector<long> settled_at(const test::Stepper& v) {
  std::vector<long> at(v.slots().size(), kNever);
  for (const test::Settling& settling : v.settlings)
    at[static_cast<std::size_t>(settling.slot)] = static_cast<long>(settling.before_event);
  return at;
}

// The slots whose records the call leaves final: the sorted ones, or
// Encontrar's slot k.
std::vector<int> final_slots(const teaching::Trace& trace) {
  if (trace.info->selects()) return {trace.rank};
  std::vector<int> slots;
  for (int r = 0; r < trace.groups.records; ++r)
    slots.push_back(trace.groups.sentinels + r);
  return slots;
}

// A settled slot is never written again and already holds its final record.
std::string settling_holds(const teaching::Trace& trace, const std::vector<long>& at) {
  const std::vector<int> end = teaching::records_after(trace, trace.events.size());
  for (std::size_t s = 0; s < at.size(); ++s) {
    if (at[s] == kNever) continue;
    const auto from = static_cast<std::size_t>(at[s]);
    for (std::size_t e = from; e < trace.events.size(); ++e) {
      if (trace.events[e].is_copy && trace.events[e].first.is_slot_number(static_cast<int>(s)))
        return "slot " + std::to_string(s) + " settles before event " + std::to_string(from) +
               " and event " + std::to_string(e) + " writes it";
    }
    if (teaching::records_after(trace, from)[s] != end[s])
      return "slot " + std::to_string(s) + " settles before event " + std::to_string(from) +
             " holding another record than at the end";
  }
  if (trace.events.empty()) return "";
  for (int s : final_slots(trace)) {
    if (at[static_cast<std::size_t>(s)] == kNever)
      return "slot " + std::to_string(s) + " never settles";
  }
  return "";
}

// "" or the first difference from the stepper, or broken rule.
std::string compare_run(Method method, const std::vector<Clave>& keys, int rank = 0) {
  const ordvect::MethodInfo& info = ordvect::method_info(method);
  const teaching::Trace trace = teaching::record_trace(info, keys, static_cast<Indice>(rank),
                                                       teaching::SlotsAfterEvents::left_out);
  test::Stepper v(keys, trace.initial_records);
  test::run_stepper(method, v, static_cast<int>(keys.size()), rank);
  const std::string run = std::string(info.name) + " on " + keys_text(keys) +
                          (info.selects() ? ", k = " + std::to_string(rank) : "") + ": ";
  if (trace.events.size() != v.events.size()) {
    return run + std::to_string(trace.events.size()) + " events, the stepper makes " +
           std::to_string(v.events.size());
  }
  std::vector<bool> named(ordvect::kLocalCount, false);
  const std::vector<ordvect::MethodLocal>& locals = ordvect::method_locals(method);
  for (const ordvect::MethodLocal& local : locals)
    named[static_cast<std::size_t>(local.local)] = true;
  teaching::LocalsByRecord by_record(trace);
  for (std::size_t e = 0; e < trace.events.size(); ++e) {
    const teaching::TraceEvent& got = trace.events[e];
    const test::Event& want = v.events[e];
    const std::string event = run + "event " + std::to_string(e) + " ";
    if (got.is_copy != want.copy) return event + (got.is_copy ? "copies" : "compares");
    if (got.locals != want.locals)
      return event + "shows " + locals_text(got.locals) + ", expected " + locals_text(want.locals);
    // A local record as the page shows it: by the record it holds, "3b".
    const std::vector<std::optional<int>> shown = by_record.next();
    for (std::size_t l = 0; l < locals.size(); ++l) {
      if (locals[l].role != ordvect::LocalRole::key || !shown[l]) continue;
      if (*shown[l] != want.records[locals[l].local])
        return event + "shows " + ordvect::local_name(locals[l].local) + " holding record " +
               std::to_string(*shown[l]) + ", expected record " +
               std::to_string(want.records[locals[l].local].value_or(-1));
    }
    for (int l = 0; l < ordvect::kLocalCount; ++l) {
      if (got.locals.has(static_cast<Local>(l)) && !named[static_cast<std::size_t>(l)])
        return event + "shows " + ordvect::local_name(static_cast<Local>(l)) +
               ", which the method table does not name";
    }
  }
  const std::vector<long> got = settled_at(trace);
  // A call that makes no step makes no event, and has none to settle at.
  if (!trace.steps.empty() && got != settled_at(v)) {
    const std::vector<long> want = settled_at(v);
    std::size_t s = 0;
    while (got[s] == want[s])
      ++s;
    return run + "slot " + std::to_string(s) + " settles before event " + std::to_string(got[s]) +
           ", expected " + std::to_string(want[s]) + " (-1: never)";
  }
  const std::string broken = settling_holds(trace, got);
  return broken.empty() ? "" : run + broken;
}

void expect_as_the_stepper(const std::vector<Clave>& keys) {
  for (const ordvect::MethodInfo& info : ordvect::all_methods()) {
    const int ranks = info.selects() ? static_cast<int>(keys.size()) : 1;
    for (int rank = 0; rank < ranks; ++rank)
      ASSERT_EQ(compare_run(info.method, keys, rank), "");
  }
}

TEST(Locals, EveryMethodOnEveryInputOfUpToFiveKeysFromThreeValues) {
  for (int n = 0; n <= 5; ++n)
    for_each_sequence(n, 3, expect_as_the_stepper);
}

// Longer runs: Shell's increment 9 at work, MezclaDir's five passes and its
// copy back, Sacudida's many cycles, Rapido's deepest nesting.
TEST(Locals, EveryMethodOnLongerInputs) {
  std::vector<std::vector<Clave>> inputs;
  std::vector<Clave> sorted, reversed, equal(9, 4);
  for (Clave key = 1; key <= 16; ++key) {
    sorted.push_back(key);
    reversed.insert(reversed.begin(), key);
  }
  inputs = {sorted, reversed, equal, ordvect::make_keys(ordvect::Order::adversary, 24, 1),
            ordvect::make_keys(ordvect::Order::pipe_organ, 19, 1)};
  std::mt19937 random(29);
  for (int n : {7, 12, 17, 20, 26, 33}) {
    std::vector<Clave> keys;
    for (int i = 0; i < n; ++i)
      keys.push_back(static_cast<Clave>(random() % 6));
    inputs.push_back(keys);
  }
  for (const std::vector<Clave>& keys : inputs)
    expect_as_the_stepper(keys);
}

// The binary search narrows iz .. de around the probed slot m: the step
// i = 3 of the description's example (inserting 2/40 into 1/20, 3/10, 3/30)
// probes m = 1 with de = 2, then m = 0 with de = 0; j, which step i = 2 left
// at 1, is no variable of the search.
TEST(Locals, BinaryInsertionNarrowsItsSearch) {
  const teaching::Trace trace =
      teaching::record_trace(ordvect::method_info(Method::InsBinaria), {3, 1, 3, 2, 0});
  std::vector<std::string> probes;
  for (const teaching::TraceEvent& event : trace.events) {
    if (!event.is_copy && event.locals[Local::i] == 3) probes.push_back(locals_text(event.locals));
  }
  EXPECT_EQ(probes, (std::vector<std::string>{"i = 3 iz = 0 de = 2 m = 1 x = 2",
                                              "i = 3 iz = 0 de = 0 m = 0 x = 2"}));
}

// On 3 1 2 the downward sweep leaves 1 3 2 with iz = 2: slot 0 is final, but
// slot 1, just below iz, is the upward sweep's to change.
TEST(Locals, ShakerSettlesBelowIzLessOneAfterItsDownwardSweep) {
  const teaching::Trace trace =
      teaching::record_trace(ordvect::method_info(Method::Sacudida), {3, 1, 2});
  ASSERT_EQ(trace.steps.size(), 1u);
  ASSERT_EQ(trace.steps[0].parts.size(), 2u);
  const teaching::TraceStep& down = trace.steps[0].parts[0];
  ASSERT_EQ(down.settled.size(), 1u);
  EXPECT_EQ(down.settled[0].first, 0);
  EXPECT_EQ(down.settled[0].last, 0);
  const teaching::TraceStep& up = trace.steps[0].parts[1];
  EXPECT_EQ(teaching::records_after(trace, up.first_event)[1], 1) << "3 in slot 1";
  EXPECT_EQ(teaching::records_after(trace, up.end_event)[1], 3) << "2 in slot 1";
}

}  // namespace
