// The counting vector's calls that nothing observes, run on records that
// only count.
//
// A counting record reports every event to the thread's probe, when one
// observes, through a call the compiler cannot see into; so a loop that may
// make one keeps its counts and the locals the marks name in memory.  A call
// that no observer listens to runs instead on a vector of QuietItem: the very
// same method code, whose marks compile to nothing as for the plain record,
// and whose comparisons and copies each add one to the thread's tally and do
// nothing else.  No store into a QuietItem can change the tally (it holds no
// character field), so the compiler may keep the counts in registers for a
// whole loop, and turn a loop of copies into vector moves.  The records go
// back into the counting vector when the call returns; neither the copy in
// nor the copy back is counted.
// (Included only by the file that instantiates the counting vector.)
#ifndef ORDVECT_QUIET_H
#define ORDVECT_QUIET_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>

#include "internal.h"
#include "ordvect/counting.h"
#include "ordvect/ordvect.h"

template <class Record>
BasicOrdVect<Record>::BasicOrdVect(Record* storage, Indice talle, Indice centinelas)
    : a(storage), N(talle), cent(centinelas) {}

namespace ordvect::detail {

struct QuietItem;

static_assert(kMaxSlots < 0xFFFF, "a slot number plus one fits in 16 bits");

// A quiet record in one 32-bit word: its key in the low 16 bits and, above
// them, which record of the vector it is a copy of (its slot when the call
// began, plus one; 0 for a zeroed record that the method declared itself).
// The methods only compare keys and copy whole records, so the other fields
// of a record are found again from where it came from when the call
// returns, and a copy moves four bytes.
class QuietKey {
 public:
  QuietKey() = default;
  QuietKey(Clave key, int origin)
      : word_(static_cast<std::uint16_t>(key) | static_cast<std::uint32_t>(origin) << 16) {}

  int origin() const { return static_cast<int>(word_ >> 16); }

  friend bool operator<(QuietKey l, QuietKey r) { return counted(l.key() < r.key()); }
  friend bool operator>(QuietKey l, QuietKey r) { return counted(l.key() > r.key()); }
  friend bool operator<=(QuietKey l, QuietKey r) { return counted(l.key() <= r.key()); }
  friend bool operator>=(QuietKey l, QuietKey r) { return counted(l.key() >= r.key()); }
  friend bool operator==(QuietKey l, QuietKey r) { return counted(l.key() == r.key()); }
  friend bool operator!=(QuietKey l, QuietKey r) { return counted(l.key() != r.key()); }

 private:
  friend struct QuietItem;

  Clave key() const { return static_cast<Clave>(static_cast<std::uint16_t>(word_)); }
  static bool counted(bool result) {
    ++tally.comparisons;
    return result;
  }

  std::uint32_t word_ = 0;
};

struct QuietItem {
  QuietKey clave;

  QuietItem() = default;
  // The word is copied as an integer: a copy of the key's class would stay
  // a copy of a structure, which the compiler does not turn into vector
  // moves.
  QuietItem(const QuietItem& other) {
    clave.word_ = other.clave.word_;
    ++tally.copies;
  }
  QuietItem& operator=(const QuietItem& other) {
    clave.word_ = other.clave.word_;
    ++tally.copies;
    return *this;
  }
  ~QuietItem() = default;
};

// A counting vector's call, run on quiet records when no observer listens
// and their storage can be had (ready()).
template <>
class QuietRun<CountedItem> {
 public:
  static constexpr bool exists = true;

  explicit QuietRun(BasicOrdVect<CountedItem>& counted)
      : counted_(counted),
        originals_(tally.observing == nullptr ? originals_of(counted) : nullptr),
        quiet_(originals_ != nullptr ? quiet_records_of(counted) : nullptr, counted.N,
               counted.cent) {}
  ~QuietRun() {
    if (!ready()) return;
    for (int s = 0; s < slot_count(); ++s)
      put(counted_.a[s], original(quiet_.a[s]));
  }
  QuietRun(const QuietRun&) = delete;
  QuietRun& operator=(const QuietRun&) = delete;

  bool ready() const { return quiet_.a != nullptr; }

  // call(quiet vector) runs the method; what it returns reaches the caller as
  // a counting record made without a copy.
  template <class Call>
  auto returned(Call call) {
    if constexpr (std::is_void_v<decltype(call(quiet_))>) {
      call(quiet_);
    } else {
      return CountedItem(original(call(quiet_)));
    }
  }

 private:
  int slot_count() const { return counted_.N + counted_.cent; }

  static std::unique_ptr<Item[]> originals_of(const BasicOrdVect<CountedItem>& counted) {
    const auto slots = static_cast<std::size_t>(counted.N + counted.cent);
    std::unique_ptr<Item[]> originals(new (std::nothrow) Item[slots]);
    if (originals == nullptr) return nullptr;
    for (std::size_t s = 0; s < slots; ++s)
      originals[s] = counted.a[s].plain();
    return originals;
  }
  static QuietItem* quiet_records_of(const BasicOrdVect<CountedItem>& counted) {
    const int slots = counted.N + counted.cent;
    auto* records = new (std::nothrow) QuietItem[static_cast<std::size_t>(slots)];
    if (records == nullptr) return nullptr;
    for (int s = 0; s < slots; ++s)
      records[s].clave = QuietKey(counted.a[s].clave.value(), s + 1);
    return records;
  }

  Item original(const QuietItem& record) const {
    const int origin = record.clave.origin();
    return origin == 0 ? Item{} : originals_[static_cast<std::size_t>(origin - 1)];
  }
  // Field by field: a copy of the counting record would be counted.
  static void put(CountedItem& to, const Item& from) {
    to.clave = from.clave;
    to.valor = from.valor;
    to.dato = from.dato;
  }

  BasicOrdVect<CountedItem>& counted_;
  std::unique_ptr<Item[]> originals_;
  BasicOrdVect<QuietItem> quiet_;
};

}  // namespace ordvect::detail

#endif  // ORDVECT_QUIET_H
