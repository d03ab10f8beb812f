// The program's key generator: a 15-bit linear congruential generator with a
// 32-bit state.  It is never seeded, so every run draws the same keys.
#ifndef ORDVECT_KEY_GENERATOR_H
#define ORDVECT_KEY_GENERATOR_H

#include <cstdint>

namespace ordvect {

class KeyGenerator {
 public:
  explicit constexpr KeyGenerator(std::uint32_t state = 1) : state_(state) {}

  // One step: state = state * 22695477 + 1 (mod 2^32); the result is bits
  // 16 .. 30 of the new state, a value in 0 .. 32767.
  constexpr int next() {
    state_ = state_ * 22695477u + 1u;
    return static_cast<int>((state_ >> 16) & 32767u);
  }
  constexpr std::uint32_t state() const { return state_; }

 private:
  std::uint32_t state_;
};

// The state of the generator that every vector's constructor draws from.  It
// only ever advances; this reads it without changing it.
std::uint32_t key_generator_state();

}  // namespace ordvect

#endif  // ORDVECT_KEY_GENERATOR_H
