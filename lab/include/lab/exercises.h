// Exercises on the methods, with their solutions, drawn from a seed: the
// slots after a step, the counts of a whole run, whether equal keys keep
// their order, Encontrar's cycles and result.  Every answer is read off the
// library's own run of the method on the exercise's keys, cut into the steps
// that the method itself marks.
#ifndef ORDVECT_LAB_EXERCISES_H
#define ORDVECT_LAB_EXERCISES_H

#include <string>
#include <vector>

#include "lab/trace.h"
#include "ordvect/methods.h"

namespace lab {

// The slots' labels ("3", "3a") after the first `events` events: the record
// slots, and for MezclaDir its work area too.
std::vector<std::string> labels_after(const Trace& trace, std::size_t events);

enum class Question {
  slots_after_step = 1,  // the slots after step k
  counts = 2,            // the comparisons and copies of the whole run
  stability = 3,         // whether two equal keys keep their order
  rank_cycles = 4,       // Encontrar(k): the slots after each cycle, the record returned
};

struct Exercise {
  int number;
  Question question;
  const ordvect::MethodInfo* info;
  std::vector<Clave> keys;
  Indice rank;                     // Encontrar's k
  int step;                        // slots_after_step: k, from 1
  std::string step_name;           // its name in the narration
  ordvect::StepMark step_mark;     // what it works on
  std::size_t step_end_event;      // where the trace stands after it
  std::vector<std::string> input;  // the keys as labelled in the text (3a, 3b)
  // The solution.
  std::vector<std::string> slots;                // slots_after_step
  ordvect::Counts counts;                        // counts
  std::string first_equal, second_equal;         // stability: the two records asked about
  bool kept_order = false;                       // stability
  std::vector<std::vector<std::string>> cycles;  // rank_cycles: slots after each
  std::string returned;                          // rank_cycles: the record returned
  std::vector<std::string> final_slots;          // every question: the slots at the end
};

struct SheetRequest {
  unsigned seed = 1;
  int count = 6;
  std::vector<const ordvect::MethodInfo*> methods;  // empty: all of them
};

// The same request gives the same exercises on every machine.
std::vector<Exercise> make_exercises(const SheetRequest& request);

// One exercise for the lab page's practice: kind 1 or 2, from the seed.
Exercise practice_exercise(unsigned seed);

// The question of an exercise in one paragraph, as the sheet and the page's
// practice ask it.
std::string question_asked(const Exercise& x);
// What a comparison and a copy are, for the questions on counts.
const char* counting_rules_text();

enum class SheetFormat { markdown, html, latex };

// The sheet and its solutions, in Spanish.
std::string sheet_text(const std::vector<Exercise>& exercises, const SheetRequest& request,
                       SheetFormat format, bool solutions);
// Both in one document, the solutions after a page break.
std::string sheet_with_solutions(const std::vector<Exercise>& exercises,
                                 const SheetRequest& request, SheetFormat format);

}  // namespace lab

#endif  // ORDVECT_LAB_EXERCISES_H
