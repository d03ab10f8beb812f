// Writes the fuzz target's seed corpus: for every method a few calls within
// its limits and a few outside them.  Usage: ordvect-fuzz-seeds DIRECTORY
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "ordvect/methods.h"

namespace {

using ordvect::fuzz::Input;
using ordvect::fuzz::Modes;

struct Seed {
  const char* name;
  Modes modes;
  std::uint16_t talle;
  std::uint16_t centinelas;
  std::uint16_t rank;
  std::vector<std::int16_t> keys;
};

const std::vector<Seed>& seeds() {
  static const std::vector<Seed> list = {
      {"worked-example", {0, 0, 0, 0}, 5, 0, 2, {5, 3, 8, 1, 4}},
      {"equal-keys", {0, 0, 0, 1}, 12, 0, 6, {7, 7, 7}},
      {"extremes", {0, 0, 0, 0}, 9, 0, 8, {-32768, 32767, 0, -1, 1}},
      {"descending", {1, 0, 0, 0}, 300, 0, 150, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
      {"short-of-slots", {0, 3, 0, 0}, 14, 0, 3, {3, 1, 2}},
      {"few-extra", {0, 1, 1, 0}, 20, 5, 40, {2, 9, 4}},
      {"refused-negative", {2, 0, 0, 0}, 0xFFFF, 0, 0, {1}},
      {"refused-too-many", {3, 1, 0, 0}, 0, 11, 0, {1}},
      {"at-the-limit", {3, 0, 0, 1}, 19, 0, 0, {5, 1, 4, 2}},
  };
  return list;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
    return 2;
  }
  const auto& methods = ordvect::all_methods();
  for (std::size_t m = 0; m < methods.size(); ++m) {
    for (const Seed& seed : seeds()) {
      const Input input{static_cast<int>(m), seed.modes, seed.talle,
                        seed.centinelas,     seed.rank,  seed.keys};
      const std::vector<std::uint8_t> bytes = ordvect::fuzz::encode(input);
      const std::string path = std::string(argv[1]) + "/" + methods[m].name + "-" + seed.name;
      std::ofstream out(path, std::ios::binary);
      out.write(reinterpret_cast<const char*>(bytes.data()),
                static_cast<std::streamsize>(bytes.size()));
      if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return 1;
      }
    }
  }
  return 0;
}
