#include "lab/orders.h"

#include <random>
#include <stdexcept>
#include <utility>

namespace lab {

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

namespace {

// On a range 0 .. hi whose middle slot holds the largest key, the partition
// step exchanges the middle slot with slot hi and leaves 0 .. hi - 1 as the
// left part.  Replaying those exchanges on slot labels tells which starting
// slot each key, in sorted order, must come from.
std::vector<Clave> adversary_keys(int n) {
  std::vector<int> origin(n);
  for (int i = 0; i < n; ++i)
    origin[i] = i;
  for (int hi = n - 1; hi >= 1; --hi)
    std::swap(origin[hi / 2], origin[hi]);
  std::vector<Clave> keys(n);
  for (int i = 0; i < n; ++i)
    keys[origin[i]] = static_cast<Clave>(i);
  return keys;
}

}  // namespace

std::vector<Clave> make_keys(Order order, int n, unsigned seed) {
  std::vector<Clave> keys(n);
  std::mt19937 random(seed);
  const int tooth = n / 8 > 1 ? n / 8 : 2;
  for (int i = 0; i < n; ++i) {
    int key = 0;
    switch (order) {
      case Order::ordered: key = i; break;
      case Order::random: key = std::uniform_int_distribution<int>(0, n - 1)(random); break;
      case Order::inverse: key = n - 1 - i; break;
      case Order::all_equal: key = n / 2; break;
      case Order::few_distinct:
        key = std::uniform_int_distribution<int>(0, 7)(random) * n / 8;
        break;
      case Order::pipe_organ: key = i < (n + 1) / 2 ? 2 * i : 2 * (n - 1 - i) + 1; break;
      case Order::sawtooth: key = (i % tooth) * (n / tooth > 0 ? n / tooth : 1); break;
      case Order::adversary: return adversary_keys(n);
    }
    keys[i] = static_cast<Clave>(key);
  }
  return keys;
}

}  // namespace lab
