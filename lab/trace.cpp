#include "lab/trace.h"

#include <algorithm>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <utility>

#include "lab/measure.h"

namespace lab {

std::string place_text(const ordvect::Place& place) {
  return place.is_slot ? std::to_string(place.slot) : std::string(place.name);
}

Trace record_trace(const ordvect::MethodInfo& info, const std::vector<Clave>& keys,
                   std::optional<Indice> rank) {
  const auto n = static_cast<Indice>(keys.size());
  Trace trace{};
  trace.info = &info;
  trace.keys = keys;
  trace.rank = rank ? *rank : median_rank(n);
  const Indice extra = ordvect::extra_slots_needed(info, n);
  trace.groups = SlotGroups{info.first_record_slot(), n, info.layout.work_area ? n : 0};

  ordvect::CountingOrdVect v(n, extra);
  load(v, info, records_for(keys));
  for (Indice s = 0; s < v.slot_count(); ++s)
    trace.initial.push_back(v[s].clave.value());
  ordvect::EventRecorder recorder(v);
  ordvect::Probe probe(&recorder);
  probe.watch(
      v, [&] { trace.result = ordvect::run(v, info.method, trace.rank); }, info.temporaries);
  trace.events = std::move(recorder.events);
  return trace;
}

namespace {

int key_width(const Trace& trace) {
  int width = 1;
  for (Clave key : trace.initial)
    width = std::max(width, static_cast<int>(std::to_string(key).size()));
  return width;
}

// One line of slots: written slot in brackets, compared slots in parentheses.
std::string slots_line(const Trace& trace, const std::vector<Clave>& slots, int written,
                       int compared_left, int compared_right) {
  const int width = key_width(trace);
  const int records_start = trace.groups.sentinels;
  const int work_start = records_start + trace.groups.records;
  std::ostringstream line;
  for (int s = 0; s < static_cast<int>(slots.size()); ++s) {
    if ((s == records_start && s > 0) || (s == work_start && trace.groups.work_area > 0)) {
      line << " |";
    }
    const char* open = " ";
    const char* close = " ";
    if (s == written) {
      open = "[";
      close = "]";
    } else if (s == compared_left || s == compared_right) {
      open = "(";
      close = ")";
    }
    line << open << std::setw(width) << slots[s] << close;
  }
  return line.str();
}

std::string groups_text(const Trace& trace) {
  std::ostringstream text;
  const SlotGroups& g = trace.groups;
  if (g.sentinels > 0) {
    text << (g.sentinels == 1 ? "centinela en la casilla 0" : "centinelas en las casillas 0 .. ")
         << (g.sentinels == 1 ? "" : std::to_string(g.sentinels - 1)) << " | ";
  }
  text << "registros en las casillas " << g.sentinels << " .. " << g.sentinels + g.records - 1;
  if (g.work_area > 0) {
    text << " | zona de trabajo en las casillas " << g.sentinels + g.records << " .. "
         << g.sentinels + g.records + g.work_area - 1;
  }
  return text.str();
}

}  // namespace

void print_trace(std::ostream& out, const Trace& trace) {
  out << "Traza de " << trace.info->name << " sobre " << trace.keys.size() << " registros ("
      << groups_text(trace) << ")\n";
  if (trace.info->selects()) {
    out << "Se busca el registro de rango k = " << trace.rank << "\n";
  }
  out << "[ ] casilla recién escrita   ( ) casillas de la última comparación\n\n";
  out << std::setw(5) << "paso" << std::setw(8) << "comp." << std::setw(8) << "copias"
      << "  " << std::left << std::setw(14) << "copia" << std::right << "casillas\n";
  out << std::setw(5) << 0 << std::setw(8) << 0 << std::setw(8) << 0 << "  " << std::left
      << std::setw(14) << "inicio" << std::right << slots_line(trace, trace.initial, -1, -1, -1)
      << "\n";
  int step = 0;
  int left = -1;
  int right = -1;
  for (const TraceEvent& event : trace.events) {
    if (!event.is_copy) {
      left = event.first.is_slot ? event.first.slot : -1;
      right = event.second.is_slot ? event.second.slot : -1;
      continue;
    }
    if (!event.first.is_slot) continue;  // a copy into a local record
    ++step;
    const std::string copy = place_text(event.first) + " <- " + place_text(event.second);
    out << std::setw(5) << step << std::setw(8) << event.counts.comparisons << std::setw(8)
        << event.counts.copies << "  " << std::left << std::setw(14) << copy << std::right
        << slots_line(trace, event.slots, event.first.slot, left, right) << "\n";
  }
  const ordvect::Counts total =
      trace.events.empty() ? ordvect::Counts{} : trace.events.back().counts;
  out << "\nEn total: " << total.comparisons << " comparaciones y " << total.copies
      << " copias de registros.\n";
  if (trace.info->selects()) {
    out << "Resultado: la clave " << trace.result.clave << " (casilla " << trace.rank << ")\n";
  }
}

}  // namespace lab
