// What a method is doing at each event of its trace, in one line of Spanish:
// the pass and gap of Peinado, the direction and bounds of Sacudida, the
// record being inserted, the pivot of a partition ..., named from the steps
// that the method itself marked.
#ifndef ORDVECT_TEACHING_TRACE_NARRATION_H
#define ORDVECT_TEACHING_TRACE_NARRATION_H

#include <optional>
#include <string>
#include <vector>

#include "teaching/trace/trace.h"

namespace teaching {

// A step's name ("pasada 2", "inserta el registro de la casilla 3",
// "partición 4 de las casillas 0 .. 5 alrededor de la clave 3b ..."); a part's
// name alone ("pasada hacia abajo (iz = 1, de = 4)").
std::string step_name(const Trace& trace, const TraceStep& step);

// Where each step or part begins, in the order the method made them, with
// its name and its part's ("ciclo 1, pasada hacia abajo (iz = 1, de = 4)");
// a step with parts is named by them.
struct StepOpening {
  std::size_t first_event;
  std::size_t end_event;
  std::string text;
};
std::vector<StepOpening> step_openings(const Trace& trace);

// The step that each event belongs to, with its part when it has one
// ("ciclo 1, pasada hacia abajo (iz = 1, de = 4)").
std::vector<std::string> contexts(const Trace& trace);

// A step's kind as the JSON names it ("pasada", "particion" ...).
const char* step_kind_name(ordvect::StepKind kind);

// The steps as JSON: for each its number, kind, name, the bounds iz and de of
// its mark, the slot it centres on with the key and record there when it
// began (null when none), its gap, increment or run length as "valor", the
// events it holds ("desde" included, "hasta" not), the slots it settled
// ("asentadas": each run of slots "primera" .. "ultima", final from the event
// "suceso" on), what the player draws of it (step_view.h: "zona_del_paso"
// {desde, hasta, cada}, and where they apply "pivote" {casilla, clave,
// registro, queda}, "tramos" and "escribe" as [from, to], "monticulo" the
// heap's last slot) and its parts.
std::string steps_json(const Trace& trace);

// One line per event of the trace: its step, then what the statement that
// made it does, with the places named as that statement names them (a
// local record that the statement calls otherwise by both names: "aux (que
// es x)"), and how a comparison came out ("8 es mayor que 1").
std::vector<std::string> narrate(const Trace& trace);

// What narrate_event needs of a trace, worked out once: its step openings,
// in their order, and the statement behind each event (source_lines).
struct NarrationIndex {
  std::vector<StepOpening> openings;
  std::vector<int> statements;
};
NarrationIndex narration_index(const Trace& trace);

// The line of one event, as narrate gives it, without narrating the rest.
std::string narrate_event(const Trace& trace, const NarrationIndex& index, std::size_t event);

// What a screen reader is told of one event, in words that name what the
// bars show: the event's step, as narrate names it, then the keys it
// compared and which is larger ("compara 5 (casilla 1) con 3a (casilla 2):
// 5 es mayor", "... son iguales"), or the record it copied and from where to
// where ("copia 3a de la casilla 2 en aux"), and the slots that hold their
// final records once it is made ("en su lugar final: las casillas 0 .. 3 y
// 7").  settled: settled_from of the trace (step_view.h).
std::string spoken_event(const Trace& trace, const std::vector<StepOpening>& openings,
                         const std::vector<std::optional<std::size_t>>& settled, std::size_t event);

}  // namespace teaching

#endif  // ORDVECT_TEACHING_TRACE_NARRATION_H
