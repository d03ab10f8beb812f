// What several kinds of question share: drawing an exercise's keys and its
// run, the steps worked by hand, and the pieces of wording that name the
// slots, a step and a method.
#ifndef ORDVECT_TEACHING_EXERCISES_KINDS_KIND_TOOLS_H
#define ORDVECT_TEACHING_EXERCISES_KINDS_KIND_TOOLS_H

#include <string>
#include <vector>

#include "exercises/kinds/kind.h"

namespace teaching {

// --- drawing and solving ---

// Five to twelve small keys, some of them repeated (fewer values than keys);
// with sizes = 4, five to eight.
std::vector<Clave> exercise_keys(Draw& draw, int sizes = 8);
// The method's run on x's keys (for Encontrar, its rank), with x.input
// labelled from it.
Trace record_input(Exercise& x);
// Keys drawn for x, its rank (drawn for Encontrar, else N / 2), and the run.
Trace draw_input(Exercise& x, Draw& draw);
// The slots and the counts so far after each step, up to the one numbered
// `last` (every step with no limit).
std::vector<WorkedStep> worked_steps(const Trace& trace, int last = 1 << 30);
// The step asked about, the slots after it and the steps worked up to it.
void answer_step(StepAsked& asked, const Trace& trace, const TraceStep& step);
ordvect::Counts final_counts(const Trace& trace);

// --- wording ---

// "las casillas 1 .. 7": the slots a solution lists, the records' and for
// MezclaDir its work area.
std::string slots_named(const Exercise& x);
// "al terminar la etapa 3"; for Shell, by its increment.
std::string step_when(const Exercise& x, const StepAsked& asked);
// For Rapido, " La etapa 3 parte las casillas 4 .. 7."; "" elsewhere.
std::string step_bounds(const Exercise& x, const StepAsked& asked);
// "Rapido", "Encontrar(k = 3)".
std::string method_named(const Exercise& x, const ordvect::MethodInfo& info);
std::string counts_text(const ordvect::Counts& counts);
// The method, its layout and the keys in the order of the slots.
std::vector<Paragraph> method_and_keys(const Exercise& x);
// The keys alone, in the order of input.
std::vector<Paragraph> keys_alone(const Exercise& x);
// The page's practice before a question on the method's run on the keys,
// and before one on the keys alone.
std::string method_opening(const Exercise& x);
std::string keys_opening();
// The slots after each step, with the counts so far when asked.
void add_worked_steps(std::vector<Paragraph>& paragraphs, const std::vector<WorkedStep>& worked,
                      bool with_counts);
void add_final_slots(std::vector<Paragraph>& paragraphs, const std::vector<std::string>& slots);

}  // namespace teaching

#endif  // ORDVECT_TEACHING_EXERCISES_KINDS_KIND_TOOLS_H
