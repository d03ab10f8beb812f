// The data of a question of «metodo»: which of a few methods leave the records in a given order
// after one of their steps.
#ifndef ORDVECT_TEACHING_EXERCISES_KINDS_WHICH_METHOD_H
#define ORDVECT_TEACHING_EXERCISES_KINDS_WHICH_METHOD_H

#include <string>
#include <vector>

#include "ordvect/methods.h"

namespace teaching {

// A method that leaves the state after one or more of its steps.
struct Producer {
  const ordvect::MethodInfo* info;
  int step;  // the first of them
  std::string step_name;
  std::vector<int> steps;  // all of them, in order
  std::vector<std::string> step_names;
};

namespace kinds {

// The records in the order a step left them, the methods asked about
// (Encontrar with the exercise's rank), and those of them whose steps leave
// the records so.
struct WhichMethod {
  std::vector<std::string> state;
  std::vector<const ordvect::MethodInfo*> candidates;
  std::vector<Producer> producers;
};

}  // namespace kinds

}  // namespace teaching

#endif  // ORDVECT_TEACHING_EXERCISES_KINDS_WHICH_METHOD_H
