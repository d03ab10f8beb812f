// Coverage-guided fuzz target: one call of one method on a vector whose sizes,
// keys and rank the input chooses (see fuzz_input.h).  Refused sizes must
// throw std::length_error and leave the key generator as it was; every call
// that is made must keep the method's contract, which for a call outside the
// method's limits means touching nothing.  AddressSanitizer sees any access
// outside the storage.
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "ordvect/contract.h"
#include "ordvect/key_generator.h"
#include "ordvect/methods.h"
#include "ordvect/ordvect.h"

namespace {

using ordvect::MethodInfo;

// The largest vectors an input can have sorted.  Longer runs take the fuzzer's
// time for no new paths: every branch of every method is reached with a few
// hundred records, and each method's largest vector is sorted by a test of
// the suite.  Inputs beyond these sizes still build their vector (or have it
// refused), at the storage limit included.
constexpr int kLargestRun = 1024;
constexpr int kLargestQuadraticRun = 128;

int largest_run(const MethodInfo& info) {
  return info.is_quadratic() ? kLargestQuadraticRun : kLargestRun;
}

[[noreturn]] void fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "ordvect fuzz: %s: %s\n", what, detail.c_str());
  std::abort();
}

int talle_of(const ordvect::fuzz::Input& input, const MethodInfo& info) {
  switch (input.modes.talle) {
    case 0: return input.talle % 41;
    case 1: return input.talle % (largest_run(info) + 1);
    case 2: return static_cast<std::int16_t>(input.talle);
    default: return ordvect::kMaxSlots - input.talle % 20;
  }
}

int centinelas_of(const ordvect::fuzz::Input& input, const MethodInfo& info, int talle) {
  const int needed = talle < 0 ? 0 : ordvect::extra_slots_needed(info, static_cast<Indice>(talle));
  switch (input.modes.centinelas) {
    case 0: return needed;
    case 1: return input.centinelas % 12;
    case 2: return static_cast<std::int16_t>(input.centinelas);
    default: return needed - 1 - input.centinelas % 4;
  }
}

Clave key_of(const ordvect::fuzz::Input& input, int slot) {
  if (input.keys.empty()) return 0;
  const std::int16_t raw = input.keys[static_cast<std::size_t>(slot) % input.keys.size()];
  return input.modes.keys == 0 ? raw : static_cast<Clave>((raw & 0x7FFF) % 4);
}

void check_refused(int talle, int centinelas) {
  const std::uint32_t state = ordvect::key_generator_state();
  try {
    OrdVect v(static_cast<Indice>(talle), static_cast<Indice>(centinelas));
    fail("sizes outside the limits accepted",
         std::to_string(talle) + ", " + std::to_string(centinelas));
  } catch (const std::length_error&) {
  }
  if (ordvect::key_generator_state() != state) fail("a refused vector drew keys", "");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ordvect::fuzz::Input input = ordvect::fuzz::decode(data, size);
  const auto& methods = ordvect::all_methods();
  const MethodInfo& info = methods[static_cast<std::size_t>(input.method_index) % methods.size()];
  const int talle = talle_of(input, info);
  const int centinelas = centinelas_of(input, info, talle);
  // The constructor takes 16-bit sizes; a value beyond them is no size a
  // caller can pass.
  if (centinelas < -32768 || centinelas > 32767) return 0;
  if (talle < 0 || centinelas < 0 || talle + centinelas > ordvect::kMaxSlots) {
    check_refused(talle, centinelas);
    return 0;
  }
  OrdVect v(static_cast<Indice>(talle), static_cast<Indice>(centinelas));
  if (talle > largest_run(info)) return 0;
  Item* const slots = v.slot_count() > 0 ? &v[0] : nullptr;  // the storage is one array
  for (int s = 0; s < v.slot_count(); ++s) {
    slots[s] =
        Item{key_of(input, s), static_cast<std::int16_t>(s), static_cast<signed char>(s & 0x7F)};
  }
  const auto rank =
      static_cast<Indice>(input.modes.rank == 0 ? (talle > 0 ? input.rank % talle : 0)
                                                : static_cast<std::int16_t>(input.rank));
  const std::vector<Item> before = ordvect::read_slots(v);
  const Item result = ordvect::run(v, info.method, rank);
  const std::string fault = ordvect::check_contract(info, static_cast<Indice>(talle), rank, before,
                                                    ordvect::read_slots(v), result);
  if (!fault.empty()) {
    fail(info.name, fault + " (talle " + std::to_string(talle) + ", centinelas " +
                        std::to_string(centinelas) + ", rank " + std::to_string(rank) + ")");
  }
  return 0;
}
