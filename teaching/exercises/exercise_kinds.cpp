// The questions that compare runs: which method left a state, an input with
// a given count of comparisons, the best and worst input orders, which of
// two methods copies less, which misconception a student's slots show.
// Every answer comes from running the library (and its wrong variants).
#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "exercise_kinds.h"
#include "teaching/methods/measure.h"
#include "teaching/methods/method_facts.h"
#include "teaching/methods/order_names.h"
#include "teaching/misconceptions/misconceptions.h"
#include "teaching/trace/narration.h"

namespace teaching {
namespace {

std::int64_t comparisons_of(const ordvect::MethodInfo& info, const std::vector<Clave>& keys,
                            Indice rank) {
  return measure(info, keys, 0, rank).counts.comparisons;
}

// The records in the order a step left them: the record slots, or for a
// merge pass the half it wrote.
std::vector<std::string> records_after_step(const Trace& trace, const TraceStep& step) {
  const std::vector<std::string> all = labels_after(trace, step.end_event);
  const auto n = static_cast<std::ptrdiff_t>(trace.groups.records);
  const bool upper_half = step.kind() == ordvect::StepKind::merge_pass && step.mark.iz == 0;
  const auto first = all.begin() + (upper_half ? n : 0);
  return std::vector<std::string>(first, first + n);
}

}  // namespace

// The state comes from one of the method's steps, neither the input nor the
// sorted records, which every method shows.  The methods asked about are
// the exercise's and up to three more of the sheet's.
void answer_which_method(Exercise& x, const Trace& trace, const Methods& methods, Draw& draw) {
  std::vector<std::string> sorted = x.input;
  std::stable_sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) {
    return std::stoi(a) < std::stoi(b);
  });
  std::vector<std::vector<std::string>> candidates;
  for (const TraceStep& step : trace.steps) {
    std::vector<std::string> state = records_after_step(trace, step);
    if (state != x.input && state != sorted) candidates.push_back(std::move(state));
  }
  if (candidates.empty()) return;
  x.state = candidates[static_cast<std::size_t>(draw.below(static_cast<int>(candidates.size())))];
  Methods others;
  for (const ordvect::MethodInfo* info : methods) {
    if (info != x.info) others.push_back(info);
  }
  x.candidates = {x.info};
  while (x.candidates.size() < 4 && !others.empty()) {
    const auto drawn = others.begin() + draw.below(static_cast<int>(others.size()));
    x.candidates.push_back(*drawn);
    others.erase(drawn);
  }
  // In the order of the method table, so that the list gives nothing away.
  std::sort(x.candidates.begin(), x.candidates.end());
  x.producers.clear();
  for (const ordvect::MethodInfo* info : x.candidates) {
    const Trace run = record_trace(*info, x.keys, x.rank);
    Producer producer{info, 0, "", {}, {}};
    for (const TraceStep& step : run.steps) {
      // Encontrar's copy of the record it returns is no stage of it.
      if (step.kind() == ordvect::StepKind::result) continue;
      if (records_after_step(run, step) != x.state) continue;
      producer.steps.push_back(step.number);
      producer.step_names.push_back(step_name(run, step));
    }
    if (producer.steps.empty()) continue;
    producer.step = producer.steps.front();
    producer.step_name = producer.step_names.front();
    x.producers.push_back(std::move(producer));
  }
}

// Every order of the keys 1 .. n: its comparisons give the fewest and the
// most, and a target that some order meets.
void answer_keys_for_count(Exercise& x, Draw& draw) {
  const int n = 4 + draw.below(3);
  x.keys.resize(static_cast<std::size_t>(n));
  std::iota(x.keys.begin(), x.keys.end(), Clave{1});
  x.rank = static_cast<Indice>(n / 2);
  std::vector<std::vector<Clave>> orders;
  std::vector<std::int64_t> counts;
  std::vector<Clave> keys = x.keys;
  do {
    orders.push_back(keys);
    counts.push_back(comparisons_of(*x.info, keys, x.rank));
  } while (std::next_permutation(keys.begin(), keys.end()));
  x.fewest = *std::min_element(counts.begin(), counts.end());
  x.most = *std::max_element(counts.begin(), counts.end());
  x.target = static_cast<CountTarget>(draw.below(3));
  std::size_t chosen = static_cast<std::size_t>(draw.below(static_cast<int>(orders.size())));
  if (x.target == CountTarget::most)
    chosen =
        static_cast<std::size_t>(std::max_element(counts.begin(), counts.end()) - counts.begin());
  if (x.target == CountTarget::fewest)
    chosen =
        static_cast<std::size_t>(std::min_element(counts.begin(), counts.end()) - counts.begin());
  x.target_comparisons = counts[chosen];
  x.example = orders[chosen];
}

namespace {

// Three of the workbench's orders (with the seed 1) on n records, no two
// with the same keys.
std::vector<OrderCount> three_orders(const ordvect::MethodInfo& info, int n, Indice rank,
                                     Draw& draw) {
  std::vector<OrderCount> orders;
  std::vector<const OrderInfo*> left;
  for (const OrderInfo& order : all_orders())
    left.push_back(&order);
  while (orders.size() < 3 && !left.empty()) {
    const auto drawn = left.begin() + draw.below(static_cast<int>(left.size()));
    std::vector<Clave> keys = make_keys((*drawn)->order, n, 1);
    const bool repeated = std::any_of(orders.begin(), orders.end(),
                                      [&](const OrderCount& other) { return other.keys == keys; });
    if (!repeated) orders.push_back({(*drawn)->name, comparisons_of(info, keys, rank), keys});
    left.erase(drawn);
  }
  // In the order of the workbench's table.
  std::sort(orders.begin(), orders.end(), [](const OrderCount& a, const OrderCount& b) {
    return find_order(a.order) < find_order(b.order);
  });
  return orders;
}

}  // namespace

// A closed form without the inversions holds for every order of N records.
bool same_comparisons_for_every_order(ordvect::Method method) {
  const std::optional<ClosedForm>& comparisons = facts_of(method).comparisons;
  return comparisons && comparisons->inversions == 0;
}

// Five to seven records, few enough to count by hand; drawn again (a few
// times) while the three orders tie on the method's best or worst case, unless
// no order could do otherwise.
void answer_best_and_worst(Exercise& x, Draw& draw) {
  x.same_for_every_order = same_comparisons_for_every_order(x.info->method);
  for (int attempt = 0; attempt < 8; ++attempt) {
    x.order_size = 5 + draw.below(3);
    x.rank = static_cast<Indice>(x.info->selects() ? draw.below(x.order_size) : x.order_size / 2);
    x.order_counts = three_orders(*x.info, x.order_size, x.rank, draw);
    const auto [least, greatest] = std::minmax_element(
        x.order_counts.begin(), x.order_counts.end(),
        [](const OrderCount& a, const OrderCount& b) { return a.comparisons < b.comparisons; });
    x.best_orders.clear();
    x.worst_orders.clear();
    for (const OrderCount& count : x.order_counts) {
      if (count.comparisons == least->comparisons) x.best_orders.push_back(count.order);
      if (count.comparisons == greatest->comparisons) x.worst_orders.push_back(count.order);
    }
    if (x.same_for_every_order || (x.best_orders.size() == 1 && x.worst_orders.size() == 1)) break;
  }
}

void answer_fewer_copies(Exercise& x, const Methods& methods, Draw& draw) {
  std::vector<const ordvect::MethodInfo*> others;
  for (const ordvect::MethodInfo* info : methods) {
    if (info != x.info && !info->selects()) others.push_back(info);
  }
  x.other = others[static_cast<std::size_t>(draw.below(static_cast<int>(others.size())))];
  x.copies = measure(*x.info, x.keys, 0, x.rank).counts.copies;
  x.other_copies = measure(*x.other, x.keys, 0, x.rank).counts.copies;
}

namespace {

// Whether every n slots of the answer hold each of the n records once: what
// a student writes, and not what a variant that leaves its block may leave.
bool holds_the_records(const std::vector<Item>& slots, std::size_t n) {
  for (std::size_t block = 0; block + n <= slots.size(); block += n) {
    std::vector<int> records;
    for (std::size_t s = block; s < block + n; ++s)
      records.push_back(slots[s].valor);
    std::sort(records.begin(), records.end());
    for (std::size_t r = 0; r < n; ++r) {
      if (records[r] != static_cast<int>(r) + 1) return false;
    }
  }
  return true;
}

std::vector<Item> answer_after_step(const Run& run, int step, const std::vector<int>& asked) {
  const std::optional<std::vector<Item>> slots = slots_after_step(run, step);
  std::vector<Item> answer;
  if (!slots) return answer;
  for (int s : asked)
    answer.push_back((*slots)[static_cast<std::size_t>(s)]);
  return answer;
}

bool same_records(const std::vector<Item>& a, const std::vector<Item>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Item& x, const Item& y) {
    return x.clave == y.clave && x.valor == y.valor;
  });
}

// Whether another misconception of the method leaves the same slots after
// the step: then the slots would not tell which one it is.
bool another_leaves(const MisconceptionInfo& shown, const std::vector<Clave>& keys, int step,
                    const std::vector<Item>& slots) {
  const std::vector<int> asked =
      answer_slots(ordvect::method_info(shown.method), static_cast<int>(keys.size()));
  for (const MisconceptionInfo* other : misconceptions_of(shown.method)) {
    if (other == &shown) continue;
    if (same_records(answer_after_step(run_variant(other->misconception, keys), step, asked),
                     slots))
      return true;
  }
  return false;
}

// Whether a misconception of the method leaves the method's own slots after
// the step: then «ninguno» would not be the one answer to them.
bool one_leaves_the_methods(ordvect::Method method, const std::vector<Clave>& keys, int step) {
  const std::vector<int> asked =
      answer_slots(ordvect::method_info(method), static_cast<int>(keys.size()));
  const std::vector<Item> own = answer_after_step(run_method(method, keys), step, asked);
  for (const MisconceptionInfo* m : misconceptions_of(method)) {
    if (same_records(answer_after_step(run_variant(m->misconception, keys), step, asked), own))
      return true;
  }
  return false;
}

// The latest step asked about, so that the question can be worked by hand.
constexpr int kLatestStep = 5;
// Draws of keys before a late step is taken too; in thousands of questions
// none took more than a dozen.
constexpr int kDrawsForAnEarlyStep = 50, kMostDraws = 1000;

}  // namespace

// The keys are a method's practice keys, on which each of its misconceptions
// parts from it in the first steps; they are drawn again until the drawn
// misconception shows in the slots after an early step, in slots that hold
// the records, and no other misconception leaves the same slots there (nor,
// where the student wrote the method's own slots, any misconception those).
void draw_misconception(Exercise& x, Draw& draw) {
  std::vector<const MisconceptionInfo*> shown;
  for (const MisconceptionInfo* m : misconceptions_of(x.info->method)) {
    if (m->shown_by_slots) shown.push_back(m);
  }
  const MisconceptionInfo& drawn =
      *shown[static_cast<std::size_t>(draw.below(static_cast<int>(shown.size())))];
  // With no misconception the step is still one where the drawn one would
  // show, so that the step asked about gives nothing away.
  const bool none = draw.below(4) == 0;
  x.misconceptions = misconceptions_of(x.info->method);
  x.misconception = none ? nullptr : &drawn;
  for (int attempt = 0; attempt < kMostDraws; ++attempt) {
    x.keys = practice_keys_for(x.info->method, 1 + static_cast<unsigned>(draw.below(32768)));
    x.rank = static_cast<Indice>(x.keys.size() / 2);
    const std::optional<TellingStep> telling = first_telling_step(drawn.misconception, x.keys);
    if (!telling || (telling->step > kLatestStep && attempt < kDrawsForAnEarlyStep)) continue;
    if (!holds_the_records(telling->variant_slots, x.keys.size())) continue;
    if (another_leaves(drawn, x.keys, telling->step, telling->variant_slots)) continue;
    if (none && one_leaves_the_methods(x.info->method, x.keys, telling->step)) continue;
    x.step = telling->step;
    return;
  }
  throw std::logic_error("teaching: no keys show the misconception " + std::string(drawn.name));
}

void answer_misconception(Exercise& x, const Trace& trace) {
  x.written = x.slots;
  if (x.misconception != nullptr) {
    const std::vector<int> asked = answer_slots(*x.info, static_cast<int>(x.keys.size()));
    x.written.clear();
    for (const Item& slot :
         answer_after_step(run_variant(x.misconception->misconception, x.keys), x.step, asked)) {
      x.written.push_back(std::to_string(slot.clave) +
                          trace.tags[static_cast<std::size_t>(slot.valor)]);
    }
  }
  x.differing_slots.clear();
  for (std::size_t s = 0; s < x.slots.size() && s < x.written.size(); ++s) {
    if (x.slots[s] != x.written[s])
      x.differing_slots.push_back(x.info->first_record_slot() + static_cast<int>(s));
  }
}

}  // namespace teaching
