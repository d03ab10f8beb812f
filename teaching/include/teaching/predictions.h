// What a student predicts of a step of a trace before it is played, as the
// lab page asks it: what the step leaves in the slots, how many comparisons
// it makes, where a partition leaves its pivot and which slots it changes.
// Read off the trace's events alone, so that a trace recorded without the
// slots after each event (the page's) answers too.
#ifndef ORDVECT_TEACHING_PREDICTIONS_H
#define ORDVECT_TEACHING_PREDICTIONS_H

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "teaching/trace.h"

namespace teaching {

struct StepPrediction {
  int step;                        // its number among the trace's steps, from 1
  std::vector<std::string> slots;  // the labels after it, from the first record slot on
  std::int64_t comparisons;        // its own
  // A partition's pivot, and Encontrar's in a cycle: the slot its record
  // ends in.  None for any other step.
  std::optional<int> pivot_slot;
  std::vector<int> changed_slots;  // the slots that hold another record after it, in order
};

// The step numbered `number` (from 1, parts left aside), or null.
const TraceStep* step_numbered(const Trace& trace, int number);
StepPrediction predict_step(const Trace& trace, const TraceStep& step);

// A prediction as the student typed it ("3b 5 1", "7", "2 4" or «ninguna»;
// words separated by spaces or commas) of what is asked ("casillas",
// "comparaciones", "pivote" or "cambian"), judged as the page judges it: a
// slot with its letter must match the letter, a bare key the key alone, and
// every slot asked for must be there.  Nothing when the text cannot be read
// as such an answer (the page takes no such try).
struct PredictionVerdict {
  bool right = false;
  std::string expected;  // the right answer, in words
};
std::optional<PredictionVerdict> judge_prediction(const StepPrediction& prediction,
                                                  const std::string& asked,
                                                  const std::string& typed);

}  // namespace teaching

#endif  // ORDVECT_TEACHING_PREDICTIONS_H
