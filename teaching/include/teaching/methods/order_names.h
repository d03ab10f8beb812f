// The input orders as the workbench names and describes them, and the
// methods' usual English names.
#ifndef ORDVECT_TEACHING_METHODS_ORDER_NAMES_H
#define ORDVECT_TEACHING_METHODS_ORDER_NAMES_H

#include <string>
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
// An order's name in the language chosen: "aleatorio", "random".
const char* shown_name(const OrderInfo& order);

// The method's usual name in English ("bubble sort"), set beside its own
// name where an English reader first meets it.
const char* english_name(ordvect::Method method);
// The method's name as a reader first meets it: in English, with its
// English name beside it ("Burbuja (bubble sort)"); in Spanish, its name.
std::string introduced_name(const ordvect::MethodInfo& info);

}  // namespace teaching

#endif  // ORDVECT_TEACHING_METHODS_ORDER_NAMES_H
