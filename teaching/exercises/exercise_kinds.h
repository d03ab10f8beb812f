// What the exercises of a sheet share while they are drawn: the seeded
// draws, and the answers of the kinds of question beyond the first four.
#ifndef ORDVECT_TEACHING_EXERCISE_KINDS_H
#define ORDVECT_TEACHING_EXERCISE_KINDS_H

#include <cstdint>

#include "ordvect/key_generator.h"
#include "teaching/exercises/exercises.h"

namespace teaching {

// Draws from the library's 15-bit generator, so that a seed gives the same
// sheet on every machine.
class Draw {
 public:
  explicit Draw(unsigned seed) : generator_(seed * 2654435761u + 40503u) {}
  int below(int range) { return static_cast<int>(std::int64_t{range} * generator_.next() / 32768); }

 private:
  ordvect::KeyGenerator generator_;
};

// The methods a sheet may ask about: those chosen, or all of them.
using Methods = std::vector<const ordvect::MethodInfo*>;

// Each fills in the question's fields of x, whose method, keys and rank are
// drawn already; the methods it compares with are among `methods`.
void answer_which_method(Exercise& x, const Trace& trace, const Methods& methods, Draw& draw);
void answer_keys_for_count(Exercise& x, Draw& draw);
void answer_best_and_worst(Exercise& x, Draw& draw);
void answer_fewer_copies(Exercise& x, const Methods& methods, Draw& draw);

// A question on a misconception: draw_misconception draws the keys, the
// step and the misconception (none for a quarter of the questions, whose
// student wrote the method's own slots); once x.slots holds the method's
// slots after the step, answer_misconception gives the student's and
// where the two differ.
void draw_misconception(Exercise& x, Draw& draw);
void answer_misconception(Exercise& x, const Trace& trace);

// Whether the method makes as many comparisons on every input of N records,
// as its closed form says.
bool same_comparisons_for_every_order(ordvect::Method method);

}  // namespace teaching

#endif  // ORDVECT_TEACHING_EXERCISE_KINDS_H
