// Wrong variants of the selection sorts.
#include "variants.h"

namespace teaching::variants {

using ordvect::StepKind;

// SelDirecta that, at every key smaller than the least found so far, brings
// it to slot i at once: min <- j, j <- i, i <- min, an exchange through min.
// When the scan found no smaller key it ends as the method does, copying
// slot i onto itself and min back into it.  It parts from the method at the
// first smaller key that is not in the last slot.  A chance: each smaller
// key found.
void selection_exchanges_at_every_minimum(Slots a) {
  const int n = a.records();
  Record min;
  for (int i = 0; i < n - 1; i++) {
    mark(StepKind::selection, i, n - 1, i, 0);
    int k = i;
    min = a[i];
    bool brought = false;  // whether slot i holds min already
    for (int j = i + 1; j <= n - 1; j++) {
      if (a[j].clave < min.clave) {
        brought = goes_wrong();
        k = j;
        min = a[j];
        if (brought) {
          a[j] = a[i];  // the method waits for the end of the scan
          a[i] = min;
        }
      }
    }
    if (!brought) {
      a[k] = a[i];
      a[i] = min;
    }
  }
}

namespace {

using Sift = void (*)(Slots a, int i, int de);

// The method's Criba: the record goes down while the larger child's key is
// greater, the two children compared first.
void sift_as_the_method(Slots a, int i, int de) {
  int j = 2 * i + 1;
  Record x = a[i];
  while (j <= de) {
    if (j < de) j += a[j].clave < a[j + 1].clave;
    if (!(a[j].clave > x.clave)) break;
    a[i] = a[j];
    i = j;
    j = 2 * i + 1;
  }
  a[i] = x;
}

// Monticulo around a sift of its own: builds the heap, then exchanges the
// root with slot de and sifts, as the method does.  A chance: each sift.
void heap_sort_with(Slots a, Sift sift) {
  const int n = a.records();
  if (n < 1) return;
  int iz = n / 2, de = n - 1;
  Record x;
  while (iz != 0) {
    iz--;
    mark(StepKind::build_sift, iz, de, iz, 0);
    (goes_wrong() ? sift : sift_as_the_method)(a, iz, de);
  }
  while (de != 0) {
    mark(StepKind::sort_sift, 0, de - 1, de, 0);
    exchange(a[0], a[de], x);
    de--;
    (goes_wrong() ? sift : sift_as_the_method)(a, 0, de);
  }
}

// Criba that moves the record down one level at most: after the larger
// child has risen into slot i, the record is put into the child's slot
// whatever the children below it hold.
void sift_one_level(Slots a, int i, int de) {
  int j = 2 * i + 1;
  Record x = a[i];
  if (j <= de) {
    if (j < de) j += a[j].clave < a[j + 1].clave;
    if (a[j].clave > x.clave) {
      a[i] = a[j];
      i = j;
    }
  }
  a[i] = x;
}

// Criba that compares the record with the left child and then with the
// right one, and lets the first of them with a greater key rise, without
// first comparing the two children with each other.
void sift_to_first_larger(Slots a, int i, int de) {
  int j = 2 * i + 1;
  Record x = a[i];
  while (j <= de) {
    if (!(a[j].clave > x.clave)) {
      if (!(j < de && a[j + 1].clave > x.clave)) break;
      j++;
    }
    a[i] = a[j];
    i = j;
    j = 2 * i + 1;
  }
  a[i] = x;
}

}  // namespace

// Parts from the method right after the first record that rises into a
// slot which has children of its own.
void sift_stops_after_one_move(Slots a) {
  heap_sort_with(a, sift_one_level);
}

// Parts from the method at the first sift of a slot with two children: the
// method compares the children, the variant the left child with x.
void sift_to_first_larger_child(Slots a) {
  heap_sort_with(a, sift_to_first_larger);
}

}  // namespace teaching::variants
