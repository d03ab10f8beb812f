// What the kinds of question share in grading an answer: its members, each
// read once, a count against the right one, and the slots' marks for the
// page.  What was typed is read by typed_answer.h.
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

// --- counts ---

// A count typed against the right one: "son 45 comparaciones, no 44"
// (count_mistake of typed_answer.h), added to v's wrong parts.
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

// The slots' marks as the page's verdict gives them.
std::string marks_json(const std::vector<SlotMark>& marks);

}  // namespace teaching

#endif  // ORDVECT_TEACHING_GRADING_ANSWER_READING_H
