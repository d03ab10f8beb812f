// A method's work step by step: every comparison and every record copy of one
// call on a small vector, with the keys of all slots after each of them.
#ifndef ORDVECT_TEACHING_TRACE_H
#define ORDVECT_TEACHING_TRACE_H

#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ordvect/counting.h"
#include "ordvect/methods.h"

namespace teaching {

// With the key of every slot after the event, and the values of the
// method's locals after it (events[e].locals).
using TraceEvent = ordvect::RecordedEvent;

// How the slots of a traced vector are grouped.
struct SlotGroups {
  int sentinels;  // slots 0 .. sentinels - 1
  int records;    // the next `records` slots
  int work_area;  // the slots after them
};

// Slots that the method settled: by its invariant, their records are final
// from the event numbered from_event on, and no later event writes them.
struct SettledSlots {
  Indice first, last;
  std::size_t from_event;
};

// A step of the run as the method itself marked it (a pass, an insertion, a
// partition ...): events first_event .. end_event - 1.  Sacudida's sweeps
// and Shell's insertions are the parts of their step.
struct TraceStep {
  ordvect::StepMark mark;
  Clave key;   // the key in slot mark.at when the step began
  int record;  // the record in slot mark.at then (0 when at names no slot)
  int number;  // from 1: among the steps, or among the parts of one step
  std::size_t first_event;
  std::size_t end_event;
  std::vector<TraceStep> parts;
  // The slots that settled while it (not one of its parts) ran, each once in
  // the whole trace; those that settle after its last event, at its end.
  std::vector<SettledSlots> settled;

  ordvect::StepKind kind() const { return mark.kind; }
};

// The records are told apart by their place in the input: record r (from 1)
// is the one that came r-th; 0 stands for no record (a zeroed slot).
struct Trace {
  const ordvect::MethodInfo* info;
  std::vector<Clave> keys;           // the records' keys before the call
  std::vector<Clave> initial;        // every slot's key before the call
  std::vector<int> initial_records;  // every slot's record before the call
  SlotGroups groups;
  Indice rank;  // Encontrar's k
  std::vector<TraceEvent> events;
  // For each event, the record it copied (0 for a comparison).
  std::vector<int> copied_records;
  // Every event lies in exactly one step, whatever the method.
  std::vector<TraceStep> steps;
  // For each record, its tag: "a", "b", ... by input order among the records
  // whose key appears more than once, "" for a key that appears once.
  std::vector<std::string> tags;
  Item result;
};

// Where the method's steps end, once each and in order: how many events have
// been made when each of trace.steps is complete.  This is what one «etapa»
// is everywhere: the player's step buttons stop here, and the n-th step is
// the «etapa n» of the practice, the predictions and the sheets, and the
// step that the narration names.  A step's parts (Sacudida's sweeps, Shell's
// insertions into a chain) end no step of their own.
std::vector<std::size_t> step_ends(const Trace& trace);

// rank is Encontrar's k (the median when none), unused by the other methods.
// With SlotsAfterEvents::left_out the events keep no copy of the slots (the
// animated player replays them): a quadratic method's trace of 500 records
// would otherwise hold some 150 million keys.
enum class SlotsAfterEvents { kept, left_out };
Trace record_trace(const ordvect::MethodInfo& info, const std::vector<Clave>& keys,
                   std::optional<Indice> rank = std::nullopt,
                   SlotsAfterEvents slots = SlotsAfterEvents::kept);

// The record that each event copied, replaying the events from the slots'
// initial records (0 for a comparison).
std::vector<int> follow_records(const Trace& trace);
// Which record each slot holds after the first `events` events.
std::vector<int> records_after(const Trace& trace, std::size_t events);
// The records at an event's two places (first, second) when it happened,
// replaying the events before it (0: no record there).
std::pair<int, int> records_at_event(const Trace& trace, std::size_t event);
// The tag of each record of an input (index 0 stands for no record).
std::vector<std::string> tags_by_input_order(const std::vector<Clave>& keys);

// A slot by its number, a local record by its name.
std::string place_text(const ordvect::Place& place);

// The trace as text: the slots after every copy into the storage (and with
// comparisons, after every comparison too), the slot just written in
// brackets and the slots of the last comparison in parentheses, with the
// running counts; sentinel slots and the work area set apart by bars, equal
// keys tagged by input order (3a, 3b).
void print_trace(std::ostream& out, const Trace& trace, bool comparisons = false);

// The traces as JSON, for people who plot or check them themselves: for each
// method its layout, its locals (see locals_json), the slots' keys and
// records before the call, every event with the places involved (a slot's
// number or a local record's name), the key and record it copied or the keys
// it compared, the running counts, every slot's key and the locals' values
// after it, the steps as the method marked them (see steps_json in
// narration.h), and the totals.  Records are numbered by their place in the
// input, from 1 (0: no record).
std::string trace_data_json(const std::vector<Trace>& traces);

// How a local record's value is given: by its key, or by the record it
// holds (numbered as Trace numbers them), which tells equal keys apart.
enum class LocalRecordsBy { key, record };

// "variables": the method's locals in the order of ordvect::method_locals,
// each {"nombre": its name, "papel": "casilla" (a slot number), "numero",
// "clave" (the key of a local record) or "registro" (the record it holds)}.
std::string locals_json(const ordvect::MethodInfo& info, LocalRecordsBy by = LocalRecordsBy::key);
// One event's locals as a list in that order: a value, or null for a local
// that the running call does not have, has not written yet or no longer
// uses.
std::string event_locals_json(const ordvect::MethodInfo& info, const TraceEvent& event);

// The locals after each event, in the order of ordvect::method_locals, with
// every local record given by the record it holds: its events taken in
// order, from the first.
class LocalsByRecord {
 public:
  explicit LocalsByRecord(const Trace& trace) : trace_(trace) {}
  // After the next event: a value, or nothing for an absent local.
  std::vector<std::optional<int>> next();

 private:
  const Trace& trace_;
  std::size_t event_ = 0;
  std::map<std::string, int> held_;  // by the local record's name
};

}  // namespace teaching

#endif  // ORDVECT_TEACHING_TRACE_H
