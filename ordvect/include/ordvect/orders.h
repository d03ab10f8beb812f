// Input orders for experiments: the keys of n records, reproducible from a
// seed on every machine and with every standard library.  Keys lie in
// 0 .. n - 1, like the keys that the constructor draws.
#ifndef ORDVECT_ORDERS_H
#define ORDVECT_ORDERS_H

#include <vector>

#include "ordvect/ordvect.h"

namespace ordvect {

enum class Order {
  ordered,       // 0, 1, 2, ...
  random,        // uniform in 0 .. n - 1
  inverse,       // n - 1, n - 2, ... 0
  all_equal,     // every key n / 2
  few_distinct,  // random among eight values: j * n / 8 for a drawn j in 0 .. 7
  pipe_organ,    // up to the middle, then down again: the even keys 0, 2, 4 ...
                 // rising, then the odd ones falling back to 1
  sawtooth,      // eight ascending teeth: teeth of w = max(n / 8, 2) keys 0, s,
                 // 2s ... with s = max(n / w, 1); the n mod w keys left over
                 // start one more, shorter tooth
  adversary,     // every range's middle slot holds its largest key: the
                 // quicksort's nesting reaches N - 1 without the loop on the
                 // longer part, and its comparisons grow as N squared
};

// The random orders draw from the constructor's 15-bit generator started at
// the seed, each result r mapped to floor(range * r / 32768): no
// distribution of the standard library, whose results differ between
// implementations.
std::vector<Clave> make_keys(Order order, int n, unsigned seed);

// n keys drawn at random from 0 .. distinct - 1 (distinct >= 1), by the same
// rule.
std::vector<Clave> random_keys(int n, int distinct, unsigned seed);

}  // namespace ordvect

#endif  // ORDVECT_ORDERS_H
