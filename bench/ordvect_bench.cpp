// Every sorting method of the plain vector beside its baselines: the standard
// library's algorithm where there is one, and a hand-written loop of the same
// steps on a plain array (hand_written.h).
//
// Each case times a method and one baseline in turn on the same inputs: every
// iteration takes the next of a pool of distinct inputs, prepared before the
// timing starts, lays it out for both, and times the method's call and the
// baseline's call separately.  A fresh input every time keeps the branch
// predictor from learning one input, and timing the two in turn exposes them
// to the same state of the machine.  After the runs, a table gives each
// method's nanoseconds per record, its time over the baseline's and the median
// of the rounds' ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "hand_written.h"
#include "ordvect/counting.h"
#include "ordvect/methods.h"
#include "ordvect/orders.h"
#include "ordvect/ordvect.h"

namespace {

using ordvect::Method;
using ordvect::MethodInfo;

constexpr int kLargestQuadratic = 2048;
constexpr int kPoolSize = 16;

using Keys = ordvect::Order;
const char* keys_name(Keys keys) {
  switch (keys) {
    case Keys::random: return "random";
    case Keys::ordered: return "ordered";
    case Keys::inverse: return "inverse";
    default: return "other";
  }
}

// Input `which` of the pool: the keys of the order, the random ones from a
// seed of their own (the same on every standard library); the valor of each
// record is its position, so that no two inputs are alike.
std::vector<Item> make_input(Keys keys, int n, int which) {
  const std::vector<Clave> drawn =
      ordvect::make_keys(keys, n, static_cast<unsigned>(1 + 7919 * which + n));
  std::vector<Item> records(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i)
    records[static_cast<std::size_t>(i)] = Item{drawn[i], static_cast<std::int16_t>(i + which), 0};
  return records;
}

// The comparator of every standard algorithm: a function object, so that it
// is inlined into the algorithm as the class's comparisons are into its loops.
struct KeyLess {
  bool operator()(const Item& a, const Item& b) const { return a.clave < b.clave; }
};

// A baseline sorts n records laid out in `slots` exactly as the method's
// vector holds them (sentinels below, work area above).
using BaselineRun = std::function<void(Item* slots, Indice n)>;

struct Baseline {
  const char* name;
  BaselineRun run;
};

void standard_heap_sort(Item* a, Indice n) {
  std::make_heap(a, a + n, KeyLess{});
  std::sort_heap(a, a + n, KeyLess{});
}

// Hand-written loops are wrapped in lambdas so that std::function holds one
// call that the loops are inlined into.
const std::map<Method, std::vector<Baseline>>& baselines() {
  static const std::map<Method, std::vector<Baseline>> table = {
      {Method::Burbuja, {{"a mano", [](Item* a, Indice n) { bench::bubble(a, n); }}}},
      {Method::Sacudida, {{"a mano", [](Item* a, Indice n) { bench::shaker(a, n); }}}},
      {Method::Peinado, {{"a mano", [](Item* a, Indice n) { bench::comb(a, n); }}}},
      {Method::InsDirecta,
       {{"a mano", [](Item* a, Indice n) { bench::straight_insertion(a, n); }}}},
      {Method::InsDirecta2,
       {{"a mano", [](Item* a, Indice n) { bench::straight_insertion_in_place(a, n); }}}},
      {Method::InsBinaria, {{"a mano", [](Item* a, Indice n) { bench::binary_insertion(a, n); }}}},
      {Method::Shell, {{"a mano", [](Item* a, Indice n) { bench::shell(a, n); }}}},
      {Method::SelDirecta,
       {{"a mano", [](Item* a, Indice n) { bench::straight_selection(a, n); }}}},
      {Method::Monticulo,
       {{"std::make_heap+sort_heap", standard_heap_sort},
        {"a mano", [](Item* a, Indice n) { bench::heap_sort(a, n); }}}},
      {Method::Rapido,
       {{"std::sort", [](Item* a, Indice n) { std::sort(a, a + n, KeyLess{}); }},
        {"a mano", [](Item* a, Indice n) { bench::quicksort(a, n); }},
        {"a mano con punteros",
         [](Item* a, Indice n) { bench::quicksort<bench::pointer_partition>(a, n); }}}},
      {Method::Encontrar,
       {{"std::nth_element",
         [](Item* a, Indice n) { std::nth_element(a, a + n / 2, a + n, KeyLess{}); }},
        {"a mano", [](Item* a, Indice n) { bench::find(a, n, static_cast<Indice>(n / 2)); }},
        {"a mano con punteros",
         [](Item* a, Indice n) {
           bench::find<bench::pointer_partition>(a, n, static_cast<Indice>(n / 2));
         }}}},
      {Method::MezclaDir,
       {{"std::stable_sort", [](Item* a, Indice n) { std::stable_sort(a, a + n, KeyLess{}); }},
        {"a mano", [](Item* a, Indice n) { bench::merge_sort(a, n); }},
        {"a mano con punteros", [](Item* a, Indice n) { bench::pointer_merge_sort(a, n); }}}},
  };
  return table;
}

bool is_hand_written(const Baseline& baseline) {
  return std::string(baseline.name).rfind("a mano", 0) == 0;
}

std::vector<int> sizes_for(const MethodInfo& info) {
  if (info.is_quadratic()) return {256, kLargestQuadratic};
  return {256, 2048, ordvect::max_records(info)};
}

// The counting vector's run of a method beside the plain vector's: the
// baseline of the cases that show what counting costs.
const Baseline kPlainVector{"OrdVect", nullptr};

// One case: a method, one of its baselines, the kind of keys and N.
struct Case {
  const MethodInfo* info;
  const Baseline* baseline;  // &kPlainVector: the method's counted run
  Keys keys;
  int n;
  std::string name;   // the benchmark's name
  std::string label;  // "Rapido vs std::sort, random, 13107"
};

// The vector for the method and a plain array of the same slots for the
// baseline, both loaded with one input of the pool.
class Contenders {
 public:
  explicit Contenders(const Case& c)
      : case_(c),
        n_(static_cast<Indice>(c.n)),
        v_(n_, ordvect::extra_slots_needed(*c.info, n_)),
        counted_(n_, ordvect::extra_slots_needed(*c.info, n_)),
        slots_(static_cast<std::size_t>(v_.slot_count())) {
    for (int which = 0; which < kPoolSize; ++which)
      pool_.push_back(make_input(c.keys, c.n, which));
  }

  void load(int which) {
    const std::vector<Item>& input = pool_[static_cast<std::size_t>(which % kPoolSize)];
    ordvect::place_records(v_, *case_.info, input);
    std::copy(input.begin(), input.end(), slots_.begin() + case_.info->first_record_slot());
    if (counting()) ordvect::place_records(counted_, *case_.info, input);
  }
  void run_method() {
    const auto rank = static_cast<Indice>(n_ / 2);
    if (!counting()) {
      ordvect::run(v_, case_.info->method, rank);
      return;
    }
    ordvect::Probe probe;
    probe.watch(counted_, [&] { ordvect::run(counted_, case_.info->method, rank); });
    benchmark::DoNotOptimize(probe.counts());
  }
  void run_baseline() {
    if (counting()) {
      ordvect::run(v_, case_.info->method, static_cast<Indice>(n_ / 2));
    } else {
      case_.baseline->run(slots_.data(), n_);
    }
  }

  // Whether both sorted their records alike; the work area and sentinels are
  // left out, since the std:: baselines have none.
  bool agree() const {
    if (counting()) return true;
    const Item* first = &v_[case_.info->first_record_slot()];
    const Item* other = slots_.data() + case_.info->first_record_slot();
    for (int i = 0; i < n_; ++i) {
      if (first[i].clave != other[i].clave) return false;
      if (is_hand_written(*case_.baseline) && first[i].valor != other[i].valor) return false;
    }
    return true;
  }

 private:
  bool counting() const { return case_.baseline == &kPlainVector; }

  const Case& case_;
  Indice n_;
  OrdVect v_;
  ordvect::CountingOrdVect counted_;
  std::vector<Item> slots_;
  std::vector<std::vector<Item>> pool_;
};

using Clock = std::chrono::steady_clock;

template <class Body>
double seconds_of(Body&& body) {
  const auto start = Clock::now();
  body();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void paired_benchmark(benchmark::State& state, const Case& c) {
  Contenders contenders(c);
  // Encontrar and nth_element only agree on slot n / 2; every other pair
  // must leave the same records.
  contenders.load(0);
  contenders.run_method();
  contenders.run_baseline();
  if (c.info->method != Method::Encontrar && !contenders.agree()) {
    state.SkipWithError("the baseline sorts differently from the method");
    return;
  }
  double method_seconds = 0, baseline_seconds = 0;
  std::vector<double> ratios;
  int which = 0;
  for (auto _ : state) {
    contenders.load(which++);
    const double method = seconds_of([&] { contenders.run_method(); });
    const double baseline = seconds_of([&] { contenders.run_baseline(); });
    method_seconds += method;
    baseline_seconds += baseline;
    ratios.push_back(method / baseline);
    state.SetIterationTime(method + baseline);
  }
  const double calls = static_cast<double>(state.iterations());
  state.counters["method_ns"] = method_seconds * 1e9 / calls;
  state.counters["baseline_ns"] = baseline_seconds * 1e9 / calls;
  // A round that a build on another core slowed moves the median little.
  std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
  state.counters["round_ratio"] = ratios[ratios.size() / 2];
}

Case make_case(const MethodInfo& info, const Baseline& baseline, Keys keys, int n) {
  const bool counted = &baseline == &kPlainVector;
  const std::string what =
      std::string(info.name) + (counted ? " contado" : "") + " vs " + baseline.name;
  return {&info,
          &baseline,
          keys,
          n,
          what + "/" + keys_name(keys) + "/" + std::to_string(n),
          what + ", " + keys_name(keys) + ", " + std::to_string(n)};
}

// Every method against each of its baselines on three kinds of keys, then
// every method's counted run against its plain run on random keys.
std::vector<Case> all_cases() {
  std::vector<Case> cases;
  for (const MethodInfo& info : ordvect::all_methods()) {
    for (const Baseline& baseline : baselines().at(info.method)) {
      for (Keys keys : {Keys::random, Keys::ordered, Keys::inverse}) {
        for (int n : sizes_for(info))
          cases.push_back(make_case(info, baseline, keys, n));
      }
    }
  }
  for (const MethodInfo& info : ordvect::all_methods())
    cases.push_back(make_case(info, kPlainVector, Keys::random, sizes_for(info).back()));
  return cases;
}

// Passes everything to the console and keeps the two times of each case (the
// median of the repetitions, with --benchmark_repetitions) for the tables.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      const std::string& name = run.run_name.function_name;
      if (!median && (run.run_type != Run::RT_Iteration || medians_.count(name) != 0)) continue;
      const auto method = run.counters.find("method_ns");
      const auto baseline = run.counters.find("baseline_ns");
      const auto ratio = run.counters.find("round_ratio");
      if (method == run.counters.end() || baseline == run.counters.end() ||
          ratio == run.counters.end())
        continue;
      times_[name] = {method->second.value, baseline->second.value, ratio->second.value};
      if (median) medians_[name] = true;
    }
  }

  // ns per record of each method at each size, from its first baseline's
  // case, then every pairing's ratio.
  void print_tables(const std::vector<Case>& cases) const {
    std::printf("\n%-24s %s\n", "method, keys", "ns per record at N =");
    std::string row, line;
    for (const Case& c : cases) {
      if (c.baseline != &baselines().at(c.info->method).front()) continue;
      const auto found = times_.find(c.name);
      if (found == times_.end()) continue;
      const std::string label = std::string(c.info->name) + ", " + keys_name(c.keys);
      if (label != row) {
        if (!line.empty()) std::printf("%-24s%s\n", row.c_str(), line.c_str());
        row = label;
        line.clear();
      }
      char cell[48];
      std::snprintf(cell, sizeof cell, "  %5d: %9.2f", c.n, found->second.method / c.n);
      line += cell;
    }
    if (!line.empty()) std::printf("%-24s%s\n", row.c_str(), line.c_str());

    std::printf("\n%-52s %10s %10s %7s %7s\n", "method vs baseline, keys, N", "ns/record",
                "baseline", "ratio", "rounds");
    for (const Case& c : cases) {
      const auto found = times_.find(c.name);
      if (found == times_.end()) continue;
      const Times& t = found->second;
      std::printf("%-52s %10.2f %10.2f %7.2f %7.2f\n", c.label.c_str(), t.method / c.n,
                  t.baseline / c.n, t.method / t.baseline, t.round_ratio);
    }
  }

 private:
  // Nanoseconds a call of each contender, and the median of the rounds'
  // ratios.
  struct Times {
    double method, baseline, round_ratio;
  };
  std::map<std::string, Times> times_;
  std::map<std::string, bool> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const std::vector<Case> cases = all_cases();
  for (const Case& c : cases) {
    benchmark::RegisterBenchmark(c.name.c_str(), [&c](benchmark::State& state) {
      paired_benchmark(state, c);
    })->UseManualTime();
  }
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.print_tables(cases);
  benchmark::Shutdown();
  return 0;
}
