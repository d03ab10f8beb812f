// What a student predicts of a step of a trace before it is played, as the
// lab page asks it: what the step leaves in the slots, how many comparisons
// it makes, where a partition leaves its pivot and which slots it changes.
// Read off the trace's events alone, so that a trace recorded without the
// slots after each event (the page's) answers too; and the student's typed
// prediction graded against it, read as the practice reads its answers
// (teaching/answers/typed_answer.h).
#ifndef ORDVECT_TEACHING_TRACE_PREDICTIONS_H
#define ORDVECT_TEACHING_TRACE_PREDICTIONS_H

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "teaching/answers/typed_answer.h"
#include "teaching/trace/trace.h"

namespace teaching {

struct StepPrediction {
  int step;                        // its number among the trace's steps, from 1
  std::vector<std::string> slots;  // the labels after it, from the first record slot on
  std::int64_t comparisons;        // its own
  // A partition's pivot, and Encontrar's in a cycle: the slot its record
  // ends in.  None for any other step.
  std::optional<int> pivot_slot;
  std::vector<int> changed_slots;  // the slots that hold another record after it, in order
  std::string rule;                // what the question on its slots says of letters
};

// The step numbered `number` (from 1, parts left aside), or null.
const TraceStep* step_numbered(const Trace& trace, int number);
StepPrediction predict_step(const Trace& trace, const TraceStep& step);

// What a prediction asks of its step: the slots after it, its comparisons,
// the slot where its pivot ends (a step without one is asked its slots),
// or the slots it changes.
enum class Predicted { slots, comparisons, pivot, changed_slots };
// "casillas", "comparaciones", "pivote", "cambian", as the page names them.
const char* predicted_name(Predicted asked);
std::optional<Predicted> predicted_named(const std::string& name);

// One part of a prediction marked for the page: a slot's typed key, or a
// slot typed among those that change.
struct PredictionMark {
  std::string text;  // as typed, "?" where nothing was
  bool right;
  std::string title;  // "casilla 3", "casilla 3: es 4a", "casilla 3: no cambia"
};

struct PredictionVerdict {
  Outcome outcome = Outcome::empty;
  std::vector<std::string> wrong;  // each part that is wrong, in words
  std::string problem;             // refused: why
  std::vector<PredictionMark> marks;
};

// The text typed as a prediction of `asked` about the step whose answer is
// `expected`.  Slots are read as the practice reads them, letters required
// where the trace's method may change the order of equal keys; too few or
// too many are said to be so, with the slots missing.  Empty text is no
// try; slot numbers that are not numbers are refused.
PredictionVerdict grade_prediction(const Trace& trace, const StepPrediction& expected,
                                   Predicted asked, const std::string& typed);
// "¡Correcto!", "No es correcto: ..." or what to do, as the practice says it.
std::string prediction_verdict_text(const PredictionVerdict& verdict);

}  // namespace teaching

#endif  // ORDVECT_TEACHING_TRACE_PREDICTIONS_H
