// Partition methods: quicksort and Hoare's find.  Both work on slots
// 0 .. N - 1 and need no extra slot; quicksort is not stable.
// (Compiled once for each kind of record, by the files that instantiate
// the vector.)
#ifndef ORDVECT_PARTITION_H
#define ORDVECT_PARTITION_H

#include "internal.h"
#include "ordvect/ordvect.h"

// The partition step of slots i .. j around the pivot copy x, which was taken
// from a slot of that range: i scans upward, j downward, each a pointer to
// its slot.  Both scans stop on a key equal to the pivot's and test no bound:
// in the first sweep the pivot's own record stops them, in every later sweep
// the pair exchanged just before.  It ends with j < i (i - j is 1 or 2): keys
// up to j are no greater than x's, keys from i on no smaller.
template <class Record>
void BasicOrdVect<Record>::partition(Record*& i, Record*& j, const Record& x, Record& aux) {
  do {
    while (i->clave < x.clave)
      i++;
    while (x.clave < j->clave)
      j--;
    if (i <= j) {
      ordvect::detail::exchange(*i, *j, aux);
      i++;
      j--;
    }
  } while (i <= j);
}

// Sorts slots iz .. de around the record of their middle slot: the left part
// iz .. j first, then the right part i .. de by the next turn of the loop.
// The left part takes a nested call only when a right part of two slots or
// more waits for it; with nothing to come after it, the left part is the
// loop's next turn, which makes the same steps in the same order.  So a call
// is nested only under a pending right part of two slots or more, at most
// N / 2 deep, and the order whose middle slot always holds the range's
// largest key, which leaves a right part of one slot, nests no call at all.
// The slot between the parts, when there is one, and a part of one slot are
// final as soon as the partition step ends.
template <class Record>
void BasicOrdVect<Record>::Rapid(Indice iz, Indice de) {
  ORDVECT_LOCAL_MEMBERS;
  Record x, aux;
  Record* i;  // the slots of the two scans
  Record* j;
  ORDVECT_LOCALS(iz, de);
  ORDVECT_NEW_LOCALS(i, j, x);
  do {
    i = &a[iz];
    j = &a[de];
    ORDVECT_STEP(partition, iz, de, (iz + de) / 2, 0);
    x = a[(iz + de) / 2];
    partition(i, j, x, aux);
    ORDVECT_SETTLED(j - a + 1, i - a - 1);
    ORDVECT_SETTLED_IF(&a[iz] >= j, iz, j - a);
    ORDVECT_SETTLED_IF(i >= &a[de], i - a, de);
    if (&a[iz] < j && !(i < &a[de])) {
      de = j - a;
      continue;
    }
    if (&a[iz] < j) Rapid(iz, j - a);
    iz = i - a;
  } while (iz < de);
}

// Quicksort.  N = 0 returns at once.
template <class Record>
void BasicOrdVect<Record>::Rapido() {
  ORDVECT_QUIET_UNLESS_OBSERVED(Rapido());
  if (N < 1) return;
  Rapid(0, N - 1);
}

// Hoare's find: moves records only until slot k holds the record of rank k,
// with no greater key below it and no smaller one above, and returns a copy of
// it.  Each cycle partitions the range that still holds slot k around the
// record standing in slot k at that moment.  With N = 0 or k outside
// 0 .. N - 1 it touches no slot and returns a zeroed record.
template <class Record>
Record BasicOrdVect<Record>::Encontrar(Indice k) {
  ORDVECT_QUIET_UNLESS_OBSERVED(Encontrar(k));
  ORDVECT_LOCAL_MEMBERS;
  if (k < 0 || k >= N) return Record{};
  Indice iz = 0, de = N - 1;
  Record* i;  // the slots of the two scans
  Record* j;
  Record x, aux;
  ORDVECT_LOCALS(k, iz, de);
  ORDVECT_NEW_LOCALS(i, j, x);
  while (iz < de) {
    ORDVECT_STEP(rank_cycle, iz, de, k, 0);
    x = a[k];
    i = &a[iz];
    j = &a[de];
    partition(i, j, x, aux);
    if (j < &a[k]) iz = i - a;
    if (&a[k] < i) de = j - a;
    ORDVECT_OUT_OF_USE(i, j);
  }
  ORDVECT_OUT_OF_USE(iz, de, x);
  ORDVECT_STEP(result, k, k, k, 0);
  ORDVECT_SETTLED(k, k);
  return a[k];
}

#endif  // ORDVECT_PARTITION_H
