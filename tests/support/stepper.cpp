#include "stepper.h"

#include <algorithm>
#include <stdexcept>

namespace test {

Stepper::Stepper(std::vector<Clave> keys, std::vector<int> slots)
    : keys_(std::move(keys)), slots_(std::move(slots)), settled_(slots_.size(), false) {}

void Stepper::note(bool copy) {
  events.push_back({copy, calls_.empty() ? ordvect::LocalValues{} : calls_.back()});
}

bool Stepper::less(int left_key, int right_key) {
  note(false);
  return left_key < right_key;
}

bool Stepper::greater(int left_key, int right_key) {
  note(false);
  return left_key > right_key;
}

void Stepper::copy(int to, int from) {
  slots_[static_cast<std::size_t>(to)] = slots_[static_cast<std::size_t>(from)];
  note(true);
}

void Stepper::copy_out(int) {
  note(true);
}

void Stepper::exchange(int lower, int higher) {
  const int temporary = (*this)[lower];
  note(true);
  copy(lower, higher);
  slots_[static_cast<std::size_t>(higher)] = temporary;
  note(true);
  exchanges.push_back({lower, higher, slots_});
}

void Stepper::mark(ordvect::StepKind kind, int iz, int de, int at, int value) {
  marks.push_back({kind, iz, de, at, value, slots_, events.size()});
}

void Stepper::settle(int first, int last) {
  for (int s = std::max(first, 0); s <= last && s < static_cast<int>(slots_.size()); ++s) {
    if (settled_[static_cast<std::size_t>(s)]) continue;
    settled_[static_cast<std::size_t>(s)] = true;
    settlings.push_back({s, events.size()});
  }
}

Var::Var(Stepper& v, ordvect::Local name) : v_(v), name_(name), call_(v.calls_.size() - 1) {}

Var& Var::operator=(int value) {
  value_ = value;
  written_ = true;
  v_.calls_[call_].set(name_, static_cast<Indice>(value));
  return *this;
}

Var::operator int() const {
  if (!written_)
    throw std::logic_error(std::string("the stepper reads ") + ordvect::local_name(name_) +
                           " before writing it");
  return value_;
}

LocalRecord::LocalRecord(Stepper& v, ordvect::Local name)
    : v_(v), name_(name), call_(v.calls_.size() - 1) {}

void LocalRecord::take(int slot) {
  record_ = v_[slot];
  v_.calls_[call_].set(name_, static_cast<Indice>(key()));
  v_.note(true);
}

void LocalRecord::put(int slot) const {
  v_.slots_[static_cast<std::size_t>(slot)] = record_;
  v_.note(true);
}

namespace {

using ordvect::Method;
using ordvect::StepKind;
using L = ordvect::Local;

// --- the methods, step by step ----------------------------------------------

// n - 1 passes; pass i carries the least key of i - 1 .. n - 1 down, so that
// after it slots 0 .. i - 1 hold the i least keys in their final order.
void bubble(Stepper& v, int n) {
  Call call(v);
  Var i(v, L::i), j(v, L::j);
  for (i = 1; i < n; ++i) {
    v.mark(StepKind::pass, i - 1, n - 1, -1, i);
    for (j = n - 1; j >= i; --j)
      if (v.greater(v.key(j - 1), v.key(j))) v.exchange(j - 1, j);
    v.settle(0, i - 1);
  }
  v.settle(0, n - 1);
}

// Cycles of a downward and an upward sweep; k, the place of the last
// exchange, survives from sweep to sweep.  Below the last exchange of a
// downward sweep every pair is in order and holds the least keys: slots
// 0 .. k - 1, below iz - 1, are final; above the last exchange of an upward
// sweep, slots k .. n - 1, above de.
void shaker(Stepper& v, int n) {
  Call call(v);
  Var iz(v, L::iz, 1), de(v, L::de, n - 1), k(v, L::k, n - 1), j(v, L::j);
  do {
    v.mark(StepKind::cycle, iz, de);
    v.mark(StepKind::sweep_down, iz, de);
    for (j = de; j >= iz; --j) {
      if (v.greater(v.key(j - 1), v.key(j))) {
        v.exchange(j - 1, j);
        k = j;
      }
    }
    iz = k + 1;
    v.settle(0, iz - 2);
    v.mark(StepKind::sweep_up, iz, de);
    for (j = iz; j <= de; ++j) {
      if (v.greater(v.key(j - 1), v.key(j))) {
        v.exchange(j - 1, j);
        k = j;
      }
    }
    de = k - 1;
    v.settle(de + 1, n - 1);
  } while (iz <= de);
  v.settle(0, n - 1);
}

// The gap shrinks to (10 gap - 1) / 13, never below 1, before every pass;
// it ends after a pass of gap 1 without exchanges.
void comb(Stepper& v, int n) {
  Call call(v);
  Var paso(v, L::paso, n), cambio(v, L::cambio), i(v, L::i), j(v, L::j);
  do {
    paso = std::max(1, (10 * paso - 1) / 13);
    v.mark(StepKind::gap_pass, 0, n - 1, -1, paso);
    cambio = 0;
    for (i = 0; i < n - paso; ++i) {
      j = i + paso;
      if (v.greater(v.key(i), v.key(j))) {
        v.exchange(i, j);
        cambio = 1;
      }
    }
  } while (cambio != 0 || paso > 1);
  v.settle(0, n - 1);
}

// Records in 1 .. n; the record being inserted goes into slot 0 as well,
// where its key stops the loop.
void straight_insertion(Stepper& v, int n) {
  Call call(v);
  Var i(v, L::i), j(v, L::j);
  LocalRecord x(v, L::x);
  for (i = 2; i <= n; ++i) {
    v.mark(StepKind::insertion, 1, i, i);
    x.take(i);
    x.put(0);
    j = i - 1;
    while (v.less(x.key(), v.key(j))) {
      v.copy(j + 1, j);
      --j;
    }
    x.put(j + 1);
  }
  v.settle(1, n);
}

// The same over slot pointers, with slot 0 the only copy of the record being
// inserted; i counts down the steps still to make.
void pointer_insertion(Stepper& v, int n) {
  if (n < 1) return;
  Call call(v);
  Var i(v, L::i, n - 1), cent(v, L::cent, 0), x(v, L::x, 1), p(v, L::p);
  for (;;) {
    const int taken = i;
    --i;
    if (taken == 0) break;
    p = x;
    ++x;
    v.mark(StepKind::insertion, 1, x, x);
    v.copy(cent, x);
    while (v.less(v.key(cent), v.key(p))) {
      v.copy(p + 1, p);
      --p;
    }
    v.copy(p + 1, cent);
  }
  v.settle(1, n);
}

// A probed key equal to the inserted one sends the search right.
void binary_insertion(Stepper& v, int n) {
  Call call(v);
  Var i(v, L::i), iz(v, L::iz), de(v, L::de), m(v, L::m), j(v, L::j);
  LocalRecord x(v, L::x);
  for (i = 1; i < n; ++i) {
    v.mark(StepKind::insertion, 0, i, i);
    x.take(i);
    iz = 0;
    de = i - 1;
    while (iz <= de) {
      m = (iz + de) / 2;
      if (v.greater(v.key(m), x.key())) {
        de = m - 1;
      } else {
        iz = m + 1;
      }
    }
    for (j = i - 1; j >= iz; --j)
      v.copy(j + 1, j);
    x.put(iz);
  }
  v.settle(0, n - 1);
}

// Records in 9 .. n + 8; the sentinel s of a step stands k slots below the
// lowest record slot of the chain of i, cycling through 9 - k .. 8.
void shell(Stepper& v, int n) {
  const int increments[] = {9, 5, 3, 1};
  Call call(v);
  Var m(v, L::m), k(v, L::k), i(v, L::i), j(v, L::j), s(v, L::s);
  LocalRecord x(v, L::x);
  for (m = 0; m < 4; ++m) {
    k = increments[m];
    v.mark(StepKind::increment_pass, 9, n + 8, -1, k);
    s = 9 - k - 1;
    for (i = k + 9; i < n + 9; ++i) {
      v.mark(StepKind::chain_insertion, 9 + (i - 9) % k, i, i, k);
      x.take(i);
      j = i - k;
      ++s;
      if (s == 9) s -= k;
      x.put(s);
      while (v.less(x.key(), v.key(j))) {
        v.copy(j + k, j);
        j -= k;
      }
      x.put(j + k);
    }
  }
  v.settle(9, n + 8);
}

// The strict test keeps the lowest of equal least keys; after step i slots
// 0 .. i hold the least keys in order.
void selection(Stepper& v, int n) {
  Call call(v);
  Var i(v, L::i), j(v, L::j), k(v, L::k);
  LocalRecord min(v, L::min);
  for (i = 0; i < n - 1; ++i) {
    v.mark(StepKind::selection, i, n - 1, i);
    k = i;
    min.take(i);
    for (j = i + 1; j <= n - 1; ++j) {
      if (v.less(v.key(j), min.key())) {
        k = j;
        min.take(j);
      }
    }
    v.copy(k, i);
    min.put(i);
    v.settle(0, i);
  }
  v.settle(0, n - 1);
}

// Criba: sift-down within slots i .. de; the left child rises on a tie, and
// the record stays above a child with an equal key.
void sift(Stepper& v, int from, int last) {
  Call call(v);
  Var i(v, L::i, from), de(v, L::de, last), j(v, L::j);
  LocalRecord x(v, L::x);
  j = 2 * i + 1;
  x.take(i);
  while (j <= de) {
    if (j < de && v.less(v.key(j), v.key(j + 1))) ++j;
    if (!v.greater(v.key(j), x.key())) break;
    v.copy(i, j);
    i = j;
    j = 2 * i + 1;
  }
  x.put(i);
}

// Every exchange of the root puts the largest key of 0 .. de into slot de,
// which no later sift reaches.
void heap(Stepper& v, int n) {
  if (n < 1) return;
  Call call(v);
  Var iz(v, L::iz, n / 2), de(v, L::de, n - 1);
  LocalRecord x(v, L::x);
  while (iz != 0) {
    --iz;
    v.mark(StepKind::build_sift, iz, de, iz);
    sift(v, iz, de);
  }
  while (de != 0) {
    v.mark(StepKind::sort_sift, 0, de - 1, de);
    // The root exchanged with slot de through x: three copies.
    x.take(0);
    v.copy(0, de);
    x.put(de);
    v.exchanges.push_back({0, de, v.slots()});
    --de;
    v.settle(de + 1, n - 1);
    sift(v, 0, de);
  }
  v.settle(0, n - 1);
}

// Scans that stop on keys equal to the pivot's, exchanging them too; ends
// with j < i.
void partition(Stepper& v, Var& i, Var& j, const LocalRecord& x) {
  do {
    while (v.less(v.key(i), x.key()))
      ++i;
    while (v.less(x.key(), v.key(j)))
      --j;
    if (i <= j) {
      v.exchange(i, j);
      ++i;
      --j;
    }
  } while (i <= j);
}

// The left part, then the right part; a part of one slot gets no call.  The
// slot between the parts (when i - j = 2) holds the pivot's key, with no
// greater key to its left and no smaller one to its right: final at once, as
// is a part of one slot.
void quick(Stepper& v, int first, int last) {
  Call call(v);
  Var iz(v, L::iz, first), de(v, L::de, last), i(v, L::i), j(v, L::j);
  LocalRecord x(v, L::x);
  i = iz;
  j = de;
  const int middle = (iz + de) / 2;
  v.mark(StepKind::partition, iz, de, middle);
  x.take(middle);
  partition(v, i, j, x);
  if (i - j == 2) v.settle(j + 1, j + 1);
  if (iz == j) v.settle(iz, iz);
  if (i == de) v.settle(de, de);
  if (iz < j) quick(v, iz, j);
  if (i < de) quick(v, i, de);
}

// Slot k holds the record of rank k once the range has closed on it.
void find(Stepper& v, int n, int rank) {
  Call call(v);
  Var k(v, L::k, rank), iz(v, L::iz, 0), de(v, L::de, n - 1), i(v, L::i), j(v, L::j);
  LocalRecord x(v, L::x);
  while (iz < de) {
    v.mark(StepKind::rank_cycle, iz, de, k);
    x.take(k);
    i = iz;
    j = de;
    partition(v, i, j, x);
    if (j < k) iz = i;
    if (k < i) de = j;
  }
  v.mark(StepKind::result, k, k, k);
  v.settle(k, k);
  v.copy_out(k);
}

// Runs of p read upward from the bottom (i) and downward from the top (j)
// of one half, merged alternately onto the two ends of the other (k, in
// steps of h, and l); on equal keys the j-run's record first.
void merge(Stepper& v, int n) {
  Call call(v);
  Var arriba(v, L::arriba, 1), p(v, L::p, 1), h(v, L::h), m(v, L::m), q(v, L::q), r(v, L::r),
      i(v, L::i), j(v, L::j), k(v, L::k), l(v, L::l), t(v, L::t);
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
    v.mark(StepKind::merge_pass, i, j, -1, p);
    do {
      q = std::min<int>(p, m);
      m -= q;
      r = std::min<int>(p, m);
      m -= r;
      while (q != 0 && r != 0) {
        if (v.less(v.key(i), v.key(j))) {
          v.copy(k, i);
          k += h;
          ++i;
          --q;
        } else {
          v.copy(k, j);
          k += h;
          --j;
          --r;
        }
      }
      for (; r != 0; --r, --j, k += h)
        v.copy(k, j);
      for (; q != 0; --q, ++i, k += h)
        v.copy(k, i);
      h = -h;
      t = k;
      k = l;
      l = t;
    } while (m != 0);
    arriba = !arriba;
    p = 2 * p;
  } while (p < n);
  if (!arriba) {
    v.mark(StepKind::copy_back, n, 2 * n - 1);
    for (i = 0; i < n; ++i)
      v.copy(i, n + i);
  }
  v.settle(0, n - 1);
}

}  // namespace

void run_stepper(Method method, Stepper& v, int n, int rank) {
  switch (method) {
    case Method::Burbuja: return bubble(v, n);
    case Method::Sacudida: return shaker(v, n);
    case Method::Peinado: return comb(v, n);
    case Method::InsDirecta: return straight_insertion(v, n);
    case Method::InsDirecta2: return pointer_insertion(v, n);
    case Method::InsBinaria: return binary_insertion(v, n);
    case Method::Shell: return shell(v, n);
    case Method::SelDirecta: return selection(v, n);
    case Method::Monticulo: return heap(v, n);
    case Method::Rapido: return n > 0 ? quick(v, 0, n - 1) : void();
    case Method::Encontrar: return find(v, n, rank);
    case Method::MezclaDir: return merge(v, n);
  }
}

std::vector<ExpectedStep> expected_steps(const Stepper& v) {
  std::vector<ExpectedStep> steps;
  const auto& marks = v.marks;
  for (std::size_t m = 0; m < marks.size(); ++m) {
    const bool part = ordvect::is_part_of_a_step(marks[m].kind);
    std::size_t next = m + 1;
    while (!part && next < marks.size() && ordvect::is_part_of_a_step(marks[next].kind))
      ++next;
    ExpectedStep step{marks[m], next < marks.size() ? marks[next].slots : v.slots(), {}};
    (part ? steps.back().parts : steps).push_back(step);
  }
  return steps;
}

Stepper run_on(const ordvect::MethodInfo& info, const std::vector<Clave>& keys, int rank) {
  const int n = static_cast<int>(keys.size());
  std::vector<int> slots(
      static_cast<std::size_t>(n + ordvect::extra_slots_needed(info, static_cast<Indice>(n))), 0);
  for (int r = 0; r < n; ++r)
    slots[static_cast<std::size_t>(info.layout.sentinels + r)] = r + 1;
  Stepper v(keys, slots);
  run_stepper(info.method, v, n, rank);
  return v;
}

std::vector<ExpectedStep> steps_on(const ordvect::MethodInfo& info, const std::vector<Clave>& keys,
                                   int rank) {
  return expected_steps(run_on(info, keys, rank));
}

}  // namespace test
