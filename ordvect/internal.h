// Helpers shared by the method families; not part of the public interface.
#ifndef ORDVECT_INTERNAL_H
#define ORDVECT_INTERNAL_H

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

#endif  // ORDVECT_INTERNAL_H
