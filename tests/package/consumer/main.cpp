// A program outside the project that sorts with the installed library.
#include <iostream>

#include "ordvect/ordvect.h"

int main() {
  const Clave keys[] = {5, -3, 8, 1, 4, 32767, -32768, 0};
  OrdVect v(8, 0);
  for (Indice i = 0; i < 8; ++i)
    v[i].clave = keys[i];
  v.Rapido();
  for (Indice i = 0; i < 8; ++i)
    std::cout << v[i].clave << (i < 7 ? " " : "\n");
  return 0;
}
