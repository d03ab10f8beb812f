// The data of a question of «copias»: which of two sorts makes fewer copies on the keys, or
// neither.
#ifndef ORDVECT_TEACHING_EXERCISES_KINDS_FEWER_COPIES_H
#define ORDVECT_TEACHING_EXERCISES_KINDS_FEWER_COPIES_H

#include <cstdint>

#include "ordvect/methods.h"

namespace teaching {

namespace kinds {

// The other method and both methods' copies on the keys.
struct FewerCopies {
  const ordvect::MethodInfo* other = nullptr;
  std::int64_t copies = 0, other_copies = 0;
};

}  // namespace kinds

}  // namespace teaching

#endif  // ORDVECT_TEACHING_EXERCISES_KINDS_FEWER_COPIES_H
