// Wrong variants of Shell sort.
#include "ordvect/shell_increments.h"
#include "variants.h"

namespace teaching::variants {

using ordvect::StepKind;

// Shell whose passes insert each record among its neighbours, one slot
// apart, instead of along its chain, k slots apart; the sentinel is still
// set in its chain's slot.  Going down one slot at a time the inner loop
// may leave the block and shift zeroed or stale sentinel copies into it;
// the step's own sentinel, below the block, stops it there at the latest.
// It parts from the method at the first comparison of the first pass with
// an increment above 1 that makes a step.  A chance: each insertion.
void shell_chain_of_neighbours(Slots a) {
  const int n = a.records();
  const int first = ordvect::kShellIncrements[0];  // the first record slot
  Record x;
  for (int m = 0; m < ordvect::kShellIncrementCount; m++) {
    const int k = ordvect::kShellIncrements[m];
    mark(StepKind::increment_pass, first, n + first - 1, -1, k);
    int s = first - k - 1;
    for (int i = k + first; i < n + first; i++) {
      mark(StepKind::chain_insertion, first + (i - first) % k, i, i, k);
      x = a[i];
      const int apart = goes_wrong() ? 1 : k;
      int j = i - apart;  // the method: i - k
      s++;
      if (s == first) s -= k;
      a[s] = x;
      while (x.clave < a[j].clave) {
        a[j + apart] = a[j];
        j -= apart;
      }
      a[j + apart] = x;
    }
  }
}

}  // namespace teaching::variants
