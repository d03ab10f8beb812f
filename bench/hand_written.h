// Every method written out by hand on a plain array of records, the way a
// programmer would write it without the class: the same comparisons and
// copies in the same order, the same 16-bit slot numbers, the same slot
// layout, but every bound a local variable, and the same choices of
// expression where they pay (the branch-free choice of a child in the sift and
// of a run in the merge).  The yardstick that
// shows the class's loops carry nothing extra.
#ifndef ORDVECT_BENCH_HAND_WRITTEN_H
#define ORDVECT_BENCH_HAND_WRITTEN_H

#include "ordvect/comb_gap.h"
#include "ordvect/ordvect.h"
#include "ordvect/shell_increments.h"

namespace bench {

inline void swap_records(Item& lower, Item& higher) {
  const Item aux = lower;
  lower = higher;
  higher = aux;
}

// Records in a[0 .. n - 1].
inline void bubble(Item* a, Indice n) {
  for (Indice i = 1; i < n; i++) {
    for (Indice j = n - 1; j >= i; j--) {
      if (a[j - 1].clave > a[j].clave) swap_records(a[j - 1], a[j]);
    }
  }
}

inline void shaker(Item* a, Indice n) {
  Indice iz = 1, de = n - 1, k = n - 1;
  do {
    for (Indice j = de; j >= iz; j--) {
      if (a[j - 1].clave > a[j].clave) {
        swap_records(a[j - 1], a[j]);
        k = j;
      }
    }
    iz = k + 1;
    for (Indice j = iz; j <= de; j++) {
      if (a[j - 1].clave > a[j].clave) {
        swap_records(a[j - 1], a[j]);
        k = j;
      }
    }
    de = k - 1;
  } while (iz <= de);
}

inline void comb(Item* a, Indice n) {
  Indice gap = n;
  bool exchanged;
  do {
    gap = ordvect::next_comb_gap(gap);
    exchanged = false;
    for (Indice i = 0; i < n - gap; i++) {
      if (a[i].clave > a[i + gap].clave) {
        swap_records(a[i], a[i + gap]);
        exchanged = true;
      }
    }
  } while (exchanged || gap > 1);
}

// Records in a[1 .. n], a[0] the sentinel.
inline void straight_insertion(Item* a, Indice n) {
  for (Indice i = 2; i <= n; i++) {
    const Item x = a[i];
    a[0] = x;
    Indice j = i - 1;
    while (x.clave < a[j].clave) {
      a[j + 1] = a[j];
      j--;
    }
    a[j + 1] = x;
  }
}

// Records in a[1 .. n], the sentinel a[0] the only copy of the record being
// inserted.
inline void straight_insertion_in_place(Item* a, Indice n) {
  for (Item* x = a + 2; x <= a + n; ++x) {
    *a = *x;
    Item* p = x - 1;
    while (a->clave < p->clave) {
      *(p + 1) = *p;
      --p;
    }
    *(p + 1) = *a;
  }
}

inline void binary_insertion(Item* a, Indice n) {
  for (Indice i = 1; i < n; i++) {
    const Item x = a[i];
    Indice iz = 0, de = i - 1;
    while (iz <= de) {
      const Indice m = (iz + de) / 2;
      if (a[m].clave > x.clave) {
        de = m - 1;
      } else {
        iz = m + 1;
      }
    }
    for (Indice j = i - 1; j >= iz; j--)
      a[j + 1] = a[j];
    a[iz] = x;
  }
}

// Records in a[9 .. n + 8], a[0 .. 8] the sentinels.
inline void shell(Item* a, Indice n) {
  static_assert(ordvect::kShellIncrements[0] == 9, "nine sentinels");
  for (Indice k : ordvect::kShellIncrements) {
    Indice s = 9 - k - 1;
    for (Indice i = k + 9; i < n + 9; i++) {
      const Item x = a[i];
      Indice j = i - k;
      s++;
      if (s == 9) s -= k;
      a[s] = x;
      while (x.clave < a[j].clave) {
        a[j + k] = a[j];
        j -= k;
      }
      a[j + k] = x;
    }
  }
}

inline void straight_selection(Item* a, Indice n) {
  for (Indice i = 0; i < n - 1; i++) {
    Indice k = i;
    Item min = a[i];
    for (Indice j = i + 1; j <= n - 1; j++) {
      if (a[j].clave < min.clave) {
        k = j;
        min = a[j];
      }
    }
    a[k] = a[i];
    a[i] = min;
  }
}

inline void sift(Item* a, Indice i, Indice de) {
  const Item x = a[i];
  Indice j = 2 * i + 1;
  while (j <= de) {
    if (j < de) j += a[j].clave < a[j + 1].clave;
    if (!(a[j].clave > x.clave)) break;
    a[i] = a[j];
    i = j;
    j = 2 * i + 1;
  }
  a[i] = x;
}

inline void heap_sort(Item* a, Indice n) {
  for (Indice iz = n / 2; iz-- != 0;)
    sift(a, iz, n - 1);
  for (Indice de = n - 1; de != 0;) {
    swap_records(a[0], a[de]);
    de--;
    sift(a, 0, de);
  }
}

// Partitions a[i .. j] around x; returns with j < i.  The scans step the
// slot numbers i and j, as the class's do.
inline void partition(Item* a, Indice& i, Indice& j, Clave x) {
  do {
    while (a[i].clave < x)
      i++;
    while (x < a[j].clave)
      j--;
    if (i <= j) swap_records(a[i++], a[j--]);
  } while (i <= j);
}

// The same partition with the scans moving pointers, turned back into slot
// numbers at the end: the yardstick of what scanning by slot numbers costs.
inline void pointer_partition(Item* a, Indice& i, Indice& j, Clave x) {
  Item* up = a + i;
  Item* down = a + j;
  do {
    while (up->clave < x)
      ++up;
    while (x < down->clave)
      --down;
    if (up <= down) swap_records(*up++, *down--);
  } while (up <= down);
  i = static_cast<Indice>(up - a);
  j = static_cast<Indice>(down - a);
}

using Partition = void (*)(Item*, Indice&, Indice&, Clave);

// The left part by a nested call, the right part by the next turn.
template <Partition partition_step>
inline void quicksort_range(Item* a, Indice iz, Indice de) {
  do {
    Indice i = iz, j = de;
    partition_step(a, i, j, a[(iz + de) / 2].clave);
    if (iz < j) quicksort_range<partition_step>(a, iz, j);
    iz = i;
  } while (iz < de);
}

template <Partition partition_step = partition>
inline void quicksort(Item* a, Indice n) {
  if (n >= 1) quicksort_range<partition_step>(a, 0, n - 1);
}

template <Partition partition_step = partition>
inline void find(Item* a, Indice n, Indice k) {
  Indice iz = 0, de = n - 1;
  while (iz < de) {
    Indice i = iz, j = de;
    partition_step(a, i, j, a[k].clave);
    if (j < k) iz = i;
    if (k < i) de = j;
  }
}

// Records in a[0 .. n - 1], a[n .. 2n - 1] the work area.
inline void merge_sort(Item* a, Indice n) {
  Indice arriba = 1, p = 1, h, m, q, r, i, j, k, l, t;
  do {
    h = 1;
    m = n;
    if (arriba) {
      i = 0, j = n - 1, k = n, l = 2 * n - 1;
    } else {
      k = 0, l = n - 1, i = n, j = 2 * n - 1;
    }
    do {
      q = m >= p ? p : m;
      m -= q;
      r = m >= p ? p : m;
      m -= r;
      while (q != 0 && r != 0) {
        const bool from_i = a[i].clave < a[j].clave;
        a[k] = from_i ? a[i] : a[j];
        k += h;
        i += from_i;
        q -= from_i;
        j -= !from_i;
        r -= !from_i;
      }
      for (; r != 0; r--, k += h)
        a[k] = a[j--];
      for (; q != 0; q--, k += h)
        a[k] = a[i++];
      h = -h;
      t = k;
      k = l;
      l = t;
    } while (m != 0);
    arriba = !arriba;
    p = 2 * p;
  } while (p < n);
  if (!arriba) {
    for (i = 0; i < n; i++)
      a[i] = a[n + i];
  }
}

// The same merge with the runs and the destination's ends as pointers, as
// the class's MezclaDir steps them.
inline void pointer_merge_sort(Item* a, Indice n) {
  Indice arriba = 1, p = 1, h, m, q, r;
  Item *i, *j, *k, *l, *t;
  do {
    h = 1;
    m = n;
    if (arriba) {
      i = a, j = a + n - 1, k = a + n, l = a + 2 * n - 1;
    } else {
      k = a, l = a + n - 1, i = a + n, j = a + 2 * n - 1;
    }
    do {
      q = m >= p ? p : m;
      m -= q;
      r = m >= p ? p : m;
      m -= r;
      while (q != 0 && r != 0) {
        const bool from_i = i->clave < j->clave;
        *k = from_i ? *i : *j;
        k += h;
        i += from_i;
        q -= from_i;
        j -= !from_i;
        r -= !from_i;
      }
      for (; r != 0; r--, k += h)
        *k = *j--;
      for (; q != 0; q--, k += h)
        *k = *i++;
      h = -h;
      t = k;
      k = l;
      l = t;
    } while (m != 0);
    arriba = !arriba;
    p = 2 * p;
  } while (p < n);
  if (!arriba) {
    for (i = a; i < a + n; i++)
      *i = *(i + n);
  }
}

}  // namespace bench

#endif  // ORDVECT_BENCH_HAND_WRITTEN_H
