// A stepper for every method, written from the methods' descriptions and not
// from the library's code: it moves records, numbered by their place in the
// input, through the slots of one run, making every comparison and every
// copy that the description makes; it notes after each of them the values of
// the method's variables, where each step begins and what it works on, and
// which slots the method's invariant has settled.
#ifndef ORDVECT_TESTS_STEPPER_H
#define ORDVECT_TESTS_STEPPER_H

#include <cstddef>
#include <vector>

#include "ordvect/methods.h"
#include "ordvect/steps.h"

namespace test {

// Where every record stands when a step begins: records are numbered by
// their place in the input, from 1; 0 is no record.
struct Mark {
  ordvect::StepKind kind;
  int iz, de, at, value;
  std::vector<int> slots;
  std::size_t before_event = 0;  // how many events were made before it
};

// A comparison or a copy, and the variables of the call that made it after
// it: indices and counts by value, a pointer by the slot it points at, a
// local record by its key.
struct Event {
  bool copy;
  ordvect::LocalValues locals;
};

// An exchange of the records of slots p and q, and the slots after it.
struct Exchange {
  int p, q;
  std::vector<int> slots;
};

// A slot whose record is final from the event numbered before_event on.
struct Settling {
  int slot;
  std::size_t before_event;
};

// The storage of one run, by records, and what the run made of it.
class Stepper {
 public:
  Stepper(std::vector<Clave> keys, std::vector<int> slots);

  int key(int slot) const { return key_of(slots_[static_cast<std::size_t>(slot)]); }
  int key_of(int record) const {
    return record == 0 ? 0 : keys_[static_cast<std::size_t>(record - 1)];
  }
  int operator[](int slot) const { return slots_[static_cast<std::size_t>(slot)]; }
  // The record of a slot, to move by hand: no event, for the tests' own
  // wrong runs of a method.
  int& operator[](int slot) { return slots_[static_cast<std::size_t>(slot)]; }
  const std::vector<int>& slots() const { return slots_; }

  // One event each.
  bool less(int left_key, int right_key);
  bool greater(int left_key, int right_key);
  void copy(int to, int from);
  void copy_out(int from);  // the copy that a call returns
  // Three copies through a temporary: the lower slot first.
  void exchange(int lower, int higher);

  void mark(ordvect::StepKind kind, int iz, int de, int at = -1, int value = 0);
  // The slots of first .. last that have not settled yet settle now.
  void settle(int first, int last);

  std::vector<Mark> marks;
  std::vector<Event> events;
  std::vector<Settling> settlings;
  std::vector<Exchange> exchanges;

 private:
  friend class Call;
  friend class Var;
  friend class LocalRecord;
  void note(bool copy);

  std::vector<Clave> keys_;
  std::vector<int> slots_;
  std::vector<bool> settled_;
  // The variables of the calls that are running, the innermost last.
  std::vector<ordvect::LocalValues> calls_;
};

// A call of one of the method's functions, while it runs: its variables are
// the ones the events show.
class Call {
 public:
  explicit Call(Stepper& v) : v_(v) { v_.calls_.emplace_back(); }
  ~Call() { v_.calls_.pop_back(); }
  Call(const Call&) = delete;
  Call& operator=(const Call&) = delete;

 private:
  Stepper& v_;
};

// A variable of the running call, by its name; unwritten until assigned.
class Var {
 public:
  Var(Stepper& v, ordvect::Local name);
  Var(Stepper& v, ordvect::Local name, int value) : Var(v, name) { *this = value; }
  Var(const Var&) = delete;

  Var& operator=(int value);
  Var& operator=(const Var& other) { return *this = static_cast<int>(other); }
  operator int() const;  // NOLINT: a variable reads as its value
  Var& operator++() { return *this = static_cast<int>(*this) + 1; }
  Var& operator--() { return *this = static_cast<int>(*this) - 1; }
  Var& operator+=(int step) { return *this = static_cast<int>(*this) + step; }
  Var& operator-=(int step) { return *this = static_cast<int>(*this) - step; }

 private:
  Stepper& v_;
  ordvect::Local name_;
  std::size_t call_;
  bool written_ = false;
  int value_ = 0;
};

// A local record of the running call, shown by its key once written.
class LocalRecord {
 public:
  LocalRecord(Stepper& v, ordvect::Local name);
  void take(int slot);       // copies the slot into it: one event
  void put(int slot) const;  // copies it into the slot: one event
  int key() const { return v_.key_of(record_); }

 private:
  Stepper& v_;
  ordvect::Local name_;
  std::size_t call_;
  int record_ = 0;
};

// n records; rank is Encontrar's k.
void run_stepper(ordvect::Method method, Stepper& v, int n, int rank);

// A step as the stepper sees it: what it works on and the slots after it.
struct ExpectedStep {
  Mark mark;
  std::vector<int> after;
  std::vector<ExpectedStep> parts;
};

// The marks nested as steps and their parts; the slots after a step are
// those at the next mark of its level or above, or at the end.
std::vector<ExpectedStep> expected_steps(const Stepper& v);

// The method's run on these keys, from slots laid out as the method wants
// them (sentinels and work area empty), and its steps.
Stepper run_on(const ordvect::MethodInfo& info, const std::vector<Clave>& keys, int rank);
std::vector<ExpectedStep> steps_on(const ordvect::MethodInfo& info, const std::vector<Clave>& keys,
                                   int rank);

}  // namespace test

#endif  // ORDVECT_TESTS_STEPPER_H
