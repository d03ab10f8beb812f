// A class's results at a glance, from the attempts files that the students
// exported from the page: each file graded again from its seeds as
// `calificar` does (teaching/grading/attempts.h), then first-try rates per
// student and per kind and method, the misconceptions that the wrong slots
// of the practice show, and who looked at the trace or the solution before
// answering; as Markdown and HTML with SVG charts, in the language chosen,
// and as CSV for a gradebook, whose headings and kinds keep their Spanish
// names in any language, since scripts read them.  A file that cannot be
// read or graded again, whose stored verdicts are not the library's or
// whose record does not hold together (attempts out of time order, a first
// try repeated or missing) is set apart and counts for nothing.
#ifndef ORDVECT_LAB_CLASS_REPORT_H
#define ORDVECT_LAB_CLASS_REPORT_H

#include <memory>
#include <string>
#include <vector>

#include "teaching/exercises/exercises.h"
#include "teaching/grading/attempts.h"
#include "teaching/misconceptions/misconceptions.h"

namespace lab {

// One exported file: its name as given and its text, or what kept it from
// being read.
struct AttemptsFile {
  std::string path;
  std::string text;
  std::string unreadable;  // "" when read
};

// A student is named by the file's name without its folder and extension
// (ana-perez.json: "ana-perez"); the page's export holds no name.
std::string student_name(const std::string& path);

struct Tally {
  int exercises = 0, right_first = 0, tries = 0;
};

struct KindAndMethod {
  teaching::Question question;
  std::string method;
  Tally tally;
};

// A wrong answer of slots after a step that is what a misconception's
// variant leaves there.
struct ShownMisconception {
  const teaching::MisconceptionInfo* misconception;
  std::string student;
  const teaching::Exercise* exercise;  // owned by the report
  std::string written;                 // the slots as the student typed them
};

struct StudentResult {
  std::string name;
  std::string path;
  Tally tally;
  std::vector<teaching::KindSummary> kinds;
  int seen_exercises = 0;  // exercises with a try after looking at the trace or solution
  std::vector<std::string> seen_methods;  // their methods and kinds, "Rapido (casillas)"
};

struct SetApart {
  std::string path;
  std::string reason;
};

struct ClassReport {
  std::vector<StudentResult> students;  // in the order of the files
  std::vector<KindAndMethod> kinds;     // in the order of all_questions(), then by method
  Tally all;
  std::vector<ShownMisconception> shown;  // in the order of the files and their attempts
  std::vector<SetApart> set_apart;
  std::vector<std::unique_ptr<teaching::Exercise>> exercises;  // those that `shown` points at
};

ClassReport class_report(const std::vector<AttemptsFile>& files);

// The misconceptions the class showed, most students first: each with how
// many students and answers showed it, and its first answer as the example.
struct MisconceptionCount {
  const teaching::MisconceptionInfo* misconception;
  int students = 0, answers = 0;
  const ShownMisconception* example;
};
std::vector<MisconceptionCount> misconceptions_shown(const ClassReport& report);

// The charts' files, which the Markdown names beside it.
constexpr const char* kStudentChart = "clase-alumnos.svg";
constexpr const char* kKindChart = "clase-tipos.svg";

std::string students_chart_svg(const ClassReport& report);
std::string kinds_chart_svg(const ClassReport& report);
std::string class_markdown(const ClassReport& report);
std::string class_html(const ClassReport& report);
std::string class_csv(const ClassReport& report);

}  // namespace lab

#endif  // ORDVECT_LAB_CLASS_REPORT_H
