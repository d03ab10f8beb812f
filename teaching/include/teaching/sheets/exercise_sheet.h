// The exercise sheet and its solutions, set as Markdown, a printable HTML
// page or LaTeX; the teacher's file of a class's sheets; the exercises as a
// question bank for Moodle.
#ifndef ORDVECT_TEACHING_SHEETS_EXERCISE_SHEET_H
#define ORDVECT_TEACHING_SHEETS_EXERCISE_SHEET_H

#include <string>
#include <vector>

#include "teaching/exercises/exercises.h"

namespace teaching {

enum class SheetFormat { markdown, html, latex };

// The sheet and its solutions, in the language chosen (teaching::language()).
std::string sheet_text(const std::vector<Exercise>& exercises, const SheetRequest& request,
                       SheetFormat format, bool solutions);
// Both in one document, the solutions after a page break.
std::string sheet_with_solutions(const std::vector<Exercise>& exercises,
                                 const SheetRequest& request, SheetFormat format);

// One student's sheet of a class: its number from 1, its request (seed,
// code, name) and its exercises.
struct StudentSheet {
  int number;
  SheetRequest request;
  std::vector<Exercise> exercises;
};

// The teacher's file: the teacher's seed and the command that writes the
// same sheets again, every sheet's short key by its code, then every
// sheet's worked solutions, each sheet from a new page.
std::string teacher_file(const std::vector<StudentSheet>& sheets, unsigned teacher_seed,
                         const std::string& command, SheetFormat format);
// The same for sheets drawn from a class key, which it gives in place of the
// seed.  The command's lines are kept as they are: a line that ends in a
// backslash goes on in the next, as the shell reads it.
std::string teacher_file(const std::vector<StudentSheet>& sheets, const std::string& class_key,
                         const std::string& command, SheetFormat format);

// A question bank in Moodle's XML format: a category for each kind of
// question that applies, holding request.count variants of it (the
// exercises of the sheet of that kind alone, for the same seed, methods and
// count), each an embedded-answers (Cloze) question with a box for every
// slot, count or choice, and its worked solution as general feedback.
std::string moodle_questions(const SheetRequest& request);
// An answer as a Cloze box reads it: } # ~ / " and the backslash after a
// backslash.
std::string cloze_escaped(const std::string& text);

}  // namespace teaching

#endif  // ORDVECT_TEACHING_SHEETS_EXERCISE_SHEET_H
