// Exercises on the methods, with their solutions, drawn from a seed: the
// slots after a step, the counts of a whole run, whether equal keys keep
// their order, Encontrar's cycles and result.  Every answer is read off the
// library's own run of the method on the exercise's keys, cut into the steps
// that the method itself marks.
#ifndef ORDVECT_TEACHING_EXERCISES_H
#define ORDVECT_TEACHING_EXERCISES_H

#include <cstdint>
#include <string>
#include <vector>

#include "ordvect/methods.h"
#include "teaching/misconceptions/misconceptions.h"
#include "teaching/trace/trace.h"

namespace teaching {

// The slots' labels ("3", "3a") after the first `events` events: the record
// slots, and for MezclaDir its work area too.
std::vector<std::string> labels_after(const Trace& trace, std::size_t events);

enum class Question {
  slots_after_step = 1,  // the slots after step k
  counts = 2,            // the comparisons and copies of the whole run
  stability = 3,         // whether two equal keys keep their order
  rank_cycles = 4,       // Encontrar(k): the slots after each cycle, the record returned
  which_method = 5,      // which methods leave the records so after one of their steps
  keys_for_count = 6,    // an order of 1 .. n with a given count of comparisons, the most or fewest
  best_and_worst = 7,    // which input orders are a method's best and worst case
  fewer_copies = 8,      // which of two methods makes fewer copies on the keys
  misconception = 9,     // which misconception the slots a student wrote after a step show
};

// The kinds by the names that --tipos takes ("casillas", "cuentas" ...).
const char* question_name(Question question);
const std::vector<Question>& all_questions();
// Whether the question can be asked of the method (stability only of an
// unstable sort, cycles only of Encontrar, misconceptions only of a method
// with one that slots can show ...).
bool applies(Question question, const ordvect::MethodInfo& info);
// Whether it can be asked of the method on a sheet of these methods (empty:
// all of them): which of two methods copies less needs another sort.
bool applies(Question question, const ordvect::MethodInfo& info,
             const std::vector<const ordvect::MethodInfo*>& methods);

// What keys_for_count asks for.
enum class CountTarget { exactly, most, fewest };

// A state that a method leaves after one or more of its steps.
struct Producer {
  const ordvect::MethodInfo* info;
  int step;  // the first of them
  std::string step_name;
  std::vector<int> steps;  // all of them, in order
  std::vector<std::string> step_names;
};

// An input order's keys and comparisons for best_and_worst.
struct OrderCount {
  std::string order;  // as the workbench names it
  std::int64_t comparisons;
  std::vector<Clave> keys;
};

struct Exercise {
  int number;
  Question question;
  const ordvect::MethodInfo* info;
  std::vector<Clave> keys;
  Indice rank;                     // Encontrar's k
  int step;                        // slots_after_step, misconception: k, from 1
  std::string step_name;           // its name in the narration
  ordvect::StepMark step_mark;     // what it works on
  std::size_t step_end_event;      // where the trace stands after it
  std::vector<std::string> input;  // the keys as labelled in the text (3a, 3b)
  // The solution.
  std::vector<std::string> slots;                // slots_after_step, misconception
  ordvect::Counts counts;                        // counts
  std::string first_equal, second_equal;         // stability: the two records asked about
  bool kept_order = false;                       // stability
  std::vector<std::vector<std::string>> cycles;  // rank_cycles: slots after each
  std::string returned;                          // rank_cycles: the record returned
  std::vector<std::string> final_slots;          // every question: the slots at the end
  // The worked solution: the slots after each step up to the one asked
  // about (slots_after_step, misconception) or after every step (counts),
  // with the counts so far.
  struct WorkedStep {
    int number;
    std::string name;
    std::vector<std::string> slots;
    ordvect::Counts counts;
    bool stage = true;  // false for Encontrar's copy of the record it returns
  };
  std::vector<WorkedStep> worked;
  // which_method: the records in the order a step left them, the methods
  // asked about (Encontrar with this exercise's rank), and those of them
  // whose steps leave the records so.
  std::vector<std::string> state;
  std::vector<const ordvect::MethodInfo*> candidates;
  std::vector<Producer> producers;
  // keys_for_count: keys 1 .. n; the target, one order that meets it, and
  // the fewest and most comparisons over every order.
  CountTarget target = CountTarget::exactly;
  std::int64_t target_comparisons = 0;
  std::vector<Clave> example;
  std::int64_t fewest = 0, most = 0;
  // best_and_worst: a few input orders of order_size records (the
  // workbench's, with the seed 1), their comparisons, and whether the
  // method's comparisons never depend on the order.
  int order_size = 0;
  std::vector<OrderCount> order_counts;
  std::vector<std::string> best_orders, worst_orders;
  bool same_for_every_order = false;
  // fewer_copies: the other method and both methods' copies on the keys.
  const ordvect::MethodInfo* other = nullptr;
  std::int64_t copies = 0, other_copies = 0;
  // misconception: the slots a student wrote after the step (over the
  // slots a solution lists), the misconception they show (none: they are
  // the method's own), the method's misconceptions to choose from, and the
  // slots where the student's and the method's differ.
  std::vector<std::string> written;
  const MisconceptionInfo* misconception = nullptr;
  std::vector<const MisconceptionInfo*> misconceptions;
  std::vector<int> differing_slots;
};

// best_and_worst: whether every order shown gives the same count, so that
// among them the count does not depend on the order (as it never does for a
// method whose closed form holds for every order).
bool orders_tie(const Exercise& x);

struct SheetRequest {
  unsigned seed = 1;
  int count = 6;
  std::vector<const ordvect::MethodInfo*> methods;  // empty: all of them
  std::vector<Question> kinds;                      // empty: all of them
  std::string title;                                // empty: the default one
  // What the student's sheet shows in place of its seed, which only the
  // solutions give: its code (empty: none) and the student's name (empty:
  // a field to fill in).
  std::string code;
  std::string student;
  // The sheet's number in its class, from 1 (0: a sheet of its own), which
  // decides with the count which kinds get one question more than others.
  int sheet = 0;
  // Each exercise's points, in tenths (15 is 1,5 puntos); empty: none.
  std::vector<int> tenths_of_points;
};

// The codes and seeds of a class's sheets, made from the teacher's seed by a
// keyed hash whose key takes about a million steps to make from the seed:
// a sheet's code gives away neither its seed nor the teacher's, and only the
// teacher's seed gives a sheet's seed.  Student 0 is the one sheet of a
// seed asked for without students; its seed is the teacher's.
class SheetKeys {
 public:
  explicit SheetKeys(unsigned teacher_seed);
  unsigned seed_of(int student) const;
  // Eight letters and digits in two groups, "K7QF-2MXA", none of them
  // one that reads like another (no I, L, O or U).
  std::string code_of(int student) const;

 private:
  std::uint64_t hash(std::uint64_t what, int student) const;
  unsigned teacher_seed_;
  std::uint64_t key_[2];
};

// The same request gives the same exercises on every machine.  Each kind
// that applies comes up as often as the others, give or take one, and each
// method too (a kind that only one method takes may give it more turns);
// the kinds that get one more take turns over the sheets of a class, or
// over consecutive seeds.
// Empty when no chosen kind applies to any chosen method.
std::vector<Exercise> make_exercises(const SheetRequest& request);

// One exercise for the lab page's practice: kind 1 or 2, from the seed.
Exercise practice_exercise(unsigned seed);
// One of the chosen kinds (every kind when none is chosen), of a method it
// applies to.  The method is drawn first among those that one of the kinds
// applies to, then the kind among those that apply to it.
Exercise practice_exercise(unsigned seed, const std::vector<Question>& kinds);
// Five to eight small keys, some of them repeated, for the page's methods
// that the student carries out.
std::vector<Clave> practice_keys(unsigned seed);

}  // namespace teaching

#endif  // ORDVECT_TEACHING_EXERCISES_H
