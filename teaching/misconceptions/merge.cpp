// Wrong variants of straight merging.
#include "variants.h"

namespace teaching::variants {

using ordvect::StepKind;

// MezclaDir that on equal keys takes the record of the i-run first, as a
// merge that keeps equal keys in order would.  It parts from the method at
// the copy after the first comparison of two equal keys.  A chance: each
// comparison of two equal keys.
void merge_takes_i_run_on_equal_keys(Slots a) {
  const int n = a.records();
  bool arriba = true;
  int p = 1, h, m, q, r, i, j, k, l, t;
  do {
    h = 1;
    m = n;
    if (arriba) {
      i = 0;
      j = n - 1;
      k = n;
      l = 2 * n - 1;
    } else {
      k = 0;
      l = n - 1;
      i = n;
      j = 2 * n - 1;
    }
    mark(StepKind::merge_pass, i, j, -1, p);
    do {
      q = m >= p ? p : m;
      m -= q;
      r = m >= p ? p : m;
      m -= r;
      while (q != 0 && r != 0) {
        bool from_i = a[i].clave < a[j].clave;
        if (!from_i && a[i].clave.value() == a[j].clave.value()) from_i = goes_wrong();
        if (from_i) {
          a[k] = a[i];
          k += h;
          i++;
          q--;
        } else {
          a[k] = a[j];
          k += h;
          j--;
          r--;
        }
      }
      while (r != 0) {
        a[k] = a[j];
        k += h;
        j--;
        r--;
      }
      while (q != 0) {
        a[k] = a[i];
        k += h;
        i++;
        q--;
      }
      h = -h;
      t = k;
      k = l;
      l = t;
    } while (m != 0);
    arriba = !arriba;
    p = 2 * p;
  } while (p < n);
  if (!arriba) {
    mark(StepKind::copy_back, n, 2 * n - 1, -1, 0);
    for (i = 0; i < n; i++)
      a[i] = a[n + i];
  }
}

}  // namespace teaching::variants
