// Practice keys for carrying a method out: keys on which each of the
// method's variants parts from it early.
#include <algorithm>
#include <climits>
#include <random>

#include "parting.h"
#include "teaching/misconceptions/misconceptions.h"

namespace teaching {

using ordvect::Method;

namespace {

// Drawn with the standard's minimal generator, whose sequence every library
// gives alike.
std::vector<Clave> candidate_keys(std::minstd_rand& draw) {
  const auto n = static_cast<std::size_t>(5 + draw() % 4);
  std::vector<Clave> keys;
  for (std::size_t k = 0; k < n; ++k)
    keys.push_back(static_cast<Clave>(1 + draw() % 9));
  return keys;
}

// The latest step in which one of the method's variants parts from it
// with an action of its own; past every step when one does not.
int latest_parting_step(Method method, const std::vector<Clave>& keys) {
  int latest = 0;
  const Run method_run = run_method(method, keys);
  for (const MisconceptionInfo* info : misconceptions_of(method)) {
    const std::optional<Parting> part =
        parting_of(method_run, run_variant(info->misconception, keys));
    latest = std::max(latest, part && part->variant_acts ? part->step : INT_MAX);
  }
  return latest;
}

// Enough draws that every method with variants has met its keys long before.
constexpr int kMostDraws = 1000;

}  // namespace

std::vector<Clave> practice_keys_for(Method method, unsigned seed) {
  std::minstd_rand draw(seed);
  std::vector<Clave> best = candidate_keys(draw);
  int best_step = latest_parting_step(method, best);
  for (int d = 1; d < kMostDraws && best_step > kEarlySteps; ++d) {
    std::vector<Clave> keys = candidate_keys(draw);
    const int step = latest_parting_step(method, keys);
    if (step < best_step) {
      best = std::move(keys);
      best_step = step;
    }
  }
  return best;
}

}  // namespace teaching
