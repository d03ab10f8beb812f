/*
 * Runs one method over a list of keys with a recorder attached and turns what was recorded into a
 * Trace, which is then rendered as a text table or as JSON. Records are numbered from 1 in input
 * order, and which one sits where is never read from the events: it is worked out by replaying the
 * copies, in order, from the initial slots. record_trace fills the Trace in stages, since the
 * record numbers and the steps both need the finished event list. The printing and JSON functions
 * only read the result, and they rely on events and copied_records sharing one index.
 */
#include "teaching/trace/trace.h"

#include <algorithm>
#include <iomanip>
#include <map>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "teaching/json/json.h"
#include "teaching/methods/measure.h"
#include "teaching/text/catalogue.h"
#include "teaching/trace/narration.h"

namespace teaching {

std::string place_text(const ordvect::Place& place) {
  return place.is_slot ? std::to_string(place.slot) : std::string(place.name);
}

namespace {

// Which record is where, replayed event by event.
class RecordPlaces {
 public:
  // Starts from the records as loaded, before the first event, so a caller has to feed in the
  // copies from event 0 on without skipping one.
  explicit RecordPlaces(const Trace& trace) : slots_(trace.initial_records) {}

  // The record that a copy moves; afterwards its destination holds it.
  int copy(const TraceEvent& event) {
    // The source is looked up before the destination is written, and the lookup covers both slots
    // and local records.
    const int record = at(event.second);
    if (event.first.is_slot) {
      slots_[static_cast<std::size_t>(event.first.slot)] = record;
    } else {
      // Locals are kept by name, so a later copy out of x finds the record that was last copied
      // into x.
      locals_[event.first.name] = record;
    }
    return record;
  }
  int slot(int s) const { return slots_[static_cast<std::size_t>(s)]; }
  int at(const ordvect::Place& place) const {
    if (place.is_slot) return slots_[static_cast<std::size_t>(place.slot)];
    const auto local = locals_.find(place.name);
    // A local that nothing has been copied into yet gives 0, the number that stands for no record.
    return local == locals_.end() ? 0 : local->second;
  }

 private:
  std::vector<int> slots_;
  std::map<std::string, int> locals_;
};

// "a" .. "z", then "aa", "ab" ...
std::string letters(int index) {
  std::string text;
  // Counts in base 26 without a zero digit, hence the shift by one on each round. Index 25 becomes
  // 26 and gives "z"; index 26 becomes 27, gives 'a', leaves 1 and gives another 'a': "aa".
  for (++index; index > 0; index = (index - 1) / 26)
    text.insert(text.begin(), static_cast<char>('a' + (index - 1) % 26));
  return text;
}

// Fills in each end_event going backwards: a step ends where the next one begins, and the last one
// ends at `end`. Steps beginning at events 0, 5 and 9 of 12 end at 5, 9 and 12. The end is
// exclusive.
void close_steps(std::vector<TraceStep>& steps, std::size_t end) {
  for (std::size_t s = steps.size(); s-- > 0;) {
    steps[s].end_event = end;
    // The parts share their step's end, so the last part closes together with the step. This must
    // come before `end` moves back to this step's own start.
    close_steps(steps[s].parts, end);
    end = steps[s].first_event;
  }
}

// The marks in the order the method made them, each part put into the step
// that it belongs to, and the slots settled while each ran.
std::vector<TraceStep> steps_from(const ordvect::EventRecorder& recorder, const Trace& trace) {
  RecordPlaces places(trace);
  std::size_t replayed = 0;
  std::vector<TraceStep> steps;
  // Where each mark went: its step, and its part of it or -1.
  std::vector<std::pair<std::size_t, int>> placed;
  for (const ordvect::RecordedStep& mark : recorder.steps) {
    // Brings the replay up to the mark but not past it, so the record read below is the one in the
    // slot before the step's own events. `replayed` carries over between marks, so the events are
    // walked only once, which needs the marks to be in event order.
    for (; replayed < mark.first_event; ++replayed) {
      if (trace.events[replayed].is_copy) places.copy(trace.events[replayed]);
    }
    // A mark may carry an `at` outside the slots; its step then gets record 0 instead of an
    // out-of-range read.
    const bool at_a_slot =
        mark.mark.at >= 0 && mark.mark.at < static_cast<int>(trace.initial.size());
    // The number and the end are placeholders here: the number is set a few lines below, the end
    // by close_steps once all the steps are known.
    TraceStep step{
        mark.mark, mark.key, at_a_slot ? places.slot(mark.mark.at) : 0, 0, mark.first_event, 0,
        {},        {}};
    const bool part = ordvect::is_part_of_a_step(mark.mark.kind);
    // A part goes into the latest step, so a step that is not a part must have been marked before
    // it.
    std::vector<TraceStep>& level = part ? steps.back().parts : steps;
    // Numbers run from 1 within their own level: parts count afresh inside each step and do not
    // use up step numbers.
    step.number = static_cast<int>(level.size()) + 1;
    level.push_back(std::move(step));
    // One entry per mark, parts included, because settlings refer to marks by their position in
    // that order. For a step, then its part, then a step, the entries are (0, -1), (0, 0) and (1,
    // -1).
    placed.emplace_back(steps.size() - 1, part ? static_cast<int>(level.size()) - 1 : -1);
  }
  close_steps(steps, trace.events.size());
  // A call that makes no step makes no event either: nothing to show settle.
  for (const ordvect::RecordedSettling& s : recorder.settlings) {
    if (s.step >= placed.size()) continue;
    const auto [top, part] = placed[s.step];
    TraceStep& step = part < 0 ? steps[top] : steps[top].parts[static_cast<std::size_t>(part)];
    step.settled.push_back(SettledSlots{s.first, s.last, s.first_event});
  }
  return steps;
}

}  // namespace

// The Trace keeps a pointer to `info`, not a copy, so `info` must outlive it.
Trace record_trace(const ordvect::MethodInfo& info, const std::vector<Clave>& keys,
                   std::optional<Indice> rank, SlotsAfterEvents slots) {
  const auto n = static_cast<Indice>(keys.size());
  Trace trace{};
  trace.info = &info;
  trace.keys = keys;
  // Without a rank the median is taken, for sorting methods too; the output shows the rank only
  // when the method selects.
  trace.rank = rank ? *rank : median_rank(n);
  const Indice extra = ordvect::extra_slots_needed(info, n);
  trace.groups = SlotGroups{info.first_record_slot(), n, info.layout.work_area ? n : 0};

  ordvect::CountingOrdVect v(n, extra);
  load(v, info, records_for(keys));
  // Taken after loading and before the run, since every later replay starts from these two lists.
  // They cover all the slots, including sentinels and work area.
  for (Indice s = 0; s < v.slot_count(); ++s) {
    trace.initial.push_back(v[s].clave.value());
    trace.initial_records.push_back(v[s].valor);  // records_for numbers them from 1
  }
  ordvect::EventRecorder recorder =
      slots == SlotsAfterEvents::kept ? ordvect::EventRecorder(v) : ordvect::EventRecorder();
  ordvect::Probe probe(&recorder);
  probe.watch(
      v, [&] { trace.result = ordvect::run(v, info.method, trace.rank); }, info.temporaries);
  // Only the events are moved out; the recorder's steps and settlings stay in place for
  // steps_from. The move has to come first, because follow_records and steps_from both replay
  // trace.events.
  trace.events = std::move(recorder.events);
  trace.copied_records = follow_records(trace);
  trace.tags = tags_by_input_order(keys);
  trace.steps = steps_from(recorder, trace);
  return trace;
}

// The distinct event counts at which steps end. A step without events ends where the one before it
// did and adds nothing: ends 5, 5, 9 give 5, 9.
std::vector<std::size_t> step_ends(const Trace& trace) {
  std::vector<std::size_t> ends;
  for (const TraceStep& step : trace.steps) {
    if (ends.empty() || ends.back() != step.end_event) ends.push_back(step.end_event);
  }
  return ends;
}

// Gives one number per event, with 0 for a comparison, so that the list can be indexed by event.
std::vector<int> follow_records(const Trace& trace) {
  RecordPlaces places(trace);
  std::vector<int> copied;
  for (const TraceEvent& event : trace.events)
    copied.push_back(event.is_copy ? places.copy(event) : 0);
  return copied;
}

// The record in each slot once the first `events` events are done. A count past the end gives the
// final state. Each call replays from the start, so its cost grows with the count.
std::vector<int> records_after(const Trace& trace, std::size_t events) {
  RecordPlaces places(trace);
  for (std::size_t e = 0; e < events && e < trace.events.size(); ++e) {
    if (trace.events[e].is_copy) places.copy(trace.events[e]);
  }
  std::vector<int> records;
  for (std::size_t s = 0; s < trace.initial.size(); ++s)
    records.push_back(places.slot(static_cast<int>(s)));
  return records;
}

// The event itself is not replayed: for a copy, the first number is the record about to be
// overwritten and the second is the one that will replace it.
std::pair<int, int> records_at_event(const Trace& trace, std::size_t event) {
  RecordPlaces places(trace);
  for (std::size_t e = 0; e < event; ++e) {
    if (trace.events[e].is_copy) places.copy(trace.events[e]);
  }
  const TraceEvent& made = trace.events.at(event);
  return {places.at(made.first), places.at(made.second)};
}

std::vector<std::string> tags_by_input_order(const std::vector<Clave>& keys) {
  std::map<Clave, int> seen, total;
  // The totals are needed before any tag is given, because the first of several equal keys must
  // already get its "a". Keys 3, 1, 3 give record 1 "a", record 2 no tag and record 3 "b".
  for (Clave key : keys)
    ++total[key];
  std::vector<std::string> tags(keys.size() + 1);  // record 0 is no record
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const int index = seen[keys[i]]++;
    if (total[keys[i]] > 1) tags[i + 1] = letters(index);
  }
  return tags;
}

namespace {

// A slot's key with its record's tag: "3", "3a".
std::string label(const Trace& trace, Clave key, int record) {
  return std::to_string(key) + trace.tags[static_cast<std::size_t>(record)];
}

// Adds the longest key to the longest tag even if no slot has both, so that every line of the
// table uses the same columns.
int label_width(const Trace& trace) {
  std::size_t width = 1, tag = 0;
  for (Clave key : trace.initial)
    width = std::max(width, std::to_string(key).size());
  for (const std::string& t : trace.tags)
    tag = std::max(tag, t.size());
  return static_cast<int>(width + tag);
}

// One line of slots: written slot in brackets, compared slots in parentheses.
std::string slots_line(const Trace& trace, const std::vector<Clave>& slots,
                       const RecordPlaces& records, int written, int compared_left,
                       int compared_right) {
  const int width = label_width(trace);
  const int records_start = trace.groups.sentinels;
  const int work_start = records_start + trace.groups.records;
  std::ostringstream line;
  for (int s = 0; s < static_cast<int>(slots.size()); ++s) {
    // The bar goes before the first record slot, unless there are no sentinels to set apart, and
    // before the work area if there is one.
    if ((s == records_start && s > 0) || (s == work_start && trace.groups.work_area > 0)) {
      line << " |";
    }
    const char* open = " ";
    const char* close = " ";
    // The written slot is tested first, so a slot that was both compared and then written shows
    // brackets. An argument of -1 matches no slot.
    if (s == written) {
      open = "[";
      close = "]";
    } else if (s == compared_left || s == compared_right) {
      open = "(";
      close = ")";
    }
    line << open << std::setw(width) << label(trace, slots[s], records.slot(s)) << close;
  }
  return line.str();
}

// With one sentinel and five records this reads, in Spanish, "centinela en la casilla 0 |
// registros en las casillas 1 .. 5".
std::string groups_text(const Trace& trace) {
  std::ostringstream text;
  const SlotGroups& g = trace.groups;
  if (g.sentinels > 0) {
    text << (g.sentinels == 1 ? std::string(tr("centinela en la casilla 0"))
                              : fill(tr("centinelas en las casillas 0 .. %1"),
                                     {std::to_string(g.sentinels - 1)}))
         << " | ";
  }
  text << fill(tr("registros en las casillas %1 .. %2"),
               {std::to_string(g.sentinels), std::to_string(g.sentinels + g.records - 1)});
  if (g.work_area > 0) {
    text << " | "
         << fill(tr("zona de trabajo en las casillas %1 .. %2"),
                 {std::to_string(g.sentinels + g.records),
                  std::to_string(g.sentinels + g.records + g.work_area - 1)});
  }
  return text.str();
}

}  // namespace

void print_trace(std::ostream& out, const Trace& trace, bool comparisons) {
  out << fill(tr("Traza de %1 sobre %2 registros (%3)"),
              {trace.info->name, std::to_string(trace.keys.size()), groups_text(trace)})
      << "\n";
  if (trace.info->selects()) {
    out << fill(tr("Se busca el registro de rango k = %1"), {std::to_string(trace.rank)}) << "\n";
  }
  out << tr("[ ] casilla recién escrita   ( ) casillas de la última comparación") << "\n";
  if (std::any_of(trace.tags.begin(), trace.tags.end(), [](const auto& t) { return !t.empty(); }))
    out << tr("Las claves repetidas llevan una letra por su orden en la entrada (3a, 3b ...)")
        << "\n";
  out << "\n";
  // The column is wider with comparisons, whose text names two places and a verb.
  const int event_width = comparisons ? 18 : 14;
  const auto line = [&](int step, const ordvect::Counts& counts, const std::string& what,
                        const std::string& slots) {
    // The left alignment is undone at once: it stays set on the stream and would otherwise shift
    // the numbers of the next line.
    out << std::setw(5) << step << std::setw(8) << counts.comparisons << std::setw(8)
        << counts.copies << "  " << std::left << std::setw(event_width) << what << std::right
        << slots << "\n";
  };
  out << std::setw(5) << tr("paso") << std::setw(8) << tr("comp.") << std::setw(8) << tr("copias")
      << "  " << std::left << std::setw(event_width) << (comparisons ? tr("suceso") : tr("copia"))
      << std::right << tr("casillas") << "\n";
  RecordPlaces records(trace);
  line(0, ordvect::Counts{}, tr("inicio"), slots_line(trace, trace.initial, records, -1, -1, -1));
  // Each step of the method opens with its name, on a line of its own.
  const std::vector<StepOpening> openings = step_openings(trace);
  std::size_t opening = 0;
  const auto open_steps = [&](std::size_t event) {
    // Prints all the openings due by this event, so steps that begin at the same event are each
    // named. The 23 spaces are the widths 5 + 8 + 8 and the two blanks, which puts the names under
    // the fourth column.
    for (; opening < openings.size() && openings[opening].first_event <= event; ++opening)
      out << std::string(23, ' ') << "-- " << openings[opening].text << "\n";
  };
  int step = 0;
  int left = -1;
  int right = -1;
  for (std::size_t e = 0; e < trace.events.size(); ++e) {
    open_steps(e);
    const TraceEvent& event = trace.events[e];
    if (!event.is_copy) {
      // Kept even when comparisons are not printed, since the copies that follow show the last
      // comparison in parentheses. A local record has no slot to mark and gives -1.
      left = event.first.is_slot ? event.first.slot : -1;
      right = event.second.is_slot ? event.second.slot : -1;
      if (comparisons) {
        line(++step, event.counts,
             fill(tr("compara %1 y %2"), {place_text(event.first), place_text(event.second)}),
             slots_line(trace, event.slots, records, -1, left, right));
      }
      continue;
    }
    // Done for copies into locals too, although they get no line: a later copy from the local back
    // into a slot needs to know its record. Their copies still count, so the copies column can
    // rise by more than one between lines.
    records.copy(event);
    if (!event.first.is_slot) continue;  // a copy into a local record
    line(++step, event.counts, place_text(event.first) + " <- " + place_text(event.second),
         slots_line(trace, event.slots, records, event.first.slot, left, right));
  }
  // Names the steps that begin after the last event and so were not reached in the loop.
  open_steps(trace.events.size());
  // The counts in the events are running totals, so the last event holds those of the whole run.
  const ordvect::Counts total =
      trace.events.empty() ? ordvect::Counts{} : trace.events.back().counts;
  out << "\n"
      << fill(tr("En total: %1 comparaciones y %2 copias de registros."),
              {std::to_string(total.comparisons), std::to_string(total.copies)})
      << "\n";
  if (trace.info->selects()) {
    out << fill(tr("Resultado: la clave %1 (casilla %2)"),
                {std::to_string(trace.result.clave), std::to_string(trace.rank)})
        << "\n";
  }
}

namespace {

std::string place_json(const ordvect::Place& place) {
  if (place.is_slot) return "{\"casilla\":" + std::to_string(place.slot) + "}";
  return "{\"local\":" + json_string(place.name) + "}";
}

// A key local is called "clave" or "registro" according to whether the caller will give its values
// as keys or as record numbers.
const char* role_name(ordvect::LocalRole role, LocalRecordsBy by) {
  switch (role) {
    case ordvect::LocalRole::slot: return "casilla";
    case ordvect::LocalRole::number: return "numero";
    case ordvect::LocalRole::key: return by == LocalRecordsBy::key ? "clave" : "registro";
  }
  return "";
}

// `record` is used only for a copy, and the key given with it is the source's, the one that is
// moved.
std::string event_json(const ordvect::MethodInfo& info, const TraceEvent& event, int record) {
  std::ostringstream json;
  if (event.is_copy) {
    json << "{\"tipo\":\"copia\",\"destino\":" << place_json(event.first)
         << ",\"origen\":" << place_json(event.second) << ",\"clave\":" << event.second.key
         << ",\"registro\":" << record;
  } else {
    json << "{\"tipo\":\"comparacion\",\"izquierda\":" << place_json(event.first)
         << ",\"derecha\":" << place_json(event.second) << ",\"claves\":[" << event.first.key << ','
         << event.second.key << ']';
  }
  json << ",\"comparaciones\":" << event.counts.comparisons << ",\"copias\":" << event.counts.copies
       << ",\"casillas\":" << json_numbers(event.slots)
       << ",\"variables\":" << event_locals_json(info, event) << '}';
  return json.str();
}

// The rank and the result are null for a method that sorts, so a reader can count on both fields
// being there.
std::string one_trace_data(const Trace& trace) {
  const ordvect::Counts total =
      trace.events.empty() ? ordvect::Counts{} : trace.events.back().counts;
  std::ostringstream json;
  json << "{\"metodo\":" << json_string(trace.info->name)
       << ",\"estable\":" << (trace.info->is_stable() ? "true" : "false")
       << ",\"claves\":" << json_numbers(trace.keys)
       << ",\"rango\":" << (trace.info->selects() ? std::to_string(trace.rank) : "null")
       << ",\"centinelas\":" << trace.groups.sentinels << ",\"registros\":" << trace.groups.records
       << ",\"zona_de_trabajo\":" << trace.groups.work_area << "," << locals_json(*trace.info)
       << ",\"casillas_iniciales\":" << json_numbers(trace.initial)
       << ",\"registros_iniciales\":" << json_numbers(trace.initial_records) << ",\"sucesos\":[";
  for (std::size_t e = 0; e < trace.events.size(); ++e) {
    json << (e > 0 ? ",\n" : "\n")
         << event_json(*trace.info, trace.events[e], trace.copied_records[e]);
  }
  json << "],\"pasos\":" << steps_json(trace) << ",\"comparaciones\":" << total.comparisons
       << ",\"copias\":" << total.copies << ",\"resultado\":";
  if (trace.info->selects()) {
    json << "{\"clave\":" << trace.result.clave << ",\"registro\":" << trace.result.valor << '}';
  } else {
    json << "null";
  }
  json << '}';
  return json.str();
}

}  // namespace

// Returns a member, "variables":[...], without braces around it, to be placed inside an object.
// The list has the same order as the values in event_locals_json, which pairs them by position
// only.
std::string locals_json(const ordvect::MethodInfo& info, LocalRecordsBy by) {
  std::string json = "\"variables\":[";
  for (const ordvect::MethodLocal& local : ordvect::method_locals(info.method)) {
    // After an entry the text ends in '}', so a final '[' means that this is the first one and
    // takes no comma.
    json += (json.back() == '[' ? "" : ",");
    json += std::string("{\"nombre\":") + json_string(ordvect::local_name(local.local)) +
            ",\"papel\":\"" + role_name(local.role, by) + "\"}";
  }
  return json + "]";
}

// A local record is named as the trace names the place it is: x, min.
std::vector<std::optional<int>> LocalsByRecord::next() {
  const TraceEvent& event = trace_.events.at(event_);
  // The copy made by this event is noted before the values are read, so they describe the moment
  // after the event. Call next() once per event, from the first; past the last one, at() throws.
  if (event.is_copy && event.first.is_local())
    held_[event.first.name] = trace_.copied_records[event_];
  ++event_;
  std::vector<std::optional<int>> values;
  for (const ordvect::MethodLocal& local : ordvect::method_locals(trace_.info->method)) {
    const std::optional<Indice> value = event.locals[local.local];
    // Slot numbers and plain numbers pass through as they are, as does a local with no value yet;
    // only a key local that is set is replaced by the number of the record it holds.
    if (!value || local.role != ordvect::LocalRole::key) {
      values.emplace_back(value);
      continue;
    }
    const auto held = held_.find(ordvect::local_name(local.local));
    if (held == held_.end()) throw std::logic_error("teaching: a local record never copied into");
    values.emplace_back(held->second);
  }
  return values;
}

// Gives null for a local that has no value at this event, so that the positions still match the
// list of names.
std::string event_locals_json(const ordvect::MethodInfo& info, const TraceEvent& event) {
  std::string json = "[";
  for (const ordvect::MethodLocal& local : ordvect::method_locals(info.method)) {
    const std::optional<Indice> value = event.locals[local.local];
    json += (json.size() > 1 ? "," : "") + (value ? std::to_string(*value) : "null");
  }
  return json + "]";
}

std::string trace_data_json(const std::vector<Trace>& traces) {
  std::string json = "[";
  for (std::size_t i = 0; i < traces.size(); ++i)
    json += (i > 0 ? ",\n" : "") + one_trace_data(traces[i]);
  return json + "]\n";
}

}  // namespace teaching
