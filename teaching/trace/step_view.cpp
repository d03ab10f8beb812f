#include "teaching/trace/step_view.h"

#include <algorithm>
#include <utility>

namespace teaching {
namespace {

using ordvect::Method;
using ordvect::StepKind;
using ordvect::StepMark;

SlotRange zone_of(const StepMark& m) {
  switch (m.kind) {
    // A sweep compares slot j - 1 with slot j for j from iz on.
    case StepKind::cycle:
    case StepKind::sweep_down:
    case StepKind::sweep_up: return {m.iz - 1, m.de};
    // The record of slot at and the slots below it in its chain.
    case StepKind::chain_insertion: return {m.iz, m.de, m.value};
    // The root goes to slot at, then the heap 0 .. at - 1 is sifted.
    case StepKind::sort_sift: return {0, m.at};
    case StepKind::result: return {m.at, m.at};
    // The upper half is read into the lower one.
    case StepKind::copy_back: return {0, m.de};
    default: return {m.iz, m.de};
  }
}

// The runs of a merge pass of length p over slots iz .. de, taken in turns
// from the low end upwards and from the high end downwards.
std::vector<SlotRange> merge_runs(int iz, int de, int p) {
  std::vector<SlotRange> runs;
  int left = de - iz + 1, low = iz, high = de;
  while (left > 0) {
    const int up = std::min(p, left);
    left -= up;
    runs.push_back({low, low + up - 1});
    low += up;
    const int down = std::min(p, left);
    left -= down;
    if (down > 0) runs.push_back({high - down + 1, high});
    high -= down;
  }
  return runs;
}

int slot_holding(const std::vector<int>& records, int record) {
  const auto found = std::find(records.begin(), records.end(), record);
  return found == records.end() ? -1 : static_cast<int>(found - records.begin());
}

}  // namespace

StepView step_view(const Trace& trace, const TraceStep& step) {
  const StepMark& m = step.mark;
  StepView view{zone_of(m), std::nullopt, {}, std::nullopt, std::nullopt};
  switch (m.kind) {
    case StepKind::partition:
    case StepKind::rank_cycle:
      view.pivot = Pivot{m.at, step.key, step.record,
                         slot_holding(records_after(trace, step.end_event), step.record)};
      break;
    case StepKind::merge_pass:
      view.runs = merge_runs(m.iz, m.de, m.value);
      view.written = m.iz == 0 ? SlotRange{m.de + 1, 2 * m.de + 1} : SlotRange{0, m.iz - 1};
      break;
    case StepKind::build_sift:
    case StepKind::sort_sift: view.heap_end = m.de; break;
    default: break;
  }
  return view;
}

namespace {

// Each settled run of a step and of its parts, in turn.
void settle(const TraceStep& step, std::vector<std::optional<std::size_t>>& from) {
  for (const SettledSlots& run : step.settled) {
    for (Indice s = run.first; s <= run.last; ++s) {
      auto& since = from[static_cast<std::size_t>(s)];
      if (!since || *since > run.from_event) since = run.from_event;
    }
  }
  for (const TraceStep& part : step.parts)
    settle(part, from);
}

}  // namespace

std::vector<std::optional<std::size_t>> settled_from(const Trace& trace) {
  std::vector<std::optional<std::size_t>> from(trace.initial.size());
  for (const TraceStep& step : trace.steps)
    settle(step, from);
  // A run too short to have steps settles nothing by them, yet when it ends
  // a sort's records, and Encontrar's slot k, are final.
  const Indice first = trace.groups.sentinels;
  const Indice last = first + trace.groups.records - 1;
  for (Indice s = trace.info->selects() ? trace.rank : first;
       s <= (trace.info->selects() ? trace.rank : last); ++s) {
    auto& since = from[static_cast<std::size_t>(s)];
    if (!since) since = trace.events.size();
  }
  return from;
}

}  // namespace teaching
