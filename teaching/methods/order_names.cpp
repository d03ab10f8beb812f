/*
 * Keeps the table of key orders and the names under which orders and methods are shown. The orders
 * live in one static table that the searches walk from the front, so pointers and references to
 * its entries stay valid until the program ends. What is shown depends on the current language,
 * while the name used to look an order up does not.
 */
#include "teaching/methods/order_names.h"

#include <stdexcept>

#include "teaching/text/catalogue.h"

namespace teaching {

const std::vector<OrderInfo>& all_orders() {
  // Each row gives the order, the name find_order matches, the English name and a description kept
  // untranslated. A new Order needs a row here, or order_info throws for it.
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

// Compares only with name, in either language: "inverso" is found, "reversed" is not. An unknown
// name gives null, which the caller must test.
const OrderInfo* find_order(std::string_view name) {
  for (const OrderInfo& info : all_orders()) {
    if (name == info.name) return &info;
  }
  return nullptr;
}

const char* shown_name(const OrderInfo& order) {
  return language() == Language::english ? order.english_name : order.name;
}

// Throws where find_order gives null: a name may be mistyped, but an Order without a row is an
// error in the program.
const OrderInfo& order_info(Order order) {
  for (const OrderInfo& info : all_orders()) {
    if (info.order == order) return info;
  }
  throw std::logic_error("lab: order missing from the table");
}

const char* english_name(ordvect::Method method) {
  using ordvect::Method;
  // There is no default case, so compilers that check enumerations can warn when a new method
  // lacks its name; a value outside the list ends in the empty text below.
  switch (method) {
    case Method::Burbuja: return "bubble sort";
    case Method::Sacudida: return "cocktail shaker sort";
    case Method::Peinado: return "comb sort";
    case Method::InsDirecta: return "straight insertion sort";
    case Method::InsDirecta2: return "straight insertion sort with pointers";
    case Method::InsBinaria: return "binary insertion sort";
    case Method::Shell: return "Shellsort";
    case Method::SelDirecta: return "straight selection sort";
    case Method::Monticulo: return "heapsort";
    case Method::Rapido: return "quicksort";
    case Method::Encontrar: return "quickselect";
    case Method::MezclaDir: return "straight merge sort";
  }
  return "";
}

// In English the method's own name is followed by the usual one in parentheses, such as
// (quicksort) for Rapido; in any other language it stands alone.
std::string introduced_name(const ordvect::MethodInfo& info) {
  if (language() != Language::english) return info.name;
  return std::string(info.name) + " (" + english_name(info.method) + ")";
}

}  // namespace teaching
