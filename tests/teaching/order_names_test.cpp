// The input orders by the names that the workbench and the page give them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support.h"
#include "teaching/methods/order_names.h"

namespace {

// Each name that the workbench takes reaches the order it describes: six keys
// of each, worked out by hand (from state 1 the generator's first results
// are 346, 130, 10982, 1090, 11656, 7117).
TEST(OrderNames, EveryOrderNameGivesTheKeysOfItsOrder) {
  const std::map<std::string, std::vector<Clave>> six_keys = {
      {"ordenado", {0, 1, 2, 3, 4, 5}}, {"aleatorio", {0, 0, 2, 0, 2, 1}},
      {"inverso", {5, 4, 3, 2, 1, 0}},  {"iguales", {3, 3, 3, 3, 3, 3}},
      {"pocos", {0, 0, 1, 0, 1, 0}},    {"organo", {0, 2, 4, 5, 3, 1}},
      {"sierra", {0, 3, 0, 3, 0, 3}},   {"adverso", {1, 3, 5, 2, 0, 4}},
  };
  std::map<std::string, std::vector<Clave>> named;
  for (const teaching::OrderInfo& order : teaching::all_orders())
    named[order.name] = teaching::make_keys(teaching::find_order(order.name)->order, 6, 1);
  EXPECT_EQ(named, six_keys);
}

TEST(OrderNames, TheAdversaryIsQuadraticForQuicksort) {
  const auto adversary = test::with_keys([] {
    std::vector<int> keys;
    for (Clave key : teaching::make_keys(teaching::Order::adversary, 300, 1))
      keys.push_back(key);
    return keys;
  }());
  const auto counts = test::run_counted(ordvect::Method::Rapido, adversary).counts;
  EXPECT_GT(counts.comparisons, 300 * 300 / 2);
}

}  // namespace
