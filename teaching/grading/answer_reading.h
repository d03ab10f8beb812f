// How grading reads what a student typed or chose, for the kinds of question
// to call: the words of a field, a number, a slot against its label, and an
// answer's members, each read once.
#ifndef ORDVECT_TEACHING_GRADING_ANSWER_READING_H
#define ORDVECT_TEACHING_GRADING_ANSWER_READING_H

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "teaching/exercises/exercises.h"
#include "teaching/grading/grading.h"
#include "teaching/json/json_reader.h"

namespace teaching {

// --- reading what was typed ---

std::string trimmed(const std::string& text);
// The words of a field, separated by spaces or commas; letters as lower case.
std::vector<std::string> words(const std::string& text);
std::vector<std::string> lines(const std::string& text);
// A whole number as typed: digits only, at most nine of them.
std::optional<std::int64_t> typed_number(const std::string& text);
// "3" of "3a".
std::string key_part(const std::string& label);
bool has_letter(const std::string& label);
// A word with its letter must be the label; a bare key matches the label's
// key where letters may be left out, and a label without a letter always.
bool matches(const std::string& typed, const std::string& label, bool letters);
// A count typed against the right one: "son 45 comparaciones, no 44".
void grade_count(const std::string& typed, std::int64_t right, const std::string& what, Verdict& v);

// --- the answer's members ---

// The members of one kind's answer, each read once; the first problem stands.
class AnswerMembers {
 public:
  AnswerMembers(const JsonValue& answer, Question question);
  // A string member, "" when left out.
  std::string text(const char* name);
  std::optional<bool> yes_or_no(const char* name);
  std::vector<std::string> texts(const char* name);
  // A list of texts, or one text as a list of one ("" as none), as the
  // answers once written a single choice.
  std::vector<std::string> choices(const char* name);
  void refuse(const std::string& problem);
  // Every member read, and no other: one of another kind is a page's slip.
  const std::string& problem();

 private:
  const JsonValue* take(const char* name);

  const JsonValue& answer_;
  Question question_;
  std::vector<std::string> read_;
  std::string problem_;
};

// --- slots ---

// Marks each slot asked for.
std::vector<SlotMark> mark_slots(const std::vector<std::string>& typed,
                                 const std::vector<std::string>& labels, int first_slot,
                                 bool letters);
// "las casillas 3 y 5 son 4a y 2, no 4 y 2b": the slots written wrong.
std::string wrong_slots(const std::vector<SlotMark>& marks);
// Where a bare key was written for a label that needs its letter.
bool letter_left_out(const std::vector<SlotMark>& marks);
std::string letters_reminder(const Exercise& x);
// Too few keys or too many, and what the slots left out hold.
void count_words(Verdict& v, const std::vector<SlotMark>& marks, std::size_t typed,
                 const std::string& where);
// The slots' marks as the page's verdict gives them.
std::string marks_json(const std::vector<SlotMark>& marks);

}  // namespace teaching

#endif  // ORDVECT_TEACHING_GRADING_ANSWER_READING_H
