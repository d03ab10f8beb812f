// A method's work step by step: every comparison and every record copy of one
// call on a small vector, with the keys of all slots after each of them.
#ifndef ORDVECT_LAB_TRACE_H
#define ORDVECT_LAB_TRACE_H

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "ordvect/counting.h"
#include "ordvect/methods.h"

namespace lab {

// With the key of every slot after the event.
using TraceEvent = ordvect::RecordedEvent;

// How the slots of a traced vector are grouped.
struct SlotGroups {
  int sentinels;  // slots 0 .. sentinels - 1
  int records;    // the next `records` slots
  int work_area;  // the slots after them
};

struct Trace {
  const ordvect::MethodInfo* info;
  std::vector<Clave> keys;     // the records' keys before the call
  std::vector<Clave> initial;  // every slot's key before the call
  SlotGroups groups;
  Indice rank;  // Encontrar's k
  std::vector<TraceEvent> events;
  Item result;
};

// rank is Encontrar's k (the median when none), unused by the other methods.
Trace record_trace(const ordvect::MethodInfo& info, const std::vector<Clave>& keys,
                   std::optional<Indice> rank = std::nullopt);

// A slot by its number, a local record by its name.
std::string place_text(const ordvect::Place& place);

// The trace as text: the slots after every copy into the storage, the slot
// just written in brackets and the slots of the last comparison in
// parentheses, with the running counts; sentinel slots and the work area set
// apart by bars.
void print_trace(std::ostream& out, const Trace& trace);

}  // namespace lab

#endif  // ORDVECT_LAB_TRACE_H
