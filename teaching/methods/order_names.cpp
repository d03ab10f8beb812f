#include "teaching/methods/order_names.h"

#include <stdexcept>

#include "teaching/text/catalogue.h"

namespace teaching {

const std::vector<OrderInfo>& all_orders() {
  static const std::vector<OrderInfo> table = {
      {Order::ordered, "ordenado", "ordered", tr_noop("claves crecientes 0, 1, 2 ...")},
      {Order::random, "aleatorio", "random",
       tr_noop("claves al azar entre 0 y N - 1 (reproducibles)")},
      {Order::inverse, "inverso", "reversed", tr_noop("claves decrecientes N - 1 ... 0")},
      {Order::all_equal, "iguales", "equal", tr_noop("todas las claves iguales")},
      {Order::few_distinct, "pocos", "few", tr_noop("ocho valores distintos, al azar")},
      {Order::pipe_organ, "organo", "organ",
       tr_noop("crecientes hasta la mitad y luego decrecientes")},
      {Order::sawtooth, "sierra", "sawtooth", tr_noop("ocho dientes crecientes")},
      {Order::adversary, "adverso", "adversary", tr_noop("el peor caso del ordenamiento rápido")},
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

const char* english_name(ordvect::Method method) {
  using M = ordvect::Method;
  switch (method) {
    case M::InsDirecta: return "straight insertion";
    case M::InsDirecta2: return "straight insertion, second form";
    case M::InsBinaria: return "binary insertion";
    case M::SelDirecta: return "straight selection";
    case M::Burbuja: return "bubble sort";
    case M::Sacudida: return "shaker sort";
    case M::Peinado: return "comb sort";
    case M::Shell: return "Shell sort";
    case M::Monticulo: return "heap sort";
    case M::Rapido: return "quicksort";
    case M::Encontrar: return "Hoare's find";
    case M::MezclaDir: return "straight merge sort";
  }
  return "";
}

}  // namespace teaching
