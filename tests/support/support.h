// Small helpers for the tests: records written key/valor, vectors laid out
// for a method, and one call of a method with its counts.
#ifndef ORDVECT_TESTS_SUPPORT_H
#define ORDVECT_TESTS_SUPPORT_H

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "ordvect/contract.h"
#include "ordvect/counting.h"
#include "ordvect/methods.h"
#include "ordvect/orders.h"
#include "ordvect/ordvect.h"

namespace test {

using ordvect::Counts;
using ordvect::Method;
using ordvect::MethodInfo;
using Records = std::vector<Item>;

// Records with the given keys and valor 10, 20, 30 ...
Records with_keys(const std::vector<int>& keys);
// Records written key/valor.
Records key_valor(const std::vector<std::pair<int, int>>& pairs);
std::vector<int> keys_of(const Records& records);
std::vector<int> valor_of(const Records& records);
Records block(const Records& slots, int first, int count);
// Pairs of records out of key order: what straight insertion shifts.
std::int64_t inversions(const Records& records);
// n records of a random order with keys in 0 .. distinct_keys - 1.
Records random_records(int n, int distinct_keys, unsigned seed);

// Every sequence of n keys drawn from 0 .. values - 1, in counting order
// (the last key changing fastest), each visited once.
void for_each_sequence(int n, int values,
                       const std::function<void(const std::vector<Clave>&)>& visit);

// The keys of an input order, written out from each order's rule and from the
// generator's formula, without make_keys, to check it against.
std::vector<int> keys_by_rule(ordvect::Order order, int n, unsigned seed);

// How a student writes the record that came in as number record (from 1):
// its key, and a letter by input order where its key repeats ("3b").
std::string record_label(const std::vector<Clave>& keys, int record);

// What a slot holds when nobody has written it: a different record for every
// slot, so that a test sees which slot a stray copy came from.
Item filler(int slot);

using ordvect::read_slots;

// A vector of records.size() records laid out as the method needs them: the
// records in its record slots, filler in every other slot.  extra_slots < 0
// means as many extra slots as the method needs.
template <class Vector>
std::unique_ptr<Vector> lay_out(const MethodInfo& info, const Records& records,
                                int extra_slots = -1) {
  const auto n = static_cast<Indice>(records.size());
  const auto extra =
      static_cast<Indice>(extra_slots < 0 ? ordvect::extra_slots_needed(info, n) : extra_slots);
  auto v = std::make_unique<Vector>(n, extra);
  for (Indice s = 0; s < v->slot_count(); ++s)
    (*v)[s] = filler(s);
  ordvect::place_records(*v, info, records);
  return v;
}

struct Outcome {
  Records before;
  Records after;
  Counts counts;
  Item result{};
};

// A layout with this many extra slots behind the records, whatever the
// method needs: too few for it, or more.
struct ExtraSlots {
  int count;
};

// One call of the method, counted, on a vector laid out as it needs or with
// the extra slots given; rank is Encontrar's k.
Outcome run_counted(Method method, const Records& records, Indice rank = 0);
Outcome run_counted(Method method, const Records& records, ExtraSlots extra);
// The same, with the observer watching every comparison and copy.
Outcome run_watched(Method method, const Records& records, ordvect::Observer& observer,
                    Indice rank = 0);
// One call on the plain vector that programs use.
Outcome run_plain(Method method, const Records& records, Indice rank = 0);

}  // namespace test

#endif  // ORDVECT_TESTS_SUPPORT_H

namespace test {

// A method's comparison and copy counts on records with the given keys.
struct CountCase {
  Method method;
  std::vector<int> keys;
  std::int64_t comparisons;
  std::int64_t copies;  // -1: not checked
};

// Runs every case counted, checks its counts and that the call kept the
// method's contract.
void expect_counts(const std::vector<CountCase>& cases);

using ordvect::EventRecorder;

}  // namespace test
