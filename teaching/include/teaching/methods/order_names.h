// The input orders as the workbench names and describes them.
#ifndef ORDVECT_TEACHING_METHODS_ORDER_NAMES_H
#define ORDVECT_TEACHING_METHODS_ORDER_NAMES_H

#include <string_view>
#include <vector>

#include "ordvect/orders.h"

namespace teaching {

using ordvect::make_keys;
using ordvect::Order;

struct OrderInfo {
  Order order;
  const char* name;          // the name on the command line
  const char* english_name;  // the name it also takes there, in English
  const char* description;   // in Spanish, marked for the catalogues: shown through tr()
};

const std::vector<OrderInfo>& all_orders();
const OrderInfo* find_order(std::string_view name);
const OrderInfo& order_info(Order order);

}  // namespace teaching

#endif  // ORDVECT_TEACHING_METHODS_ORDER_NAMES_H
