/*
 * Writes answer boxes in Moodle's Cloze syntax, escaping answer text so that its characters are
 * not read as markup. slot_boxes pairs each slot's label with a box built by slot_box, which
 * decides whether the bare key is accepted.
 */
#include "sheets/cloze.h"

#include <cctype>

#include "teaching/sheets/exercise_sheet.h"
#include "teaching/text/catalogue.h"

namespace teaching {

std::string cloze_escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '}' || c == '#' || c == '~' || c == '/' || c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

std::string short_answer_box(const std::string& answer) {
  return "{1:SHORTANSWER:=" + cloze_escaped(answer) + "}";
}

// The final 0 is the tolerance: only the exact number is right.
std::string number_box(std::int64_t answer) {
  return "{1:NUMERICAL:=" + std::to_string(answer) + ":0}";
}

std::string choice_box(const std::vector<std::pair<std::string, bool>>& options) {
  std::string box = "{1:MULTICHOICE:";
  // A tilde separates the options, and those without %100% earn nothing.
  for (std::size_t o = 0; o < options.size(); ++o)
    box += (o == 0 ? "" : "~") + std::string(options[o].second ? "%100%" : "") +
           cloze_escaped(options[o].first);
  return box + "}";
}

namespace {

std::string slot_box(const std::string& label, bool letters) {
  std::string key = label;
  while (!key.empty() && std::isalpha(static_cast<unsigned char>(key.back())) != 0)
    key.pop_back();
  // For "3b" the key is "3", and both are accepted unless letters are required. A label without
  // letters needs just one answer.
  if (letters || key == label) return short_answer_box(label);
  return "{1:SHORTANSWER:=" + cloze_escaped(label) + "~=" + cloze_escaped(key) + "}";
}

}  // namespace

std::vector<ClozeBox> slot_boxes(int first_slot, const std::vector<std::string>& slots,
                                 const std::string& before, bool letters) {
  std::vector<ClozeBox> boxes;
  for (std::size_t s = 0; s < slots.size(); ++s)
    boxes.push_back(
        {before + fill(tr("casilla %1"), {std::to_string(first_slot + static_cast<int>(s))}),
         slot_box(slots[s], letters)});
  return boxes;
}

}  // namespace teaching
