// Wrong variants of the partition methods.
#include "variants.h"

namespace teaching::variants {

using ordvect::StepKind;

namespace {

// The partition step with scans that go on over keys equal to the pivot's.
// Nothing then stops a scan at the end of the range: past it the scans read
// the neighbouring slots, and at the end of the storage the variant stops
// (the slots' own check), where the wrong code would read outside the
// vector.
// With passes false, the method's partition.
void partition_passing_equal_keys(Slots a, int& i, int& j, const Record& x, Record& aux,
                                  bool passes) {
  int up = i;
  int down = j;
  do {
    while (passes ? a[up].clave <= x.clave : a[up].clave < x.clave)
      ++up;
    while (passes ? x.clave <= a[down].clave : x.clave < a[down].clave)
      --down;
    if (up <= down) {
      exchange(a[up], a[down], aux);
      ++up;
      --down;
    }
  } while (up <= down);
  i = up;
  j = down;
}

// A part as long as its range would be partitioned again and again.
void must_shrink(int iz, int de, int part_iz, int part_de) {
  if (part_iz == iz && part_de == de) throw NeverEnds{};
}

// Rapid's loop, its left part first, around the wrong partition (a chance:
// each partition): the left
// part by a nested call when a right part of two slots or more waits for
// it, else by the next turn, and the right part by the next turn.
void sort_range(Slots a, int iz, int de) {
  Record x, aux;
  int i, j;
  do {
    i = iz;
    j = de;
    mark(StepKind::partition, iz, de, (iz + de) / 2, 0);
    x = a[(iz + de) / 2];
    partition_passing_equal_keys(a, i, j, x, aux, goes_wrong());
    if (iz < j) must_shrink(iz, de, iz, j);
    if (iz < j && !(i < de)) {
      de = j;
      continue;
    }
    if (iz < j) sort_range(a, iz, j);
    if (i < de) must_shrink(iz, de, i, de);
    iz = i;
  } while (iz < de);
}

}  // namespace

// Parts from the method at the first comparison after one with a key equal
// to the pivot's, which the pivot's own record makes in the first sweep at
// the latest.
void scans_pass_keys_equal_to_pivot(Slots a) {
  const int n = a.records();
  if (n < 1) return;
  sort_range(a, 0, n - 1);
}

}  // namespace teaching::variants
