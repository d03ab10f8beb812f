// The data of a question of «casillas»: the slots after one of the method's steps.
#ifndef ORDVECT_TEACHING_EXERCISES_KINDS_SLOTS_AFTER_STEP_H
#define ORDVECT_TEACHING_EXERCISES_KINDS_SLOTS_AFTER_STEP_H

#include "teaching/exercises/kinds/steps_asked.h"

namespace teaching {

namespace kinds {

// The step is drawn among those that move something.
struct SlotsAfterStep : StepAsked {};

}  // namespace kinds

}  // namespace teaching

#endif  // ORDVECT_TEACHING_EXERCISES_KINDS_SLOTS_AFTER_STEP_H
