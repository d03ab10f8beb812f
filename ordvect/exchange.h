// Exchange sorts: bubble, shaker and comb.  All three sort slots 0 .. N - 1,
// need no extra slot and exchange two records only when the lower one's key is
// strictly greater.
// (Compiled once for each kind of record, by the files that instantiate
// the vector.)
#ifndef ORDVECT_EXCHANGE_H
#define ORDVECT_EXCHANGE_H

#include "internal.h"
#include "ordvect/comb_gap.h"
#include "ordvect/ordvect.h"

// Bubble sort; stable.  Pass i carries the smallest key of slots i - 1 ..
// N - 1 down into slot i - 1.  No early exit: always N - 1 passes and
// N (N - 1) / 2 comparisons.
template <class Record>
void BasicOrdVect<Record>::Burbuja() {
  ORDVECT_QUIET_UNLESS_OBSERVED(Burbuja());
  ORDVECT_LOCAL_MEMBERS;
  Indice i, j;
  Record aux;
  ORDVECT_NEW_LOCALS(i, j);
  for (i = 1; i < N; i++) {
    ORDVECT_STEP(pass, i - 1, N - 1, -1, i);
    for (j = N - 1; j >= i; j--) {
      if (a[j - 1].clave > a[j].clave) exchange(a[j - 1], a[j], aux);
    }
    ORDVECT_SETTLED(0, i - 1);
  }
  ORDVECT_SETTLED(0, N - 1);
}

// Shaker sort; stable.  A cycle is a downward pass over iz .. de and an upward
// pass over the same bounds, each bound moved to just past the pass's last
// exchange k.  k keeps its value across passes, so a pass without exchanges
// makes the bounds cross and the sort end.
template <class Record>
void BasicOrdVect<Record>::Sacudida() {
  ORDVECT_QUIET_UNLESS_OBSERVED(Sacudida());
  ORDVECT_LOCAL_MEMBERS;
  Indice iz = 1, de = N - 1, k = N - 1, j;
  Record aux;
  ORDVECT_LOCALS(iz, de, k);
  ORDVECT_NEW_LOCALS(j);
  do {
    ORDVECT_STEP(cycle, iz, de, -1, 0);
    ORDVECT_STEP(sweep_down, iz, de, -1, 0);
    for (j = de; j >= iz; j--) {
      if (a[j - 1].clave > a[j].clave) {
        exchange(a[j - 1], a[j], aux);
        k = j;
      }
    }
    iz = k + 1;
    ORDVECT_SETTLED(0, iz - 2);
    ORDVECT_STEP(sweep_up, iz, de, -1, 0);
    for (j = iz; j <= de; j++) {
      if (a[j - 1].clave > a[j].clave) {
        exchange(a[j - 1], a[j], aux);
        k = j;
      }
    }
    de = k - 1;
    ORDVECT_SETTLED(de + 1, N - 1);
  } while (iz <= de);
  ORDVECT_SETTLED(0, N - 1);
}

// Comb sort; not stable.  The gap shrinks before every pass, the first one
// included; passes with a gap above 1 are always made, and the sort ends with
// a pass of gap 1 that exchanges nothing.
template <class Record>
void BasicOrdVect<Record>::Peinado() {
  ORDVECT_QUIET_UNLESS_OBSERVED(Peinado());
  ORDVECT_LOCAL_MEMBERS;
  Indice paso = N, cambio, i, j;
  Record aux;
  ORDVECT_LOCALS(paso);
  ORDVECT_NEW_LOCALS(cambio, i, j);
  do {
    paso = ordvect::next_comb_gap(paso);
    ORDVECT_STEP(gap_pass, 0, N - 1, -1, paso);
    cambio = 0;
    for (i = 0; i < N - paso; i++) {
      j = i + paso;
      if (a[i].clave > a[j].clave) {
        exchange(a[i], a[j], aux);
        cambio = 1;
      }
    }
  } while (cambio != 0 || paso > 1);
  ORDVECT_SETTLED(0, N - 1);
}

#endif  // ORDVECT_EXCHANGE_H
