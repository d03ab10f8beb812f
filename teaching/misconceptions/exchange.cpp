// Wrong variants of the exchange sorts.
#include "variants.h"

namespace teaching::variants {

using ordvect::StepKind;

// Burbuja whose every pass runs down to the pair of slots 0 and 1, as if
// the slots below i held no keys in their final places yet.  It parts from
// the method at the end of pass 2, with a comparison of slots 0 and 1.  A
// chance: each pass.
void bubble_pass_not_shortened(Slots a) {
  const int n = a.records();
  Record aux;
  for (int i = 1; i < n; i++) {
    mark(StepKind::pass, i - 1, n - 1, -1, i);
    const int last = goes_wrong() ? 1 : i;
    for (int j = n - 1; j >= last; j--) {  // the method stops at j = i
      if (a[j - 1].clave > a[j].clave) exchange(a[j - 1], a[j], aux);
    }
  }
}

}  // namespace teaching::variants
