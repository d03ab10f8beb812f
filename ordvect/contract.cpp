#include "ordvect/contract.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "ordvect/shell_increments.h"

namespace ordvect {
namespace {

using Records = std::vector<Item>;

Records slice(const Records& slots, int first, int count) {
  if (count <= 0) return Records();
  return Records(slots.begin() + first, slots.begin() + first + count);
}

bool key_less(const Item& a, const Item& b) {
  return a.clave < b.clave;
}

// A record's three fields in one integer: equal records, equal integers.
std::uint64_t packed(const Item& record) {
  return static_cast<std::uint64_t>(static_cast<std::uint16_t>(record.clave)) << 24 |
         static_cast<std::uint64_t>(static_cast<std::uint16_t>(record.valor)) << 8 |
         static_cast<std::uint8_t>(record.dato);
}

std::vector<std::uint64_t> sorted_packed(const Records& records) {
  std::vector<std::uint64_t> values(records.size());
  std::transform(records.begin(), records.end(), values.begin(), packed);
  std::sort(values.begin(), values.end());
  return values;
}

bool same_multiset(const Records& a, const Records& b) {
  return a.size() == b.size() && sorted_packed(a) == sorted_packed(b);
}

bool contains(const Records& records, const Item& wanted) {
  return std::any_of(records.begin(), records.end(), [&](const Item& r) { return r == wanted; });
}

std::string slot_text(int slot) {
  return "slot " + std::to_string(slot);
}

std::string check_sorted_block(const MethodInfo& info, const Records& before, const Records& after,
                               int first, int n) {
  const Records was = slice(before, first, n);
  const Records now = slice(after, first, n);
  if (!std::is_sorted(now.begin(), now.end(), key_less)) return "records not in key order";
  if (!same_multiset(was, now)) return "records lost, added or altered";
  if (info.is_stable()) {
    Records expected = was;
    std::stable_sort(expected.begin(), expected.end(), key_less);
    if (expected != now) return "equal keys lost their earlier order";
  }
  return "";
}

// Slots 0 .. 8 below Shell's records: the pass with increment k makes n - k
// steps, whose sentinels are 9 - k, 10 - k, ... in turn.  A sentinel slot that
// some step used holds a copy of one of the records; the others keep theirs.
std::string check_shell_sentinels(const Records& before, const Records& after, int n) {
  constexpr int kSentinels = kShellIncrements[0];
  const Records records = slice(before, kSentinels, n);
  bool used[kSentinels] = {};
  for (int k : kShellIncrements) {
    for (int step = 0; step < std::min(k, n - k); ++step)
      used[kSentinels - k + step] = true;
  }
  const int sentinel_slots = std::min(kSentinels, static_cast<int>(before.size()));
  for (int s = 0; s < sentinel_slots; ++s) {
    if (!used[s]) {
      if (before[s] != after[s]) return "unused sentinel " + slot_text(s) + " changed";
    } else if (!contains(records, after[s])) {
      return "sentinel " + slot_text(s) + " holds no copy of a record";
    }
  }
  return "";
}

std::string check_sentinels(const MethodInfo& info, const Records& before, const Records& after,
                            int n) {
  if (info.method == Method::Shell) return check_shell_sentinels(before, after, n);
  if (info.layout.sentinels == 1 && !before.empty()) {
    // With two records or more, slot 0 ends holding the record inserted last.
    const Item& expected = n >= 2 ? before[n] : before[0];
    if (after[0] != expected) return "sentinel slot 0 does not hold its record";
  }
  return "";
}

std::string check_work_area(const Records& before, const Records& after, int n) {
  const Records upper = slice(after, n, n);
  if (merge_passes(n) % 2 == 1) {
    if (upper != slice(after, 0, n)) return "work area differs from the result";
  } else if (!same_multiset(upper, slice(before, 0, n))) {
    return "work area holds other records than the vector's";
  }
  return "";
}

std::string check_rank(const Records& before, const Records& after, int n, int k,
                       const Item& result) {
  const Records was = slice(before, 0, n);
  const Records now = slice(after, 0, n);
  if (!same_multiset(was, now)) return "records lost, added or altered";
  Records sorted = was;
  std::stable_sort(sorted.begin(), sorted.end(), key_less);
  const Clave wanted = sorted[k].clave;
  if (now[k].clave != wanted) return "slot k does not hold the key of rank k";
  for (int s = 0; s < n; ++s) {
    if ((s < k && now[s].clave > wanted) || (s > k && now[s].clave < wanted)) {
      return slot_text(s) + " on the wrong side of slot k";
    }
  }
  if (result != now[k]) return "the result is not the record in slot k";
  return "";
}

// Whether a vector of n records and slot_count slots in all gives the method
// what it needs (its sentinel slots, its work area, at least one record where
// it needs one, a rank within 0 .. n - 1 for Encontrar).  Calls outside these
// limits return at once and touch no slot.
bool within_limits(const MethodInfo& info, Indice n, int slot_count, Indice rank) {
  if (info.accepts != Accepts::any_records && n < 1) return false;
  if (info.selects() && (rank < 0 || rank >= n)) return false;
  // Sentinels are needed from two records on, a work area from one.
  const int fewest_needing_extra = info.layout.work_area ? 1 : 2;
  return n < fewest_needing_extra || slot_count >= n + extra_slots_needed(info, n);
}

}  // namespace

int merge_passes(int n) {
  int passes = 1;
  while ((1 << passes) < n)
    ++passes;
  return passes;
}

std::string check_contract(const MethodInfo& info, Indice n, Indice rank, const Records& before,
                           const Records& after, const Item& result) {
  const int slot_count = static_cast<int>(before.size());
  if (after.size() != before.size()) return "the number of slots changed";
  if (!within_limits(info, n, slot_count, rank)) {
    if (before != after) return "a call outside the limits changed a slot";
    if (info.selects() && result != Item{}) {
      return "a call outside the limits returned a record";
    }
    return "";
  }
  const int first = info.first_record_slot();
  if (first + n > slot_count) {
    // One record or none, with no room for the slots below it: nothing to do.
    if (before != after) return "a call with nothing to sort changed a slot";
    return "";
  }
  const int end_of_used = info.layout.work_area ? 2 * n : first + n;
  for (int s = end_of_used; s < slot_count; ++s) {
    if (before[s] != after[s]) return slot_text(s) + ", outside the method's slots, changed";
  }
  if (info.selects()) return check_rank(before, after, n, rank, result);
  std::string fault = check_sorted_block(info, before, after, first, n);
  if (fault.empty()) fault = check_sentinels(info, before, after, n);
  if (fault.empty() && info.layout.work_area && n >= 1) fault = check_work_area(before, after, n);
  return fault;
}

}  // namespace ordvect
