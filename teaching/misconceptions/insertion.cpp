// Wrong variants of the insertion sorts.
#include "variants.h"

namespace teaching::variants {

using ordvect::StepKind;

// InsDirecta that moves the record down by exchanging it with each greater
// key (three copies through aux) instead of shifting that key up with one
// copy; once exchanged into place, the record needs no final copy from x.
// It parts from the method at the first key that the method shifts.  A
// chance: each insertion.
void insertion_by_exchanges(Slots a) {
  const int n = a.records();
  Record x, aux;
  for (int i = 2; i <= n; i++) {
    mark(StepKind::insertion, 1, i, i, 0);
    x = a[i];
    a[0] = x;
    int j = i - 1;
    const bool by_exchanges = goes_wrong();
    bool exchanged = false;
    while (x.clave < a[j].clave) {
      if (by_exchanges) {
        exchange(a[j], a[j + 1], aux);
        exchanged = true;
      } else {
        a[j + 1] = a[j];
      }
      j--;
    }
    if (!exchanged) a[j + 1] = x;
  }
}

}  // namespace teaching::variants
