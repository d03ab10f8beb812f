#include "support.h"

#include <algorithm>
#include <cstdint>

#include "ordvect/orders.h"

namespace test {

Records with_keys(const std::vector<int>& keys) {
  Records records;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    records.push_back(Item{static_cast<Clave>(keys[i]), static_cast<std::int16_t>(10 * (i + 1)),
                           static_cast<signed char>('a' + i % 26)});
  }
  return records;
}

Records key_valor(const std::vector<std::pair<int, int>>& pairs) {
  Records records;
  for (const auto& [key, valor] : pairs) {
    records.push_back(Item{static_cast<Clave>(key), static_cast<std::int16_t>(valor), 0});
  }
  return records;
}

std::vector<int> keys_of(const Records& records) {
  std::vector<int> keys;
  for (const Item& r : records)
    keys.push_back(r.clave);
  return keys;
}

std::vector<int> valor_of(const Records& records) {
  std::vector<int> valor;
  for (const Item& r : records)
    valor.push_back(r.valor);
  return valor;
}

Records block(const Records& slots, int first, int count) {
  return Records(slots.begin() + first, slots.begin() + first + count);
}

std::int64_t inversions(const Records& records) {
  std::int64_t count = 0;
  for (std::size_t i = 0; i < records.size(); ++i) {
    for (std::size_t j = i + 1; j < records.size(); ++j)
      count += records[i].clave > records[j].clave;
  }
  return count;
}

Records random_records(int n, int distinct_keys, unsigned seed) {
  const std::vector<Clave> keys = ordvect::random_keys(n, distinct_keys, seed);
  return with_keys(std::vector<int>(keys.begin(), keys.end()));
}

namespace {

// The generator's step and result: state * 22695477 + 1 (mod 2^32), then
// bits 16 .. 30 of the new state.
class WrittenOutGenerator {
 public:
  explicit WrittenOutGenerator(std::uint32_t seed) : state_(seed) {}
  int next() {
    state_ = state_ * 22695477u + 1u;
    return static_cast<int>(state_ >> 16 & 0x7FFF);
  }

 private:
  std::uint32_t state_;
};

// floor(range * r / 32768) for every result r, as a shift.
std::vector<int> drawn_keys(int n, int range, unsigned seed) {
  WrittenOutGenerator generator(seed);
  std::vector<int> keys;
  for (int i = 0; i < n; ++i)
    keys.push_back(static_cast<int>(std::int64_t{range} * generator.next() >> 15));
  return keys;
}

std::vector<int> few_distinct_keys(int n, unsigned seed) {
  std::vector<int> keys = drawn_keys(n, 8, seed);
  for (int& key : keys)
    key = key * n / 8;
  return keys;
}

std::vector<int> pipe_organ_keys(int n) {
  std::vector<int> keys;
  for (int key = 0; key < n; key += 2)
    keys.push_back(key);
  for (int key = n % 2 == 0 ? n - 1 : n - 2; key >= 1; key -= 2)
    keys.push_back(key);
  return keys;
}

std::vector<int> sawtooth_keys(int n) {
  const int width = std::max(n / 8, 2);
  const int step = std::max(n / width, 1);
  std::vector<int> keys;
  while (static_cast<int>(keys.size()) < n) {
    for (int t = 0; t < width && static_cast<int>(keys.size()) < n; ++t)
      keys.push_back(t * step);
  }
  return keys;
}

// From the smallest range up.  The range 0 .. hi holds its largest key hi in
// its middle slot hi / 2, and the partition step, exchanging that slot with
// slot hi, leaves 0 .. hi - 1 as the next range: so the keys of 0 .. hi are
// those of 0 .. hi - 1 with the key of slot hi / 2 moved to the new slot hi
// and hi put in its place.
std::vector<int> adversary_keys(int n) {
  std::vector<int> keys;
  if (n > 0) keys.push_back(0);
  for (int hi = 1; hi < n; ++hi) {
    const int moved = keys[static_cast<std::size_t>(hi / 2)];
    keys.push_back(moved);
    keys[static_cast<std::size_t>(hi / 2)] = hi;
  }
  return keys;
}

}  // namespace

std::vector<int> keys_by_rule(ordvect::Order order, int n, unsigned seed) {
  using ordvect::Order;
  std::vector<int> ascending;
  for (int key = 0; key < n; ++key)
    ascending.push_back(key);
  switch (order) {
    case Order::ordered: return ascending;
    case Order::random: return drawn_keys(n, n, seed);
    case Order::inverse: return std::vector<int>(ascending.rbegin(), ascending.rend());
    case Order::all_equal: return std::vector<int>(static_cast<std::size_t>(n), n / 2);
    case Order::few_distinct: return few_distinct_keys(n, seed);
    case Order::pipe_organ: return pipe_organ_keys(n);
    case Order::sawtooth: return sawtooth_keys(n);
    case Order::adversary: return adversary_keys(n);
  }
  return {};
}

std::string record_label(const std::vector<Clave>& keys, int record) {
  const Clave key = keys[static_cast<std::size_t>(record - 1)];
  int repeats = 0, before = 0;
  for (int r = 1; r <= static_cast<int>(keys.size()); ++r) {
    if (keys[static_cast<std::size_t>(r - 1)] != key) continue;
    ++repeats;
    if (r < record) ++before;
  }
  return std::to_string(key) + (repeats > 1 ? std::string(1, static_cast<char>('a' + before)) : "");
}

Item filler(int slot) {
  return Item{static_cast<Clave>(-20000 - slot), static_cast<std::int16_t>(-slot), 'f'};
}

namespace {

constexpr int kAsTheMethodNeeds = -1;

Outcome counted_call(Method method, const Records& records, Indice rank, int extra_slots,
                     ordvect::Observer* observer) {
  const MethodInfo& info = ordvect::method_info(method);
  auto v = lay_out<ordvect::CountingOrdVect>(info, records, extra_slots);
  Outcome outcome;
  outcome.before = read_slots(*v);
  ordvect::Probe probe(observer);
  probe.watch(
      *v, [&] { outcome.result = ordvect::run(*v, method, rank); }, info.temporaries);
  outcome.counts = probe.counts();
  outcome.after = read_slots(*v);
  return outcome;
}

}  // namespace

Outcome run_counted(Method method, const Records& records, Indice rank) {
  return counted_call(method, records, rank, kAsTheMethodNeeds, nullptr);
}

Outcome run_counted(Method method, const Records& records, ExtraSlots extra) {
  return counted_call(method, records, 0, extra.count, nullptr);
}

Outcome run_watched(Method method, const Records& records, ordvect::Observer& observer,
                    Indice rank) {
  return counted_call(method, records, rank, kAsTheMethodNeeds, &observer);
}

Outcome run_plain(Method method, const Records& records, Indice rank) {
  const MethodInfo& info = ordvect::method_info(method);
  auto v = lay_out<OrdVect>(info, records);
  Outcome outcome;
  outcome.before = read_slots(*v);
  outcome.result = ordvect::run(*v, method, rank);
  outcome.after = read_slots(*v);
  return outcome;
}

}  // namespace test

namespace test {

void expect_counts(const std::vector<CountCase>& cases) {
  for (const CountCase& c : cases) {
    const MethodInfo& info = ordvect::method_info(c.method);
    const Records records = with_keys(c.keys);
    const Outcome outcome = run_counted(c.method, records);
    SCOPED_TRACE(std::string(info.name) + " on " + testing::PrintToString(c.keys));
    EXPECT_EQ(outcome.counts.comparisons, c.comparisons);
    if (c.copies >= 0) {
      EXPECT_EQ(outcome.counts.copies, c.copies);
    }
    EXPECT_EQ(ordvect::check_contract(info, static_cast<Indice>(records.size()), 0, outcome.before,
                                      outcome.after, outcome.result),
              "");
  }
}

void for_each_sequence(int n, int values,
                       const std::function<void(const std::vector<Clave>&)>& visit) {
  std::vector<Clave> keys(static_cast<std::size_t>(n), 0);
  for (;;) {
    visit(keys);
    int position = n - 1;
    while (position >= 0 && keys[static_cast<std::size_t>(position)] == values - 1)
      keys[static_cast<std::size_t>(position--)] = 0;
    if (position < 0) return;
    ++keys[static_cast<std::size_t>(position)];
  }
}

}  // namespace test
