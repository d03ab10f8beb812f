// The input orders as the workbench names and describes them, and the
// methods' usual names in English.
#ifndef ORDVECT_TEACHING_METHODS_ORDER_NAMES_H
#define ORDVECT_TEACHING_METHODS_ORDER_NAMES_H

#include <string_view>
#include <vector>

#include "ordvect/methods.h"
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

// A method's usual name in English ("bubble sort"), which an English reader
// is shown beside the method's own name where they meet it first:
// «Burbuja (bubble sort)».
const char* english_name(ordvect::Method method);

}  // namespace teaching

#endif  // ORDVECT_TEACHING_METHODS_ORDER_NAMES_H
