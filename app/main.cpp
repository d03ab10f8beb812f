// The demonstration run: two vectors of pseudo-random keys, listed, sorted by
// bubble and by shaker sort, and listed again.  Reads nothing and ignores its
// arguments; every run writes the same 667 bytes.
#include <iostream>

#include "ordvect/ordvect.h"
#include "spanish_text.h"

int main() {
  using ordvect::write_spanish;
  write_spanish(std::cout, " Probando m\xE9todos de ordenamiento\n");
  write_spanish(std::cout, "definidos en la clase OrdVect   \n");
  write_spanish(std::cout, "=================================\n");

  // v1 draws the generator's first 20 results, v2 the next 30.
  OrdVect v1(20, 0);
  OrdVect v2(30, 0);

  write_spanish(std::cout, "\n\nImprimiendo v1 antes de su ordenamiento");
  v1.Imprim();
  write_spanish(std::cout, "\n\nImprimiendo v2 antes de su ordenamiento");
  v2.Imprim();

  v1.Burbuja();
  write_spanish(std::cout, "\n\nImprimiendo v1 ordenado por m\xE9todo Burbuja");
  v1.Imprim();

  v2.Sacudida();
  write_spanish(std::cout, "\n\nImprimiendo v2 ordenado por m\xE9todo Sacudida");
  v2.Imprim();

  write_spanish(std::cout, "\n\nTarea terminada ...");

  // A run whose text did not all reach standard output (a full disk, a closed
  // pipe) did not do its one job, and says so.
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "ordvect-demo: no se pudo escribir la salida\n";
    return 1;
  }
  return 0;
}
