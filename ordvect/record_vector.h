// The record vector itself: construction, destruction, checked slot access
// and the listing.
// (Compiled once for each kind of record, by the files that instantiate
// the vector.)
#ifndef ORDVECT_RECORD_VECTOR_H
#define ORDVECT_RECORD_VECTOR_H

#include <cstdint>
#include <iostream>
#include <stdexcept>
#include <string>

#include "ordvect/key_generator.h"
#include "ordvect/ordvect.h"

namespace ordvect::detail {
// The one generator that every vector's constructor draws from.
KeyGenerator& program_generator();
}  // namespace ordvect::detail

// The sizes are checked and the storage obtained before the first key is
// drawn, so a refused or failed construction leaves the generator as it was.
template <class Record>
BasicOrdVect<Record>::BasicOrdVect(Indice talle, Indice centinelas)
    : a((ordvect::detail::check_sizes(talle, centinelas), new Record[talle + centinelas]())),
      N(talle),
      cent(centinelas) {
  ordvect::KeyGenerator& generator = ordvect::detail::program_generator();
  for (Indice i = 0; i < N; i++) {
    // N * r < 13107 * 32768 fits in 32 bits; both factors are non-negative,
    // so the truncating division is the floor.
    const std::int32_t r = generator.next();
    a[i].clave = static_cast<Clave>(N * r / 32768);
  }
}

template <class Record>
BasicOrdVect<Record>::~BasicOrdVect() {
  delete[] a;
}

template <class Record>
Record& BasicOrdVect<Record>::operator[](Indice i) {
  if (i < 0 || i >= N + cent) {
    throw std::out_of_range("OrdVect: la casilla " + std::to_string(i) + " no existe (hay " +
                            std::to_string(N + cent) + ")");
  }
  return a[i];
}

template <class Record>
const Record& BasicOrdVect<Record>::operator[](Indice i) const {
  return const_cast<BasicOrdVect&>(*this)[i];
}

// Ten keys a line, each followed by ", "; every tenth key starts a new line,
// so a listing opens with a line break and ends without one.
template <class Record>
void BasicOrdVect<Record>::Imprim() {
  for (Indice i = 0; i < N; i++) {
    if (i % 10 == 0) std::cout << '\n';
    std::cout << a[i].clave << ", ";
  }
}

#endif  // ORDVECT_RECORD_VECTOR_H
