// The data of a question of «claves»: an order of the keys 1 .. n on which the method makes a given
// count of comparisons, or the most, or the fewest.
#ifndef ORDVECT_TEACHING_EXERCISES_KINDS_KEYS_FOR_COUNT_H
#define ORDVECT_TEACHING_EXERCISES_KINDS_KEYS_FOR_COUNT_H

#include <cstdint>
#include <vector>

#include "ordvect/ordvect.h"

namespace teaching {

enum class CountTarget { exactly, most, fewest };

namespace kinds {

// The target, one order that meets it, and the fewest and most comparisons
// over every order.
struct KeysForCount {
  CountTarget target = CountTarget::exactly;
  std::int64_t target_comparisons = 0;
  std::vector<Clave> example;
  std::int64_t fewest = 0, most = 0;
};

}  // namespace kinds

}  // namespace teaching

#endif  // ORDVECT_TEACHING_EXERCISES_KINDS_KEYS_FOR_COUNT_H
