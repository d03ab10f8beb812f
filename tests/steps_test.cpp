// The steps of every method against a stepper of its own, written from the
// methods' descriptions: what each step works on and where every record
// stands after it, on every small input with repeated keys and on random
// keys with many repeats; then the exercises' step and cycle solutions, on
// the sheets of hundreds of seeds and in the page's practice, against the
// same stepper.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "lab/exercises.h"
#include "lab/narration.h"
#include "lab/trace.h"
#include "ordvect/methods.h"

namespace {

using ordvect::Method;
using ordvect::StepKind;

// Where every record stands when a step begins: records are numbered by
// their place in the input, from 1; 0 is no record.
struct Mark {
  StepKind kind;
  int iz, de, at, value;
  std::vector<int> slots;
};

// The storage of one run, by records, and the marks made on it.
class Stepper {
 public:
  Stepper(std::vector<Clave> keys, std::vector<int> slots)
      : keys_(std::move(keys)), slots_(std::move(slots)) {}

  int key(int slot) const { return key_of(slots_[static_cast<std::size_t>(slot)]); }
  int key_of(int record) const {
    return record == 0 ? 0 : keys_[static_cast<std::size_t>(record - 1)];
  }
  int& operator[](int slot) { return slots_[static_cast<std::size_t>(slot)]; }
  void exchange(int p, int q) { std::swap((*this)[p], (*this)[q]); }
  void mark(StepKind kind, int iz, int de, int at = -1, int value = 0) {
    marks.push_back({kind, iz, de, at, value, slots_});
  }
  const std::vector<int>& slots() const { return slots_; }

  std::vector<Mark> marks;

 private:
  std::vector<Clave> keys_;
  std::vector<int> slots_;
};

// --- the methods, step by step ----------------------------------------------

// n - 1 passes; pass i carries the least key of i - 1 .. n - 1 down.
void bubble(Stepper& v, int n) {
  for (int i = 1; i < n; ++i) {
    v.mark(StepKind::pass, i - 1, n - 1, -1, i);
    for (int j = n - 1; j >= i; --j)
      if (v.key(j - 1) > v.key(j)) v.exchange(j - 1, j);
  }
}

// Cycles of a downward and an upward sweep; k, the place of the last
// exchange, survives from sweep to sweep.
void shaker(Stepper& v, int n) {
  int iz = 1, de = n - 1, k = n - 1;
  do {
    v.mark(StepKind::cycle, iz, de);
    v.mark(StepKind::sweep_down, iz, de);
    for (int j = de; j >= iz; --j) {
      if (v.key(j - 1) > v.key(j)) {
        v.exchange(j - 1, j);
        k = j;
      }
    }
    iz = k + 1;
    v.mark(StepKind::sweep_up, iz, de);
    for (int j = iz; j <= de; ++j) {
      if (v.key(j - 1) > v.key(j)) {
        v.exchange(j - 1, j);
        k = j;
      }
    }
    de = k - 1;
  } while (iz <= de);
}

// The gap shrinks to (10 gap - 1) / 13, never below 1, before every pass;
// it ends after a pass of gap 1 without exchanges.
void comb(Stepper& v, int n) {
  int gap = n;
  bool exchanged;
  do {
    gap = std::max(1, (10 * gap - 1) / 13);
    v.mark(StepKind::gap_pass, 0, n - 1, -1, gap);
    exchanged = false;
    for (int i = 0; i + gap < n; ++i) {
      if (v.key(i) > v.key(i + gap)) {
        v.exchange(i, i + gap);
        exchanged = true;
      }
    }
  } while (exchanged || gap > 1);
}

// Records in 1 .. n; slot 0 takes the record being inserted.  Both straight
// insertions move the records alike.
void straight_insertion(Stepper& v, int n) {
  for (int i = 2; i <= n; ++i) {
    v.mark(StepKind::insertion, 1, i, i);
    const int x = v[i];
    v[0] = x;
    int j = i - 1;
    while (v.key_of(x) < v.key(j)) {
      v[j + 1] = v[j];
      --j;
    }
    v[j + 1] = x;
  }
}

// A probed key equal to the inserted one sends the search right.
void binary_insertion(Stepper& v, int n) {
  for (int i = 1; i < n; ++i) {
    v.mark(StepKind::insertion, 0, i, i);
    const int x = v[i];
    int iz = 0, de = i - 1;
    while (iz <= de) {
      const int m = (iz + de) / 2;
      if (v.key(m) > v.key_of(x)) {
        de = m - 1;
      } else {
        iz = m + 1;
      }
    }
    for (int j = i - 1; j >= iz; --j)
      v[j + 1] = v[j];
    v[iz] = x;
  }
}

// Records in 9 .. n + 8; the chain of slot i has its sentinel k slots below
// the chain's lowest record slot, 9 + (i - 9) mod k.
void shell(Stepper& v, int n) {
  for (int k : {9, 5, 3, 1}) {
    v.mark(StepKind::increment_pass, 9, n + 8, -1, k);
    for (int i = k + 9; i < n + 9; ++i) {
      const int lowest = 9 + (i - 9) % k;
      v.mark(StepKind::chain_insertion, lowest, i, i, k);
      const int x = v[i];
      v[lowest - k] = x;
      int j = i - k;
      while (v.key_of(x) < v.key(j)) {
        v[j + k] = v[j];
        j -= k;
      }
      v[j + k] = x;
    }
  }
}

// The strict test keeps the lowest of equal least keys.
void selection(Stepper& v, int n) {
  for (int i = 0; i < n - 1; ++i) {
    v.mark(StepKind::selection, i, n - 1, i);
    int k = i;
    for (int j = i + 1; j < n; ++j)
      if (v.key(j) < v.key(k)) k = j;
    const int least = v[k];
    v[k] = v[i];
    v[i] = least;
  }
}

// Sift-down within i .. de: the left child rises on a tie, and the record
// stays above a child with an equal key.
void sift(Stepper& v, int i, int de) {
  const int x = v[i];
  for (int j = 2 * i + 1; j <= de; j = 2 * i + 1) {
    if (j < de && v.key(j) < v.key(j + 1)) ++j;
    if (v.key(j) <= v.key_of(x)) break;
    v[i] = v[j];
    i = j;
  }
  v[i] = x;
}

void heap(Stepper& v, int n) {
  for (int iz = n / 2 - 1; iz >= 0; --iz) {
    v.mark(StepKind::build_sift, iz, n - 1, iz);
    sift(v, iz, n - 1);
  }
  for (int de = n - 1; de > 0; --de) {
    v.mark(StepKind::sort_sift, 0, de - 1, de);
    v.exchange(0, de);
    sift(v, 0, de - 1);
  }
}

// Scans that stop on keys equal to the pivot's, exchanging them too; ends
// with j < i.
void partition(Stepper& v, int& i, int& j, int pivot) {
  do {
    while (v.key(i) < pivot)
      ++i;
    while (pivot < v.key(j))
      --j;
    if (i <= j) v.exchange(i++, j--);
  } while (i <= j);
}

// The shorter part first, the left one when both are as long.
void quick(Stepper& v, int iz, int de) {
  const int middle = (iz + de) / 2;
  v.mark(StepKind::partition, iz, de, middle);
  int i = iz, j = de;
  partition(v, i, j, v.key(middle));
  const bool left_first = j - iz <= de - i;
  const auto left = [&] {
    if (iz < j) quick(v, iz, j);
  };
  const auto right = [&] {
    if (i < de) quick(v, i, de);
  };
  if (left_first) {
    left();
    right();
  } else {
    right();
    left();
  }
}

void find(Stepper& v, int n, int k) {
  int iz = 0, de = n - 1;
  while (iz < de) {
    v.mark(StepKind::rank_cycle, iz, de, k);
    int i = iz, j = de;
    partition(v, i, j, v.key(k));
    if (j < k) iz = i;
    if (k < i) de = j;
  }
  v.mark(StepKind::result, k, k, k);
}

// Runs of p read upward from the bottom and downward from the top of one
// half, merged alternately onto the two ends of the other; on equal keys
// the top run's record first.
void merge(Stepper& v, int n) {
  bool upward = true;
  int p = 1;
  do {
    const int from = upward ? 0 : n, to = upward ? n : 0;
    v.mark(StepKind::merge_pass, from, from + n - 1, -1, p);
    int i = from, j = from + n - 1, k = to, l = to + n - 1, h = 1, m = n;
    do {
      int q = std::min(p, m);
      m -= q;
      int r = std::min(p, m);
      m -= r;
      while (q != 0 || r != 0) {
        const bool from_i = r == 0 || (q != 0 && v.key(i) < v.key(j));
        v[k] = from_i ? v[i++] : v[j--];
        (from_i ? q : r)--;
        k += h;
      }
      h = -h;
      std::swap(k, l);
    } while (m != 0);
    upward = !upward;
    p *= 2;
  } while (p < n);
  if (!upward) {
    v.mark(StepKind::copy_back, n, 2 * n - 1);
    for (int i = 0; i < n; ++i)
      v[i] = v[n + i];
  }
}

void run_stepper(Method method, Stepper& v, int n, int rank) {
  switch (method) {
    case Method::Burbuja: return bubble(v, n);
    case Method::Sacudida: return shaker(v, n);
    case Method::Peinado: return comb(v, n);
    case Method::InsDirecta:
    case Method::InsDirecta2: return straight_insertion(v, n);
    case Method::InsBinaria: return binary_insertion(v, n);
    case Method::Shell: return shell(v, n);
    case Method::SelDirecta: return selection(v, n);
    case Method::Monticulo: return heap(v, n);
    case Method::Rapido: return n > 0 ? quick(v, 0, n - 1) : void();
    case Method::Encontrar: return find(v, n, rank);
    case Method::MezclaDir: return merge(v, n);
  }
}

// A step as the stepper sees it: what it works on and the slots after it.
struct ExpectedStep {
  Mark mark;
  std::vector<int> after;
  std::vector<ExpectedStep> parts;
};

// The marks nested as the library nests them; the slots after a step are
// those at the next mark of its level or above, or at the end.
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

// Runs the method through the library and through the stepper; returns ""
// or what differs.
std::string compare_steps(Method method, const std::vector<Clave>& keys, int rank = 0) {
  const ordvect::MethodInfo& info = ordvect::method_info(method);
  const lab::Trace trace =
      lab::record_trace(info, keys, static_cast<Indice>(rank), lab::SlotsAfterEvents::left_out);
  Stepper v(keys, trace.initial_records);
  run_stepper(method, v, static_cast<int>(keys.size()), rank);
  const std::vector<ExpectedStep> expected = expected_steps(v);

  std::string differences;
  const auto check = [&](const auto& self, const std::vector<lab::TraceStep>& got,
                         const std::vector<ExpectedStep>& want, const std::string& where) -> void {
    if (got.size() != want.size()) {
      differences += where + ": " + std::to_string(got.size()) + " steps, expected " +
                     std::to_string(want.size()) + "\n";
      return;
    }
    for (std::size_t s = 0; s < got.size(); ++s) {
      const ordvect::StepMark& g = got[s].mark;
      const Mark& w = want[s].mark;
      const std::string name = where + " step " + std::to_string(s + 1);
      if (g.kind != w.kind || g.iz != w.iz || g.de != w.de || g.at != w.at || g.value != w.value) {
        differences += name + ": marked " + lab::step_kind_name(g.kind) + " " +
                       std::to_string(g.iz) + ".." + std::to_string(g.de) + " at " +
                       std::to_string(g.at) + " value " + std::to_string(g.value) + ", expected " +
                       lab::step_kind_name(w.kind) + " " + std::to_string(w.iz) + ".." +
                       std::to_string(w.de) + " at " + std::to_string(w.at) + " value " +
                       std::to_string(w.value) + "\n";
      }
      if (got[s].number != static_cast<int>(s) + 1) differences += name + ": misnumbered\n";
      if (w.at >= 0 && got[s].record != w.slots[static_cast<std::size_t>(w.at)])
        differences += name + ": another record in the slot it centres on\n";
      if (lab::records_after(trace, got[s].end_event) != want[s].after)
        differences += name + ": other slots after it\n";
      self(self, got[s].parts, want[s].parts, name);
    }
  };
  check(check, trace.steps, expected, info.name);
  if (!trace.events.empty() && (trace.steps.empty() || trace.steps.front().first_event != 0))
    differences += std::string(info.name) + ": events before the first step\n";
  return differences;
}

// Every sequence of n keys drawn from 0 .. values - 1.
void for_each_sequence(int n, int values,
                       const std::function<void(const std::vector<Clave>&)>& visit) {
  std::vector<Clave> keys(static_cast<std::size_t>(n), 0);
  for (;;) {
    visit(keys);
    int position = n - 1;
    while (position >= 0 && keys[static_cast<std::size_t>(position)] == values - 1)
      keys[static_cast<std::size_t>(position--)] = 0;
    if (position < 0) return;
    ++keys[static_cast<std::size_t>(position)];
  }
}

std::string keys_text(const std::vector<Clave>& keys) {
  std::string text;
  for (Clave key : keys)
    text += std::to_string(key) + " ";
  return text;
}

void expect_same_steps_on(const std::vector<Clave>& keys) {
  const int n = static_cast<int>(keys.size());
  for (const ordvect::MethodInfo& info : ordvect::all_methods()) {
    if (info.selects()) {
      for (int k = 0; k < n; ++k)
        ASSERT_EQ(compare_steps(info.method, keys, k), "")
            << "k = " << k << ", keys " << keys_text(keys);
    } else {
      ASSERT_EQ(compare_steps(info.method, keys), "") << "keys " << keys_text(keys);
    }
  }
}

// All sequences of up to five keys from 0 .. N - 1, and of six and seven
// keys from three values: every pattern of ties at those sizes.
TEST(Steps, EveryMethodOnEverySmallInputAsTheStepper) {
  for (int n = 0; n <= 5; ++n)
    for_each_sequence(n, std::max(n, 1), expect_same_steps_on);
  for (int n = 6; n <= 7; ++n)
    for_each_sequence(n, 3, expect_same_steps_on);
}

TEST(Steps, RandomKeysWithManyRepeatsAsTheStepper) {
  std::mt19937 random(20);
  for (int round = 0; round < 300; ++round) {
    const int n = std::uniform_int_distribution<int>(8, 30)(random);
    std::uniform_int_distribution<int> key(0, n / 4);
    std::vector<Clave> keys(static_cast<std::size_t>(n));
    for (Clave& k : keys)
      k = static_cast<Clave>(key(random));
    for (const ordvect::MethodInfo& info : ordvect::all_methods()) {
      const int rank = std::uniform_int_distribution<int>(0, n - 1)(random);
      ASSERT_EQ(compare_steps(info.method, keys, rank), "") << "keys " << keys_text(keys);
    }
  }
}

// --- the exercises against the stepper ---------------------------------------

// A record's label: its key, and a letter by input order among the records
// with its key when there are several ("7", "7b").
std::vector<std::string> labels(const std::vector<Clave>& keys, const std::vector<int>& slots,
                                int first, int count) {
  std::map<Clave, int> total;
  for (Clave key : keys)
    ++total[key];
  std::vector<std::string> label_of(keys.size() + 1);
  std::map<Clave, int> seen;
  for (std::size_t r = 0; r < keys.size(); ++r) {
    const int index = seen[keys[r]]++;
    label_of[r + 1] = std::to_string(keys[r]) +
                      (total[keys[r]] > 1 ? std::string(1, static_cast<char>('a' + index)) : "");
  }
  label_of[0] = "0";
  std::vector<std::string> out;
  for (int s = first; s < first + count; ++s)
    out.push_back(label_of[static_cast<std::size_t>(slots[static_cast<std::size_t>(s)])]);
  return out;
}

// The slots a solution lists: the records', and the merge's work area.
std::vector<std::string> listed(const lab::Exercise& x, const std::vector<int>& slots) {
  const int n = static_cast<int>(x.keys.size());
  const int first = x.info->layout.sentinels;
  return labels(x.keys, slots, first, x.info->layout.work_area ? 2 * n : n);
}

void expect_solution_is_the_steppers(const lab::Exercise& x) {
  const int n = static_cast<int>(x.keys.size());
  std::vector<int> slots(
      static_cast<std::size_t>(ordvect::extra_slots_needed(*x.info, static_cast<Indice>(n)) + n),
      0);
  for (int r = 0; r < n; ++r)
    slots[static_cast<std::size_t>(x.info->layout.sentinels + r)] = r + 1;
  Stepper v(x.keys, slots);
  run_stepper(x.info->method, v, n, x.rank);
  const std::vector<ExpectedStep> steps = expected_steps(v);
  if (x.question == lab::Question::slots_after_step) {
    ASSERT_GE(x.step, 1);
    ASSERT_LE(x.step, static_cast<int>(steps.size()));
    EXPECT_EQ(x.slots, listed(x, steps[static_cast<std::size_t>(x.step - 1)].after));
  }
  if (x.question == lab::Question::rank_cycles) {
    std::vector<std::vector<std::string>> cycles;
    for (const ExpectedStep& step : steps) {
      if (step.mark.kind == StepKind::rank_cycle) cycles.push_back(listed(x, step.after));
    }
    EXPECT_EQ(x.cycles, cycles);
    EXPECT_EQ(x.returned, labels(x.keys, v.slots(), x.rank, 1)[0]);
  }
}

TEST(Steps, SheetsSolutionsAsTheStepper) {
  int asked = 0;
  for (unsigned seed = 1; seed <= 400; ++seed) {
    lab::SheetRequest request;
    request.seed = seed;
    request.count = 20;
    for (const lab::Exercise& x : lab::make_exercises(request)) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", exercise " + std::to_string(x.number));
      expect_solution_is_the_steppers(x);
      asked +=
          x.question == lab::Question::slots_after_step || x.question == lab::Question::rank_cycles;
    }
  }
  EXPECT_GT(asked, 2000) << "step and cycle questions were drawn";
}

TEST(Steps, PracticeAsTheStepper) {
  for (unsigned seed = 1; seed <= 400; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    expect_solution_is_the_steppers(lab::practice_exercise(seed));
  }
}

// Two runs that the cut by narration texts got wrong.  Encontrar(10) on
// these keys makes three partitions, around 6a, 7b and 7c.  Rapido's
// partitions 4 and 5 both take key 7 from slot 9.
TEST(Steps, RunsWhoseStepsReadAlike) {
  const std::vector<Clave> find_keys = {5, 7, 7, 3, 2, 7, 2, 2, 7, 3, 6, 6};
  const lab::Trace find =
      lab::record_trace(ordvect::method_info(Method::Encontrar), find_keys, Indice{10});
  std::vector<std::string> pivots;
  for (const lab::TraceStep& step : find.steps) {
    if (step.kind() == StepKind::rank_cycle)
      pivots.push_back(std::to_string(step.key) + find.tags[static_cast<std::size_t>(step.record)]);
  }
  EXPECT_EQ(pivots, (std::vector<std::string>{"6a", "7b", "7c"}));
  EXPECT_EQ(find.events.back().counts.comparisons, 20);
  EXPECT_EQ(find.events.back().counts.copies, 22);

  const std::vector<Clave> quick_keys = {2, 1, 1, 7, 5, 2, 7, 5, 3, 5, 4, 4};
  const lab::Trace quick = lab::record_trace(ordvect::method_info(Method::Rapido), quick_keys);
  ASSERT_GE(quick.steps.size(), 5u);
  for (std::size_t s : {3u, 4u}) {
    EXPECT_EQ(quick.steps[s].mark.at, 9);
    EXPECT_EQ(quick.steps[s].key, 7);
  }
  EXPECT_EQ(lab::labels_after(quick, quick.steps[4].end_event),
            (std::vector<std::string>{"1b", "1a", "2b", "4b", "4a", "2a", "5c", "3", "5b", "5a",
                                      "7a", "7b"}));
  const lab::Exercise practice = lab::practice_exercise(94);
  EXPECT_EQ(practice.keys, quick_keys);
  EXPECT_EQ(practice.step, 5);
  EXPECT_EQ(practice.slots, lab::labels_after(quick, quick.steps[4].end_event));
}

}  // namespace
