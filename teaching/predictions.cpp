#include "teaching/predictions.h"

#include <algorithm>
#include <cctype>
#include <sstream>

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

std::vector<std::string> words_of(const std::string& typed) {
  std::string spaced = typed;
  std::replace(spaced.begin(), spaced.end(), ',', ' ');
  std::istringstream in(spaced);
  std::vector<std::string> words;
  for (std::string word; in >> word;)
    words.push_back(word);
  return words;
}

bool all_digits(const std::string& word) {
  return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
  });
}

// A number as the page reads one: its digits without leading zeros.
std::string number_text(const std::string& digits) {
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? "0" : digits.substr(first);
}

std::string lower_case(std::string word) {
  for (char& c : word)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return word;
}

// A slot typed against its label: "3b" must be the label, "3" its key.
bool slot_matches(const std::string& typed, const std::string& label) {
  if (!typed.empty() && typed.back() >= 'a' && typed.back() <= 'z') return typed == label;
  std::size_t digits = label.find_first_not_of("-0123456789");
  return typed == label.substr(0, digits);
}

std::string joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words)
    text += (text.empty() ? "" : " ") + word;
  return text;
}

}  // namespace

std::optional<PredictionVerdict> judge_prediction(const StepPrediction& prediction,
                                                  const std::string& asked,
                                                  const std::string& typed) {
  const std::vector<std::string> given = words_of(typed);
  if (given.empty()) return std::nullopt;
  if (asked == "casillas") {
    bool right = true;
    for (std::size_t s = 0; s < prediction.slots.size(); ++s)
      right = right && s < given.size() && slot_matches(given[s], prediction.slots[s]);
    return PredictionVerdict{right, joined(prediction.slots)};
  }
  if (asked == "cambian") {
    std::vector<std::string> slots, expected;
    const bool none = given.size() == 1 && lower_case(given[0]) == "ninguna";
    for (const std::string& word : none ? std::vector<std::string>{} : given) {
      if (!all_digits(word)) return std::nullopt;
      slots.push_back(number_text(word));
    }
    for (int slot : prediction.changed_slots)
      expected.push_back(std::to_string(slot));
    std::sort(slots.begin(), slots.end());
    slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
    std::vector<std::string> sorted_expected = expected;
    std::sort(sorted_expected.begin(), sorted_expected.end());
    return PredictionVerdict{slots == sorted_expected,
                             expected.empty() ? "ninguna" : joined(expected)};
  }
  std::optional<std::int64_t> expected;
  if (asked == "comparaciones") expected = prediction.comparisons;
  if (asked == "pivote" && prediction.pivot_slot) expected = *prediction.pivot_slot;
  if (!expected || given.size() != 1 || !all_digits(given[0])) return std::nullopt;
  return PredictionVerdict{number_text(given[0]) == std::to_string(*expected),
                           std::to_string(*expected)};
}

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
