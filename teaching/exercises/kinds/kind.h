// A kind of question, as each file of this folder writes one: when it
// applies, how it is drawn and solved, its question and its solution (in
// the language chosen), its short key, its Moodle Cloze boxes, how an answer to it is
// graded, and the fields the lab page gets.  The sheets, Moodle, grading and
// the page's JSON go through the table of kinds (kinds.cpp), never through a
// chain over the kinds.
#ifndef ORDVECT_TEACHING_EXERCISES_KINDS_KIND_H
#define ORDVECT_TEACHING_EXERCISES_KINDS_KIND_H

#include <cstdint>
#include <string>
#include <vector>

#include "ordvect/key_generator.h"
#include "sheets/cloze.h"
#include "teaching/exercises/exercise_text.h"
#include "teaching/exercises/exercises.h"
#include "teaching/grading/grading.h"
#include "teaching/text/catalogue.h"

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

class AnswerMembers;

class Kind {
 public:
  virtual ~Kind() = default;

  // --- when it applies ---
  virtual Question question() const = 0;
  // As --tipos and the page's address name it ("casillas" ...).
  virtual const char* name() const = 0;
  // As --kinds names it under an English locale ("slots" ...).
  virtual const char* english_name() const = 0;
  virtual bool applies(const ordvect::MethodInfo& info) const = 0;
  // On a sheet of these methods (empty: all of them); most kinds ask of one
  // method alone, and apply wherever they apply to it.
  virtual bool applies_among(const ordvect::MethodInfo& info, const Methods& /*sheet*/) const {
    return applies(info);
  }
  // Whether the page's practice «todas» draws it: its links, handed out
  // before a kind was added, keep their exercises.
  virtual bool in_every_kind_practice() const = 0;

  // --- drawing and solving ---
  // Fills in x's keys, rank, input and data; x's number, kind and method are
  // set.  The methods it compares with are among `sheet`.
  virtual void make(Exercise& x, const Methods& sheet, Draw& draw) const = 0;

  // --- its question and solution ---
  // The question in one paragraph, without the input that a sheet shows
  // before it.
  virtual std::string question_text(const Exercise& x) const = 0;
  // The sheet's question: its input and its question, without the room to
  // answer.
  virtual std::vector<Paragraph> question_paragraphs(const Exercise& x) const = 0;
  virtual int answer_lines() const = 0;
  virtual Methods methods_asked_about(const Exercise& x) const = 0;
  virtual bool speaks_of_counts() const = 0;
  virtual std::vector<Paragraph> solution(const Exercise& x) const = 0;
  // The answer alone, in one line, for the teacher's key.
  virtual std::string short_answer(const Exercise& x) const = 0;

  // --- Moodle ---
  // What a Cloze question asks before its boxes: where the sheet asks for
  // more than boxes can check, what the boxes ask instead.
  virtual std::vector<Paragraph> cloze_paragraphs(const Exercise& x) const = 0;
  virtual std::vector<ClozeBox> cloze_boxes(const Exercise& x) const = 0;

  // --- grading ---
  virtual bool letters_required(const Exercise& x) const = 0;
  // How to write the answer, shown with the question ("" for nothing).
  virtual std::string answer_rule(const Exercise& x) const = 0;
  // What an empty answer leaves out, said with the verdict that it is no
  // try: "Escriba ...".
  virtual std::string what_to_write(const Exercise& x) const = 0;
  // Reads the answer's members and marks v; leaves v empty when nothing was
  // answered.
  virtual void grade(const Exercise& x, AnswerMembers& answer, Verdict& v) const = 0;
  // The verdict's own members for the page, each after a comma; none where
  // the verdict's shared members say it all.
  virtual std::string verdict_fields(const Verdict& /*v*/) const { return ""; }

  // --- the page ---
  // What the page's practice says before the question, where it shows the
  // keys above it: "" where it shows none.
  virtual std::string page_opening(const Exercise& x) const = 0;
  // The exercise's own members for the page, each after a comma; none where
  // the shared members (method, keys, question) are all the page needs.
  virtual std::string page_fields(const Exercise& /*x*/) const { return ""; }
};

// Every kind, in the order of Question.
const std::vector<const Kind*>& all_kinds();
const Kind& kind_of(Question question);

// The kinds, each in its own file.
const Kind& slots_after_step_kind();
const Kind& counts_kind();
const Kind& stability_kind();
const Kind& rank_cycles_kind();
const Kind& which_method_kind();
const Kind& keys_for_count_kind();
const Kind& best_and_worst_kind();
const Kind& fewer_copies_kind();
const Kind& misconception_kind();

}  // namespace teaching

#endif  // ORDVECT_TEACHING_EXERCISES_KINDS_KIND_H
