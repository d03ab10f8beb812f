// The traces as the animated player reads them.
#include "lab/page.h"

#include <sstream>

#include "lab/json.h"
#include "lab/narration.h"
#include "lab/source_lines.h"

namespace lab {
namespace {

// A place as a number: the slot, or -1 - i for the i-th temporary name.
int place_code(const ordvect::Place& place, std::vector<std::string>& temporaries) {
  if (place.is_slot) return place.slot;
  for (std::size_t i = 0; i < temporaries.size(); ++i) {
    if (temporaries[i] == place.name) return -1 - static_cast<int>(i);
  }
  temporaries.push_back(place.name);
  return -static_cast<int>(temporaries.size());
}

std::string one_trace_json(const Trace& trace) {
  std::vector<std::string> temporaries;
  std::vector<std::string> texts;
  std::ostringstream events;
  const std::vector<std::string> lines = narrate(trace);
  const std::vector<int> code_lines = source_lines(trace);
  for (std::size_t e = 0; e < trace.events.size(); ++e) {
    const TraceEvent& event = trace.events[e];
    if (texts.empty() || texts.back() != lines[e]) texts.push_back(lines[e]);
    if (e > 0) events << ',';
    events << '[' << (event.is_copy ? 1 : 0) << ',' << place_code(event.first, temporaries) << ','
           << place_code(event.second, temporaries) << ',' << (event.is_copy ? event.second.key : 0)
           << ',' << event.counts.comparisons << ',' << event.counts.copies << ','
           << texts.size() - 1 << ',' << trace.copied_records[e] << ',' << code_lines[e] << ']';
  }
  std::ostringstream json;
  json << "{\"nombre\":" << json_string(trace.info->name)
       << ",\"descripcion\":" << json_string(description_of(trace.info->method))
       << ",\"estable\":" << (trace.info->is_stable() ? "true" : "false")
       << ",\"centinelas\":" << trace.groups.sentinels << ",\"registros\":" << trace.groups.records
       << ",\"zona\":" << trace.groups.work_area << ",\"inicial\":" << json_numbers(trace.initial)
       << ",\"registros_iniciales\":" << json_numbers(trace.initial_records) << ",\"rango\":";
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
  json << "],\"textos\":[";
  for (std::size_t i = 0; i < texts.size(); ++i)
    json << (i > 0 ? "," : "") << json_string(texts[i]);
  json << "],\"pasos\":" << steps_json(trace) << ",\"codigo\":" << source_json(trace.info->method)
       << ",\"sucesos\":[" << events.str() << "]}";
  return json.str();
}

}  // namespace

std::string trace_json(const std::vector<Trace>& traces) {
  std::string json = "[";
  for (std::size_t i = 0; i < traces.size(); ++i) {
    if (i > 0) json += ",\n";
    json += one_trace_json(traces[i]);
  }
  return json + "]";
}

}  // namespace lab
