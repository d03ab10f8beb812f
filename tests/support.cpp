#include "support.h"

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

}  // namespace test
