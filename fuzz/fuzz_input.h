// How a fuzz input chooses one call: the method, talle and centinelas (within
// and outside every limit), Encontrar's rank and the keys.
//
//   byte 0      method: index into ordvect::all_methods(), modulo its size
//   byte 1      modes: bits 0-1 for talle, bits 2-3 for centinelas, bit 4 for
//               the rank, bit 5 for the keys
//   bytes 2-3   talle value      (16 bits, little-endian, as are the others)
//   bytes 4-5   centinelas value
//   bytes 6-7   rank value
//   bytes 8 ..  keys, two bytes each, used in turn for every slot (0 if none)
//
// talle:      0: value % 41,  1: value % (largest run + 1: 1025, or 129 for
//             the quadratic methods),  2: the raw signed value,
//             3: 13107 - value % 20 (at the storage limit)
// centinelas: 0: what the method needs,  1: value % 12,  2: the raw value,
//             3: what the method needs less 1 to 4 (just short)
// rank:       0: value % talle (in range),  1: the raw signed value
// keys:       0: the raw signed values (-32768 and 32767 included),
//             1: value % 4 (few distinct keys)
#ifndef ORDVECT_FUZZ_FUZZ_INPUT_H
#define ORDVECT_FUZZ_FUZZ_INPUT_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ordvect::fuzz {

struct Modes {
  int talle;
  int centinelas;
  int rank;
  int keys;
};

struct Input {
  int method_index = 0;
  Modes modes{};
  std::uint16_t talle = 0;
  std::uint16_t centinelas = 0;
  std::uint16_t rank = 0;
  std::vector<std::int16_t> keys;
};

inline std::uint16_t read_u16(const std::uint8_t* data, std::size_t size, std::size_t at) {
  const std::uint16_t low = at < size ? data[at] : 0;
  const std::uint16_t high = at + 1 < size ? data[at + 1] : 0;
  return static_cast<std::uint16_t>(low | (high << 8));
}

inline Input decode(const std::uint8_t* data, std::size_t size) {
  Input input;
  input.method_index = size > 0 ? data[0] : 0;
  const int modes = size > 1 ? data[1] : 0;
  input.modes = Modes{modes & 3, (modes >> 2) & 3, (modes >> 4) & 1, (modes >> 5) & 1};
  input.talle = read_u16(data, size, 2);
  input.centinelas = read_u16(data, size, 4);
  input.rank = read_u16(data, size, 6);
  if (size > 8) input.keys.reserve((size - 8) / 2);
  for (std::size_t at = 8; at + 1 < size; at += 2) {
    input.keys.push_back(static_cast<std::int16_t>(read_u16(data, size, at)));
  }
  return input;
}

inline std::vector<std::uint8_t> encode(const Input& input) {
  std::vector<std::uint8_t> bytes;
  auto put = [&](std::uint16_t value) {
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
  };
  bytes.push_back(static_cast<std::uint8_t>(input.method_index));
  bytes.push_back(static_cast<std::uint8_t>(input.modes.talle | (input.modes.centinelas << 2) |
                                            (input.modes.rank << 4) | (input.modes.keys << 5)));
  put(input.talle);
  put(input.centinelas);
  put(input.rank);
  for (std::int16_t key : input.keys)
    put(static_cast<std::uint16_t>(key));
  return bytes;
}

}  // namespace ordvect::fuzz

#endif  // ORDVECT_FUZZ_FUZZ_INPUT_H
