// What a student does when carrying a method out, as actions on places,
// and the actions of a run's events.
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "parting.h"
#include "teaching/misconceptions/misconceptions.h"

namespace teaching {

using ordvect::Method;
using ordvect::Place;
using ordvect::RecordedEvent;

Place slot_place(int slot) {
  Place place;
  place.is_slot = true;
  place.slot = static_cast<Indice>(slot);
  return place;
}

Place local_place(const char* name) {
  Place place;
  place.name = name;
  return place;
}

Action compare_action(const Place& one, const Place& other) {
  return Action{Action::Kind::compare, one, other};
}
Action copy_action(const Place& destination, const Place& source) {
  return Action{Action::Kind::copy, destination, source};
}
Action exchange_action(int slot, int other_slot) {
  return Action{Action::Kind::exchange, slot_place(slot), slot_place(other_slot)};
}

bool same_place(const Place& a, const Place& b) {
  if (a.is_slot != b.is_slot) return false;
  // Locals are compared by the text of their names, not by pointer, so "x" from the method's table
  // and "x" from a variant's table are one place.
  return a.is_slot ? a.slot == b.slot : std::string_view(a.name) == b.name;
}

bool same_event(const RecordedEvent& a, const RecordedEvent& b) {
  return a.is_copy == b.is_copy && same_place(a.first, b.first) && same_place(a.second, b.second);
}

namespace {

Action single_action(const RecordedEvent& event) {
  return event.is_copy ? copy_action(event.first, event.second)
                       : compare_action(event.first, event.second);
}

}  // namespace

// A comparison or an exchange is the same with its two places swapped, so comparing slot 3 with x
// equals comparing x with slot 3. A copy has a direction: x from slot 3 and slot 3 from x are
// different actions.
bool same_action(const Action& a, const Action& b) {
  if (a.kind != b.kind) return false;
  const bool in_order = same_place(a.first, b.first) && same_place(a.second, b.second);
  if (a.kind == Action::Kind::copy) return in_order;
  return in_order || (same_place(a.first, b.second) && same_place(a.second, b.first));
}

std::optional<Place> place_from_text(Method method, std::string_view text) {
  // The limit of five digits keeps std::stoi within a 32-bit int, so it cannot throw here. Leading
  // zeros pass: "007" is slot 7. A sign or a space makes the text a name to look up instead.
  const bool digits =
      !text.empty() && text.size() <= 5 && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
      });
  if (digits) return slot_place(std::stoi(std::string(text)));
  // The names the place keeps must outlive it: the tables' own.
  std::vector<const char*> names = ordvect::method_info(method).temporaries;
  // A name listed both by the method and by a variant appears twice, which does no harm, as the
  // search below returns at the first match.
  for (const MisconceptionInfo* info : misconceptions_of(method))
    names.insert(names.end(), info->temporaries.begin(), info->temporaries.end());
  for (const char* name : names)
    if (text == name) return local_place(name);
  return std::nullopt;
}

// Three copies that exchange two slots through a local read as one action: aux from slot 2, slot 2
// from slot 3, slot 3 from aux gives the exchange of 2 and 3, with a count of 3. Asked at the
// second of these events, it sees a plain copy. Past the end it returns nothing and leaves
// event_count untouched.
std::optional<Action> action_at(const std::vector<RecordedEvent>& events, std::size_t event,
                                std::size_t* event_count) {
  if (event >= events.size()) return std::nullopt;
  std::size_t count = 1;
  Action action = single_action(events[event]);
  if (event + 2 < events.size()) {
    const RecordedEvent& into_local = events[event];
    const RecordedEvent& across = events[event + 1];
    const RecordedEvent& back = events[event + 2];
    const bool exchanges = into_local.is_copy && across.is_copy && back.is_copy &&
                           into_local.first.is_local() && into_local.second.is_slot &&
                           same_place(across.first, into_local.second) && across.second.is_slot &&
                           same_place(back.first, across.second) &&
                           same_place(back.second, into_local.first);
    if (exchanges) {
      action = exchange_action(into_local.second.slot, across.second.slot);
      count = 3;
    }
  }
  if (event_count != nullptr) *event_count = count;
  return action;
}

}  // namespace teaching
