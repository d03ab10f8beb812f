// Helpers shared by the method families; not part of the public interface.
#ifndef ORDVECT_INTERNAL_H
#define ORDVECT_INTERNAL_H

// Local copies of the storage pointer and the record count, shadowing the
// members for the rest of a method.  A record holds a character field, and a
// store through a character may, for all the compiler knows, change any
// object, the vector's own members included; read from locals, they need not
// be loaded again after every copy into a slot.
#define ORDVECT_LOCAL_MEMBERS \
  Record* const a = this->a;  \
  const Indice N = this->N;   \
  static_cast<void>(a), static_cast<void>(N)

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
