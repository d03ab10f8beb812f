/*
 * Runs a method on given keys and reports the slots it left, any fault against its contract, its
 * counts and its median time. measure works in two stages, one call on a counting vector under a
 * probe and then timed runs on a plain vector, so that the counting does not weigh on the times.
 * Records are loaded afresh before each call, because a method works on the vector in place.
 * sweep_sizes and growth_exponent serve series of sizes: which to try, and how fast a quantity
 * grows with them.
 */
#include "teaching/methods/measure.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "ordvect/contract.h"

namespace teaching {
namespace {

// Checks one call against the method's contract.
template <class Vector>
std::string checked_call(Vector& v, const ordvect::MethodInfo& info, Indice n, Indice rank) {
  // Read before the run, which changes the slots; the contract compares both states.
  const std::vector<Item> before = ordvect::read_slots(v);
  const Item result = ordvect::run(v, info.method, rank);
  return ordvect::check_contract(info, n, rank, before, ordvect::read_slots(v), result);
}

}  // namespace

std::vector<Item> records_for(const std::vector<Clave>& keys) {
  std::vector<Item> records;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // The second field numbers the records from 1 and the third wraps at 128 to stay within a
    // signed char: i = 130 gives 131 and 2.
    records.push_back(
        Item{keys[i], static_cast<std::int16_t>(i + 1), static_cast<signed char>(i % 128)});
  }
  return records;
}

PlainRun plain_run(const ordvect::MethodInfo& info, const std::vector<Clave>& keys, Indice rank) {
  const auto n = static_cast<Indice>(keys.size());
  OrdVect v(n, ordvect::extra_slots_needed(info, n));
  load(v, info, records_for(keys));
  const Item result = ordvect::run(v, info.method, rank);
  return {ordvect::read_slots(v), result};
}

std::vector<Clave> keys_of(const std::vector<Item>& records) {
  std::vector<Clave> keys;
  keys.reserve(records.size());
  for (const Item& record : records)
    keys.push_back(static_cast<Clave>(record.clave));  // a copy: the field is packed
  return keys;
}

namespace {

using Clock = std::chrono::steady_clock;

double microseconds_since(Clock::time_point start) {
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// A timed run lasts at least this many of the clock's steps, so that a
// step is at most a hundredth of it.
constexpr double kClockSteps = 100;
constexpr double kShortestRunMicroseconds = 100;
// Calls double from 1, so the search for a long enough run ends after at most 20 doublings.
constexpr int kMostCalls = 1 << 20;

// `calls` calls, each on freshly loaded records (their loading is timed
// too: it is a copy of N records, against the method's N log N or more
// comparisons), in microseconds, with the last call's fault and what it left.
template <class Vector>
double time_calls(Vector& v, const ordvect::MethodInfo& info, const std::vector<Item>& records,
                  Indice rank, int calls, std::string* fault, PlainRun* left) {
  // Loads once outside the timed stretch, only to learn the slots as every call finds them.
  const std::vector<Item> before = [&] {
    load(v, info, records);
    return ordvect::read_slots(v);
  }();
  Item result{};
  const auto start = Clock::now();
  for (int call = 0; call < calls; ++call) {
    // Without this, every call after the first would work on what the previous one left.
    load(v, info, records);
    result = ordvect::run(v, info.method, rank);
  }
  const double elapsed = microseconds_since(start);
  left->slots = ordvect::read_slots(v);
  left->result = result;
  *fault = ordvect::check_contract(info, static_cast<Indice>(records.size()), rank, before,
                                   left->slots, result);
  return elapsed;
}

}  // namespace

double clock_resolution_microseconds() {
  // Measured once, at the first call, and kept. Each round spins until the clock shows a new
  // value; the least of five steps is taken, since an interruption can only lengthen one.
  static const double resolution = [] {
    double least = 1e9;
    for (int i = 0; i < 5; ++i) {
      const auto start = Clock::now();
      auto now = start;
      while (now == start)
        now = Clock::now();
      least = std::min(least, std::chrono::duration<double, std::micro>(now - start).count());
    }
    return least;
  }();
  return resolution;
}

Measurement measure(const ordvect::MethodInfo& info, const std::vector<Clave>& keys, int runs,
                    Indice rank) {
  const auto n = static_cast<Indice>(keys.size());
  const Indice extra = ordvect::extra_slots_needed(info, n);
  const std::vector<Item> records = records_for(keys);
  Measurement measurement{};
  measurement.resolution_microseconds = clock_resolution_microseconds();

  ordvect::CountingOrdVect counted(n, extra);
  // Loaded before the probe starts watching, so the loading stays outside the watched call.
  load(counted, info, records);
  ordvect::Probe probe;
  probe.watch(counted, [&] { measurement.fault = checked_call(counted, info, n, rank); });
  measurement.counts = probe.counts();

  OrdVect plain(n, extra);
  // With a clock step of 0.04 microseconds the floor of 100 holds; with a step of 15 a run must
  // last 1500.
  const double shortest =
      std::max(kShortestRunMicroseconds, kClockSteps * measurement.resolution_microseconds);
  std::vector<double> times;
  int calls = 1;
  for (int run = 0; run < runs; ++run) {
    std::string fault;
    double total = time_calls(plain, info, records, rank, calls, &fault, &measurement.left);
    // The first run finds how many calls make a run long enough to measure.
    while (run == 0 && total < shortest && calls < kMostCalls) {
      calls *= 2;
      total = time_calls(plain, info, records, rank, calls, &fault, &measurement.left);
    }
    // The first fault found stands, the counted call's before those of the timed runs.
    if (measurement.fault.empty()) measurement.fault = fault;
    // Stored per call, so the number of calls in a run does not show in the median. Later runs
    // reuse the number the first one settled on.
    times.push_back(total / calls);
  }
  measurement.calls_per_run = runs > 0 ? calls : 0;
  std::sort(times.begin(), times.end());
  // With an even number of runs this is the upper of the two middle times: of 4, the third.
  // Without runs it is 0.
  measurement.median_microseconds = times.empty() ? 0 : times[times.size() / 2];
  return measurement;
}

// Doubles from 16 and ends with top itself: a top of 100 gives 16, 32, 64, 100, and a top of 16 or
// less gives only top. The strict comparison keeps top from appearing twice.
std::vector<int> sweep_sizes(int limit, int largest) {
  const int top = std::min(limit, largest);
  std::vector<int> sizes;
  for (int n = 16; n < top; n *= 2)
    sizes.push_back(n);
  sizes.push_back(top);
  return sizes;
}

// Slope of the least-squares line through the logarithms, which is b when y = a·x^b. For x = 2, 4
// and y = 4, 16, in units of log 2, the sums are 3, 6, 5 and 10, and (2·10 - 3·6) / (2·5 - 3·3) =
// 2. Pairs with a value that is not positive have no logarithm and are skipped; fewer than two
// usable pairs give 0.
double growth_exponent(const std::vector<double>& x, const std::vector<double>& y) {
  std::vector<double> lx, ly;
  for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) {
    if (x[i] > 0 && y[i] > 0) {
      lx.push_back(std::log(x[i]));
      ly.push_back(std::log(y[i]));
    }
  }
  if (lx.size() < 2) return 0;
  const double count = static_cast<double>(lx.size());
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (std::size_t i = 0; i < lx.size(); ++i) {
    sx += lx[i];
    sy += ly[i];
    sxx += lx[i] * lx[i];
    sxy += lx[i] * ly[i];
  }
  const double denominator = count * sxx - sx * sx;
  return denominator == 0 ? 0 : (count * sxy - sx * sy) / denominator;
}

}  // namespace teaching
