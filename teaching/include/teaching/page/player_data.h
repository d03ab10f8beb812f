// The traces as the players of the pages take them: JSON, and the events
// packed as numbers for the lab page.
#ifndef ORDVECT_TEACHING_PAGE_PLAYER_DATA_H
#define ORDVECT_TEACHING_PAGE_PLAYER_DATA_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "teaching/trace/trace.h"

namespace teaching {

// An event as the players take it: kEventFields numbers, in this order.
// The page's script knows the layout from the module that the build writes
// from this one (page_constants.h); a field added here reaches it there.
enum class EventField : int {
  kind,         // EventKind
  first,        // the places the event touches: a slot's number, or -1 - i
  second,       //   for the i-th of the trace's "temporales" (x, aux, min ...)
  key,          // a copy's key (0 for a comparison)
  comparisons,  // the running counts, after the event
  copies,
  record,  // the record copied (0 for a comparison)
  line,    // the index in "codigo" of the statement that made it
};
constexpr std::size_t kEventFields = static_cast<std::size_t>(EventField::line) + 1;
// What an event does: a comparison of its first and second places, or a copy
// of the record in its second place into its first.
enum class EventKind : int { compare = 0, copy = 1 };

// The traces' events as JSON, as the page embeds them: "arbol", whether the
// method's slots are drawn as a heap too (its facts row says so); every event in
// "sucesos" as its kEventFields numbers and then the index of its
// narration line in "textos"; "variables", the method's locals ({nombre,
// papel}, see locals_json in trace.h; papel "casilla" for a slot's number,
// "registro" for a local record), and for each event in "valores" their
// values there, in that order, or null (see LocalsByRecord: a local record
// by the record it holds, whose key is "claves"[record - 1] and whose letter
// is "etiquetas"[record]); "etapas", where the steps end (step_ends in
// trace.h), the stops of the player's step buttons; "fija_desde": for each
// slot how many events have
// been made when it holds its final record for good (by the steps'
// "asentadas"), or null; "constantes", when the method's code names
// constants, their values ([{"nombre", "valor"}]).
std::string trace_json(const std::vector<Trace>& traces);

// A trace as the lab page takes it from the module's memory: the JSON of
// trace_json without "textos", "sucesos" and "valores"; every event as its
// kEventFields numbers, and beside them every event's locals, one number for
// each of the JSON's "variables", kAbsentLocal for one that the running call
// does not have or has not written yet.  Its lines come one at a time from
// narrate_event.
constexpr std::int32_t kAbsentLocal = INT32_MIN;
struct PackedTrace {
  std::string json;
  std::vector<std::int32_t> events;
  std::vector<std::int32_t> locals;
};
PackedTrace packed_trace(const Trace& trace);

}  // namespace teaching

#endif  // ORDVECT_TEACHING_PAGE_PLAYER_DATA_H
