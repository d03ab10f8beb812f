#include "teaching/trace/predictions.h"

#include <algorithm>

namespace teaching {
namespace {

// Every slot's key and record after the first `events` events, replayed
// from the slots before the call.
struct Slots {
  std::vector<Clave> keys;
  std::vector<int> records;
};

Slots slots_after(const Trace& trace, std::size_t events) {
  Slots slots{trace.initial, records_after(trace, events)};
  for (std::size_t e = 0; e < events && e < trace.events.size(); ++e) {
    const TraceEvent& event = trace.events[e];
    if (event.is_copy && event.first.is_slot)
      slots.keys[static_cast<std::size_t>(event.first.slot)] = event.second.key;
  }
  return slots;
}

bool has_pivot(const TraceStep& step) {
  return step.kind() == ordvect::StepKind::partition ||
         step.kind() == ordvect::StepKind::rank_cycle;
}

std::int64_t comparisons_after(const Trace& trace, std::size_t events) {
  return events == 0 ? 0 : trace.events[events - 1].counts.comparisons;
}

}  // namespace

const TraceStep* step_numbered(const Trace& trace, int number) {
  for (const TraceStep& step : trace.steps)
    if (step.number == number) return &step;
  return nullptr;
}

StepPrediction predict_step(const Trace& trace, const TraceStep& step) {
  const Slots before = slots_after(trace, step.first_event);
  const Slots after = slots_after(trace, step.end_event);
  StepPrediction prediction{step.number, {}, 0, std::nullopt, {}};
  for (std::size_t s = static_cast<std::size_t>(trace.groups.sentinels); s < after.keys.size(); ++s)
    prediction.slots.push_back(std::to_string(after.keys[s]) +
                               trace.tags[static_cast<std::size_t>(after.records[s])]);
  prediction.comparisons =
      comparisons_after(trace, step.end_event) - comparisons_after(trace, step.first_event);
  if (has_pivot(step)) {
    const auto found = std::find(after.records.begin(), after.records.end(), step.record);
    prediction.pivot_slot = static_cast<int>(found - after.records.begin());
  }
  for (std::size_t s = 0; s < after.records.size(); ++s)
    if (after.records[s] != before.records[s])
      prediction.changed_slots.push_back(static_cast<int>(s));
  return prediction;
}

}  // namespace teaching
