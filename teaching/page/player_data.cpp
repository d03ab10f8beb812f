// The traces as the animated player reads them.
#include "teaching/page/player_data.h"

#include <cstdint>
#include <optional>
#include <sstream>

#include "teaching/code/method_code.h"
#include "teaching/code/source_lines.h"
#include "teaching/json/json.h"
#include "teaching/methods/method_facts.h"
#include "teaching/text/catalogue.h"
#include "teaching/trace/narration.h"
#include "teaching/trace/step_view.h"

namespace teaching {
namespace {

// A place as a number: the slot, or -1 - i for the i-th temporary name.
int place_code(const ordvect::Place& place, std::vector<std::string>& temporaries) {
  // Slots are 0 or more and temporaries are negative, so one number holds both. The first new name
  // gets -1 and the second -2; meeting the second again finds it at i = 1 and gives -1 - 1 = -2.
  if (place.is_slot) return place.slot;
  for (std::size_t i = 0; i < temporaries.size(); ++i) {
    if (temporaries[i] == place.name) return -1 - static_cast<int>(i);
  }
  temporaries.push_back(place.name);
  return -static_cast<int>(temporaries.size());
}

// Every event as its kEventFields numbers (see EventField).
std::vector<std::int32_t> packed_events(const Trace& trace, const std::vector<int>& code_lines,
                                        std::vector<std::string>& temporaries) {
  // One flat array with a row of kEventFields numbers per event: field f of event e is at e *
  // kEventFields + f.
  std::vector<std::int32_t> packed(trace.events.size() * kEventFields);
  for (std::size_t e = 0; e < trace.events.size(); ++e) {
    const TraceEvent& event = trace.events[e];
    const auto field = [&](EventField f) -> std::int32_t& {
      return packed[e * kEventFields + static_cast<std::size_t>(f)];
    };
    field(EventField::kind) =
        static_cast<int>(event.is_copy ? EventKind::copy : EventKind::compare);
    // Both calls may add to temporaries, and the order in which names are first met fixes their
    // codes. Swapping these lines could renumber them.
    field(EventField::first) = place_code(event.first, temporaries);
    field(EventField::second) = place_code(event.second, temporaries);
    // A comparison carries no key. Its 0 is a filler that could also be a real key, so read the
    // kind first.
    field(EventField::key) = event.is_copy ? event.second.key : 0;
    field(EventField::comparisons) = static_cast<std::int32_t>(event.counts.comparisons);
    field(EventField::copies) = static_cast<std::int32_t>(event.counts.copies);
    // copied_records and code_lines run parallel to the events and are indexed by e, so each needs
    // an entry for every event.
    field(EventField::record) = trace.copied_records[e];
    field(EventField::line) = code_lines[e];
  }
  return packed;
}

// From when each slot holds its final record: a count of events, or null.
std::string settled_json(const Trace& trace) {
  // A length above 1 means that something already follows the bracket, which is how the loop knows
  // to write a comma.
  std::string json = "[";
  for (const std::optional<std::size_t>& from : settled_from(trace))
    json += (json.size() > 1 ? "," : "") + (from ? std::to_string(*from) : "null");
  return json + "]";
}

// The fields of the trace apart from its events, with the events' lines
// when given.
std::string header_json(const Trace& trace, const std::vector<std::string>& temporaries,
                        const std::vector<std::string>* texts = nullptr) {
  // The object is left open: one_trace_json adds its events and values before the closing brace,
  // while packed_trace adds just the brace. The temporaries must already be filled by
  // packed_events, since name i is what the code -1 - i refers to.
  std::ostringstream json;
  json << "{\"nombre\":" << json_string(trace.info->name)
       << ",\"descripcion\":" << json_string(tr(facts_of(trace.info->method).description))
       << ",\"estable\":" << (trace.info->is_stable() ? "true" : "false")
       << ",\"arbol\":" << (facts_of(trace.info->method).heap_tree ? "true" : "false")
       << ",\"centinelas\":" << trace.groups.sentinels << ",\"registros\":" << trace.groups.records
       << ",\"zona\":" << trace.groups.work_area << ",\"inicial\":" << json_numbers(trace.initial)
       << ",\"registros_iniciales\":" << json_numbers(trace.initial_records)
       << ",\"claves\":" << json_numbers(trace.keys) << ",\"rango\":";
  // The rank has a meaning only for a method that selects; the others get null.
  if (trace.info->selects()) {
    json << trace.rank;
  } else {
    json << "null";
  }
  json << ",\"temporales\":[";
  for (std::size_t i = 0; i < temporaries.size(); ++i) {
    json << (i > 0 ? "," : "") << json_string(temporaries[i]);
  }
  json << "],\"etiquetas\":[";
  for (std::size_t i = 0; i < trace.tags.size(); ++i)
    json << (i > 0 ? "," : "") << json_string(trace.tags[i]);
  // Each literal from here on begins by closing the array before it, so the tags' array is closed
  // properly with or without the texts.
  if (texts != nullptr) {
    json << "],\"textos\":[";
    for (std::size_t i = 0; i < texts->size(); ++i)
      json << (i > 0 ? "," : "") << json_string((*texts)[i]);
  }
  json << "],\"pasos\":" << steps_json(trace) << ",\"etapas\":" << json_numbers(step_ends(trace))
       << ",\"codigo\":" << source_json(trace.info->method)
       << ",\"fija_desde\":" << settled_json(trace) << ','
       << locals_json(*trace.info, LocalRecordsBy::record);
  // The first value opens the array and the last one closes it, so a method with no values has no
  // "constantes" field at all, rather than an empty one.
  const std::vector<CodeValue>& values = facts_of(trace.info->method).values;
  for (std::size_t i = 0; i < values.size(); ++i) {
    json << (i > 0 ? "," : ",\"constantes\":[") << "{\"nombre\":" << json_string(values[i].name)
         << ",\"valor\":" << json_string(values[i].value) << (i + 1 < values.size() ? "}" : "}]");
  }
  return json.str();
}

std::string one_trace_json(const Trace& trace) {
  std::vector<std::string> temporaries;
  const std::vector<int> code_lines = source_lines(trace);
  // This has to come before header_json, because it fills the temporaries that the header lists.
  const std::vector<std::int32_t> packed = packed_events(trace, code_lines, temporaries);
  std::vector<std::string> texts;
  std::ostringstream events;
  const std::vector<std::string> lines = narrate(trace);
  for (std::size_t e = 0; e < trace.events.size(); ++e) {
    // A line is stored once for a run of equal neighbours, and each event keeps its index. Lines
    // a, a, b give the texts a, b and the indices 0, 0, 1; a line that comes back after another is
    // stored again.
    if (texts.empty() || texts.back() != lines[e]) texts.push_back(lines[e]);
    events << (e > 0 ? ",[" : "[");
    // Every field is followed by a comma because the index of the text closes the row, which thus
    // holds kEventFields + 1 numbers.
    for (std::size_t f = 0; f < kEventFields; ++f)
      events << packed[e * kEventFields + f] << ',';
    events << texts.size() - 1 << ']';
  }
  std::string values;
  // LocalsByRecord moves on with every call of next(), so it is called exactly once per event, in
  // order, to keep the rows in step with the events.
  LocalsByRecord locals(trace);
  for (std::size_t e = 0; e < trace.events.size(); ++e) {
    std::string row;
    for (const std::optional<int>& value : locals.next())
      row += (row.empty() ? "" : ",") + (value ? std::to_string(*value) : "null");
    values += (values.empty() ? "[" : ",[") + row + "]";
  }
  return header_json(trace, temporaries, &texts) + ",\"sucesos\":[" + events.str() +
         "],\"valores\":[" + values + "]}";
}

}  // namespace

// Gives the same events and locals as one_trace_json but as plain arrays, with only the header as
// JSON and without the narrated lines.
PackedTrace packed_trace(const Trace& trace) {
  PackedTrace packed;
  std::vector<std::string> temporaries;
  const std::vector<int> code_lines = source_lines(trace);
  packed.events = packed_events(trace, code_lines, temporaries);
  packed.locals.reserve(trace.events.size() * ordvect::method_locals(trace.info->method).size());
  LocalsByRecord locals(trace);
  for (std::size_t e = 0; e < trace.events.size(); ++e) {
    // The array has no null, so kAbsentLocal marks a local without a value; page_constants_js
    // exports the same number as NO_VALUE.
    for (const std::optional<int>& value : locals.next())
      packed.locals.push_back(value ? *value : kAbsentLocal);
  }
  packed.json = header_json(trace, temporaries) + "}";
  return packed;
}

std::string trace_json(const std::vector<Trace>& traces) {
  std::string json = "[";
  // The separator goes before every trace but the first, so no traces give "[]".
  for (std::size_t i = 0; i < traces.size(); ++i) {
    if (i > 0) json += ",\n";
    json += one_trace_json(traces[i]);
  }
  return json + "]";
}

}  // namespace teaching
