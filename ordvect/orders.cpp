#include "ordvect/orders.h"

#include <cstdint>
#include <utility>

#include "ordvect/key_generator.h"

namespace ordvect {
namespace {

// A key in 0 .. range - 1 from one result of the generator.
int draw(KeyGenerator& generator, int range) {
  return static_cast<int>(std::int64_t{range} * generator.next() / 32768);
}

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

std::vector<Clave> random_keys(int n, int distinct, unsigned seed) {
  KeyGenerator generator(seed);
  std::vector<Clave> keys(n);
  for (Clave& key : keys)
    key = static_cast<Clave>(draw(generator, distinct));
  return keys;
}

std::vector<Clave> make_keys(Order order, int n, unsigned seed) {
  if (order == Order::random) return random_keys(n, n, seed);
  if (order == Order::adversary) return adversary_keys(n);
  KeyGenerator generator(seed);
  std::vector<Clave> keys(n);
  const int tooth = n / 8 > 1 ? n / 8 : 2;
  for (int i = 0; i < n; ++i) {
    int key = 0;
    switch (order) {
      case Order::ordered: key = i; break;
      case Order::inverse: key = n - 1 - i; break;
      case Order::all_equal: key = n / 2; break;
      case Order::few_distinct: key = draw(generator, 8) * n / 8; break;
      case Order::pipe_organ: key = i < (n + 1) / 2 ? 2 * i : 2 * (n - 1 - i) + 1; break;
      case Order::sawtooth: key = (i % tooth) * (n / tooth > 0 ? n / tooth : 1); break;
      case Order::random:
      case Order::adversary: break;
    }
    keys[i] = static_cast<Clave>(key);
  }
  return keys;
}

}  // namespace ordvect
