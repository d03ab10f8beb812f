// Every method on every small input: all sequences of n keys drawn from
// 0 .. n - 1 for n up to 6, and every permutation of 7 and of 8 distinct keys,
// each checked against the method's contract (Encontrar for every rank).
// Apart from the contract, the final slots of every call are folded into one
// digest per method and size and compared with the recorded ones: that pins
// where equal keys end in the unstable methods, and what lands in sentinel
// slots and work areas, without trusting the contract checker.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "digest.h"
#include "support.h"

namespace {

using namespace test;

// Calls visit(keys) for every permutation of 0 .. n - 1.
void for_each_permutation(int n, const std::function<void(const std::vector<int>&)>& visit) {
  std::vector<int> keys(n);
  for (int i = 0; i < n; ++i)
    keys[i] = i;
  do {
    visit(keys);
  } while (std::next_permutation(keys.begin(), keys.end()));
}

// One vector per method and size, reloaded for every input.
class ExhaustiveRun {
 public:
  ExhaustiveRun(const MethodInfo& info, int n)
      : info_(info),
        n_(n),
        v_(static_cast<Indice>(n), ordvect::extra_slots_needed(info, static_cast<Indice>(n))) {}

  // Returns "" or the first broken promise.
  std::string check(const std::vector<int>& keys) {
    const Records records = with_keys(keys);
    const int ranks = info_.selects() ? std::max(n_, 1) : 1;
    for (int rank = 0; rank < ranks; ++rank) {
      for (Indice s = 0; s < v_.slot_count(); ++s)
        v_[s] = filler(s);
      ordvect::place_records(v_, info_, records);
      const Records before = read_slots(v_);
      const Item result = ordvect::run(v_, info_.method, static_cast<Indice>(rank));
      const Records after = read_slots(v_);
      digest.add(after);
      digest.add(result);
      const std::string fault = ordvect::check_contract(
          info_, static_cast<Indice>(n_), static_cast<Indice>(rank), before, after, result);
      ++calls;
      if (!fault.empty()) return fault + " (rank " + std::to_string(rank) + ")";
    }
    return "";
  }
  long calls = 0;
  Digest digest;

 private:
  const MethodInfo& info_;
  int n_;
  OrdVect v_;
};

TEST(Exhaustive, EveryMethodOnEverySmallInput) {
  long calls = 0;
  DigestBook digests;
  for (const MethodInfo& info : ordvect::all_methods()) {
    for (int n = 0; n <= 8; ++n) {
      ExhaustiveRun run(info, n);
      std::string first_fault;
      auto visit = [&](const std::vector<int>& keys) {
        if (!first_fault.empty()) return;
        const std::string fault = run.check(keys);
        if (!fault.empty()) first_fault = fault + " on " + testing::PrintToString(keys);
      };
      if (n <= 6) {
        test::for_each_sequence(n, n, [&](const std::vector<Clave>& keys) {
          visit(std::vector<int>(keys.begin(), keys.end()));
        });
      } else {
        for_each_permutation(n, visit);
      }
      EXPECT_EQ(first_fault, "") << info.name << ", n = " << n;
      calls += run.calls;
      digests[std::string(info.name) + "/" + std::to_string(n)] = run.digest.hex();
    }
  }
  expect_recorded_digests(ORDVECT_TEST_DATA "/exhaustive-digests.txt", digests);
  RecordProperty("calls_checked", std::to_string(calls));
  std::cout << "checked " << calls << " calls\n";
}

}  // namespace
