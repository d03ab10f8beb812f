// One method on one input: its counts, its time and whether its result kept
// the method's contract.
#ifndef ORDVECT_TEACHING_METHODS_MEASURE_H
#define ORDVECT_TEACHING_METHODS_MEASURE_H

#include <string>
#include <vector>

#include "ordvect/counting.h"
#include "ordvect/methods.h"

namespace teaching {

// The records of an input: the given keys, valor numbering them from 1, so
// that a check sees whether equal keys kept their order and a trace can tell
// each record from the zeroed slots around them.
std::vector<Item> records_for(const std::vector<Clave>& keys);

// A vector laid out for the method: the records in its record slots, zeroed
// records in its sentinel slots and work area.
template <class Vector>
void load(Vector& v, const ordvect::MethodInfo& info, const std::vector<Item>& records) {
  for (Indice s = 0; s < v.slot_count(); ++s)
    v[s] = Item{};
  ordvect::place_records(v, info, records);
}

// One call on the plain vector laid out as above: every slot it leaves,
// and Encontrar's result (a zeroed record for the sorts).
struct PlainRun {
  std::vector<Item> slots;
  Item result;
};
PlainRun plain_run(const ordvect::MethodInfo& info, const std::vector<Clave>& keys, Indice rank);

// The keys of records.
std::vector<Clave> keys_of(const std::vector<Item>& records);

struct Measurement {
  ordvect::Counts counts;  // from the counting vector
  // Of `runs` timed runs on the plain vector, each of calls_per_run calls
  // (as many as make it last 100 steps of the clock, and 100 µs), each
  // with the loading of its records, divided by calls_per_run.
  double median_microseconds;
  std::string fault;  // "" when every result kept the contract
  int calls_per_run = 0;
  double resolution_microseconds = 0;  // the clock's step
  PlainRun left{};                     // what the last timed call left (no slots with no runs)
};

// The least step of the clock that times the runs, measured once.
double clock_resolution_microseconds();

// The rank that the workbench asks Encontrar for: the median.
inline Indice median_rank(int n) {
  return static_cast<Indice>(n / 2);
}

// rank is Encontrar's k, unused by the other methods; with no runs, only the
// counts and the check.
Measurement measure(const ordvect::MethodInfo& info, const std::vector<Clave>& keys, int runs,
                    Indice rank);

// The sizes of a growth sweep, on the command line and on the page: 16, 32,
// 64 ... up to the limit, the limit itself last, at most `largest`.
std::vector<int> sweep_sizes(int limit, int largest);

// The growth's exponent: the slope of the least-squares line through
// (log x, log y), over the points with x > 0 and y > 0; 0 when fewer than two
// remain.
double growth_exponent(const std::vector<double>& x, const std::vector<double>& y);

}  // namespace teaching

#endif  // ORDVECT_TEACHING_METHODS_MEASURE_H
