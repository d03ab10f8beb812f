/*
 * Draws an exercise's keys, runs its method on them and turns the run into the labels, steps and
 * sentences that questions and solutions share. draw_input fills the keys and the rank and ends in
 * record_input; answer_step then reads the returned trace into the step asked about, with
 * worked_steps supplying the steps up to it. The wording reads those filled objects, so drawing
 * and solving come first. Nothing is kept here between calls: all state travels in the arguments.
 */
#include "exercises/kinds/kind_tools.h"

#include <algorithm>

#include "teaching/text/catalogue.h"
#include "teaching/text/wording.h"
#include "teaching/trace/narration.h"

namespace teaching {

std::vector<Clave> exercise_keys(Draw& draw, int sizes) {
  const int n = 5 + draw.below(sizes);
  // Integer division: 5 keys give max(3, 3) = 3 values, 12 keys give 8. From 5 keys up there are
  // fewer values than keys, so at least one key is repeated in each draw.
  const int values = std::max(3, 2 * n / 3);
  std::vector<Clave> keys(static_cast<std::size_t>(n));
  // Keys start at 1, so none equals the 0 that layout_of gives as the work area's first contents.
  for (Clave& key : keys)
    key = static_cast<Clave>(1 + draw.below(values));
  return keys;
}

Trace record_input(Exercise& x) {
  Trace trace = record_trace(*x.info, x.keys, x.rank);
  x.input.clear();
  // Tags are indexed by a record's place in the input counted from 1, hence i + 1: the first key
  // takes tags[1].
  for (std::size_t i = 0; i < x.keys.size(); ++i)
    x.input.push_back(std::to_string(x.keys[i]) + trace.tags[i + 1]);
  return trace;
}

Trace draw_input(Exercise& x, Draw& draw) {
  x.keys = exercise_keys(draw);
  const int n = static_cast<int>(x.keys.size());
  // The rank depends on the number of keys, so it follows their draw, and the run needs it, so it
  // precedes record_input. With 7 keys a selecting method draws 0 .. 6; another takes 3 without
  // using a draw.
  x.rank = static_cast<Indice>(x.info->selects() ? draw.below(n) : n / 2);
  return record_input(x);
}

std::vector<WorkedStep> worked_steps(const Trace& trace, int last) {
  std::vector<WorkedStep> worked;
  for (const TraceStep& step : trace.steps) {
    // Stopping here relies on the steps being in increasing order of number.
    if (step.number > last) break;
    // end_event counts the events up to the step's end, so its last event is at end_event - 1. A
    // step that ends before any event has none to read and takes default counts.
    const ordvect::Counts counts =
        step.end_event == 0 ? ordvect::Counts{} : trace.events[step.end_event - 1].counts;
    worked.push_back({step.number, step_name(trace, step), labels_after(trace, step.end_event),
                      counts, step.kind() != ordvect::StepKind::result});
  }
  return worked;
}

void answer_step(StepAsked& asked, const Trace& trace, const TraceStep& step) {
  asked.step = step.number;
  asked.step_name = step_name(trace, step);
  asked.step_mark = step.mark;
  asked.step_end_event = step.end_event;
  asked.slots = labels_after(trace, asked.step_end_event);
  asked.worked = worked_steps(trace, asked.step);
}

ordvect::Counts final_counts(const Trace& trace) {
  return trace.events.empty() ? ordvect::Counts{} : trace.events.back().counts;
}

std::string slots_named(const Exercise& x) {
  const int n = static_cast<int>(x.keys.size());
  const int first = x.info->layout.sentinels;
  // With a work area the range runs on past the records: 5 keys from slot 0 give 0 .. 9. Without
  // one, 7 keys after one sentinel give 1 .. 7.
  const int last = x.info->layout.work_area ? 2 * n - 1 : first + n - 1;
  return fill(tr("las casillas %1 .. %2"), {std::to_string(first), std::to_string(last)});
}

// Shell's increments of N or more make no step, so its step is named by its
// increment.
std::string step_when(const Exercise& x, const StepAsked& asked) {
  if (x.info->method == ordvect::Method::Shell)
    return fill(tr("al terminar la pasada con %1"), {asked.step_name});
  return fill(tr("al terminar la etapa %1"), {std::to_string(asked.step)});
}

// Rapido's partitions come in an order that its rule gives; the question
// also gives the bounds of the one asked about.
std::string step_bounds(const Exercise& x, const StepAsked& asked) {
  if (x.info->method != ordvect::Method::Rapido) return "";
  // The leading space lets callers append this straight to a sentence; a caller that opens a
  // paragraph with it must drop that character.
  return " " + fill(tr("La etapa %1 parte las casillas %2 .. %3."),
                    {std::to_string(asked.step), std::to_string(asked.step_mark.iz),
                     std::to_string(asked.step_mark.de)});
}

std::string method_named(const Exercise& x, const ordvect::MethodInfo& info) {
  return std::string(info.name) + (info.selects() ? "(k = " + std::to_string(x.rank) + ")" : "");
}

std::string counts_text(const ordvect::Counts& counts) {
  return fill(tr("%1 y %2"), {counted(counts.comparisons, "comparación", "comparaciones"),
                              counted(counts.copies, "copia", "copias")});
}

namespace {

std::string layout_of(const Exercise& x) {
  const int n = static_cast<int>(x.keys.size());
  const int first = x.info->layout.sentinels;
  std::string text = fill(tr("los registros ocupan las casillas %1 .. %2"),
                          {std::to_string(first), std::to_string(first + n - 1)});
  if (first == 1) text += tr("; la casilla 0 es la centinela");
  if (first > 1)
    text += fill(tr("; las casillas 0 .. %1 son centinelas"), {std::to_string(first - 1)});
  if (x.info->layout.work_area) {
    // These bounds fit records that start at slot 0: 5 keys fill 0 .. 4 and the work area is 5 ..
    // 9.
    text += fill(tr("; las casillas %1 .. %2 son la zona de trabajo, que empieza con claves 0"),
                 {std::to_string(n), std::to_string(2 * n - 1)});
  }
  return text;
}

}  // namespace

std::vector<Paragraph> method_and_keys(const Exercise& x) {
  return {{fill(tr("Método %1; %2. Las claves, en el orden de las casillas (las repetidas "
                   "llevan una letra por su orden):"),
                {x.info->name, layout_of(x)})},
          {spaced(x.input, "  "), Paragraph::slots}};
}

std::vector<Paragraph> keys_alone(const Exercise& x) {
  return {{tr("Las claves, en el orden de entrada (las repetidas llevan una letra por su "
              "orden):")},
          {spaced(x.input, "  "), Paragraph::slots}};
}

std::string method_opening(const Exercise& x) {
  return fill(tr("Método %1 sobre estas claves (las repetidas llevan una letra por su orden). "),
              {x.info->name});
}

std::string keys_opening() {
  return tr("Las claves, en el orden de entrada (las repetidas llevan una letra por su orden). ");
}

void add_worked_steps(std::vector<Paragraph>& paragraphs, const std::vector<WorkedStep>& worked,
                      bool with_counts) {
  for (const WorkedStep& step : worked) {
    // What is no stage is not numbered as one.
    const std::string heading =
        step.stage ? fill(tr("Etapa %1"), {std::to_string(step.number)}) : tr("Al final");
    paragraphs.push_back(
        {heading + ", " + step.name +
         (with_counts ? fill(tr("; hasta aquí, %1"), {counts_text(step.counts)}) : "") + ":"});
    paragraphs.push_back({spaced(step.slots, "  "), Paragraph::slots});
  }
}

void add_final_slots(std::vector<Paragraph>& paragraphs, const std::vector<std::string>& slots) {
  paragraphs.push_back({tr("Casillas al final:")});
  paragraphs.push_back({spaced(slots, "  "), Paragraph::slots});
}

}  // namespace teaching
