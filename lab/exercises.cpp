#include "lab/exercises.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "lab/narration.h"
#include "ordvect/key_generator.h"

namespace lab {
namespace {

using ordvect::Method;

// Draws from the library's 15-bit generator, so that a seed gives the same
// sheet on every machine.
class Draw {
 public:
  explicit Draw(unsigned seed) : generator_(seed * 2654435761u + 40503u) {}
  int below(int range) { return static_cast<int>(std::int64_t{range} * generator_.next() / 32768); }

 private:
  ordvect::KeyGenerator generator_;
};

}  // namespace

std::vector<std::string> labels_after(const Trace& trace, std::size_t events) {
  const std::vector<Clave>& keys = events == 0 ? trace.initial : trace.events[events - 1].slots;
  const std::vector<int> records = records_after(trace, events);
  const int first = trace.groups.sentinels;
  const int end = first + trace.groups.records + trace.groups.work_area;
  std::vector<std::string> labels;
  for (int s = first; s < end; ++s) {
    labels.push_back(std::to_string(keys[static_cast<std::size_t>(s)]) +
                     trace.tags[static_cast<std::size_t>(records[static_cast<std::size_t>(s)])]);
  }
  return labels;
}

namespace {

// Five to twelve small keys, some of them repeated (fewer values than keys).
std::vector<Clave> exercise_keys(Draw& draw) {
  const int n = 5 + draw.below(8);
  const int values = std::max(3, 2 * n / 3);
  std::vector<Clave> keys(static_cast<std::size_t>(n));
  for (Clave& key : keys)
    key = static_cast<Clave>(1 + draw.below(values));
  return keys;
}

int position_of(const std::vector<int>& records, int record) {
  return static_cast<int>(std::find(records.begin(), records.end(), record) - records.begin());
}

void answer_stability(Exercise& x, const Trace& trace, Draw& draw) {
  std::map<Clave, std::vector<int>> records_of;  // the records (from 1) with each key
  for (std::size_t i = 0; i < x.keys.size(); ++i)
    records_of[x.keys[i]].push_back(static_cast<int>(i) + 1);
  std::vector<Clave> repeated;
  for (const auto& [key, records] : records_of) {
    if (records.size() > 1) repeated.push_back(key);
  }
  const Clave key =
      repeated[static_cast<std::size_t>(draw.below(static_cast<int>(repeated.size())))];
  const int first = records_of[key][0], second = records_of[key][1];
  x.first_equal = std::to_string(key) + trace.tags[static_cast<std::size_t>(first)];
  x.second_equal = std::to_string(key) + trace.tags[static_cast<std::size_t>(second)];
  // Only the record slots count: sentinels and the work area hold copies.
  const std::vector<int> all = records_after(trace, trace.events.size());
  const auto begin = all.begin() + trace.groups.sentinels;
  const std::vector<int> records(begin, begin + trace.groups.records);
  x.kept_order = position_of(records, first) < position_of(records, second);
}

void answer_rank(Exercise& x, const Trace& trace) {
  for (const TraceStep& step : trace.steps) {
    if (step.kind() == ordvect::StepKind::rank_cycle)
      x.cycles.push_back(labels_after(trace, step.end_event));
  }
  x.returned =
      std::to_string(trace.result.clave) + trace.tags[static_cast<std::size_t>(trace.result.valor)];
}

Exercise make_one(int number, Question question, const ordvect::MethodInfo& info, Draw& draw) {
  Exercise x{};
  x.number = number;
  x.question = question;
  x.info = &info;
  x.keys = exercise_keys(draw);
  const int n = static_cast<int>(x.keys.size());
  x.rank = static_cast<Indice>(info.selects() ? draw.below(n) : n / 2);
  const Trace trace = record_trace(info, x.keys, x.rank);
  for (std::size_t i = 0; i < x.keys.size(); ++i)
    x.input.push_back(std::to_string(x.keys[i]) + trace.tags[i + 1]);
  x.final_slots = labels_after(trace, trace.events.size());
  x.counts = trace.events.empty() ? ordvect::Counts{} : trace.events.back().counts;
  if (question == Question::slots_after_step) {
    // A step with no event (Shell's pass with an increment of N or more)
    // would be a question with nothing to do.
    std::vector<const TraceStep*> steps;
    for (const TraceStep& step : trace.steps) {
      if (step.end_event > step.first_event) steps.push_back(&step);
    }
    const TraceStep& step =
        *steps[static_cast<std::size_t>(draw.below(static_cast<int>(steps.size())))];
    x.step = step.number;
    x.step_name = step_name(trace, step);
    x.step_mark = step.mark;
    x.step_end_event = step.end_event;
    x.slots = labels_after(trace, x.step_end_event);
  } else if (question == Question::stability) {
    answer_stability(x, trace, draw);
  } else if (question == Question::rank_cycles) {
    answer_rank(x, trace);
  }
  return x;
}

// A stable method always keeps equal keys in order: asking would give the
// answer away.
std::vector<Question> questions_for(const ordvect::MethodInfo& info) {
  if (info.selects()) return {Question::counts, Question::rank_cycles};
  if (info.is_stable()) return {Question::slots_after_step, Question::counts};
  return {Question::slots_after_step, Question::counts, Question::stability};
}

}  // namespace

std::vector<Exercise> make_exercises(const SheetRequest& request) {
  std::vector<const ordvect::MethodInfo*> methods = request.methods;
  if (methods.empty()) {
    for (const ordvect::MethodInfo& info : ordvect::all_methods())
      methods.push_back(&info);
  }
  Draw draw(request.seed);
  std::vector<Exercise> exercises;
  for (int number = 1; number <= request.count; ++number) {
    const ordvect::MethodInfo& info =
        *methods[static_cast<std::size_t>(draw.below(static_cast<int>(methods.size())))];
    const std::vector<Question> questions = questions_for(info);
    const Question question =
        questions[static_cast<std::size_t>(draw.below(static_cast<int>(questions.size())))];
    exercises.push_back(make_one(number, question, info, draw));
  }
  return exercises;
}

Exercise practice_exercise(unsigned seed) {
  Draw draw(seed);
  std::vector<const ordvect::MethodInfo*> sorts;
  for (const ordvect::MethodInfo& info : ordvect::all_methods()) {
    if (!info.selects()) sorts.push_back(&info);
  }
  const ordvect::MethodInfo& info =
      *sorts[static_cast<std::size_t>(draw.below(static_cast<int>(sorts.size())))];
  const Question question = draw.below(2) == 0 ? Question::slots_after_step : Question::counts;
  return make_one(1, question, info, draw);
}

}  // namespace lab
