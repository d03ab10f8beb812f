// The probe's counts: what one probe adds up over several calls, what a
// probe nested in another keeps to itself, what it leaves out of an
// observer's own work, and that a call with no observer counts, leaves and
// returns what an observed call does.  Bubble sort makes N (N - 1) / 2 comparisons whatever
// the keys, and on inverse keys exchanges at every one, three copies each.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support.h"

namespace {

using namespace test;
using ordvect::CountedItem;
using ordvect::CountingOrdVect;
using ordvect::Probe;

std::unique_ptr<CountingOrdVect> inverse_vector(int n) {
  std::vector<int> keys;
  for (int key = n - 1; key >= 0; --key)
    keys.push_back(key);
  return lay_out<CountingOrdVect>(ordvect::method_info(Method::Burbuja), with_keys(keys));
}

struct Totals {
  std::int64_t comparisons;
  std::int64_t copies;
};

void expect_counts(const Probe& probe, Totals expected) {
  EXPECT_EQ(probe.counts().comparisons, expected.comparisons);
  EXPECT_EQ(probe.counts().copies, expected.copies);
}

// Whether every comparison of the events is between two of slots 0 .. n - 1.
bool compares_slots_below(const std::vector<ordvect::RecordedEvent>& events, int n) {
  auto in_vector = [n](const ordvect::Place& place) { return place.is_slot && place.slot < n; };
  for (const ordvect::RecordedEvent& event : events) {
    if (!event.is_copy && !(in_vector(event.first) && in_vector(event.second))) return false;
  }
  return true;
}

// With and without an observer, since an observed call takes the slow path.
TEST(Probe, AddsUpEveryCallItWatches) {
  for (const bool observed : {false, true}) {
    SCOPED_TRACE(observed ? "observed" : "not observed");
    EventRecorder recorder;
    Probe probe(observed ? &recorder : nullptr);
    auto four = inverse_vector(4);
    auto five = inverse_vector(5);
    probe.watch(*four, [&] { four->Burbuja(); });
    expect_counts(probe, {6, 18});
    probe.watch(*five, [&] { five->Burbuja(); });
    expect_counts(probe, {6 + 10, 18 + 30});
    probe.watch(*five, [] {});
    expect_counts(probe, {16, 48});
  }
}

// The inner probe runs first, so that the outer one has to be listening
// again afterwards for its own sort's events.
TEST(Probe, ANestedProbeCountsForItselfAlone) {
  EventRecorder outer_events;
  EventRecorder inner_events;
  Probe outer(&outer_events);
  Probe inner(&inner_events);
  auto four = inverse_vector(4);
  auto five = inverse_vector(5);
  outer.watch(*four, [&] {
    inner.watch(*five, [&] { five->Burbuja(); });
    four->Burbuja();
  });
  expect_counts(inner, {10, 30});
  expect_counts(outer, {6, 18});
  EXPECT_EQ(inner_events.events.size(), 40u);
  EXPECT_EQ(outer_events.events.size(), 24u);
  EXPECT_TRUE(compares_slots_below(outer_events.events, 4)) << "each probe, its own vector";
  EXPECT_TRUE(compares_slots_below(inner_events.events, 5));
}

// An observer that compares and copies records of its own at every event,
// and in the first one watches a whole sort with a probe of its own.
class BusyObserver : public ordvect::Observer {
 public:
  void compared(const ordvect::Place&, const ordvect::Place&) override {
    ++comparisons_seen;
    work();
    if (comparisons_seen == 1) {
      auto five = inverse_vector(5);
      own_probe.watch(*five, [&] { five->Burbuja(); });
    }
  }
  void copied(const ordvect::Place&, const ordvect::Place&) override {
    ++copies_seen;
    work();
  }

  int comparisons_seen = 0;
  int copies_seen = 0;
  Probe own_probe;

 private:
  void work() {
    CountedItem a(Item{1, 0, 0});
    CountedItem b(Item{2, 0, 0});
    if (a.clave < b.clave && a.clave != b.clave) kept = b;
    CountedItem copy(kept);
  }
  CountedItem kept;
};

TEST(Probe, LeavesOutWhatAnObserverComparesAndCopies) {
  BusyObserver busy;
  Probe probe(&busy);
  auto four = inverse_vector(4);
  probe.watch(*four, [&] { four->Burbuja(); });
  expect_counts(probe, {6, 18});
  EXPECT_EQ(busy.comparisons_seen, 6) << "the observer hears none of its own work";
  EXPECT_EQ(busy.copies_seen, 18);
  expect_counts(busy.own_probe, {10, 30});
}

// A call that no observer listens to runs apart from an observed one (see
// counting.h), on records of its own that it puts back when it returns.
struct CallResult {
  Records slots;
  Counts counts;
  Item result;
};

CallResult counted_call(const MethodInfo& info, const Records& records, int extra_slots,
                        Indice rank, ordvect::Observer* observer) {
  auto v = lay_out<CountingOrdVect>(info, records, extra_slots);
  Probe probe(observer);
  Item result{};
  probe.watch(
      *v, [&] { result = ordvect::run(*v, info.method, rank); }, info.temporaries);
  return {read_slots(*v), probe.counts(), result};
}

void expect_same_call(const CallResult& unobserved, const CallResult& observed) {
  EXPECT_EQ(unobserved.counts.comparisons, observed.counts.comparisons);
  EXPECT_EQ(unobserved.counts.copies, observed.counts.copies);
  EXPECT_EQ(unobserved.slots, observed.slots) << "every slot, valor and dato included";
  EXPECT_EQ(unobserved.result, observed.result);
}

// Keys from -32768 to 32767, equal keys, and valor and dato that differ from
// record to record, negative ones too; every slot outside the records holds
// filler of its own, which must come back as it was.
Records with_every_field(const std::vector<int>& keys) {
  Records records;
  for (std::size_t r = 0; r < keys.size(); ++r) {
    records.push_back(Item{static_cast<Clave>(keys[r]), static_cast<std::int16_t>(-9000 * (r % 7)),
                           static_cast<signed char>(-128 + 45 * r)});
  }
  return records;
}

// Ranks out of 0 .. N - 1, and too few extra slots for the method (0), or
// more than it needs (20), as well as the layout it needs (-1).
TEST(Probe, AnUnobservedCallCountsLeavesAndReturnsWhatAnObservedCallDoes) {
  const std::vector<std::vector<int>> inputs = {
      {},
      {7},
      {2, 1},
      {1, 2},
      {3, 3, 3, 3},
      {5, 3, 8, 1, 4, 3, 9, 3, 0, 2, 7, 3, 3, 6},
      {32767, -32768, -1, 0, -32768, 32767, 1},
  };
  for (const MethodInfo& info : ordvect::all_methods()) {
    for (const std::vector<int>& keys : inputs) {
      const auto n = static_cast<Indice>(keys.size());
      std::vector<Indice> ranks = {0};
      if (info.selects())
        ranks = {-1, 0, static_cast<Indice>(n / 2), static_cast<Indice>(n - 1), n};
      for (const int extra_slots : {-1, 0, 20}) {
        for (const Indice rank : ranks) {
          SCOPED_TRACE(std::string(info.name) + " on " + testing::PrintToString(keys) +
                       ", extra slots " + std::to_string(extra_slots) + ", k " +
                       std::to_string(rank));
          EventRecorder recorder;
          const Records records = with_every_field(keys);
          expect_same_call(counted_call(info, records, extra_slots, rank, nullptr),
                           counted_call(info, records, extra_slots, rank, &recorder));
        }
      }
    }
  }
}

// The largest vectors, every one of their slots a record that moves.
class Listener : public ordvect::Observer {
 public:
  void compared(const ordvect::Place&, const ordvect::Place&) override {}
  void copied(const ordvect::Place&, const ordvect::Place&) override {}
};

TEST(Probe, AnUnobservedCallOfTheLargestVectorIsAnObservedOne) {
  for (const Method method : {Method::Rapido, Method::MezclaDir}) {
    const MethodInfo& info = ordvect::method_info(method);
    SCOPED_TRACE(info.name);
    const Records records = random_records(ordvect::max_records(info), 500, 3);
    Listener listener;
    expect_same_call(counted_call(info, records, -1, 0, nullptr),
                     counted_call(info, records, -1, 0, &listener));
  }
}

}  // namespace
