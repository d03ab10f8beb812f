// Where a method's steps begin.
//
// Each method marks the start of every step of its own structure (a pass, an
// insertion, a partition ...) with what the step works on.  For the plain
// record a mark is an empty inline call that compiles to nothing; for the
// counting record it reaches the observer of a watched call, so that a trace
// cuts a run into steps exactly where the method's loops turn, never by
// reading patterns in its events.
#ifndef ORDVECT_STEPS_H
#define ORDVECT_STEPS_H

#include "ordvect/ordvect.h"

namespace ordvect {

// What a mark's fields mean depends on its kind: iz .. de are the slots the
// step works on; at and value as told here.
enum class StepKind : unsigned char {
  pass,             // Burbuja: pass `value`, carrying the least key down to slot iz
  cycle,            // Sacudida: a downward and an upward sweep over iz .. de
  sweep_down,       // Sacudida, part of a cycle: j from de down to iz
  sweep_up,         // Sacudida, part of a cycle: j from iz up to de
  gap_pass,         // Peinado: a pass with the gap `value`
  insertion,        // the insertion sorts: the record of slot at into iz .. at
  increment_pass,   // Shell: the pass with the increment `value` over iz .. de
  chain_insertion,  // Shell, part of a pass: the record of slot at into its chain iz .. at
  selection,        // SelDirecta: slot at = iz gets the least key of iz .. de
  build_sift,       // Monticulo, building: the record of slot at sifted within iz .. de
  sort_sift,        // Monticulo, sorting: the root exchanged with slot at, then sifted in iz .. de
  partition,        // Rapido: iz .. de around the record of slot at, their middle
  rank_cycle,       // Encontrar: iz .. de around the record that slot at = k holds now
  result,           // Encontrar: the copy of slot at that it returns
  merge_pass,       // MezclaDir: runs of `value` read from iz .. de into the other half
  copy_back,        // MezclaDir: slots iz .. de copied back into the lower half
};

struct StepMark {
  StepKind kind;
  Indice iz;
  Indice de;
  Indice at;
  Indice value;
};

// Sacudida's sweeps and Shell's insertions are parts of a step; every other
// kind begins a step of its own.
constexpr bool is_part_of_a_step(StepKind kind) {
  return kind == StepKind::sweep_down || kind == StepKind::sweep_up ||
         kind == StepKind::chain_insertion;
}

namespace detail {
// Only the counting record marks steps: it specialises this to reach its
// observer.
template <class Record>
struct StepMarks {
  static constexpr bool marked = false;
  static void begin(const StepMark&) {}
};
}  // namespace detail

}  // namespace ordvect

#endif  // ORDVECT_STEPS_H
