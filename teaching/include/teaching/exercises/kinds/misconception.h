// The data of a question of «concepcion»: which misconception, if any, the slots a student wrote
// after a step show.
#ifndef ORDVECT_TEACHING_EXERCISES_KINDS_MISCONCEPTION_H
#define ORDVECT_TEACHING_EXERCISES_KINDS_MISCONCEPTION_H

#include <string>
#include <vector>

#include "teaching/exercises/kinds/steps_asked.h"
#include "teaching/misconceptions/misconceptions.h"

namespace teaching {

namespace kinds {

// The method's slots after the step, the slots the student wrote (over the
// slots a solution lists), the misconception they show (none: they are the
// method's own), the method's misconceptions to choose from, and the slots
// where the student's and the method's differ.
struct MisconceptionShown : StepAsked {
  std::vector<std::string> written;
  const MisconceptionInfo* misconception = nullptr;
  std::vector<const MisconceptionInfo*> misconceptions;
  std::vector<int> differing_slots;
};

}  // namespace kinds

}  // namespace teaching

#endif  // ORDVECT_TEACHING_EXERCISES_KINDS_MISCONCEPTION_H
