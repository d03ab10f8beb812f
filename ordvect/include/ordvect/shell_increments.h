// Shell sort's increments, shared by the method, its slot layout in the
// method table and the contract check of its sentinel slots.
#ifndef ORDVECT_SHELL_INCREMENTS_H
#define ORDVECT_SHELL_INCREMENTS_H

#include "ordvect/ordvect.h"

namespace ordvect {

// Largest first.  The largest, 9, is also the number of sentinel slots below
// the records: one for each chain of the first pass.
constexpr Indice kShellIncrements[4] = {9, 5, 3, 1};
constexpr int kShellIncrementCount = 4;

}  // namespace ordvect

#endif  // ORDVECT_SHELL_INCREMENTS_H
