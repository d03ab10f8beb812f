// Straight two-way merge sort.
// (Compiled once for each kind of record, by the files that instantiate
// the vector.)
#ifndef ORDVECT_MERGE_H
#define ORDVECT_MERGE_H

#include "internal.h"
#include "ordvect/ordvect.h"

// Not stable.  Records in slots 0 .. N - 1; slots N .. 2N - 1 are the work
// area, so a vector with N >= 1 needs at least N extra slots (without them the
// call returns at once).  Each pass reads one half and writes the other,
// merging an i-run read upward from the bottom with a j-run read downward from
// the top, and writes the merged runs alternately upward from the bottom end
// and downward from the top end; so every run, read in the direction the next
// pass reads it, is in order.  After an odd number of passes the upper half is
// copied back.
template <class Record>
void BasicOrdVect<Record>::MezclaDir() {
  ORDVECT_QUIET_UNLESS_OBSERVED(MezclaDir());
  ORDVECT_LOCAL_MEMBERS;
  if (N >= 1 && cent < N) return;
  Indice arriba = 1, p = 1, h, m, q, r;
  Record* i;  // the slots of the runs and of the destination's two ends
  Record* j;
  Record* k;
  Record* l;
  Record* t;
  ORDVECT_LOCALS(arriba, p);
  ORDVECT_NEW_LOCALS(h, m, q, r, i, j, k, l, t);
  do {
    h = 1;
    m = N;
    if (arriba) {
      i = a;
      j = a + N - 1;
      k = a + N;
      l = a + 2 * N - 1;
    } else {
      k = a;
      l = a + N - 1;
      i = a + N;
      j = a + 2 * N - 1;
    }
    ORDVECT_STEP(merge_pass, i - a, j - a, -1, p);
    do {
      q = m >= p ? p : m;
      m -= q;
      r = m >= p ? p : m;
      m -= r;
      // Which run gives the next record is a coin toss on random keys, so
      // the comparison's result selects the record, the runs' next slots and
      // the counters instead of being branched on.  Each comparison waits
      // for the slots the one before chose: a selection between the slot and
      // its neighbour (a conditional move) readies them a few cycles sooner
      // than adding the result to the pointer would.
      while (q != 0 && r != 0) {
        const bool from_i = i->clave < j->clave;
        *k = from_i ? *i : *j;
        k += h;
        i = from_i ? i + 1 : i;
        j = from_i ? j : j - 1;
        q -= from_i;
        r -= !from_i;
      }
      while (r != 0) {
        *k = *j;
        k += h;
        j--;
        r--;
      }
      while (q != 0) {
        *k = *i;
        k += h;
        i++;
        q--;
      }
      h = -h;
      t = k;
      k = l;
      l = t;
      ORDVECT_OUT_OF_USE(t);
    } while (m != 0);
    arriba = !arriba;
    p = 2 * p;
  } while (p < N);
  if (!arriba) {
    ORDVECT_STEP(copy_back, N, 2 * N - 1, -1, 0);
    ORDVECT_OUT_OF_USE(arriba, p, h, m, q, r, j, k, l);
    for (i = a; i < a + N; i++)
      *i = *(i + N);
  }
  ORDVECT_SETTLED(0, N - 1);
}

#endif  // ORDVECT_MERGE_H
