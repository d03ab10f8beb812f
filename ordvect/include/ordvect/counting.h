// Counting and tracing the work of a method.
//
// CountedItem is a record whose key counts its comparisons and which counts
// its own copies.  BasicOrdVect<CountedItem> (CountingOrdVect) runs the very
// same method code as OrdVect; a Probe that watches a call adds up what the
// records report and can pass every event, with the slots it involved, to an
// Observer.  Outside a watched call the records count nothing.
//
// Counting costs one increment of a per-thread tally: the tally runs all the
// time, and a probe takes what it gained during its call.  A call of a
// method that no observer listens to (no probe, or a probe without an
// observer) runs the same method code on copies of the vector's records
// that only count, with the marks compiled away as for the plain record,
// and puts the records back when it returns: the same counts, slots and
// result as an observed call, in about the time of the plain vector's call
// (0.4 to 1.34 times it in the benchmarks: docs/rendimiento.md).  When an
// observer listens, every event leaves the inline path and the methods'
// marks name their locals to the probe, which keeps those locals in memory:
// an observed call is slower.
#ifndef ORDVECT_COUNTING_H
#define ORDVECT_COUNTING_H

#include <cstdint>
#include <iosfwd>
#include <string_view>
#include <utility>
#include <vector>

#include "ordvect/ordvect.h"
#include "ordvect/steps.h"

namespace ordvect {

class CountedKey;
struct CountedItem;

class Probe;

namespace detail {
// What every event adds to, on the thread that runs the method.  observing is
// the probe whose observer wants each event, if any.
struct Tally {
  std::int64_t comparisons = 0;
  std::int64_t copies = 0;
  Probe* observing = nullptr;
};
inline thread_local Tally tally;

inline void note_comparison(const CountedKey& left, const CountedKey& right);
inline void note_birth(const CountedItem& record);
inline void note_copy(const CountedItem& to, const CountedItem& from);
inline void note_death(const CountedItem& record);

// The slow paths, for an observed call.
void report_comparison(const CountedKey& left, const CountedKey& right);
void report_birth(const CountedItem& record);
void report_copy(const CountedItem& to, const CountedItem& from);
void report_death(const CountedItem& record);
void report_step(const StepMark& mark);
void report_settled(Indice first, Indice last);
void open_locals(Probe& probe);
void close_locals(Probe& probe);
void name_local(NamedLocal local);
void forget_local(NamedLocal local);
}  // namespace detail

class CountedKey {
 public:
  constexpr CountedKey(Clave value = 0) : value_(value) {}  // NOLINT: keys are written as Clave
  constexpr Clave value() const { return value_; }

  friend bool operator<(const CountedKey& l, const CountedKey& r) {
    detail::note_comparison(l, r);
    return l.value_ < r.value_;
  }
  friend bool operator>(const CountedKey& l, const CountedKey& r) {
    detail::note_comparison(l, r);
    return l.value_ > r.value_;
  }
  friend bool operator<=(const CountedKey& l, const CountedKey& r) {
    detail::note_comparison(l, r);
    return l.value_ <= r.value_;
  }
  friend bool operator>=(const CountedKey& l, const CountedKey& r) {
    detail::note_comparison(l, r);
    return l.value_ >= r.value_;
  }
  friend bool operator==(const CountedKey& l, const CountedKey& r) {
    detail::note_comparison(l, r);
    return l.value_ == r.value_;
  }
  friend bool operator!=(const CountedKey& l, const CountedKey& r) {
    detail::note_comparison(l, r);
    return l.value_ != r.value_;
  }
  friend std::ostream& operator<<(std::ostream& out, const CountedKey& key);

 private:
  Clave value_;
};

namespace detail {
// The fields of Item, in the same order; not packed, so that its key can be
// bound to a reference.  Copied as one whole, a record's copy compiles to one
// move of its bytes rather than one move a field.
struct CountedFields {
  CountedKey clave;
  std::int16_t valor = 0;
  signed char dato = 0;
};
}  // namespace detail

struct CountedItem : detail::CountedFields {
  CountedItem() { detail::note_birth(*this); }
  CountedItem(const Item& item)  // NOLINT: a plain record converts as it is
      : CountedFields{item.clave, item.valor, item.dato} {
    detail::note_birth(*this);
  }
  CountedItem(const CountedItem& other) : CountedFields(other) {
    detail::note_birth(*this);
    detail::note_copy(*this, other);
  }
  CountedItem& operator=(const CountedItem& other) {
    CountedFields::operator=(other);
    detail::note_copy(*this, other);
    return *this;
  }
  ~CountedItem() { detail::note_death(*this); }

  Item plain() const { return Item{clave.value(), valor, dato}; }
};

using CountingOrdVect = BasicOrdVect<CountedItem>;

struct Counts {
  std::int64_t comparisons = 0;
  std::int64_t copies = 0;
};

// Where a compared key or a copied record lies: a slot of the watched vector,
// or a local record of the method, known by its name (aux, x, min ...).
struct Place {
  bool is_slot = false;
  Indice slot = -1;
  const char* name = "";
  Clave key = 0;  // the key at that place when the event happened

  bool is_slot_number(int number) const { return is_slot && slot == number; }
  // A local record of the method, or the one of that name.
  bool is_local() const { return !is_slot; }
  bool is_local(std::string_view local_name) const { return !is_slot && local_name == name; }
  // Neither a slot of the watched vector nor a record the method declared.
  bool is_unknown() const { return is_local("?"); }
};

class Observer {
 public:
  virtual ~Observer() = default;
  virtual void compared(const Place& left, const Place& right) = 0;
  // from.key is the key of the copied record.
  virtual void copied(const Place& to, const Place& from) = 0;
  // A step of the method begins; key is the key in slot mark.at (0 when at
  // names no slot).
  virtual void step_began(const StepMark& mark, Clave key) {
    static_cast<void>(mark), static_cast<void>(key);
  }
  // Slots first .. last have just settled: by the method's invariant their
  // records are final.  Each slot is told once.
  virtual void settled(Indice first, Indice last) {
    static_cast<void>(first), static_cast<void>(last);
  }

  // While compared() or copied() runs: the locals of the method's call that
  // made the event, after it (a copy into x shows the key x holds now).
  const LocalValues& locals() const { return *locals_; }

 private:
  friend class Probe;
  static const LocalValues kNoLocals;
  const LocalValues* locals_ = &kNoLocals;
};

// One comparison or copy of a watched call.
struct RecordedEvent {
  bool is_copy;
  Place first;               // compared: the left key; copied: the destination
  Place second;              // compared: the right key; copied: the source
  Counts counts;             // the running counts after the event
  std::vector<Clave> slots;  // when a vector is followed: every slot's key after it
  LocalValues locals;        // the method's locals after it

  bool is_copy_into(std::string_view local_name) const {
    return is_copy && first.is_local(local_name);
  }
};

// Where a step began: before the event numbered first_event.
struct RecordedStep {
  StepMark mark;
  Clave key;  // the key in slot mark.at when the step began
  std::size_t first_event;
};

// Slots that settled before the event numbered first_event, during the step
// numbered step (from 0; the steps begun before them, less one).
struct RecordedSettling {
  Indice first, last;
  std::size_t first_event;
  std::size_t step;
};

// Keeps every event and every step of a watched call, and with a vector to
// follow, the key of each of its slots after every event.
class EventRecorder : public Observer {
 public:
  EventRecorder() = default;
  explicit EventRecorder(const CountingOrdVect& followed) : followed_(&followed) {}

  void compared(const Place& left, const Place& right) override;
  void copied(const Place& to, const Place& from) override;
  void step_began(const StepMark& mark, Clave key) override;
  void settled(Indice first, Indice last) override;

  std::vector<RecordedEvent> events;
  std::vector<RecordedStep> steps;
  std::vector<RecordedSettling> settlings;

 private:
  void add(bool is_copy, const Place& first, const Place& second);

  const CountingOrdVect* followed_ = nullptr;
  Counts counts_;
};

class Probe {
 public:
  explicit Probe(Observer* observer = nullptr) : observer_(observer) {}
  Probe(const Probe&) = delete;
  Probe& operator=(const Probe&) = delete;

  // Runs call() with this probe watching v.  Records of v are reported by
  // slot number; every other record that comes into existence during the call
  // takes the next of temporary_names, in turn ("tmp" when none are given).
  template <class Call>
  void watch(const CountingOrdVect& v, Call&& call, std::vector<const char*> temporary_names = {}) {
    Session session(*this, v, std::move(temporary_names));
    std::forward<Call>(call)();
  }

  const Counts& counts() const { return counts_; }

 private:
  friend void detail::report_comparison(const CountedKey&, const CountedKey&);
  friend void detail::report_birth(const CountedItem&);
  friend void detail::report_copy(const CountedItem&, const CountedItem&);
  friend void detail::report_death(const CountedItem&);
  friend void detail::report_step(const StepMark&);
  friend void detail::report_settled(Indice, Indice);
  friend void detail::open_locals(Probe&);
  friend void detail::close_locals(Probe&);
  friend void detail::name_local(detail::NamedLocal);
  friend void detail::forget_local(detail::NamedLocal);

  struct Temporary {
    const void* address;
    const char* name;
    bool written;  // a copy has reached it
  };

  class Session {
   public:
    Session(Probe& probe, const CountingOrdVect& v, std::vector<const char*> names);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

   private:
    Probe& probe_;
    detail::Tally before_;
  };

  // Lets an observer read the locals of the event it hears of.
  class LocalsTold;
  static void point_locals(Observer& observer, const LocalValues* values) {
    observer.locals_ = values;
  }

  Place place_of(const void* address, Clave key) const;
  LocalValues locals_now() const;

  Observer* observer_;
  Counts counts_;
  const CountedItem* first_slot_ = nullptr;
  int slot_count_ = 0;
  std::vector<const char*> temporary_names_;
  std::size_t births_ = 0;
  std::vector<Temporary> live_temporaries_;
  // The locals named by the calls of the method that are running, the
  // innermost last, and where each call's begin.
  std::vector<detail::NamedLocal> locals_;
  std::vector<std::size_t> frames_;
  std::vector<bool> settled_;
};

namespace detail {

inline void note_comparison(const CountedKey& left, const CountedKey& right) {
  ++tally.comparisons;
  if (tally.observing != nullptr) report_comparison(left, right);
}
inline void note_birth(const CountedItem& record) {
  if (tally.observing != nullptr) report_birth(record);
}
inline void note_copy(const CountedItem& to, const CountedItem& from) {
  ++tally.copies;
  if (tally.observing != nullptr) report_copy(to, from);
}
inline void note_death(const CountedItem& record) {
  if (tally.observing != nullptr) report_death(record);
}

template <>
struct StepMarks<CountedItem> {
  static constexpr bool marked = true;
  static void begin(const StepMark& mark) {
    if (tally.observing != nullptr) report_step(mark);
  }
  static bool observed() { return tally.observing != nullptr; }
  static void name_local(NamedLocal local) { detail::name_local(local); }
  static void forget_local(NamedLocal local) { detail::forget_local(local); }
  static void settle(Indice first, Indice last) {
    if (tally.observing != nullptr) report_settled(first, last);
  }
};

// Opens a table for the call's locals when a probe observes the call, and
// closes it when the call returns.
template <>
struct LocalsFrame<CountedItem> {
 public:
  LocalsFrame() : probe_(tally.observing) {
    if (probe_ != nullptr) open_locals(*probe_);
  }
  ~LocalsFrame() {
    if (probe_ != nullptr) close_locals(*probe_);
  }
  LocalsFrame(const LocalsFrame&) = delete;
  LocalsFrame& operator=(const LocalsFrame&) = delete;

 private:
  Probe* probe_;
};

}  // namespace detail
}  // namespace ordvect

// Compiled once, in the counting library.
extern template class BasicOrdVect<ordvect::CountedItem>;

#endif  // ORDVECT_COUNTING_H
