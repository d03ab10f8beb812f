// What the record vector needs beyond its templates: the program's key
// generator, the size check and the printing of a record.
#include <ostream>
#include <stdexcept>
#include <string>

#include "ordvect/key_generator.h"
#include "ordvect/ordvect.h"
#include "record_vector.h"

namespace ordvect {

KeyGenerator& detail::program_generator() {
  static KeyGenerator generator;
  return generator;
}

void detail::check_sizes(long long talle, long long centinelas) {
  if (talle >= 0 && centinelas >= 0 && talle <= kMaxSlots && centinelas <= kMaxSlots - talle)
    return;
  throw std::length_error("OrdVect: talle " + std::to_string(talle) + " y centinelas " +
                          std::to_string(centinelas) +
                          " fuera de los límites (talle >= 0, centinelas >= 0, talle + "
                          "centinelas <= " +
                          std::to_string(kMaxSlots) + ")");
}

std::uint32_t key_generator_state() {
  return detail::program_generator().state();
}

}  // namespace ordvect

bool operator==(const Item& a, const Item& b) {
  return a.clave == b.clave && a.valor == b.valor && a.dato == b.dato;
}

std::ostream& operator<<(std::ostream& out, const Item& item) {
  return out << item.clave << '/' << item.valor << '/' << static_cast<int>(item.dato);
}
