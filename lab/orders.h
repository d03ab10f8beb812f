// Input orders for the workbench: the keys of n records, reproducible from a
// seed.  Keys lie in 0 .. n - 1, like the keys that the constructor draws.
#ifndef ORDVECT_LAB_ORDERS_H
#define ORDVECT_LAB_ORDERS_H

#include <string_view>
#include <vector>

#include "ordvect/ordvect.h"

namespace lab {

enum class Order {
  ordered,       // 0, 1, 2, ...
  random,        // uniform in 0 .. n - 1
  inverse,       // n - 1, n - 2, ... 0
  all_equal,     // every key the same
  few_distinct,  // random among eight values
  pipe_organ,    // up to the middle, then down again
  sawtooth,      // eight ascending teeth
  adversary,     // every range's middle slot holds its largest key: the
                 // quicksort's nesting reaches N - 1 without the loop on the
                 // longer part, and its comparisons grow as N squared
};

struct OrderInfo {
  Order order;
  const char* name;  // the name on the command line
  const char* description;
};

const std::vector<OrderInfo>& all_orders();
const OrderInfo* find_order(std::string_view name);
const OrderInfo& order_info(Order order);

std::vector<Clave> make_keys(Order order, int n, unsigned seed);

}  // namespace lab

#endif  // ORDVECT_LAB_ORDERS_H
