#include "ordvect/counting.h"

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <utility>
#include <vector>

namespace ordvect {

using detail::tally;

namespace {
std::uintptr_t address_value(const void* address) {
  return reinterpret_cast<std::uintptr_t>(address);
}

// Whatever the observer does with records (copying them, say) is not part of
// the watched call: while it runs nothing is observed, and what it adds to the
// tally is taken back.
class ProbeOff {
 public:
  ProbeOff() : saved_(tally) { tally.observing = nullptr; }
  ~ProbeOff() { tally = saved_; }
  ProbeOff(const ProbeOff&) = delete;
  ProbeOff& operator=(const ProbeOff&) = delete;

 private:
  detail::Tally saved_;
};
}  // namespace

std::ostream& operator<<(std::ostream& out, const CountedKey& key) {
  return out << key.value();
}

// A session inside another one (a method watched from an observer, say)
// counts for itself alone: when it ends, the tally is as the outer session
// left it.
Probe::Session::Session(Probe& probe, const CountingOrdVect& v, std::vector<const char*> names)
    : probe_(probe), before_(tally) {
  probe.first_slot_ = v.slot_count() > 0 ? &v[0] : nullptr;
  probe.slot_count_ = v.slot_count();
  probe.temporary_names_ = std::move(names);
  probe.births_ = 0;
  probe.live_temporaries_.clear();
  probe.locals_.clear();
  probe.frames_.clear();
  probe.settled_.assign(static_cast<std::size_t>(v.slot_count()), false);
  tally.observing = probe.observer_ != nullptr ? &probe : nullptr;
}

Probe::Session::~Session() {
  probe_.counts_.comparisons += tally.comparisons - before_.comparisons;
  probe_.counts_.copies += tally.copies - before_.copies;
  tally = before_;
}

// The key is the first member of a CountedItem, so a key and its record share
// one address.
Place Probe::place_of(const void* address, Clave key) const {
  Place place;
  place.key = key;
  const std::uintptr_t first = address_value(first_slot_);
  const std::uintptr_t at = address_value(address);
  const std::uintptr_t end = first + sizeof(CountedItem) * static_cast<std::uintptr_t>(slot_count_);
  if (at >= first && at < end) {
    place.is_slot = true;
    place.slot = static_cast<Indice>((at - first) / sizeof(CountedItem));
    place.name = "";
    return place;
  }
  place.name = "?";
  for (const Temporary& temporary : live_temporaries_) {
    if (temporary.address == address) place.name = temporary.name;
  }
  return place;
}

// The values of the innermost running call's locals.
LocalValues Probe::locals_now() const {
  LocalValues values;
  if (frames_.empty()) return values;
  using Kind = detail::NamedLocal::Kind;
  for (std::size_t n = frames_.back(); n < locals_.size(); ++n) {
    const detail::NamedLocal& named = locals_[n];
    if (named.kind == Kind::index) {
      const Indice value = *static_cast<const Indice*>(named.address);
      if (value != detail::kNotWritten) values.set(named.local, value);
    } else if (named.kind == Kind::slot_pointer) {
      const auto* slot = *static_cast<const CountedItem* const*>(named.address);
      if (slot != nullptr) values.set(named.local, static_cast<Indice>(slot - first_slot_));
    } else {
      for (const Temporary& temporary : live_temporaries_) {
        if (temporary.address == named.address && temporary.written) {
          values.set(named.local, static_cast<const CountedItem*>(named.address)->clave.value());
        }
      }
    }
  }
  return values;
}

const LocalValues Observer::kNoLocals{};

class Probe::LocalsTold {
 public:
  LocalsTold(Observer& observer, const LocalValues& values) : observer_(observer) {
    point_locals(observer_, &values);
  }
  ~LocalsTold() { point_locals(observer_, &Observer::kNoLocals); }
  LocalsTold(const LocalsTold&) = delete;
  LocalsTold& operator=(const LocalsTold&) = delete;

 private:
  Observer& observer_;
};

void EventRecorder::compared(const Place& left, const Place& right) {
  ++counts_.comparisons;
  add(false, left, right);
}

void EventRecorder::copied(const Place& to, const Place& from) {
  ++counts_.copies;
  add(true, to, from);
}

void EventRecorder::step_began(const StepMark& mark, Clave key) {
  steps.push_back(RecordedStep{mark, key, events.size()});
}

void EventRecorder::settled(Indice first, Indice last) {
  settlings.push_back(
      RecordedSettling{first, last, events.size(), steps.empty() ? 0 : steps.size() - 1});
}

void EventRecorder::add(bool is_copy, const Place& first, const Place& second) {
  std::vector<Clave> slots;
  if (followed_ != nullptr) {
    slots.reserve(static_cast<std::size_t>(followed_->slot_count()));
    for (Indice s = 0; s < followed_->slot_count(); ++s)
      slots.push_back((*followed_)[s].clave.value());
  }
  events.push_back(RecordedEvent{is_copy, first, second, counts_, std::move(slots), locals()});
}

namespace detail {

void report_comparison(const CountedKey& left, const CountedKey& right) {
  Probe* probe = tally.observing;
  const Place l = probe->place_of(&left, left.value());
  const Place r = probe->place_of(&right, right.value());
  const LocalValues locals = probe->locals_now();
  ProbeOff off;
  Probe::LocalsTold told(*probe->observer_, locals);
  probe->observer_->compared(l, r);
}

void report_birth(const CountedItem& record) {
  Probe* probe = tally.observing;
  if (probe->place_of(&record, 0).is_slot) return;
  const char* name = "tmp";
  if (!probe->temporary_names_.empty()) {
    name = probe->temporary_names_[probe->births_ % probe->temporary_names_.size()];
  }
  ++probe->births_;
  probe->live_temporaries_.push_back(Probe::Temporary{&record, name, false});
}

void report_copy(const CountedItem& to, const CountedItem& from) {
  Probe* probe = tally.observing;
  const Clave key = from.clave.value();
  const Place destination = probe->place_of(&to, key);
  const Place source = probe->place_of(&from, key);
  for (Probe::Temporary& temporary : probe->live_temporaries_) {
    if (temporary.address == &to) temporary.written = true;
  }
  const LocalValues locals = probe->locals_now();
  ProbeOff off;
  Probe::LocalsTold told(*probe->observer_, locals);
  probe->observer_->copied(destination, source);
}

void report_step(const StepMark& mark) {
  Probe* probe = tally.observing;
  const bool names_a_slot = mark.at >= 0 && mark.at < probe->slot_count_;
  const Clave key = names_a_slot ? probe->first_slot_[mark.at].clave.value() : 0;
  ProbeOff off;
  probe->observer_->step_began(mark, key);
}

// Tells the observer of the slots of first .. last that had not settled yet,
// run by run.
void report_settled(Indice first, Indice last) {
  Probe* probe = tally.observing;
  std::vector<std::pair<Indice, Indice>> runs;
  const int from = std::max<int>(first, 0);
  const int to = std::min<int>(last, probe->slot_count_ - 1);
  for (int s = from; s <= to; ++s) {
    if (probe->settled_[static_cast<std::size_t>(s)]) continue;
    probe->settled_[static_cast<std::size_t>(s)] = true;
    if (!runs.empty() && runs.back().second == s - 1) {
      runs.back().second = static_cast<Indice>(s);
    } else {
      runs.emplace_back(static_cast<Indice>(s), static_cast<Indice>(s));
    }
  }
  ProbeOff off;
  for (const auto& [run_first, run_last] : runs)
    probe->observer_->settled(run_first, run_last);
}

void open_locals(Probe& probe) {
  probe.frames_.push_back(probe.locals_.size());
}

void close_locals(Probe& probe) {
  probe.locals_.resize(probe.frames_.back());
  probe.frames_.pop_back();
}

void name_local(NamedLocal local) {
  Probe* probe = tally.observing;
  if (!probe->frames_.empty()) probe->locals_.push_back(local);
}

// An index or a pointer reads as absent by the value its mark wrote; a
// local record, until the next copy into it.
void forget_local(NamedLocal local) {
  if (local.kind != NamedLocal::Kind::record) return;
  for (Probe::Temporary& temporary : tally.observing->live_temporaries_) {
    if (temporary.address == local.address) temporary.written = false;
  }
}

void report_death(const CountedItem& record) {
  auto& live = tally.observing->live_temporaries_;
  live.erase(std::remove_if(live.begin(), live.end(),
                            [&](const Probe::Temporary& t) { return t.address == &record; }),
             live.end());
}

}  // namespace detail
}  // namespace ordvect
