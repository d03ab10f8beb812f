// The wrong variants' code, one family of methods per file, and what the
// variants share: the storage reached slot by slot, the exchange as the
// methods make it, and the marks of their steps.
//
// Each variant copies its method's code, loops, local records (declared in
// the same order) and marks of steps, and changes only what its
// misconception changes, so that until then its events are the method's.
// Where the two may differ (a pass, an insertion, a new minimum, a sift, a
// partition, a merge of equal keys) is a chance; a variant takes the
// method's way at the chances before its onset and its own from there on,
// so that a student who goes wrong at a later step is met in the state
// that the method has left there.
#ifndef ORDVECT_TEACHING_MISCONCEPTIONS_VARIANTS_H
#define ORDVECT_TEACHING_MISCONCEPTIONS_VARIANTS_H

#include <cstddef>
#include <vector>

#include "ordvect/counting.h"
#include "ordvect/steps.h"

namespace teaching::variants {

using Record = ordvect::CountedItem;

// Thrown where the wrong code would read or write outside the storage, and
// where it would partition one range for ever.
struct LeftTheStorage {
  int slot;
};
struct NeverEnds {};

// The chance from which the running variant goes wrong (from 1), the chances
// met so far, the events recorded so far, and how many there were when
// the onset was met.
struct Onset {
  int from = 1;
  int chances = 0;
  const std::vector<ordvect::RecordedEvent>* events = nullptr;
  std::size_t event = 0;
};
inline thread_local Onset onset;

// A chance met: whether the variant goes its own way at it.
inline bool goes_wrong() {
  if (++onset.chances == onset.from && onset.events != nullptr) onset.event = onset.events->size();
  return onset.chances >= onset.from;
}

// The slots of a vector, each reached only inside its storage.
class Slots {
 public:
  explicit Slots(ordvect::CountingOrdVect& v) : v_(v) {}
  Record& operator[](int slot) const {
    if (slot < 0 || slot >= v_.slot_count()) throw LeftTheStorage{slot};
    return v_[static_cast<Indice>(slot)];
  }
  int records() const { return v_.record_count(); }
  int slot_count() const { return v_.slot_count(); }

 private:
  ordvect::CountingOrdVect& v_;
};

// The lower slot into the temporary, the higher into the lower, the
// temporary into the higher.
inline void exchange(Record& lower, Record& higher, Record& aux) {
  aux = lower;
  lower = higher;
  higher = aux;
}

// A step begins, marked as the method marks it.
inline void mark(ordvect::StepKind kind, int iz, int de, int at, int value) {
  ordvect::detail::StepMarks<Record>::begin(
      ordvect::StepMark{kind, static_cast<Indice>(iz), static_cast<Indice>(de),
                        static_cast<Indice>(at), static_cast<Indice>(value)});
}

// exchange.cpp
void bubble_pass_not_shortened(Slots a);
// insertion.cpp
void insertion_by_exchanges(Slots a);
// shell.cpp
void shell_chain_of_neighbours(Slots a);
// selection.cpp
void selection_exchanges_at_every_minimum(Slots a);
void sift_stops_after_one_move(Slots a);
void sift_to_first_larger_child(Slots a);
// partition.cpp
void scans_pass_keys_equal_to_pivot(Slots a);
// merge.cpp
void merge_takes_i_run_on_equal_keys(Slots a);

}  // namespace teaching::variants

#endif  // ORDVECT_TEACHING_MISCONCEPTIONS_VARIANTS_H
