// The boxes of Moodle's embedded-answers (Cloze) questions, each one mark:
// a word to type, a number, or a choice among options.
#ifndef ORDVECT_TEACHING_SHEETS_CLOZE_H
#define ORDVECT_TEACHING_SHEETS_CLOZE_H

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace teaching {

struct ClozeBox {
  std::string label;  // what it asks for, before it
  std::string box;
};

std::string short_answer_box(const std::string& answer);
std::string number_box(std::int64_t answer);
// The options marked true give full marks.
std::string choice_box(const std::vector<std::pair<std::string, bool>>& options);
// A box for each slot, labelled from the first slot of the method's records;
// it takes the slot's label and, where letters are not required, its bare
// key too.
std::vector<ClozeBox> slot_boxes(int first_slot, const std::vector<std::string>& slots,
                                 const std::string& before, bool letters);

}  // namespace teaching

#endif  // ORDVECT_TEACHING_SHEETS_CLOZE_H
