// Helpers shared by the method families; not part of the public interface.
#ifndef ORDVECT_INTERNAL_H
#define ORDVECT_INTERNAL_H

#include "ordvect/steps.h"

// Local copies of the storage pointer and the record count, shadowing the
// members for the rest of a method.  A record holds a character field, and a
// store through a character may, for all the compiler knows, change any
// object, the vector's own members included; read from locals, they need not
// be loaded again after every copy into a slot.
#define ORDVECT_LOCAL_MEMBERS \
  Record* const a = this->a;  \
  const Indice N = this->N;   \
  static_cast<void>(a), static_cast<void>(N)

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

namespace ordvect::detail {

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
