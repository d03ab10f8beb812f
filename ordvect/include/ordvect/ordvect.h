// The record vector and its sorting and selection methods.
//
// A vector holds N records keyed by a signed 16-bit integer, in one array of
// N + cent slots: slots 0 .. N - 1 get pseudo-random keys at construction, the
// cent extra slots behind them serve some methods as sentinels or as a work
// area.  Each method's comment states which slots hold its records and which
// extra slots it needs; calls outside those limits return without touching a
// slot.
//
// The methods are written once, as members of BasicOrdVect<Record>.  OrdVect,
// the vector that programs use, is BasicOrdVect<Item>: plain 16-bit keys and
// packed five-byte records.  The instrumented record of counting.h plugs into
// the same code to count and trace comparisons and copies.
#ifndef ORDVECT_ORDVECT_H
#define ORDVECT_ORDVECT_H

#include <climits>
#include <cstdint>
#include <iosfwd>
#include <type_traits>

using Clave = std::int16_t;
using Indice = std::int16_t;

#pragma pack(push, 1)
struct Item {
  Clave clave;
  std::int16_t valor;
  signed char dato;
};
#pragma pack(pop)
static_assert(sizeof(Item) == 5, "a record is five packed bytes");

// Records are equal when all three fields are; printed clave/valor/dato.
bool operator==(const Item& a, const Item& b);
inline bool operator!=(const Item& a, const Item& b) {
  return !(a == b);
}
std::ostream& operator<<(std::ostream& out, const Item& item);

namespace ordvect {

// The storage size was a 16-bit count of bytes with five-byte records, so one
// vector holds at most 65535 / 5 = 13107 slots.
constexpr int kMaxSlots = 13107;

namespace detail {
// Throws std::length_error, naming both values, unless talle >= 0,
// centinelas >= 0 and talle + centinelas <= 13107.
void check_sizes(long long talle, long long centinelas);

template <class Integer>
constexpr long long widened(Integer value) {
  if constexpr (std::is_unsigned_v<Integer>) {
    if (value > static_cast<unsigned long long>(LLONG_MAX)) return LLONG_MAX;
  }
  return static_cast<long long>(value);
}

template <class Record>
class QuietRun;
}  // namespace detail

}  // namespace ordvect

template <class Record>
class BasicOrdVect {
  Record* a;
  Indice N;
  Indice cent;

  void Criba(Indice i, Indice de);
  void Rapid(Indice iz, Indice de);

  // The counting vector's unobserved calls run on a vector of records that
  // only count (ordvect/quiet.h in the sources), over storage of talle +
  // centinelas records from new[] that this constructor takes over as it is,
  // drawing no key.  Defined only where those records are compiled.
  template <class>
  friend class ordvect::detail::QuietRun;
  BasicOrdVect(Record* storage, Indice talle, Indice centinelas);

 public:
  // talle records with centinelas extra slots, all records zeroed, then the
  // keys of slots 0 .. talle - 1 drawn from the program's key generator.
  // Throws std::length_error, before allocating or drawing a key, unless
  // talle >= 0, centinelas >= 0 and talle + centinelas <= 13107.
  BasicOrdVect(Indice talle, Indice centinelas);
  // Sizes of any other integer type are checked as the caller wrote them,
  // before they are narrowed to Indice: 70000 is refused, not taken for 4464.
  template <class Talle, class Centinelas,
            std::enable_if_t<std::is_integral_v<Talle> && std::is_integral_v<Centinelas>, int> = 0>
  BasicOrdVect(Talle talle, Centinelas centinelas)
      : BasicOrdVect((ordvect::detail::check_sizes(ordvect::detail::widened(talle),
                                                   ordvect::detail::widened(centinelas)),
                      static_cast<Indice>(talle)),
                     static_cast<Indice>(centinelas)) {}
  ~BasicOrdVect();
  BasicOrdVect(const BasicOrdVect&) = delete;
  BasicOrdVect& operator=(const BasicOrdVect&) = delete;

  // Slot i, for 0 <= i < N + cent; throws std::out_of_range otherwise.
  Record& operator[](Indice i);
  const Record& operator[](Indice i) const;

  void InsDirecta();
  void InsDirecta2();
  void InsBinaria();
  void SelDirecta();
  void Burbuja();
  void Sacudida();
  void Peinado();
  void Shell();
  void Monticulo();
  void Rapido();
  Record Encontrar(Indice k);
  void MezclaDir();
  void Imprim();

  // N and N + cent, for callers that lay a vector out and reach its slots
  // through operator[].
  Indice record_count() const { return N; }
  Indice slot_count() const { return static_cast<Indice>(N + cent); }

 private:
  void partition(Record*& i, Record*& j, const Record& x, Record& aux);
};

using OrdVect = BasicOrdVect<Item>;

// Compiled once, in the library.
extern template class BasicOrdVect<Item>;

#endif  // ORDVECT_ORDVECT_H
