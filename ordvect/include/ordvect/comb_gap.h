// The gap of the comb sort, shrunk by the factor 1.3.
#ifndef ORDVECT_COMB_GAP_H
#define ORDVECT_COMB_GAP_H

#include "ordvect/ordvect.h"

namespace ordvect {

// The gap divided by the double nearest to 1.3 (slightly above it), the
// quotient taken in extended precision and truncated: for every gap from 1 to
// 32767 that is exactly (10 * gap - 1) / 13, so 13 becomes 9, not 10.  A result
// of 1 or less becomes 1.
constexpr Indice next_comb_gap(Indice paso) {
  const int shrunk = paso >= 1 ? (10 * paso - 1) / 13 : 0;
  return static_cast<Indice>(shrunk > 1 ? shrunk : 1);
}

}  // namespace ordvect

#endif  // ORDVECT_COMB_GAP_H
