// The data of a question of «ordenes»: which of a few input orders are the method's best and worst
// case.
#ifndef ORDVECT_TEACHING_EXERCISES_KINDS_BEST_AND_WORST_H
#define ORDVECT_TEACHING_EXERCISES_KINDS_BEST_AND_WORST_H

#include <cstdint>
#include <string>
#include <vector>

#include "ordvect/ordvect.h"

namespace teaching {

// An input order's keys and comparisons.
struct OrderCount {
  std::string order;  // as the workbench names it
  std::int64_t comparisons;
  std::vector<Clave> keys;
};

namespace kinds {

// A few input orders of order_size records (the workbench's, with the seed
// 1), their comparisons, and whether the method's comparisons never depend
// on the order.
struct BestAndWorst {
  int order_size = 0;
  std::vector<OrderCount> order_counts;
  std::vector<std::string> best_orders, worst_orders;
  bool same_for_every_order = false;
};

// Whether every order shown gives the same count, so that among them the
// count does not depend on the order (as it never does for a method whose
// closed form holds for every order).
bool orders_tie(const BestAndWorst& d);

}  // namespace kinds

}  // namespace teaching

#endif  // ORDVECT_TEACHING_EXERCISES_KINDS_BEST_AND_WORST_H
