// Exercises on the methods, with their solutions, drawn from a seed, of nine
// kinds (each with everything about it in its file of
// teaching/exercises/kinds/): the slots after a step, the counts of a whole
// run, whether equal keys keep their order, Encontrar's cycles and result,
// which method left a state, keys with a count, the best and worst orders,
// which copies less, which misconception a student's slots show.  Every
// answer is read off the library's own run of the method on the exercise's
// keys, cut into the steps that the method itself marks.
#ifndef ORDVECT_TEACHING_EXERCISES_H
#define ORDVECT_TEACHING_EXERCISES_H

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "ordvect/methods.h"
#include "teaching/exercises/kinds/best_and_worst.h"
#include "teaching/exercises/kinds/counts.h"
#include "teaching/exercises/kinds/fewer_copies.h"
#include "teaching/exercises/kinds/keys_for_count.h"
#include "teaching/exercises/kinds/misconception.h"
#include "teaching/exercises/kinds/rank_cycles.h"
#include "teaching/exercises/kinds/slots_after_step.h"
#include "teaching/exercises/kinds/stability.h"
#include "teaching/exercises/kinds/which_method.h"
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
// The names that --kinds takes beside them ("slots", "counts" ...).
const char* question_english_name(Question question);
const std::vector<Question>& all_questions();
// Whether the question can be asked of the method (stability only of an
// unstable sort, cycles only of Encontrar, misconceptions only of a method
// with one that slots can show ...).
bool applies(Question question, const ordvect::MethodInfo& info);
// Whether it can be asked of the method on a sheet of these methods (empty:
// all of them): which of two methods copies less needs another sort.
bool applies(Question question, const ordvect::MethodInfo& info,
             const std::vector<const ordvect::MethodInfo*>& methods);

// Each kind's own data (teaching/exercises/kinds/), in the order of
// Question: an exercise holds its kind's alone.
using KindData = std::variant<kinds::SlotsAfterStep, kinds::Counts, kinds::Stability,
                              kinds::RankCycles, kinds::WhichMethod, kinds::KeysForCount,
                              kinds::BestAndWorst, kinds::FewerCopies, kinds::MisconceptionShown>;

struct Exercise {
  int number;
  Question question;
  const ordvect::MethodInfo* info;
  std::vector<Clave> keys;
  Indice rank;                     // Encontrar's k
  std::vector<std::string> input;  // the keys as labelled in the text (3a, 3b)
  KindData data;                   // the question's own, and its solution
};

// The data of x's kind, as kinds::WhichMethod and the like hold it.
template <class Data>
const Data& data_of(const Exercise& x) {
  return std::get<Data>(x.data);
}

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

// The codes and seeds of a class's sheets, made from the class key (or from
// a teacher's seed, as the sheets of earlier versions were) by a keyed hash
// whose key takes about a million steps to make: a sheet's code gives away
// neither its seed nor the class key, and only the class key gives a sheet's
// seed.  A seed has 31 bits, few enough to be found by trying them against
// one sheet; a class key drawn at random has 100.  Student 0 is the one
// sheet of a seed asked for without students; its seed is the teacher's
// (0 with a class key).
class SheetKeys {
 public:
  explicit SheetKeys(unsigned teacher_seed);
  // From a text: a key drawn at random or a teacher's own phrase, every byte
  // of it counting.
  explicit SheetKeys(const std::string& class_key);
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

}  // namespace teaching

#endif  // ORDVECT_TEACHING_EXERCISES_H
