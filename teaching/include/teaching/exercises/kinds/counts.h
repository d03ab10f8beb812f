// The data of a question of «cuentas»: the comparisons and copies of the whole run.
#ifndef ORDVECT_TEACHING_EXERCISES_KINDS_COUNTS_H
#define ORDVECT_TEACHING_EXERCISES_KINDS_COUNTS_H

#include <string>
#include <vector>

#include "teaching/exercises/kinds/steps_asked.h"

namespace teaching {

namespace kinds {

// The counts of the run, every step worked with the counts so far, and the
// slots at the end.
struct Counts {
  ordvect::Counts counts;
  std::vector<WorkedStep> worked;
  std::vector<std::string> final_slots;
};

}  // namespace kinds

}  // namespace teaching

#endif  // ORDVECT_TEACHING_EXERCISES_KINDS_COUNTS_H
