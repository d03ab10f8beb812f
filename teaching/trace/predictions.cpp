/*
 * Works out what one step of a trace does and grades a typed answer against it. predict_step()
 * replays the events up to the step's start and up to its end, and takes the expected answers from
 * those two states. grade_prediction() splits the answer into words and hands it to the check for
 * the quantity asked; the checks share one verdict, to which they add marks, mistakes or a reason
 * for refusal. prediction_verdict_text() turns that verdict into a sentence.
 */
#include "teaching/trace/predictions.h"

#include <algorithm>

#include "teaching/text/catalogue.h"
#include "teaching/text/wording.h"

namespace teaching {
namespace {

// Every slot's key and record after the first `events` events, replayed
// from the slots before the call.
struct Slots {
  std::vector<Clave> keys;
  std::vector<int> records;
};

// Starts from the keys before the call and applies the copies into slots; comparisons and copies
// into local records leave the slots alone. A number of events beyond the trace's end replays the
// keys to the end.
Slots slots_after(const Trace& trace, std::size_t events) {
  Slots slots{trace.initial, records_after(trace, events)};
  for (std::size_t e = 0; e < events && e < trace.events.size(); ++e) {
    const TraceEvent& event = trace.events[e];
    if (event.is_copy && event.first.is_slot)
      slots.keys[static_cast<std::size_t>(event.first.slot)] = event.second.key;
  }
  return slots;
}

// What the question on the slots says of letters, where some keys repeat.
std::string letters_said(const Trace& trace) {
  const bool repeats = std::any_of(trace.tags.begin(), trace.tags.end(),
                                   [](const std::string& tag) { return !tag.empty(); });
  return repeats ? letters_rule(*trace.info) : "";
}

bool has_pivot(const TraceStep& step) {
  return step.kind() == ordvect::StepKind::partition ||
         step.kind() == ordvect::StepKind::rank_cycle;
}

// Each event carries the running total, so the last event before the point asked has the answer,
// and before event 0 it is zero. Totals of 7 before a step and 12 at its end make 5 comparisons in
// the step.
std::int64_t comparisons_after(const Trace& trace, std::size_t events) {
  return events == 0 ? 0 : trace.events[events - 1].counts.comparisons;
}

}  // namespace

// Looks through the steps but not their parts, and gives the first match or a null pointer. The
// pointer goes into the trace, which must outlive it.
const TraceStep* step_numbered(const Trace& trace, int number) {
  for (const TraceStep& step : trace.steps)
    if (step.number == number) return &step;
  return nullptr;
}

StepPrediction predict_step(const Trace& trace, const TraceStep& step) {
  const Slots before = slots_after(trace, step.first_event);
  const Slots after = slots_after(trace, step.end_event);
  StepPrediction prediction{step.number, {}, 0, std::nullopt, {}, letters_said(trace)};
  // Sentinel slots are skipped, so with one sentinel prediction.slots[0] describes slot 1.
  // pivot_slot and changed_slots hold real slot numbers instead, counted from 0.
  for (std::size_t s = static_cast<std::size_t>(trace.groups.sentinels); s < after.keys.size(); ++s)
    prediction.slots.push_back(std::to_string(after.keys[s]) +
                               trace.tags[static_cast<std::size_t>(after.records[s])]);
  prediction.comparisons =
      comparisons_after(trace, step.end_event) - comparisons_after(trace, step.first_event);
  if (has_pivot(step)) {
    // Searched by record and not by key, since another record may have the same key. The record
    // must be in some slot at the step's end for the number to be a real slot.
    const auto found = std::find(after.records.begin(), after.records.end(), step.record);
    prediction.pivot_slot = static_cast<int>(found - after.records.begin());
  }
  // Records are compared, so an exchange of two equal keys counts as a change. Only the two ends
  // of the step matter: a slot overwritten and then given its record back has not changed. The
  // list comes out in ascending order.
  for (std::size_t s = 0; s < after.records.size(); ++s)
    if (after.records[s] != before.records[s])
      prediction.changed_slots.push_back(static_cast<int>(s));
  return prediction;
}

namespace {

// What a prediction that no slot changes is said to be.
constexpr const char* kNone = tr_noop("ninguna");

std::vector<std::string> numbers_text(const std::vector<int>& slots) {
  std::vector<std::string> texts;
  texts.reserve(slots.size());
  for (int s : slots)
    texts.push_back(std::to_string(s));
  return texts;
}

void grade_slots(const Trace& trace, const StepPrediction& expected,
                 const std::vector<std::string>& typed, PredictionVerdict& v) {
  const bool letters = letters_required(*trace.info);
  // The number of sentinels goes along because expected.slots starts after them.
  SlotsReading reading = read_slots(typed, expected.slots, trace.groups.sentinels, letters);
  for (const SlotMark& mark : reading.marks) {
    v.marks.push_back(
        {mark.typed.empty() ? "?" : mark.typed, mark.right,
         mark.right ? fill(tr("casilla %1"), {std::to_string(mark.slot)})
                    : fill(tr("casilla %1: es %2"), {std::to_string(mark.slot), mark.label})});
  }
  v.wrong = std::move(reading.wrong);
  if (letters && reading.letter_left_out) v.wrong.push_back(letters_reminder(*trace.info));
}

// "cambian las casillas 1 y 2", "no cambia ninguna casilla".
std::string changed_text(const std::vector<int>& slots) {
  // The count only picks the verb and noun; the numbers themselves go into %1, as in "cambian las
  // casillas 1 y 2".
  if (slots.empty()) return tr("no cambia ninguna casilla");
  return fill(
      trn("cambia la casilla %1", "cambian las casillas %1", static_cast<long long>(slots.size())),
      {listed(numbers_text(slots))});
}

void grade_changed(const StepPrediction& expected, const std::string& typed, PredictionVerdict& v) {
  // No value means an unreadable answer, with the reason left in v.problem. An empty list is a
  // valid answer: that no slot changes.
  const std::optional<std::vector<int>> slots = typed_slot_numbers(typed, v.problem);
  if (!slots) {
    v.outcome = Outcome::refused;
    return;
  }
  const std::vector<int>& right = expected.changed_slots;
  for (int s : *slots) {
    const bool changes = std::find(right.begin(), right.end(), s) != right.end();
    v.marks.push_back(
        {std::to_string(s), changes,
         fill(changes ? tr("casilla %1") : tr("casilla %1: no cambia"), {std::to_string(s)})});
  }
  // The marks cover only the slots typed, so one left out shows up here. If slots 1 and 2 change
  // and only 1 was typed, its mark is right but the lists differ and the verdict is wrong.
  if (*slots != right)
    v.wrong.push_back(fill(
        tr("%1, no %2"), {changed_text(right),
                          slots->empty() ? std::string(tr(kNone)) : listed(numbers_text(*slots))}));
}

void grade_pivot(const StepPrediction& expected, const std::vector<std::string>& typed,
                 PredictionVerdict& v) {
  // Anything but a single number is refused, with a request to write one, rather than graded as a
  // mistake.
  const std::optional<std::int64_t> slot = typed.size() == 1 ? typed_count(typed[0]) : std::nullopt;
  if (!slot) {
    v.outcome = Outcome::refused;
    v.problem = tr("escriba un solo número de casilla");
    return;
  }
  // expected.pivot_slot must have a value here; grade_prediction() asks for the slots instead when
  // the step has no pivot.
  if (*slot != *expected.pivot_slot)
    v.wrong.push_back(fill(tr("el pivote queda en la casilla %1, no %2"),
                           {std::to_string(*expected.pivot_slot), std::to_string(*slot)}));
}

}  // namespace

const char* predicted_name(Predicted asked) {
  switch (asked) {
    case Predicted::slots: return "casillas";
    case Predicted::comparisons: return "comparaciones";
    case Predicted::pivot: return "pivote";
    case Predicted::changed_slots: return "cambian";
  }
  return "";
}

// Reads back the names that predicted_name() gives, so the two cannot disagree. A new kind must be
// added to this list as well as to the switch there.
std::optional<Predicted> predicted_named(const std::string& name) {
  for (Predicted p :
       {Predicted::slots, Predicted::comparisons, Predicted::pivot, Predicted::changed_slots}) {
    if (name == predicted_name(p)) return p;
  }
  return std::nullopt;
}

PredictionVerdict grade_prediction(const Trace& trace, const StepPrediction& expected,
                                   Predicted asked, const std::string& typed) {
  PredictionVerdict v;
  const std::vector<std::string> words = answer_words(typed);
  // A blank answer leaves with the verdict's initial outcome, before anything is graded.
  if (words.empty()) return v;
  v.outcome = Outcome::wrong;
  if (asked == Predicted::pivot && !expected.pivot_slot) asked = Predicted::slots;
  switch (asked) {
    case Predicted::slots: grade_slots(trace, expected, words, v); break;
    case Predicted::comparisons: {
      // With several words the whole answer is checked, not just its first word.
      const std::string mistake = count_mistake(words.size() == 1 ? words[0] : trimmed(typed),
                                                expected.comparisons, tr("comparaciones"));
      if (!mistake.empty()) v.wrong.push_back(mistake);
      break;
    }
    case Predicted::pivot: grade_pivot(expected, words, v); break;
    case Predicted::changed_slots: grade_changed(expected, typed, v); break;
  }
  // The outcome was set to wrong in advance and turns right only if the check added no mistake. A
  // refused answer also has none, so the test on the outcome is what keeps it refused.
  if (v.outcome == Outcome::wrong && v.wrong.empty()) v.outcome = Outcome::right;
  return v;
}

std::string prediction_verdict_text(const PredictionVerdict& verdict) {
  return verdict_sentence(verdict.outcome, verdict.wrong, verdict.problem,
                          tr("Escriba su predicción antes de ver el paso."));
}

}  // namespace teaching
