// Selection sorts: straight selection and heap sort.  Both sort slots
// 0 .. N - 1, need no extra slot and are not stable.
// (Compiled once for each kind of record, by the files that instantiate
// the vector.)
#ifndef ORDVECT_SELECTION_H
#define ORDVECT_SELECTION_H

#include "internal.h"
#include "ordvect/ordvect.h"

// Straight selection.  The strict test picks the lowest of several equal
// smallest keys; the final two copies are made even when k = i.  Always
// N (N - 1) / 2 comparisons.
template <class Record>
void BasicOrdVect<Record>::SelDirecta() {
  ORDVECT_QUIET_UNLESS_OBSERVED(SelDirecta());
  ORDVECT_LOCAL_MEMBERS;
  Indice i, j, k;
  Record min;
  ORDVECT_NEW_LOCALS(i, j, k, min);
  for (i = 0; i < N - 1; i++) {
    ORDVECT_STEP(selection, i, N - 1, i, 0);
    k = i;
    min = a[i];
    for (j = i + 1; j <= N - 1; j++) {
      if (a[j].clave < min.clave) {
        k = j;
        min = a[j];
      }
    }
    ORDVECT_OUT_OF_USE(j);
    a[k] = a[i];
    a[i] = min;
    ORDVECT_SETTLED(0, i);
  }
  ORDVECT_SETTLED(0, N - 1);
}

// Heap sort over a max-heap in slots 0 .. de, the children of slot s being
// 2s + 1 and 2s + 2.  The root is exchanged with slot de every time, equal keys
// or not: exactly N - 1 exchanges.  N = 0 returns at once.
template <class Record>
void BasicOrdVect<Record>::Monticulo() {
  ORDVECT_QUIET_UNLESS_OBSERVED(Monticulo());
  ORDVECT_LOCAL_MEMBERS;
  if (N < 1) return;
  Indice iz = N / 2, de = N - 1;
  Record x;
  ORDVECT_LOCALS(iz, de);
  ORDVECT_NEW_LOCALS(x);
  while (iz != 0) {
    iz--;
    ORDVECT_STEP(build_sift, iz, de, iz, 0);
    Criba(iz, de);
  }
  ORDVECT_OUT_OF_USE(iz);
  while (de != 0) {
    ORDVECT_STEP(sort_sift, 0, de - 1, de, 0);
    ordvect::detail::exchange(a[0], a[de], x);
    de--;
    ORDVECT_SETTLED(de + 1, N - 1);
    Criba(0, de);
  }
  ORDVECT_SETTLED(0, N - 1);
}

// Sift-down: the subtrees below slot i within slots i .. de are heaps; the
// record of slot i goes down until no child's key is greater, so it stays
// above a child with an equal key.  Of two equal children the left one rises.
// Which child is larger is a coin toss on random keys, so the comparison's
// result is added to j rather than branched on.
template <class Record>
void BasicOrdVect<Record>::Criba(Indice i, Indice de) {
  ORDVECT_LOCAL_MEMBERS;
  Indice j;
  Record x;
  ORDVECT_LOCALS(i, de);
  ORDVECT_NEW_LOCALS(j, x);
  j = 2 * i + 1;
  x = a[i];
  while (j <= de) {
    if (j < de) j += a[j].clave < a[j + 1].clave;
    if (!(a[j].clave > x.clave)) break;
    a[i] = a[j];
    i = j;
    j = 2 * i + 1;
  }
  ORDVECT_OUT_OF_USE(j);
  a[i] = x;
}

#endif  // ORDVECT_SELECTION_H
