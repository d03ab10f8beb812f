#include "lab/measure.h"

#include <algorithm>
#include <chrono>

#include "ordvect/contract.h"

namespace lab {
namespace {

// Checks one call against the method's contract.
template <class Vector>
std::string checked_call(Vector& v, const ordvect::MethodInfo& info, Indice n, Indice rank,
                         double* microseconds) {
  const std::vector<Item> before = ordvect::read_slots(v);
  const auto start = std::chrono::steady_clock::now();
  const Item result = ordvect::run(v, info.method, rank);
  const auto stop = std::chrono::steady_clock::now();
  if (microseconds != nullptr) {
    *microseconds = std::chrono::duration<double, std::micro>(stop - start).count();
  }
  return ordvect::check_contract(info, n, rank, before, ordvect::read_slots(v), result);
}

}  // namespace

std::vector<Item> records_for(const std::vector<Clave>& keys) {
  std::vector<Item> records;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    records.push_back(
        Item{keys[i], static_cast<std::int16_t>(i + 1), static_cast<signed char>(i % 128)});
  }
  return records;
}

PlainRun plain_run(const ordvect::MethodInfo& info, const std::vector<Clave>& keys, Indice rank) {
  const auto n = static_cast<Indice>(keys.size());
  OrdVect v(n, ordvect::extra_slots_needed(info, n));
  load(v, info, records_for(keys));
  const Item result = ordvect::run(v, info.method, rank);
  return {ordvect::read_slots(v), result};
}

std::vector<Clave> keys_of(const std::vector<Item>& records) {
  std::vector<Clave> keys;
  keys.reserve(records.size());
  for (const Item& record : records)
    keys.push_back(static_cast<Clave>(record.clave));  // a copy: the field is packed
  return keys;
}

Measurement measure(const ordvect::MethodInfo& info, const std::vector<Clave>& keys, int runs,
                    Indice rank) {
  const auto n = static_cast<Indice>(keys.size());
  const Indice extra = ordvect::extra_slots_needed(info, n);
  const std::vector<Item> records = records_for(keys);
  Measurement measurement{};

  ordvect::CountingOrdVect counted(n, extra);
  load(counted, info, records);
  ordvect::Probe probe;
  probe.watch(counted, [&] { measurement.fault = checked_call(counted, info, n, rank, nullptr); });
  measurement.counts = probe.counts();

  OrdVect plain(n, extra);
  std::vector<double> times;
  for (int run = 0; run < runs; ++run) {
    load(plain, info, records);
    double microseconds = 0;
    const std::string fault = checked_call(plain, info, n, rank, &microseconds);
    if (measurement.fault.empty()) measurement.fault = fault;
    times.push_back(microseconds);
  }
  std::sort(times.begin(), times.end());
  measurement.median_microseconds = times.empty() ? 0 : times[times.size() / 2];
  return measurement;
}

}  // namespace lab
