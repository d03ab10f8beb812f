/*
 * Puts a trace into words and writes its steps as JSON. step_openings() flattens steps and their
 * parts into named ranges of events; narrate() sets each range's name before what the event does,
 * and narrate_event() does the same for a single event from an index prepared once. The statement
 * number of an event picks a line of the method's source, and the places written there decide how
 * local records are named. spoken_event() instead names records by key and letter and adds the
 * slots that are already final. Sentences pass through tr(), so they follow the language chosen
 * when they are built.
 */
#include "teaching/trace/narration.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <sstream>
#include <string>

#include "teaching/code/method_code.h"
#include "teaching/code/source_lines.h"
#include "teaching/json/json.h"
#include "teaching/text/catalogue.h"
#include "teaching/text/wording.h"
#include "teaching/trace/step_view.h"

namespace teaching {
namespace {

using ordvect::Method;
using ordvect::Place;

// Tells a plain name from an expression, for spoken(). The casts to unsigned char are needed
// because isdigit and isalnum are undefined for negative values, which a char of UTF-8 text may
// have.
bool is_identifier(const std::string& text) {
  if (text.empty() || std::isdigit(static_cast<unsigned char>(text[0]))) return false;
  return std::all_of(text.begin(), text.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
  });
}

// "la casilla 3", or the local record's name; by both names when the
// statement calls it otherwise, as exchange calls Monticulo's x its aux.
std::string spoken(const Place& place, const std::string& written) {
  // A slot is named by its number whatever expression the code uses for it.
  if (place.is_slot) return fill(tr("la casilla %1"), {place_text(place)});
  std::string name = place_text(place);
  // An empty written text also ends here, which is how spoken_event() asks for the bare name.
  if (!is_identifier(written) || written == name) return name;
  return fill(tr("%1 (que es %2)"), {written, name});
}

// How a comparison came out: which key is the larger, or that they are equal.
std::string outcome(Clave left, Clave right) {
  const std::vector<std::string> keys = {std::to_string(left), std::to_string(right)};
  if (left == right) return fill(tr("%1 y %2 son iguales"), keys);
  // %1 is the left key in both sentences: 3 against 5 reads "3 es menor que 5", not "5 es mayor
  // que 3".
  return fill(left > right ? tr("%1 es mayor que %2") : tr("%1 es menor que %2"), keys);
}

std::string action(const TraceEvent& event, const WrittenPlaces& written) {
  // Tested before the plain copy, since a returned record is a copy too, but one whose destination
  // is not named. In a copy, second is the source and first the destination.
  if (event.is_copy && written.returns)
    return fill(tr("devuelve una copia de %1"), {spoken(event.second, written.second)});
  if (event.is_copy) {
    return fill(tr("copia %1 en %2"),
                {spoken(event.second, written.second), spoken(event.first, written.first)});
  }
  return fill(tr("compara %1 con %2: %3"),
              {spoken(event.first, written.first), spoken(event.second, written.second),
               outcome(event.first.key, event.second.key)});
}

// How each line of the method's code writes the places of its event.
std::vector<WrittenPlaces> written_lines(const Trace& trace) {
  // One entry per source line, in order, so that a statement number can index it directly.
  // Building it once spares narrate() from parsing the same line for each event that runs it.
  std::vector<WrittenPlaces> lines;
  for (const SourceLine& line : method_source(trace.info->method))
    lines.push_back(written_places(line.text));
  return lines;
}

std::string slot_text(int slot) {
  return fill(tr("la casilla %1"), {std::to_string(slot)});
}

std::string bounds(const ordvect::StepMark& mark) {
  return std::to_string(mark.iz) + " .. " + std::to_string(mark.de);
}

// "de las casillas 0 .. 7 alrededor de la clave 4a (copiada de la casilla 3)".
std::string partition_text(const Trace& trace, const TraceStep& step) {
  // The letter comes from the record's tag, not from the key, so step.record must be a valid index
  // into trace.tags.
  return fill(tr("de las casillas %1 alrededor de la clave %2 (copiada de %3)"),
              {bounds(step.mark),
               std::to_string(step.key) + trace.tags[static_cast<std::size_t>(step.record)],
               slot_text(step.mark.at)});
}

// What joins a step's name to the name of its part.
const char* part_joint(const TraceStep& part) {
  // Gives, for example, "incremento 2: inserta el registro de la casilla 5", where other parts
  // follow a comma.
  return part.kind() == ordvect::StepKind::chain_insertion ? ": " : ", ";
}

}  // namespace

// Builds the name from the step's mark, whose fields change meaning with the kind: value is a pass
// number, a gap, an increment or a run length, and at is mostly a slot. Some kinds show
// step.number instead of a value from the mark.
std::string step_name(const Trace& trace, const TraceStep& step) {
  using ordvect::StepKind;
  const ordvect::StepMark& m = step.mark;
  const std::string number = std::to_string(step.number);
  switch (m.kind) {
    case StepKind::pass: return fill(tr("pasada %1"), {std::to_string(m.value)});
    case StepKind::cycle: return fill(tr("ciclo %1"), {number});
    case StepKind::sweep_down:
      return fill(tr("pasada hacia abajo (iz = %1, de = %2)"),
                  {std::to_string(m.iz), std::to_string(m.de)});
    case StepKind::sweep_up:
      return fill(tr("pasada hacia arriba (iz = %1, de = %2)"),
                  {std::to_string(m.iz), std::to_string(m.de)});
    case StepKind::gap_pass:
      return fill(tr("pasada %1 con paso %2"), {number, std::to_string(m.value)});
    case StepKind::insertion:
      return fill(trace.info->method == Method::InsDirecta2
                      ? tr("inserta el registro de %1 (copiado en la centinela)")
                      : tr("inserta el registro de %1"),
                  {slot_text(m.at)});
    case StepKind::increment_pass: return fill(tr("incremento %1"), {std::to_string(m.value)});
    case StepKind::chain_insertion: return fill(tr("inserta el registro de %1"), {slot_text(m.at)});
    case StepKind::selection:
      return fill(tr("llena %1 con la clave menor de las casillas %2"),
                  {slot_text(m.at), bounds(m)});
    case StepKind::build_sift:
      return fill(tr("construye el montículo: criba desde %1"), {slot_text(m.at)});
    case StepKind::sort_sift:
      return fill(tr("ordena: la raíz pasa a %1 y el montículo queda en %2"),
                  {slot_text(m.at), bounds(m)});
    case StepKind::partition:
      // The partition's description is already filled when it goes in as %2. fill() does not read
      // inserted text again, so the two levels do not mix up their numbers.
      return fill(tr("partición %1 %2"), {number, partition_text(trace, step)});
    case StepKind::rank_cycle:
      // Here at serves twice: as the rank sought, and through partition_text() as the slot from
      // which the pivot's key was copied.
      return fill(tr("busca el rango %1, ciclo %2: partición %3"),
                  {std::to_string(m.at), number, partition_text(trace, step)});
    case StepKind::result: return fill(tr("devuelve el registro de %1"), {slot_text(m.at)});
    case StepKind::merge_pass:
      // The direction is read from iz alone: a pass that starts at slot 0 goes from the lower half
      // to the upper one.
      return fill(m.iz == 0 ? tr("pasada %1: tramos de %2, de la mitad inferior a la superior")
                            : tr("pasada %1: tramos de %2, de la mitad superior a la inferior"),
                  {number, std::to_string(m.value)});
    case StepKind::copy_back: return tr("copia el resultado de vuelta a la mitad inferior");
  }
  // The switch has no default, so a compiler that checks enum switches can point out a kind left
  // without a name. This return serves a value outside the enumerators.
  return "";
}

// A step with parts adds one opening per part and none of its own, so its events outside the parts
// belong to no opening. Only one level of parts is opened. context_of() searches the result by
// halves, so the steps and parts must come in the order of their events, without overlap.
std::vector<StepOpening> step_openings(const Trace& trace) {
  std::vector<StepOpening> openings;
  for (const TraceStep& step : trace.steps) {
    const std::string name = step_name(trace, step);
    if (step.parts.empty()) openings.push_back({step.first_event, step.end_event, name});
    for (const TraceStep& part : step.parts) {
      openings.push_back(
          {part.first_event, part.end_event, name + part_joint(part) + step_name(trace, part)});
    }
  }
  return openings;
}

// Gives one text per event, left empty where no opening covers the event. end_event is one past
// the last event of the range.
std::vector<std::string> contexts(const Trace& trace) {
  std::vector<std::string> all(trace.events.size());
  for (const StepOpening& opening : step_openings(trace)) {
    for (std::size_t e = opening.first_event; e < opening.end_event; ++e)
      all[e] = opening.text;
  }
  return all;
}

// These words are identifiers in the JSON and do not pass through tr(): unlike step_name(), they
// are the same in both languages.
const char* step_kind_name(ordvect::StepKind kind) {
  using ordvect::StepKind;
  switch (kind) {
    case StepKind::pass: return "pasada";
    case StepKind::cycle: return "ciclo";
    case StepKind::sweep_down: return "pasada_hacia_abajo";
    case StepKind::sweep_up: return "pasada_hacia_arriba";
    case StepKind::gap_pass: return "pasada_con_paso";
    case StepKind::insertion: return "insercion";
    case StepKind::increment_pass: return "pasada_con_incremento";
    case StepKind::chain_insertion: return "insercion_en_la_cadena";
    case StepKind::selection: return "seleccion";
    case StepKind::build_sift: return "criba_al_construir";
    case StepKind::sort_sift: return "intercambio_y_criba";
    case StepKind::partition: return "particion";
    case StepKind::rank_cycle: return "ciclo_de_busqueda";
    case StepKind::result: return "resultado";
    case StepKind::merge_pass: return "pasada_de_mezcla";
    case StepKind::copy_back: return "copia_de_vuelta";
  }
  return "";
}

namespace {

std::string range_json(const SlotRange& range) {
  return "[" + std::to_string(range.from) + "," + std::to_string(range.to) + "]";
}

// What the player draws of the step besides its slots (step_view.h).
void view_json(std::ostream& json, const Trace& trace, const TraceStep& step) {
  // The zone is written for each step. The pivot, the runs, the range written and the heap's end
  // are left out altogether when the step has none, rather than written as null.
  const StepView view = step_view(trace, step);
  json << ",\"zona_del_paso\":{\"desde\":" << view.zone.from << ",\"hasta\":" << view.zone.to
       << ",\"cada\":" << view.zone.every << '}';
  if (view.pivot) {
    json << ",\"pivote\":{\"casilla\":" << view.pivot->from_slot << ",\"clave\":" << view.pivot->key
         << ",\"registro\":" << view.pivot->record << ",\"queda\":" << view.pivot->ends_in << '}';
  }
  if (!view.runs.empty()) {
    json << ",\"tramos\":[";
    for (std::size_t r = 0; r < view.runs.size(); ++r)
      json << (r > 0 ? "," : "") << range_json(view.runs[r]);
    json << ']';
  }
  if (view.written) json << ",\"escribe\":" << range_json(*view.written);
  if (view.heap_end) json << ",\"monticulo\":" << *view.heap_end;
}

// Writes one step as an object and calls itself for its parts, so a part has the same members as a
// step.
void step_json(std::ostream& json, const Trace& trace, const TraceStep& step) {
  const ordvect::StepMark& m = step.mark;
  json << "{\"numero\":" << step.number << ",\"tipo\":\"" << step_kind_name(m.kind)
       << "\",\"nombre\":" << json_string(step_name(trace, step)) << ",\"iz\":" << m.iz
       << ",\"de\":" << m.de << ",\"casilla\":";
  // A negative slot means that the mark names none. Then "casilla" is null, and "clave" and
  // "registro" are absent because step.key and step.record belong to that slot.
  if (m.at >= 0) {
    json << m.at << ",\"clave\":" << step.key << ",\"registro\":" << step.record;
  } else {
    json << "null";
  }
  // A value of 0 stands for no value, so the member is left out.
  if (m.value != 0) json << ",\"valor\":" << m.value;
  json << ",\"desde\":" << step.first_event << ",\"hasta\":" << step.end_event;
  // The slots it settled, each from the event before which it settled on.
  json << ",\"asentadas\":[";
  for (std::size_t s = 0; s < step.settled.size(); ++s) {
    json << (s > 0 ? "," : "") << "{\"primera\":" << step.settled[s].first
         << ",\"ultima\":" << step.settled[s].last << ",\"suceso\":" << step.settled[s].from_event
         << '}';
  }
  json << ']';
  view_json(json, trace, step);
  if (!step.parts.empty()) {
    json << ",\"partes\":[";
    for (std::size_t p = 0; p < step.parts.size(); ++p) {
      json << (p > 0 ? "," : "");
      step_json(json, trace, step.parts[p]);
    }
    json << ']';
  }
  json << '}';
}
}  // namespace

std::string steps_json(const Trace& trace) {
  std::ostringstream json;
  json << '[';
  for (std::size_t s = 0; s < trace.steps.size(); ++s) {
    // The comma goes before each step but the first, which leaves no trailing comma; a trace
    // without steps gives "[]".
    json << (s > 0 ? ",\n" : "\n");
    step_json(json, trace, trace.steps[s]);
  }
  json << ']';
  return json.str();
}

namespace {
std::string line(const std::string& context, const TraceEvent& event,
                 const WrittenPlaces& written) {
  const std::string what = action(event, written);
  return context.empty() ? what : context + ": " + what;
}
}  // namespace

// Gives one sentence per event, in order. The vector of contexts is reused: each element is read
// as the context and then replaced by the full sentence.
std::vector<std::string> narrate(const Trace& trace) {
  std::vector<std::string> lines = contexts(trace);
  const std::vector<int> statements = source_lines(trace);
  const std::vector<WrittenPlaces> written = written_lines(trace);
  // at() checks the statement number: a negative one becomes a huge index in the cast and throws
  // instead of reading outside the lines.
  for (std::size_t e = 0; e < lines.size(); ++e)
    lines[e] = line(lines[e], trace.events[e], written.at(static_cast<std::size_t>(statements[e])));
  return lines;
}

// Gathers what narrate_event() would otherwise work out again for each event. The index belongs to
// this trace and holds step names already translated, so it must be built again after
// set_language() for the names to follow.
NarrationIndex narration_index(const Trace& trace) {
  return {step_openings(trace), source_lines(trace)};
}

namespace {
// The name of the step that holds the event, or "" when none does.
std::string context_of(const std::vector<StepOpening>& openings, std::size_t event) {
  // The last opening that begins at or before the event: openings do not
  // overlap, and a step with parts opens only where its parts do.
  const auto after = std::upper_bound(
      openings.begin(), openings.end(), event,
      [](std::size_t e, const StepOpening& opening) { return e < opening.first_event; });
  // The opening before `after` is the only candidate, but the event may lie past its end. With
  // ranges 0 to 4 and 6 to 9, ends excluded, event 5 finds the first range, which ended at 4, and
  // gets no name.
  const bool inside = after != openings.begin() && event < std::prev(after)->end_event;
  return inside ? std::prev(after)->text : std::string();
}
}  // namespace

// Gives the sentence narrate() has for this event, but parses only the line of code that the event
// runs. An event or statement number out of range throws through at().
std::string narrate_event(const Trace& trace, const NarrationIndex& index, std::size_t event) {
  const std::vector<SourceLine> code = method_source(trace.info->method);
  const std::string& line_text = code.at(static_cast<std::size_t>(index.statements.at(event))).text;
  return line(context_of(index.openings, event), trace.events.at(event), written_places(line_text));
}

namespace {

// "la casilla 3" or "aux", as the place is named after a record.
std::string where(const Place& place) {
  return place.is_slot ? fill(tr("casilla %1"), {place_text(place)}) : place_text(place);
}

std::string comparison_said(const std::string& left, const std::string& right,
                            const TraceEvent& event) {
  // The fifth part is the label of the larger key. With equal keys it holds the right one, but
  // that sentence has no %5, so fill() never uses it.
  const std::vector<std::string> parts = {left, where(event.first), right, where(event.second),
                                          event.first.key > event.second.key ? left : right};
  if (event.first.key == event.second.key)
    return fill(tr("compara %1 (%2) con %3 (%4): son iguales"), parts);
  return fill(tr("compara %1 (%2) con %3 (%4): %5 es mayor"), parts);
}

// "la casilla 4", "las casillas 0 .. 3 y 7": runs of slots in words.
std::string slots_said(const std::vector<int>& slots) {
  // Expects the slots in ascending order. For 0, 1, 2, 3, 7 the first round stretches j to the 3
  // and adds "0 .. 3", and the next adds "7". For 4, 5 the run is cut back to its first slot, and
  // the 5 becomes a run of its own.
  std::vector<std::string> runs;
  for (std::size_t i = 0; i < slots.size();) {
    std::size_t j = i;
    while (j + 1 < slots.size() && slots[j + 1] == slots[j] + 1)
      ++j;
    // Two slots in a row are named apart: "0 y 1", not "0 .. 1".
    if (j == i + 1) j = i;
    runs.push_back(j == i ? std::to_string(slots[i])
                          : std::to_string(slots[i]) + " .. " + std::to_string(slots[j]));
    i = j + 1;
  }
  // The singular depends on the number of slots, not of runs: "0 .. 3" is one run but takes the
  // plural.
  return fill(slots.size() == 1 ? tr("la casilla %1") : tr("las casillas %1"), {listed(runs)});
}

}  // namespace

std::string spoken_event(const Trace& trace, const std::vector<StepOpening>& openings,
                         const std::vector<std::optional<std::size_t>>& settled,
                         std::size_t event) {
  const TraceEvent& made = trace.events.at(event);
  // The trace's places carry keys, and equal keys look alike; the records that took part in this
  // event supply the letters that tell them apart.
  const auto [first, second] = records_at_event(trace, event);
  const auto label = [&](Clave key, int record) {
    return std::to_string(key) + trace.tags.at(static_cast<std::size_t>(record));
  };
  std::string said =
      made.is_copy
          ? fill(tr("copia %1 de %2 en %3"),
                 {label(made.second.key, second), spoken(made.second, ""), spoken(made.first, "")})
          : comparison_said(label(made.first.key, first), label(made.second.key, second), made);
  const std::string context = context_of(openings, event);
  if (!context.empty()) said = context + ": " + said;
  std::vector<int> final_slots;
  for (std::size_t s = 0; s < settled.size(); ++s) {
    // settled is indexed by slot and holds the event from which the slot is final. The + 1
    // includes slots that this very event settles: one marked 8 is announced with event 7 and with
    // each later one. Going up through s gives slots_said() its ascending order.
    if (settled[s] && *settled[s] <= event + 1) final_slots.push_back(static_cast<int>(s));
  }
  if (!final_slots.empty()) said += fill(tr("; en su lugar final: %1"), {slots_said(final_slots)});
  return said;
}

}  // namespace teaching
