// The data of a question of «estabilidad»: whether two equal keys keep their order, asked of an
// unstable sort only (of a stable one, asking would give the answer away).
#ifndef ORDVECT_TEACHING_EXERCISES_KINDS_STABILITY_H
#define ORDVECT_TEACHING_EXERCISES_KINDS_STABILITY_H

#include <string>
#include <vector>

namespace teaching {

namespace kinds {

struct Stability {
  std::string first_equal, second_equal;  // the two records asked about
  bool kept_order = false;
  std::vector<std::string> final_slots;
};

}  // namespace kinds

}  // namespace teaching

#endif  // ORDVECT_TEACHING_EXERCISES_KINDS_STABILITY_H
