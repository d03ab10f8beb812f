// What the player draws of a run besides its slots (teaching/trace/step_view.h),
// against the independent stepper: a partition's pivot and the slot it ends
// in, a merge pass's runs and the half it writes, the heap's extent, the zone
// that holds every slot a step touches, and the slots marked settled, which
// hold their final record and are never written again, and include every
// slot that the method's invariant settles; and the variables the page
// shows, which are the method's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "ordvect/methods.h"
#include "stepper.h"
#include "support.h"
#include "teaching/code/method_code.h"
#include "teaching/trace/step_view.h"
#include "teaching/trace/trace.h"

namespace {

using test::for_each_sequence;

using ordvect::Method;
using ordvect::StepKind;
using teaching::StepView;
using teaching::TraceStep;

std::string keys_text(const std::vector<Clave>& keys) {
  std::string text;
  for (Clave key : keys)
    text += std::to_string(key) + " ";
  return text;
}

// The library's steps and parts in the order the method marked them, as the
// stepper's marks are.
std::vector<const TraceStep*> in_mark_order(const teaching::Trace& trace) {
  std::vector<const TraceStep*> all;
  for (const TraceStep& step : trace.steps) {
    all.push_back(&step);
    for (const TraceStep& part : step.parts)
      all.push_back(&part);
  }
  return all;
}

class Run {
 public:
  Run(Method method, const std::vector<Clave>& keys, int rank)
      : info_(ordvect::method_info(method)),
        trace_(teaching::record_trace(info_, keys, static_cast<Indice>(rank),
                                      teaching::SlotsAfterEvents::left_out)),
        stepper_(keys, trace_.initial_records),
        keys_(keys) {
    test::run_stepper(method, stepper_, static_cast<int>(keys.size()), rank);
    steps_ = in_mark_order(trace_);
    where_ =
        std::string(info_.name) + " on " + keys_text(keys) + "(k = " + std::to_string(rank) + ")";
  }

  // "" or what is wrong.
  std::string check() {
    if (steps_.size() != stepper_.marks.size()) return where_ + ": other steps than the stepper's";
    for (std::size_t m = 0; m < steps_.size(); ++m)
      check_step(m);
    check_settled();
    return problems_;
  }

 private:
  const test::Mark& mark(std::size_t m) const { return stepper_.marks[m]; }
  int key(int record) const { return stepper_.key_of(record); }
  int records() const { return static_cast<int>(keys_.size()); }
  int first_record() const { return trace_.groups.sentinels; }
  // The stepper's slots when the step ends: at the next mark, unless that is
  // one of its own parts, or at the end.
  const std::vector<int>& after(std::size_t m) const {
    std::size_t next = m + 1;
    while (!steps_[m]->parts.empty() && next < steps_.size() &&
           ordvect::is_part_of_a_step(mark(next).kind))
      ++next;
    return next < steps_.size() ? mark(next).slots : stepper_.slots();
  }
  void fail(std::size_t m, const std::string& what) {
    problems_ += where_ + ", step " + std::to_string(m + 1) + ": " + what + "\n";
  }

  void check_step(std::size_t m) {
    const StepView view = teaching::step_view(trace_, *steps_[m]);
    const StepKind kind = mark(m).kind;
    const bool partitions = kind == StepKind::partition || kind == StepKind::rank_cycle;
    if (partitions != view.pivot.has_value()) fail(m, "a pivot where no partition is, or none");
    if (view.pivot) check_pivot(m, *view.pivot);
    const bool reads = kind == StepKind::merge_pass && mark(m).de >= mark(m).iz;
    if (reads != !view.runs.empty()) fail(m, "runs out of a merge pass, or none in one");
    if (kind == StepKind::merge_pass) check_merge(m, view);
    const bool heap = kind == StepKind::build_sift || kind == StepKind::sort_sift;
    if (heap != view.heap_end.has_value()) fail(m, "a heap's extent out of Monticulo's sifts");
    if (view.heap_end) check_heap(m, *view.heap_end);
    check_zone(m, view);
  }

  // The record copied from the middle slot (Rapido) or slot k (Encontrar)
  // when the step began, and where the stepper has it when the step ends.
  void check_pivot(std::size_t m, const teaching::Pivot& pivot) {
    const test::Mark& w = mark(m);
    const int record = w.slots[static_cast<std::size_t>(w.at)];
    const std::vector<int>& slots = after(m);
    const auto ends = std::find(slots.begin(), slots.end(), record) - slots.begin();
    if (pivot.from_slot != w.at || pivot.record != record || pivot.key != key(record) ||
        pivot.ends_in != ends)
      fail(m, "another pivot or another slot for it");
  }

  // The runs tile the half read, each of at most p records and in order as
  // the pass reads it: the low end's upward, the high end's downward; the
  // other half, when the pass ends, holds the records that the half read
  // held.
  void check_merge(std::size_t m, const StepView& view) {
    const test::Mark& w = mark(m);
    std::vector<int> covered;
    for (std::size_t r = 0; r < view.runs.size(); ++r) {
      const auto [from, to, every] = view.runs[r];
      if (to - from + 1 > w.value || every != 1) fail(m, "a run longer than p");
      const bool upward = r % 2 == 0;
      for (int s = from; s <= to; ++s) {
        covered.push_back(s);
        const int next = upward ? s + 1 : s - 1;
        if (next < from || next > to) continue;
        if (key(w.slots[static_cast<std::size_t>(next)]) <
            key(w.slots[static_cast<std::size_t>(s)]))
          fail(m, "a run out of order as it is read");
      }
    }
    std::sort(covered.begin(), covered.end());
    std::vector<int> half(static_cast<std::size_t>(w.de - w.iz + 1));
    for (std::size_t i = 0; i < half.size(); ++i)
      half[i] = w.iz + static_cast<int>(i);
    if (covered != half) fail(m, "runs that do not tile the half read");
    const int other = w.iz == 0 ? w.de + 1 : 0;
    if (!view.written || view.written->from != other || view.written->to != other + w.de - w.iz)
      fail(m, "another half written");
    std::multiset<int> read, written;
    for (int s = w.iz; s <= w.de; ++s) {
      read.insert(w.slots[static_cast<std::size_t>(s)]);
      written.insert(after(m)[static_cast<std::size_t>(other + s - w.iz)]);
    }
    if (read != written) fail(m, "the half written holds other records");
  }

  // When the step ends, slots 0 .. heap_end are a max-heap (while it is
  // built, below the slot sifted), and the slots past it hold the largest
  // keys in order.
  void check_heap(std::size_t m, int heap_end) {
    const std::vector<int>& slots = after(m);
    const auto at = [&](int s) { return key(slots[static_cast<std::size_t>(s)]); };
    const int from = mark(m).kind == StepKind::build_sift ? mark(m).iz : 0;
    for (int s = from; s <= heap_end; ++s) {
      for (int child : {2 * s + 1, 2 * s + 2})
        if (child <= heap_end && at(child) > at(s)) fail(m, "no heap in 0 .. heap_end");
    }
    for (int s = heap_end + 1; s < records(); ++s) {
      if ((s > heap_end + 1 && at(s) < at(s - 1)) || (heap_end >= 0 && at(s) < at(0)))
        fail(m, "the slots past the heap not its largest keys in order");
    }
  }

  // Every record slot that the step's events touch lies in its zone (on its
  // chain, for a chain of Shell's), or in the half a merge pass writes.
  void check_zone(std::size_t m, const StepView& view) {
    const TraceStep& step = *steps_[m];
    const auto inside = [&](int s) {
      const teaching::SlotRange& z = view.zone;
      if (s >= z.from && s <= z.to && (s - z.from) % z.every == 0) return true;
      if (view.written && s >= view.written->from && s <= view.written->to) return true;
      return s < first_record() || s >= first_record() + records();
    };
    for (std::size_t e = step.first_event; e < step.end_event; ++e) {
      for (const ordvect::Place* place : {&trace_.events[e].first, &trace_.events[e].second}) {
        if (place->is_slot && !inside(place->slot))
          fail(m, "slot " + std::to_string(place->slot) + " touched outside the zone");
      }
    }
  }

  // A settled slot holds its final record at every mark from then on and is
  // never written again; and every slot that the method's invariant settles,
  // read off the stepper's marks, is settled by the end of its step.
  void check_settled() {
    const auto from = teaching::settled_from(trace_);
    const std::vector<int>& final_slots = stepper_.slots();
    for (std::size_t s = 0; s < from.size(); ++s) {
      if (!from[s]) continue;
      const int slot = static_cast<int>(s);
      if (slot < first_record() || slot >= first_record() + records())
        problems_ += where_ + ": a slot settled out of the records\n";
      for (std::size_t m = 0; m < steps_.size(); ++m) {
        if (steps_[m]->first_event >= *from[s] && mark(m).slots[s] != final_slots[s])
          problems_ += where_ + ": slot " + std::to_string(s) + " settled, then changed\n";
      }
      for (std::size_t e = *from[s]; e < trace_.events.size(); ++e) {
        const teaching::TraceEvent& event = trace_.events[e];
        if (event.is_copy && event.first.is_slot && event.first.slot == slot)
          problems_ += where_ + ": slot " + std::to_string(s) + " settled, then written\n";
      }
    }
    for (const auto& [slot, by] : invariant_settles()) {
      const auto& since = from[static_cast<std::size_t>(slot)];
      if (!since || *since > by)
        problems_ += where_ + ": slot " + std::to_string(slot) + " not settled by event " +
                     std::to_string(by) + "\n";
    }
  }

  // Each slot that the method's description says is final, and the event
  // count by which its step has ended.
  std::vector<std::pair<int, std::size_t>> invariant_settles() const {
    std::vector<std::pair<int, std::size_t>> settles;
    const auto add = [&](int from, int to, std::size_t by) {
      for (int s = std::max(from, first_record()); s <= to && s < first_record() + records(); ++s)
        settles.emplace_back(s, by);
    };
    std::map<int, std::size_t> last_partition;
    for (std::size_t m = 0; m < steps_.size(); ++m) {
      const test::Mark& w = mark(m);
      const std::size_t end = steps_[m]->end_event;
      const test::Mark* next = m + 1 < steps_.size() ? &mark(m + 1) : nullptr;
      switch (w.kind) {
        case StepKind::pass: add(w.iz, w.iz, end); break;  // pass i: slot i - 1
        case StepKind::selection:
        case StepKind::sort_sift: add(w.at, w.at, end); break;
        // Sacudida: below the new iz - 1, above the new de.
        case StepKind::sweep_down:
          if (next != nullptr) add(0, next->iz - 2, end);
          break;
        case StepKind::sweep_up:
          if (next != nullptr) add(next->de + 1, records() - 1, end);
          break;
        case StepKind::partition:
          for (int s = w.iz; s <= w.de; ++s)
            last_partition[s] = end;
          break;
        default: break;
      }
    }
    for (const auto& [slot, end] : last_partition)
      add(slot, slot, end);
    if (info_.selects()) {
      add(trace_.rank, trace_.rank, trace_.events.size());
    } else {
      add(0, first_record() + records() - 1, trace_.events.size());
    }
    return settles;
  }

  const ordvect::MethodInfo& info_;
  teaching::Trace trace_;
  test::Stepper stepper_;
  std::vector<Clave> keys_;
  std::vector<const TraceStep*> steps_;
  std::string where_;
  std::string problems_;
};

void expect_views_on(const std::vector<Clave>& keys) {
  const int n = static_cast<int>(keys.size());
  for (const ordvect::MethodInfo& info : ordvect::all_methods()) {
    for (int k = 0; k < (info.selects() ? n : 1); ++k)
      ASSERT_EQ(Run(info.method, keys, k).check(), "");
  }
}

TEST(StepView, EveryMethodOnEveryInputOfUpToFiveKeysFromThreeValues) {
  for (int n = 0; n <= 5; ++n)
    for_each_sequence(n, 3, expect_views_on);
}

TEST(StepView, LongerInputsWithRepeats) {
  expect_views_on({5, 3, 8, 3, 1, 9, 2, 5, 7, 3});
  std::mt19937 random(29);
  for (int round = 0; round < 60; ++round) {
    const int n = std::uniform_int_distribution<int>(8, 40)(random);
    std::uniform_int_distribution<int> key(0, n / 3);
    std::vector<Clave> keys(static_cast<std::size_t>(n));
    for (Clave& k : keys)
      k = static_cast<Clave>(key(random));
    expect_views_on(keys);
  }
}

// The variables that the page shows are the method's own: each name is one
// that its code uses, and where the description bounds a variable by its
// step, the value keeps to that bound at every event.
TEST(StepView, VariablesAreTheMethodsOwnWithinTheirBounds) {
  const std::vector<Clave> keys = {5, 3, 8, 3, 1, 9, 2, 5, 7, 3};
  const int n = static_cast<int>(keys.size());
  using Values = std::map<std::string, int>;
  // (the step's mark, the variables known at an event) => within bounds.
  const std::map<Method, std::function<bool(const ordvect::StepMark&, const Values&)>> bounds = {
      {Method::Burbuja,
       [&](const ordvect::StepMark& m, const Values& v) {
         return v.at("i") == m.iz + 1 &&
                (!v.count("j") || (v.at("j") >= v.at("i") && v.at("j") < n));
       }},
      {Method::Sacudida,
       [](const ordvect::StepMark& m, const Values& v) {
         return v.at("iz") == m.iz && v.at("de") == m.de &&
                (!v.count("j") || (v.at("j") >= m.iz && v.at("j") <= m.de));
       }},
      {Method::InsBinaria,
       [](const ordvect::StepMark& m, const Values& v) {
         return v.at("i") == m.at && (!v.count("m") || (v.at("m") >= 0 && v.at("m") < m.at));
       }},
      // j reaches N when its loop ends, before the exchange.
      {Method::SelDirecta,
       [&](const ordvect::StepMark& m, const Values& v) {
         return v.at("i") == m.at && (!v.count("j") || (v.at("j") > m.at && v.at("j") <= n));
       }},
      {Method::Rapido, [](const ordvect::StepMark& m,
                          const Values& v) { return v.at("iz") == m.iz && v.at("de") == m.de; }},
  };
  for (const ordvect::MethodInfo& info : ordvect::all_methods()) {
    const teaching::Trace trace = teaching::record_trace(info, keys);
    std::string code;
    for (const teaching::SourceLine& line : teaching::method_source(info.method))
      code += line.text + "\n";
    const std::vector<ordvect::MethodLocal>& locals = ordvect::method_locals(info.method);
    for (const ordvect::MethodLocal& local : locals) {
      const std::string name = ordvect::local_name(local.local);
      EXPECT_TRUE(std::regex_search(code, std::regex("\\b" + name + "\\b")))
          << info.name << " has no variable " << name;
    }
    const auto bound = bounds.find(info.method);
    if (bound == bounds.end()) continue;
    for (const TraceStep* step : in_mark_order(trace)) {
      if (!step->parts.empty()) continue;
      for (std::size_t e = step->first_event; e < step->end_event; ++e) {
        Values known;
        for (const ordvect::MethodLocal& local : locals) {
          if (const std::optional<Indice> value = trace.events[e].locals[local.local])
            known[ordvect::local_name(local.local)] = *value;
        }
        EXPECT_TRUE(bound->second(step->mark, known)) << info.name << ", event " << e;
      }
    }
  }
}

}  // namespace
