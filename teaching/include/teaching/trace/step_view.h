// What the player draws of a run besides its slots, worked out in this one
// place: for each step, the zone of slots it works on (the page's own idea,
// named as such and never as one of the method's variables), a partition's
// pivot, a merge pass's runs and the half it writes, the heap's extent; for
// each slot, from when it holds its final record, by the slots that the
// method's steps settle (TraceStep::settled).  The method's variables at
// each event are its own locals (TraceEvent::locals), which the trace hands
// over as they are.
#ifndef ORDVECT_TEACHING_TRACE_STEP_VIEW_H
#define ORDVECT_TEACHING_TRACE_STEP_VIEW_H

#include <cstddef>
#include <optional>
#include <vector>

#include "teaching/trace/trace.h"

namespace teaching {

// The slots from, from + every, from + 2 every ... up to `to`.
struct SlotRange {
  int from;
  int to;
  int every = 1;
};

// A partition's pivot: the record copied from slot `from_slot` when the step
// began, with its key, and the slot that holds that record when it ends.
struct Pivot {
  int from_slot;
  Clave key;
  int record;
  int ends_in;
};

struct StepView {
  SlotRange zone;
  std::optional<Pivot> pivot;
  std::vector<SlotRange> runs;       // a merge pass's runs, in the order they are merged
  std::optional<SlotRange> written;  // the half that a merge pass writes
  std::optional<int> heap_end;       // Monticulo: the heap is slots 0 .. heap_end
};

// The view of a step or of a part of one.
StepView step_view(const Trace& trace, const TraceStep& step);

// For each slot of the trace, how many events have been made when it comes to
// hold its final record for good, or nothing when the run never settles it:
// the least from_event of the steps' settled runs that hold it, and the run's
// end for a record slot of a sort, or Encontrar's slot k, that none holds.
std::vector<std::optional<std::size_t>> settled_from(const Trace& trace);

}  // namespace teaching

#endif  // ORDVECT_TEACHING_TRACE_STEP_VIEW_H
