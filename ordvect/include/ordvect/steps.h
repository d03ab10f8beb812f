// What a method tells about its own run: where its steps begin, the values
// of its variables and the slots it has settled.
//
// Each method marks the start of every step of its own structure (a pass, an
// insertion, a partition ...) with what the step works on, names its local
// variables once at the top of each of its functions and marks where it stops
// using their values (a loop's variable after its loop), and marks the slots
// whose records its invariant has made final.  For the plain record the marks
// compile to nothing; for the counting record they reach the observer of a
// watched call, so that a trace cuts a run into steps exactly where the
// method's loops turn, shows the variables the method is using, with the
// values they hold, and marks final only what the method knows to be final, never by
// reading patterns in its events.
#ifndef ORDVECT_STEPS_H
#define ORDVECT_STEPS_H

#include <array>
#include <cstdint>
#include <optional>

#include "ordvect/ordvect.h"

namespace ordvect {

// What a mark's fields mean depends on its kind: iz .. de are the slots the
// step works on; at and value as told here.
enum class StepKind : unsigned char {
  pass,             // Burbuja: pass `value`, carrying the least key down to slot iz
  cycle,            // Sacudida: a downward and an upward sweep over iz .. de
  sweep_down,       // Sacudida, part of a cycle: j from de down to iz
  sweep_up,         // Sacudida, part of a cycle: j from iz up to de
  gap_pass,         // Peinado: a pass with the gap `value`
  insertion,        // the insertion sorts: the record of slot at into iz .. at
  increment_pass,   // Shell: the pass with the increment `value` over iz .. de
  chain_insertion,  // Shell, part of a pass: the record of slot at into its chain iz .. at
  selection,        // SelDirecta: slot at = iz gets the least key of iz .. de
  build_sift,       // Monticulo, building: the record of slot at sifted within iz .. de
  sort_sift,        // Monticulo, sorting: the root exchanged with slot at, then sifted in iz .. de
  partition,        // Rapido: iz .. de around the record of slot at, their middle
  rank_cycle,       // Encontrar: iz .. de around the record that slot at = k holds now
  result,           // Encontrar: the copy of slot at that it returns
  merge_pass,       // MezclaDir: runs of `value` read from iz .. de into the other half
  copy_back,        // MezclaDir: slots iz .. de copied back into the lower half
};

struct StepMark {
  StepKind kind;
  Indice iz;
  Indice de;
  Indice at;
  Indice value;
};

// Sacudida's sweeps and Shell's insertions are parts of a step; every other
// kind begins a step of its own.
constexpr bool is_part_of_a_step(StepKind kind) {
  return kind == StepKind::sweep_down || kind == StepKind::sweep_up ||
         kind == StepKind::chain_insertion;
}

// The methods' local variables, by the names their descriptions give them.
// One name stands for whatever the method calls so: Shell's k is its
// increment, Sacudida's k a slot; x is a record whose key is shown, but in
// InsDirecta2 a pointer to a slot (see method_locals in methods.h).
enum class Local : unsigned char {
  i,
  j,
  k,
  iz,
  de,
  m,
  s,
  p,
  q,
  r,
  h,
  l,
  t,
  paso,
  cambio,
  arriba,
  cent,
  x,
  min,
};
constexpr int kLocalCount = static_cast<int>(Local::min) + 1;

// Each local's name as the code spells it, in the order of Local.
inline constexpr std::array<const char*, kLocalCount> kLocalNames = {
    "i", "j", "k", "iz",   "de",     "m",      "s",    "p", "q",  "r",
    "h", "l", "t", "paso", "cambio", "arriba", "cent", "x", "min"};

constexpr const char* local_name(Local local) {
  return kLocalNames[static_cast<std::size_t>(local)];
}

// The values of the locals of the call that runs, at one moment.  A local the
// call does not have, or has not written yet, is absent.  An index or count
// is its value, a pointer the slot it points at, a local record its key.
class LocalValues {
 public:
  std::optional<Indice> operator[](Local local) const {
    if (!has(local)) return std::nullopt;
    return values_[static_cast<std::size_t>(local)];
  }
  bool has(Local local) const { return (present_ >> static_cast<unsigned>(local) & 1u) != 0; }
  bool empty() const { return present_ == 0; }
  void set(Local local, Indice value) {
    values_[static_cast<std::size_t>(local)] = value;
    present_ |= 1u << static_cast<unsigned>(local);
  }
  void erase(Local local) {
    values_[static_cast<std::size_t>(local)] = 0;
    present_ &= ~(1u << static_cast<unsigned>(local));
  }

  friend bool operator==(const LocalValues& a, const LocalValues& b) {
    return a.present_ == b.present_ && a.values_ == b.values_;
  }
  friend bool operator!=(const LocalValues& a, const LocalValues& b) { return !(a == b); }

 private:
  std::array<Indice, kLocalCount> values_{};
  std::uint32_t present_ = 0;
};

namespace detail {
// A local that a mark names: what it is and where it lives.
struct NamedLocal {
  enum class Kind : unsigned char { index, slot_pointer, record };
  Local local;
  Kind kind;
  const void* address;
};

// Only the counting record marks anything: it specialises these to reach its
// observer.
template <class Record>
struct StepMarks {
  static constexpr bool marked = false;
  static void begin(const StepMark&) {}
  static bool observed() { return false; }
  static void name_local(NamedLocal) {}
  static void forget_local(NamedLocal) {}
  static void settle(Indice, Indice) {}
};

// A call's table of locals, open while the call runs (see internal.h).
template <class Record>
struct LocalsFrame {};

inline NamedLocal named(Local local, const Indice& value) {
  return {local, NamedLocal::Kind::index, &value};
}
template <class Record>
NamedLocal named(Local local, Record* const& pointer) {
  return {local, NamedLocal::Kind::slot_pointer, &pointer};
}
template <class Record>
NamedLocal named(Local local, const Record& record) {
  return {local, NamedLocal::Kind::record, &record};
}

// What a local the method has yet to write, or no longer uses, holds
// meanwhile, so that it reads as absent: no slot number, count or step of a
// method within the storage limit is this value.  A record counts from the
// first copy into it, and again from the first copy after its use ends.
constexpr Indice kNotWritten = INT16_MIN;
inline void not_written(Indice& value) {
  value = kNotWritten;
}
template <class Record>
void not_written(Record*& pointer) {
  pointer = nullptr;
}
template <class Record>
void not_written(Record&) {}
}  // namespace detail

}  // namespace ordvect

#endif  // ORDVECT_STEPS_H
