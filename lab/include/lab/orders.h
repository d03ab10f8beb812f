// The input orders as the workbench names and describes them.
#ifndef ORDVECT_LAB_ORDERS_H
#define ORDVECT_LAB_ORDERS_H

#include <string_view>
#include <vector>

#include "ordvect/orders.h"

namespace lab {

using ordvect::make_keys;
using ordvect::Order;

struct OrderInfo {
  Order order;
  const char* name;  // the name on the command line
  const char* description;
};

const std::vector<OrderInfo>& all_orders();
const OrderInfo* find_order(std::string_view name);
const OrderInfo& order_info(Order order);

}  // namespace lab

#endif  // ORDVECT_LAB_ORDERS_H
