// Every sorting method of the plain vector on random, ordered and inverse
// keys, beside the standard library's algorithms and hand-written loops on
// the same records.  After the runs, a table gives each method's time as a
// ratio to its baseline's on the same input.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "bench/hand_written.h"
#include "ordvect/methods.h"
#include "ordvect/ordvect.h"

namespace {

using ordvect::Method;
using ordvect::MethodInfo;

constexpr int kLargestQuadratic = 2048;

enum class Input { random, ordered, inverse };
const char* input_name(Input input) {
  switch (input) {
    case Input::random: return "random";
    case Input::ordered: return "ordered";
    case Input::inverse: return "inverse";
  }
  return "";
}

std::vector<Item> make_records(Input input, int n) {
  std::mt19937 random(12345);
  std::vector<Item> records(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    int key = i;
    if (input == Input::random) key = std::uniform_int_distribution<int>(0, n - 1)(random);
    if (input == Input::inverse) key = n - 1 - i;
    records[static_cast<std::size_t>(i)] =
        Item{static_cast<Clave>(key), static_cast<std::int16_t>(i), 0};
  }
  return records;
}

bool key_less(const Item& a, const Item& b) {
  return a.clave < b.clave;
}

using Clock = std::chrono::steady_clock;

template <class Body>
void timed(benchmark::State& state, Body&& body) {
  const auto start = Clock::now();
  body();
  const auto stop = Clock::now();
  state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
}

// One method of the class, its input restored before every timed call.
void method_benchmark(benchmark::State& state, const MethodInfo* info, Input input, int n) {
  const std::vector<Item> records = make_records(input, n);
  OrdVect v(static_cast<Indice>(n), ordvect::extra_slots_needed(*info, static_cast<Indice>(n)));
  for (auto _ : state) {
    for (int i = 0; i < n; ++i)
      v[static_cast<Indice>(info->first_record_slot + i)] = records[i];
    timed(state, [&] { ordvect::run(v, info->method, static_cast<Indice>(n / 2)); });
    benchmark::DoNotOptimize(v[0]);
  }
}

// A standard algorithm or a hand-written loop on a plain array of the same
// records; one slot below them serves the hand-written straight insertion.
template <class Algorithm>
void array_benchmark(benchmark::State& state, Input input, int n, Algorithm algorithm) {
  const std::vector<Item> records = make_records(input, n);
  std::vector<Item> slots(static_cast<std::size_t>(n) + 1);
  for (auto _ : state) {
    std::copy(records.begin(), records.end(), slots.begin() + 1);
    timed(state, [&] { algorithm(slots.data() + 1, n); });
    benchmark::DoNotOptimize(slots.data());
  }
}

struct Baseline {
  const char* name;
  void (*run)(Item* records, int n);
};

const std::map<Method, std::vector<Baseline>>& baselines() {
  static const std::map<Method, std::vector<Baseline>> table = {
      {Method::Rapido,
       {{"std::sort", [](Item* a, int n) { std::sort(a, a + n, key_less); }},
        {"a mano (Indice)",
         [](Item* a, int n) { bench::quicksort<Indice>(a, 0, static_cast<Indice>(n - 1)); }},
        {"a mano (int)", [](Item* a, int n) { bench::quicksort<int>(a, 0, n - 1); }}}},
      {Method::MezclaDir,
       {{"std::stable_sort", [](Item* a, int n) { std::stable_sort(a, a + n, key_less); }}}},
      {Method::Monticulo,
       {{"std::make_heap+sort_heap",
         [](Item* a, int n) {
           std::make_heap(a, a + n, key_less);
           std::sort_heap(a, a + n, key_less);
         }}}},
      {Method::Encontrar,
       {{"std::nth_element",
         [](Item* a, int n) { std::nth_element(a, a + n / 2, a + n, key_less); }}}},
      {Method::Burbuja,
       {{"a mano (Indice)",
         [](Item* a, int n) { bench::bubble<Indice>(a, static_cast<Indice>(n)); }},
        {"a mano (int)", [](Item* a, int n) { bench::bubble<int>(a, n); }}}},
      // The hand-written insertion keeps its records in a[1 .. n], like the
      // method, so it is given the slot below the array's first record.
      {Method::InsDirecta,
       {{"a mano (Indice)",
         [](Item* a, int n) { bench::straight_insertion<Indice>(a - 1, static_cast<Indice>(n)); }},
        {"a mano (int)", [](Item* a, int n) { bench::straight_insertion<int>(a - 1, n); }}}},
  };
  return table;
}

std::vector<int> sizes_for(const MethodInfo& info) {
  if (info.quadratic) return {256, kLargestQuadratic};
  return {256, 2048, ordvect::max_records(info)};
}

std::string case_name(const std::string& what, Input input, int n) {
  return what + "/" + input_name(input) + "/" + std::to_string(n);
}

// A baseline run beside a method's run on the same input.
struct Pairing {
  std::string method_case;
  std::string baseline_case;
  std::string label;  // "Rapido vs std::sort, random, 13107"
  int n;
};

// One method on one kind of keys, at each of its sizes.
struct MethodRow {
  std::string label;  // "Rapido, random"
  std::vector<std::pair<std::string, int>> cases;
};

struct Registered {
  std::vector<MethodRow> rows;
  std::vector<Pairing> pairings;
};

Registered register_all() {
  Registered registered;
  std::vector<Pairing>& pairings = registered.pairings;
  for (const MethodInfo& info : ordvect::all_methods()) {
    for (Input input : {Input::random, Input::ordered, Input::inverse}) {
      registered.rows.push_back({std::string(info.name) + ", " + input_name(input), {}});
      for (int n : sizes_for(info)) {
        const std::string method_case = case_name(info.name, input, n);
        registered.rows.back().cases.emplace_back(method_case, n);
        benchmark::RegisterBenchmark(method_case.c_str(), method_benchmark, &info, input, n)
            ->UseManualTime();
        const auto found = baselines().find(info.method);
        if (found == baselines().end()) continue;
        for (const Baseline& baseline : found->second) {
          const std::string baseline_case =
              case_name(std::string(info.name) + " vs " + baseline.name, input, n);
          benchmark::RegisterBenchmark(baseline_case.c_str(), [run = baseline.run, input,
                                                               n](benchmark::State& state) {
            array_benchmark(state, input, n, run);
          })->UseManualTime();
          pairings.push_back({method_case, baseline_case,
                              std::string(info.name) + " vs " + baseline.name + ", " +
                                  input_name(input) + ", " + std::to_string(n),
                              n});
        }
      }
    }
  }
  return registered;
}

// Passes everything to the console and keeps the time per iteration of each
// run for the table of ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // With --benchmark_repetitions the median of the repetitions stands for
    // the case; without, its single run.
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      const std::string& name = run.run_name.function_name;
      if (median || (run.run_type == Run::RT_Iteration && medians_.count(name) == 0)) {
        nanoseconds_[name] = run.GetAdjustedRealTime();
        if (median) medians_.insert(name);
      }
    }
  }

  // Nanoseconds per record of every method at each of its sizes.
  void print_per_record(const std::vector<MethodRow>& rows) const {
    std::printf("\n%-24s %s\n", "method, keys", "ns per record at N =");
    for (const MethodRow& row : rows) {
      std::string line;
      for (const auto& [name, n] : row.cases) {
        const auto found = nanoseconds_.find(name);
        if (found == nanoseconds_.end()) continue;
        char cell[48];
        std::snprintf(cell, sizeof cell, "  %5d: %9.2f", n, found->second / n);
        line += cell;
      }
      if (!line.empty()) std::printf("%-24s%s\n", row.label.c_str(), line.c_str());
    }
  }

  // For every pairing whose two sides ran: ns per record of each, and the
  // method's time over the baseline's.
  void print_ratios(const std::vector<Pairing>& pairings) const {
    std::printf("\n%-52s %10s %10s %7s\n", "method vs baseline, keys, N", "ns/record", "baseline",
                "ratio");
    for (const Pairing& pairing : pairings) {
      const auto own = nanoseconds_.find(pairing.method_case);
      const auto other = nanoseconds_.find(pairing.baseline_case);
      if (own == nanoseconds_.end() || other == nanoseconds_.end()) continue;
      std::printf("%-52s %10.2f %10.2f %7.2f\n", pairing.label.c_str(), own->second / pairing.n,
                  other->second / pairing.n, own->second / other->second);
    }
  }

 private:
  std::map<std::string, double> nanoseconds_;
  std::set<std::string> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const Registered registered = register_all();
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.print_per_record(registered.rows);
  reporter.print_ratios(registered.pairings);
  benchmark::Shutdown();
  return 0;
}
