// What the kinds of question on a method's steps share: the slots after
// each step worked by hand, and the step that a question asks about.
#ifndef ORDVECT_TEACHING_EXERCISES_KINDS_STEPS_ASKED_H
#define ORDVECT_TEACHING_EXERCISES_KINDS_STEPS_ASKED_H

#include <cstddef>
#include <string>
#include <vector>

#include "ordvect/counting.h"
#include "ordvect/methods.h"

namespace teaching {

// One step of a worked solution: the slots after it, the counts so far.
struct WorkedStep {
  int number;
  std::string name;
  std::vector<std::string> slots;
  ordvect::Counts counts;
  bool stage = true;  // false for Encontrar's copy of the record it returns
};

// The step asked about and the slots after it, with the steps worked up to
// it.
struct StepAsked {
  int step = 0;                    // from 1
  std::string step_name;           // its name in the narration
  ordvect::StepMark step_mark{};   // what it works on
  std::size_t step_end_event = 0;  // where the trace stands after it
  std::vector<std::string> slots;  // the slots a solution lists
  std::vector<WorkedStep> worked;
};

}  // namespace teaching

#endif  // ORDVECT_TEACHING_EXERCISES_KINDS_STEPS_ASKED_H
