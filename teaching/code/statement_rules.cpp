#include "teaching/code/statement_rules.h"

#include <string_view>

#include "method_code_table.h"

namespace teaching {
namespace {

using ordvect::StepKind;

bool into_local(const TraceEvent& e, std::string_view name) {
  return e.is_copy && e.first.is_local(name);
}

bool from_local(const TraceEvent& e) {
  return e.is_copy && e.second.is_local();
}

// exchange(lower, higher, aux): the three copies of internal.h's exchange.
template <class Code>
int exchange_copy(const TraceEvent& e) {
  if (e.first.is_local()) return Code::exchange_into_aux;
  if (e.second.is_local()) return Code::exchange_into_higher;
  return Code::exchange_into_lower;
}

// partition's scans: the upward one has the pivot copy on the right.
template <class Code>
int partition_comparison(const TraceEvent& e) {
  return e.first.is_local() ? Code::downward_scan : Code::upward_scan;
}

}  // namespace

int bubble_statement(const EventInStep& s, MergeCounters&) {
  using Code = code::Burbuja;
  if (!s.event.is_copy) return Code::comparison;
  return exchange_copy<Code>(s.event);
}

int shaker_statement(const EventInStep& s, MergeCounters&) {
  using Code = code::Sacudida;
  if (!s.event.is_copy)
    return s.step.kind() == StepKind::sweep_up ? Code::comparison_up : Code::comparison_down;
  return exchange_copy<Code>(s.event);
}

int comb_statement(const EventInStep& s, MergeCounters&) {
  using Code = code::Peinado;
  if (!s.event.is_copy) return Code::comparison;
  return exchange_copy<Code>(s.event);
}

// The insertion's second copy puts its record into the sentinel.
int straight_insertion_statement(const EventInStep& s, MergeCounters&) {
  using Code = code::InsDirecta;
  const TraceEvent& e = s.event;
  if (!e.is_copy) return Code::comparison;
  if (into_local(e, "x")) return Code::take;
  if (from_local(e)) return s.position == 1 ? Code::into_sentinel : Code::put;
  return Code::shift;
}

// The insertion's first copy puts its record into the sentinel slot 0, the
// last one takes it from there.
int pointer_insertion_statement(const EventInStep& s, MergeCounters&) {
  using Code = code::InsDirecta2;
  const TraceEvent& e = s.event;
  if (!e.is_copy) return Code::comparison;
  if (s.position == 0) return Code::into_sentinel;
  if (e.second.is_slot_number(0)) return Code::put;
  return Code::shift;
}

int binary_insertion_statement(const EventInStep& s, MergeCounters&) {
  using Code = code::InsBinaria;
  const TraceEvent& e = s.event;
  if (!e.is_copy) return Code::comparison;
  if (into_local(e, "x")) return Code::take;
  if (from_local(e)) return Code::put;
  return Code::shift;
}

// As in straight insertion, the second copy is the one into the chain's
// sentinel.
int shell_statement(const EventInStep& s, MergeCounters&) {
  using Code = code::Shell;
  const TraceEvent& e = s.event;
  if (!e.is_copy) return Code::comparison;
  if (into_local(e, "x")) return Code::take;
  if (from_local(e)) return s.position == 1 ? Code::into_sentinel : Code::put;
  return Code::shift;
}

// A selection starts from the record of its own slot.
int selection_statement(const EventInStep& s, MergeCounters&) {
  using Code = code::SelDirecta;
  const TraceEvent& e = s.event;
  if (!e.is_copy) return Code::comparison;
  if (into_local(e, "min")) return s.position == 0 ? Code::first_min : Code::new_min;
  if (from_local(e)) return Code::put;
  return Code::move;
}

// A sort step opens with the exchange of the root and slot at; the rest is
// Criba.
int heap_statement(const EventInStep& s, MergeCounters&) {
  using Code = code::Monticulo;
  const TraceEvent& e = s.event;
  if (s.step.kind() == StepKind::sort_sift && s.position < 3) return exchange_copy<Code>(e);
  if (!e.is_copy) return e.second.is_local() ? Code::comparison : Code::children;
  if (into_local(e, "x")) return Code::take;
  if (from_local(e)) return Code::put;
  return Code::rise;
}

int quick_statement(const EventInStep& s, MergeCounters&) {
  using Code = code::Rapido;
  const TraceEvent& e = s.event;
  if (!e.is_copy) return partition_comparison<Code>(e);
  if (into_local(e, "x")) return Code::pivot;
  return exchange_copy<Code>(e);
}

int find_statement(const EventInStep& s, MergeCounters&) {
  using Code = code::Encontrar;
  const TraceEvent& e = s.event;
  if (!e.is_copy) return partition_comparison<Code>(e);
  if (into_local(e, "x")) return Code::pivot;
  if (into_local(e, "resultado")) return Code::result;
  return exchange_copy<Code>(e);
}

int MergeCounters::statement(const EventInStep& s) {
  using Code = code::MezclaDir;
  const TraceEvent& e = s.event;
  if (s.step.kind() == StepKind::copy_back) return Code::copy_back;
  if (s.position == 0) start_pass(s.step.mark);
  if (!e.is_copy) return Code::comparison;
  if (q_ == 0 && r_ == 0) next_runs();
  if (s.after_comparison) return take(e.second.slot == i_, Code::merged);
  if (r_ != 0) return take(false, Code::rest_of_j_run);
  return take(true, Code::rest_of_i_run);
}

void MergeCounters::start_pass(const ordvect::StepMark& mark) {
  i_ = mark.iz;
  m_ = mark.de - mark.iz + 1;
  run_ = mark.value;
  q_ = r_ = 0;
}

void MergeCounters::next_runs() {
  q_ = m_ >= run_ ? run_ : m_;
  m_ -= q_;
  r_ = m_ >= run_ ? run_ : m_;
  m_ -= r_;
}

int MergeCounters::take(bool from_i, int line) {
  if (from_i) {
    ++i_;
    --q_;
  } else {
    --r_;
  }
  return line;
}

int merge_statement(const EventInStep& s, MergeCounters& merge) {
  return merge.statement(s);
}

}  // namespace teaching
