// Wrong variants of the insertion sorts.
#include "variants.h"

namespace teaching::variants {

using ordvect::StepKind;

// InsDirecta that moves the record down by exchanging it with each greater
// key (three copies through aux) instead of shifting that key up with one
// copy; once exchanged into place, the record needs no final copy from x.
// It parts from the method at the first key that the method shifts.
void insertion_by_exchanges(Slots a) {
  const int n = a.records();
  Record x, aux;
  for (int i = 2; i <= n; i++) {
    mark(StepKind::insertion, 1, i, i, 0);
    x = a[i];
    a[0] = x;
    int j = i - 1;
    bool exchanged = false;
    while (x.clave < a[j].clave) {
      exchange(a[j], a[j + 1], aux);  // the method: a[j + 1] = a[j]
      exchanged = true;
      j--;
    }
    if (!exchanged) a[j + 1] = x;
  }
}

}  // namespace teaching::variants
