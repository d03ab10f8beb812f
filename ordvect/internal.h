// Helpers shared by the method families; not part of the public interface.
#ifndef ORDVECT_INTERNAL_H
#define ORDVECT_INTERNAL_H

#include "ordvect/steps.h"

// Local copies of the storage pointer and the record count, shadowing the
// members for the rest of a method.  A record holds a character field, and a
// store through a character may, for all the compiler knows, change any
// object, the vector's own members included; read from locals, they need not
// be loaded again after every copy into a slot.
//
// It also opens the call's table of locals (see ORDVECT_LOCALS below), which
// closes when the call returns; for a record that marks nothing it is an empty
// object.
#define ORDVECT_LOCAL_MEMBERS                                 \
  Record* const a = this->a;                                  \
  const Indice N = this->N;                                   \
  ordvect::detail::LocalsFrame<Record> ordvect_locals_frame_; \
  static_cast<void>(a), static_cast<void>(N), static_cast<void>(ordvect_locals_frame_)

// The first statement of every public method.  A call of the counting
// vector that no observer listens to runs on a vector of records that only
// count (quiet.h): the same method's code, with none of the marks' work and
// with its counts and locals free to stay in registers.  Its result, its
// records and its counts are those of the call it replaces.  When storage
// for those records cannot be had, the call runs as it is.  For any other
// record the statement is discarded at compile time.
#define ORDVECT_QUIET_UNLESS_OBSERVED(call)                                          \
  do {                                                                               \
    if constexpr (ordvect::detail::QuietRun<Record>::exists) {                       \
      ordvect::detail::QuietRun<Record> ordvect_quiet_run_(*this);                   \
      if (ordvect_quiet_run_.ready())                                                \
        return ordvect_quiet_run_.returned([&](auto& quiet) { return quiet.call; }); \
    }                                                                                \
  } while (false)

// Marks the start of a step of the method (see steps.h).  For a record that
// marks no steps the statement is discarded at compile time, arguments and
// all, so the plain vector's code is the same as without it.
#define ORDVECT_STEP(kind, iz, de, at, value)                                        \
  do {                                                                               \
    if constexpr (ordvect::detail::StepMarks<Record>::marked) {                      \
      ordvect::detail::StepMarks<Record>::begin(ordvect::StepMark{                   \
          ordvect::StepKind::kind, static_cast<Indice>(iz), static_cast<Indice>(de), \
          static_cast<Indice>(at), static_cast<Indice>(value)});                     \
    }                                                                                \
  } while (false)

// Names the call's own variables for the observer, which reads their values
// at every event from then on: once in each function that has any, after
// their declarations and before any event.  ORDVECT_LOCALS names those that
// hold a value already (the parameters, locals with an initialiser),
// ORDVECT_NEW_LOCALS those that the method has yet to write, which read as
// absent until it does.  A local record reads as absent until the first copy
// into it, whichever mark names it.  Each name is one of ordvect::Local.  For
// a record that marks nothing both are discarded at compile time, arguments
// and all.
#define ORDVECT_LOCALS(...)                                     \
  do {                                                          \
    if constexpr (ordvect::detail::StepMarks<Record>::marked) { \
      if (ordvect::detail::StepMarks<Record>::observed()) {     \
        ORDVECT_EACH(ORDVECT_NAME_LOCAL, __VA_ARGS__);          \
      }                                                         \
    }                                                           \
  } while (false)
#define ORDVECT_NEW_LOCALS(...)                                 \
  do {                                                          \
    if constexpr (ordvect::detail::StepMarks<Record>::marked) { \
      if (ordvect::detail::StepMarks<Record>::observed()) {     \
        ORDVECT_EACH(ORDVECT_NOT_WRITTEN, __VA_ARGS__);         \
        ORDVECT_EACH(ORDVECT_NAME_LOCAL, __VA_ARGS__);          \
      }                                                         \
    }                                                           \
  } while (false)
// Marks the end of the method's use of the values that these locals hold: a
// loop's variable after its loop, a search's bounds after the search.  From
// here until the method writes them again they read as absent, so that what
// an event shows is only what the method is using; the method writes each of
// them again before it reads it.  For a record that marks nothing it is
// discarded at compile time, arguments and all.
#define ORDVECT_OUT_OF_USE(...)                                 \
  do {                                                          \
    if constexpr (ordvect::detail::StepMarks<Record>::marked) { \
      if (ordvect::detail::StepMarks<Record>::observed()) {     \
        ORDVECT_EACH(ORDVECT_NOT_WRITTEN, __VA_ARGS__);         \
        ORDVECT_EACH(ORDVECT_FORGET_LOCAL, __VA_ARGS__);        \
      }                                                         \
    }                                                           \
  } while (false)
#define ORDVECT_NAME_LOCAL(local)                 \
  ordvect::detail::StepMarks<Record>::name_local( \
      ordvect::detail::named(ordvect::Local::local, local))
#define ORDVECT_NOT_WRITTEN(local) ordvect::detail::not_written(local)
#define ORDVECT_FORGET_LOCAL(local)                 \
  ordvect::detail::StepMarks<Record>::forget_local( \
      ordvect::detail::named(ordvect::Local::local, local))

// Marks slots first .. last as settled: by the method's invariant their
// records are final from here on, never to be written again.  The marks state
// the invariant as it stands (all the slots it covers by now); the observer
// hears of each slot once, when it first settles.  An empty range marks
// nothing.
#define ORDVECT_SETTLED(first, last)                                         \
  do {                                                                       \
    if constexpr (ordvect::detail::StepMarks<Record>::marked) {              \
      ordvect::detail::StepMarks<Record>::settle(static_cast<Indice>(first), \
                                                 static_cast<Indice>(last)); \
    }                                                                        \
  } while (false)

// The same, only when condition holds: a part that needs no more work, say.
#define ORDVECT_SETTLED_IF(condition, first, last)                             \
  do {                                                                         \
    if constexpr (ordvect::detail::StepMarks<Record>::marked) {                \
      if (condition) {                                                         \
        ordvect::detail::StepMarks<Record>::settle(static_cast<Indice>(first), \
                                                   static_cast<Indice>(last)); \
      }                                                                        \
    }                                                                          \
  } while (false)

// ORDVECT_EACH(f, a, b, ...) is f(a), f(b), ...: up to twelve names.
#define ORDVECT_EACH(f, ...) \
  ORDVECT_EACH_CAT(ORDVECT_EACH_, ORDVECT_EACH_COUNT(__VA_ARGS__))(f, __VA_ARGS__)
#define ORDVECT_EACH_COUNT(...) \
  ORDVECT_EACH_NTH(__VA_ARGS__, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0)
#define ORDVECT_EACH_NTH(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, n, ...) n
#define ORDVECT_EACH_CAT(a, b) ORDVECT_EACH_CAT_(a, b)
#define ORDVECT_EACH_CAT_(a, b) a##b
#define ORDVECT_EACH_1(f, x) f(x)
#define ORDVECT_EACH_2(f, x, ...) f(x), ORDVECT_EACH_1(f, __VA_ARGS__)
#define ORDVECT_EACH_3(f, x, ...) f(x), ORDVECT_EACH_2(f, __VA_ARGS__)
#define ORDVECT_EACH_4(f, x, ...) f(x), ORDVECT_EACH_3(f, __VA_ARGS__)
#define ORDVECT_EACH_5(f, x, ...) f(x), ORDVECT_EACH_4(f, __VA_ARGS__)
#define ORDVECT_EACH_6(f, x, ...) f(x), ORDVECT_EACH_5(f, __VA_ARGS__)
#define ORDVECT_EACH_7(f, x, ...) f(x), ORDVECT_EACH_6(f, __VA_ARGS__)
#define ORDVECT_EACH_8(f, x, ...) f(x), ORDVECT_EACH_7(f, __VA_ARGS__)
#define ORDVECT_EACH_9(f, x, ...) f(x), ORDVECT_EACH_8(f, __VA_ARGS__)
#define ORDVECT_EACH_10(f, x, ...) f(x), ORDVECT_EACH_9(f, __VA_ARGS__)
#define ORDVECT_EACH_11(f, x, ...) f(x), ORDVECT_EACH_10(f, __VA_ARGS__)
#define ORDVECT_EACH_12(f, x, ...) f(x), ORDVECT_EACH_11(f, __VA_ARGS__)

namespace ordvect::detail {

// Only the counting record has a quiet twin: see quiet.h.
template <class Record>
class QuietRun {
 public:
  static constexpr bool exists = false;
};

// An exchange is three whole-record copies: the lower slot into the
// temporary, the higher slot into the lower, the temporary into the higher.
template <class Record>
inline void exchange(Record& lower, Record& higher, Record& aux) {
  aux = lower;
  lower = higher;
  higher = aux;
}

}  // namespace ordvect::detail

// The family files are compiled only by the files that instantiate the
// vector, so these names reach no user of the library.
using ordvect::detail::exchange;

#endif  // ORDVECT_INTERNAL_H
