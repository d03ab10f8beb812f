// The table of the kinds of question: to add one, write its file beside
// these, its data in teaching/include/teaching/exercises/kinds/, its name in
// Question and KindData, and its line here.
#include <stdexcept>

#include "exercises/kinds/kind.h"

namespace teaching {

const std::vector<const Kind*>& all_kinds() {
  static const std::vector<const Kind*> kinds = [] {
    std::vector<const Kind*> table = {
        &slots_after_step_kind(), &counts_kind(),       &stability_kind(),
        &rank_cycles_kind(),      &which_method_kind(), &keys_for_count_kind(),
        &best_and_worst_kind(),   &fewer_copies_kind(), &misconception_kind()};
    for (std::size_t k = 0; k < table.size(); ++k) {
      if (static_cast<std::size_t>(table[k]->question()) != k + 1)
        throw std::logic_error("teaching: the kinds are not in the order of Question");
    }
    return table;
  }();
  return kinds;
}

const Kind& kind_of(Question question) {
  return *all_kinds()[static_cast<std::size_t>(question) - 1];
}

}  // namespace teaching
