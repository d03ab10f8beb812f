// Three methods written out by hand on a plain array of records, the way a
// programmer would write them without the class: the yardstick that shows
// the class's loops carry nothing extra.  Index is the type of the slot
// numbers: Indice, the class's 16-bit type, for a like-for-like comparison,
// or int, which spares the sign extension of a 16-bit index at every step.
#ifndef ORDVECT_BENCH_HAND_WRITTEN_H
#define ORDVECT_BENCH_HAND_WRITTEN_H

#include "ordvect/ordvect.h"

namespace bench {

inline void swap_records(Item& lower, Item& higher) {
  const Item aux = lower;
  lower = higher;
  higher = aux;
}

// Bubble sort of a[0 .. n - 1], N - 1 passes from the top down.
template <class Index>
void bubble(Item* a, Index n) {
  for (Index i = 1; i < n; i++) {
    for (Index j = n - 1; j >= i; j--) {
      if (a[j - 1].clave > a[j].clave) swap_records(a[j - 1], a[j]);
    }
  }
}

// Straight insertion of a[1 .. n] with a[0] as the sentinel.
template <class Index>
void straight_insertion(Item* a, Index n) {
  for (Index i = 2; i <= n; i++) {
    const Item x = a[i];
    a[0] = x;
    Index j = i - 1;
    while (x.clave < a[j].clave) {
      a[j + 1] = a[j];
      j--;
    }
    a[j + 1] = x;
  }
}

// Quicksort of a[iz .. de] around the middle record, both scans stopping on
// equal keys, the shorter part first.
template <class Index>
void quicksort(Item* a, Index iz, Index de) {
  for (;;) {
    Index i = iz, j = de;
    const Item x = a[(iz + de) / 2];
    do {
      while (a[i].clave < x.clave)
        i++;
      while (x.clave < a[j].clave)
        j--;
      if (i <= j) {
        swap_records(a[i], a[j]);
        i++;
        j--;
      }
    } while (i <= j);
    if (j - iz <= de - i) {
      if (iz < j) quicksort(a, iz, j);
      if (i >= de) return;
      iz = i;
    } else {
      if (i < de) quicksort(a, i, de);
      if (iz >= j) return;
      de = j;
    }
  }
}

}  // namespace bench

#endif  // ORDVECT_BENCH_HAND_WRITTEN_H
