// Where a variant and its method part, as the recogniser finds it: the
// first action in which two runs differ.  Internal to the misconceptions
// (the tests include it too).
#ifndef ORDVECT_TEACHING_MISCONCEPTIONS_PARTING_H
#define ORDVECT_TEACHING_MISCONCEPTIONS_PARTING_H

#include <cstddef>
#include <optional>
#include <vector>

#include "teaching/misconceptions/misconceptions.h"

namespace teaching {

bool same_place(const ordvect::Place& a, const ordvect::Place& b);
bool same_event(const ordvect::RecordedEvent& a, const ordvect::RecordedEvent& b);

// Where a variant and its method part: the first event of the first action
// in which a student could tell them apart, the actions read one after the
// other as action_at reads them.
struct Parting {
  std::size_t event;
  int step;                     // the variant's step that holds it (step_of_event)
  bool variant_acts;            // false when the variant stopped there instead
  std::size_t differing_event;  // the first event that is not the method's, place for place
};
// None when the variant's actions are the method's all through.
std::optional<Parting> parting_of(const Run& method, const Run& variant);
// The variant that goes wrong from its first chance on.
std::optional<Parting> parting(Misconception misconception, const std::vector<Clave>& keys);

// A student's events from the start of the run (comparisons by their two
// places, copies by destination and source, exchanges as their three
// copies), read up to the first action that is not the method's.
std::optional<Recognition> recognise_events(ordvect::Method method, const std::vector<Clave>& keys,
                                            const std::vector<ordvect::RecordedEvent>& student);

}  // namespace teaching

#endif  // ORDVECT_TEACHING_MISCONCEPTIONS_PARTING_H
