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

void EventRecorder::add(bool is_copy, const Place& first, const Place& second) {
  std::vector<Clave> slots;
  if (followed_ != nullptr) {
    slots.reserve(static_cast<std::size_t>(followed_->slot_count()));
    for (Indice s = 0; s < followed_->slot_count(); ++s)
      slots.push_back((*followed_)[s].clave.value());
  }
  events.push_back(RecordedEvent{is_copy, first, second, counts_, std::move(slots)});
}

namespace detail {

void report_comparison(const CountedKey& left, const CountedKey& right) {
  Probe* probe = tally.observing;
  const Place l = probe->place_of(&left, left.value());
  const Place r = probe->place_of(&right, right.value());
  ProbeOff off;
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
  probe->live_temporaries_.push_back(Probe::Temporary{&record, name});
}

void report_copy(const CountedItem& to, const CountedItem& from) {
  Probe* probe = tally.observing;
  const Clave key = from.clave.value();
  const Place destination = probe->place_of(&to, key);
  const Place source = probe->place_of(&from, key);
  ProbeOff off;
  probe->observer_->copied(destination, source);
}

void report_step(const StepMark& mark) {
  Probe* probe = tally.observing;
  const bool names_a_slot = mark.at >= 0 && mark.at < probe->slot_count_;
  const Clave key = names_a_slot ? probe->first_slot_[mark.at].clave.value() : 0;
  ProbeOff off;
  probe->observer_->step_began(mark, key);
}

void report_death(const CountedItem& record) {
  auto& live = tally.observing->live_temporaries_;
  live.erase(std::remove_if(live.begin(), live.end(),
                            [&](const Probe::Temporary& t) { return t.address == &record; }),
             live.end());
}

}  // namespace detail
}  // namespace ordvect
