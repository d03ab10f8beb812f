// Writes the module of the numbers and names that the library and the pages'
// scripts share (teaching/page/page_constants.h) into the file that its one
// argument names.  The build runs it before it joins the pages' modules
// (cmake/web_pages.cmake); under em++, through node.
#include <fstream>
#include <iostream>

#include "teaching/page/page_constants.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: ordvect-page-constants FILE\n";
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary);
  out << teaching::page_constants_js();
  out.close();
  if (!out) {
    std::cerr << "ordvect-page-constants: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
