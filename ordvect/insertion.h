// Insertion sorts: straight insertion in two forms, and binary insertion.
// All three are stable.
// (Compiled once for each kind of record, by the files that instantiate
// the vector.)
#ifndef ORDVECT_INSERTION_H
#define ORDVECT_INSERTION_H

#include "internal.h"
#include "ordvect/ordvect.h"

// Straight insertion.  Records in slots 1 .. N; slot 0 is the sentinel, so a
// vector with N >= 2 needs at least one extra slot (without it the call
// returns at once).  Each step copies the record being inserted into slot 0,
// whose equal key stops the inner loop at the latest at j = 0: the loop needs
// no bound test.  Afterwards slot 0 holds a copy of the record inserted last.
template <class Record>
void BasicOrdVect<Record>::InsDirecta() {
  ORDVECT_QUIET_UNLESS_OBSERVED(InsDirecta());
  ORDVECT_LOCAL_MEMBERS;
  if (N >= 2 && cent < 1) return;
  Indice i, j;
  Record x;
  ORDVECT_NEW_LOCALS(i, j, x);
  for (i = 2; i <= N; i++) {
    ORDVECT_STEP(insertion, 1, i, i, 0);
    x = a[i];
    a[0] = x;
    j = i - 1;
    while (x.clave < a[j].clave) {
      a[j + 1] = a[j];
      j--;
    }
    a[j + 1] = x;
    ORDVECT_OUT_OF_USE(j);
  }
  ORDVECT_SETTLED(1, N);
}

// Straight insertion over record pointers, with the sentinel slot as the only
// copy of the record being inserted.  Same slots, same result and the same
// guard as InsDirecta; N = 0 makes no step.  Step r inserts the record of
// slot r + 1; the first shift overwrites that slot, so during the step the
// record exists only in slot 0.
template <class Record>
void BasicOrdVect<Record>::InsDirecta2() {
  ORDVECT_QUIET_UNLESS_OBSERVED(InsDirecta2());
  ORDVECT_LOCAL_MEMBERS;
  if (N < 1 || (N >= 2 && this->cent < 1)) return;
  Indice i = N - 1;
  Record* const cent = a;  // the sentinel slot; shadows the member from here on
  Record* x = a + 1;
  Record* p;
  ORDVECT_LOCALS(i, cent, x);
  ORDVECT_NEW_LOCALS(p);
  while (i-- != 0) {
    p = x;
    ++x;
    ORDVECT_STEP(insertion, 1, x - a, x - a, 0);
    *cent = *x;
    while (cent->clave < p->clave) {
      *(p + 1) = *p;
      --p;
    }
    *(p + 1) = *cent;
  }
  ORDVECT_SETTLED(1, N);
}

// Binary insertion.  Records in slots 0 .. N - 1, no extra slot.  A probed key
// equal to the inserted one sends the search right, so iz ends just past the
// last equal key: that is what keeps the method stable.
template <class Record>
void BasicOrdVect<Record>::InsBinaria() {
  ORDVECT_QUIET_UNLESS_OBSERVED(InsBinaria());
  ORDVECT_LOCAL_MEMBERS;
  Indice i, iz, de, m, j;
  Record x;
  ORDVECT_NEW_LOCALS(i, iz, de, m, j, x);
  for (i = 1; i < N; i++) {
    ORDVECT_STEP(insertion, 0, i, i, 0);
    x = a[i];
    iz = 0;
    de = i - 1;
    while (iz <= de) {
      m = (iz + de) / 2;
      if (a[m].clave > x.clave) {
        de = m - 1;
      } else {
        iz = m + 1;
      }
    }
    ORDVECT_OUT_OF_USE(de, m);
    for (j = i - 1; j >= iz; j--)
      a[j + 1] = a[j];
    ORDVECT_OUT_OF_USE(j);
    a[iz] = x;
    ORDVECT_OUT_OF_USE(iz);
  }
  ORDVECT_SETTLED(0, N - 1);
}

#endif  // ORDVECT_INSERTION_H
