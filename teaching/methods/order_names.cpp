#include "teaching/methods/order_names.h"

#include <stdexcept>

namespace teaching {

const std::vector<OrderInfo>& all_orders() {
  static const std::vector<OrderInfo> table = {
      {Order::ordered, "ordenado", "claves crecientes 0, 1, 2 ..."},
      {Order::random, "aleatorio", "claves al azar entre 0 y N - 1 (reproducibles)"},
      {Order::inverse, "inverso", "claves decrecientes N - 1 ... 0"},
      {Order::all_equal, "iguales", "todas las claves iguales"},
      {Order::few_distinct, "pocos", "ocho valores distintos, al azar"},
      {Order::pipe_organ, "organo", "crecientes hasta la mitad y luego decrecientes"},
      {Order::sawtooth, "sierra", "ocho dientes crecientes"},
      {Order::adversary, "adverso", "el peor caso del ordenamiento rápido"},
  };
  return table;
}

const OrderInfo* find_order(std::string_view name) {
  for (const OrderInfo& info : all_orders()) {
    if (name == info.name) return &info;
  }
  return nullptr;
}

const OrderInfo& order_info(Order order) {
  for (const OrderInfo& info : all_orders()) {
    if (info.order == order) return info;
  }
  throw std::logic_error("lab: order missing from the table");
}

}  // namespace teaching
