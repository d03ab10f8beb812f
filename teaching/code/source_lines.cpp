// Which statement of a method's code made each event of its trace: the
// method's rule (statement_rules.h) names it, and the build found its line.
#include "teaching/code/source_lines.h"

#include <stdexcept>

#include "teaching/code/statement_rules.h"
#include "teaching/methods/method_facts.h"

namespace teaching {
namespace {

// The innermost step or part that holds each event.
std::vector<const TraceStep*> innermost_steps(const Trace& trace) {
  std::vector<const TraceStep*> holder(trace.events.size(), nullptr);
  const auto hold = [&](const TraceStep& step) {
    for (std::size_t e = step.first_event; e < step.end_event; ++e)
      holder[e] = &step;
  };
  for (const TraceStep& step : trace.steps) {
    hold(step);
    for (const TraceStep& part : step.parts)
      hold(part);
  }
  return holder;
}

}  // namespace

std::vector<int> source_lines(const Trace& trace) {
  const StatementRule statement = facts_of(trace.info->method).statement;
  MergeCounters merge;
  const std::vector<const TraceStep*> steps = innermost_steps(trace);
  std::vector<int> result;
  result.reserve(trace.events.size());
  for (std::size_t e = 0; e < trace.events.size(); ++e) {
    if (steps[e] == nullptr) throw std::logic_error("ordvect-lab: an event outside every step");
    const TraceStep& step = *steps[e];
    const EventInStep event{trace.events[e], step, e - step.first_event,
                            e > 0 && !trace.events[e - 1].is_copy};
    result.push_back(statement(event, merge));
  }
  return result;
}

}  // namespace teaching
