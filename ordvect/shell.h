// Shell sort over the diminishing increments 9, 5, 3 and 1.
// (Compiled once for each kind of record, by the files that instantiate
// the vector.)
#ifndef ORDVECT_SHELL_H
#define ORDVECT_SHELL_H

#include "internal.h"
#include "ordvect/ordvect.h"
#include "ordvect/shell_increments.h"

namespace {
constexpr Indice kFirstRecordSlot = ordvect::kShellIncrements[0];
}  // namespace

// Not stable.  Records in slots 9 .. N + 8; slots 0 .. 8 are sentinels, so a
// vector with N >= 2 needs at least nine extra slots (without them the call
// returns at once).  Before each insertion the record is copied into the
// sentinel slot s of its chain, k slots below the chain's lowest record slot;
// its equal key stops the inner loop there, so the loop needs no bound test.
// s cycles through 9 - k .. 8 and stays congruent to i modulo k.
template <class Record>
void BasicOrdVect<Record>::Shell() {
  ORDVECT_QUIET_UNLESS_OBSERVED(Shell());
  ORDVECT_LOCAL_MEMBERS;
  if (N >= 2 && cent < kFirstRecordSlot) return;
  Indice m, k, i, j, s;
  Record x;
  ORDVECT_NEW_LOCALS(m, k, i, j, s, x);
  for (m = 0; m < ordvect::kShellIncrementCount; m++) {
    k = ordvect::kShellIncrements[m];
    ORDVECT_STEP(increment_pass, kFirstRecordSlot, N + kFirstRecordSlot - 1, -1, k);
    s = kFirstRecordSlot - k - 1;
    for (i = k + kFirstRecordSlot; i < N + kFirstRecordSlot; i++) {
      ORDVECT_STEP(chain_insertion, kFirstRecordSlot + (i - kFirstRecordSlot) % k, i, i, k);
      x = a[i];
      j = i - k;
      s++;
      if (s == kFirstRecordSlot) s -= k;
      a[s] = x;
      while (x.clave < a[j].clave) {
        a[j + k] = a[j];
        j -= k;
      }
      a[j + k] = x;
      ORDVECT_OUT_OF_USE(j);
    }
  }
  ORDVECT_SETTLED(kFirstRecordSlot, N + kFirstRecordSlot - 1);
}

#endif  // ORDVECT_SHELL_H
