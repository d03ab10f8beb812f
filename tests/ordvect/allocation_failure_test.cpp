// A vector whose storage cannot be obtained, a counted call that cannot
// obtain storage of its own, and a vector whose storage was used before.
// This program replaces the array allocation functions so that a test can
// make one of the next ones fail, and hands out memory full of stale bytes,
// as a reused allocation would be.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "ordvect/counting.h"
#include "ordvect/key_generator.h"
#include "ordvect/ordvect.h"

namespace {
// How many array allocations succeed before one fails; -1: none fails.
int arrays_before_failure = -1;
long live_arrays = 0;
}  // namespace

void* operator new[](std::size_t size) {
  if (arrays_before_failure >= 0 && arrays_before_failure-- == 0) throw std::bad_alloc();
  void* memory = std::malloc(size == 0 ? 1 : size);
  if (memory == nullptr) throw std::bad_alloc();
  std::memset(memory, 0xA5, size);
  ++live_arrays;
  return memory;
}

// Replaced too, so that it fails with the other and takes its memory from
// the same place whatever library supplies the default one.
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return operator new[](size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void operator delete[](void* memory) noexcept {
  if (memory == nullptr) return;
  --live_arrays;
  std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
  operator delete[](memory);
}

namespace {

Item plain(const Item& record) {
  return record;
}
Item plain(const ordvect::CountedItem& record) {
  return record.plain();
}

template <class Vector>
void expect_failure_leaves_no_trace() {
  const std::uint32_t state = ordvect::key_generator_state();
  const long arrays = live_arrays;
  arrays_before_failure = 0;
  EXPECT_THROW(Vector(20, 5), std::bad_alloc);
  EXPECT_EQ(arrays_before_failure, -1) << "the storage was asked for";
  EXPECT_EQ(live_arrays, arrays);
  EXPECT_EQ(ordvect::key_generator_state(), state) << "no key was drawn";

  // The next vector gets the keys that the failed one would have had.
  ordvect::KeyGenerator expected(state);
  Vector next(20, 5);
  for (Indice i = 0; i < 20; ++i) {
    EXPECT_EQ(+plain(next[i]).clave, 20 * expected.next() / 32768);
  }
  EXPECT_EQ(live_arrays, arrays + 1);
}

// Everything but the keys of slots 0 .. N - 1 starts zeroed, whatever the
// memory held before.
template <class Vector>
void expect_fresh_vector_zeroed() {
  Vector v(6, 4);
  for (Indice s = 0; s < v.slot_count(); ++s) {
    const Item record = plain(v[s]);
    if (s >= 6) {
      EXPECT_EQ(+record.clave, 0) << "slot " << s;
    }
    EXPECT_EQ(+record.valor, 0) << "slot " << s;
    EXPECT_EQ(+record.dato, 0) << "slot " << s;
  }
}

TEST(StaleMemory, ANewVectorIsZeroed) {
  expect_fresh_vector_zeroed<OrdVect>();
  expect_fresh_vector_zeroed<ordvect::CountingOrdVect>();
}

TEST(AllocationFailure, LetsTheStandardFailureOutAndDrawsNoKey) {
  expect_failure_leaves_no_trace<OrdVect>();
}

TEST(AllocationFailure, SameForTheCountingVector) {
  expect_failure_leaves_no_trace<ordvect::CountingOrdVect>();
}

// A call that no observer listens to copies the records into two arrays of
// its own; when either cannot be had, it runs on the vector itself, with the
// same counts and the same records left, and keeps no array.
TEST(AllocationFailure, ACountedCallWithoutStorageOfItsOwnRunsOnTheVector) {
  struct Call {
    std::vector<Item> slots;
    ordvect::Counts counts;
  };
  // arrays_before: how many arrays the call gets before one fails, -1 all.
  const auto sorted = [](int arrays_before) {
    ordvect::CountingOrdVect v(40, 1);
    for (Indice s = 0; s < v.slot_count(); ++s) {
      v[s] = Item{static_cast<Clave>(s * 37 % 23 - 11), static_cast<std::int16_t>(-s),
                  static_cast<signed char>(s * 7)};
    }
    const long arrays = live_arrays;
    ordvect::Probe probe;
    arrays_before_failure = arrays_before;
    probe.watch(v, [&] { v.InsDirecta(); });
    EXPECT_EQ(arrays_before_failure, -1) << "the failing array was asked for";
    EXPECT_EQ(live_arrays, arrays);
    Call call{{}, probe.counts()};
    for (Indice s = 0; s < v.slot_count(); ++s)
      call.slots.push_back(plain(v[s]));
    return call;
  };
  const Call with_storage = sorted(-1);
  for (const int arrays_before : {0, 1}) {
    SCOPED_TRACE(arrays_before);
    const Call without = sorted(arrays_before);
    EXPECT_EQ(without.slots, with_storage.slots);
    EXPECT_EQ(without.counts.comparisons, with_storage.counts.comparisons);
    EXPECT_EQ(without.counts.copies, with_storage.counts.copies);
  }
}

}  // namespace
