// The data of a question of «ciclos»: Encontrar(k)'s slots after each cycle and the record
// returned.
#ifndef ORDVECT_TEACHING_EXERCISES_KINDS_RANK_CYCLES_H
#define ORDVECT_TEACHING_EXERCISES_KINDS_RANK_CYCLES_H

#include <string>
#include <vector>

namespace teaching {

namespace kinds {

struct RankCycles {
  std::vector<std::vector<std::string>> cycles;  // the slots after each
  std::string returned;
};

}  // namespace kinds

}  // namespace teaching

#endif  // ORDVECT_TEACHING_EXERCISES_KINDS_RANK_CYCLES_H
