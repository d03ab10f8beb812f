// A student's attempts at the page's practice, as the page exports them, and
// their grading again from each seed: the file a teacher receives is a JSON
// array of objects
//   {"semilla": 17, "tipo": "todas", "metodo": "Rapido",
//    "respuesta": {...}, "veredicto": "correcta", "hora": "2025-03-04T10:31:00Z"}
// with "tipo" the practice's choice of kinds as the page's address names it
// ("todas", "" or one kind's name), "respuesta" the answer as grading.h
// describes it, "veredicto" the outcome's name, and optionally "visto": true
// when the student had looked at the trace or the solution before this try.
#ifndef ORDVECT_TEACHING_GRADING_ATTEMPTS_H
#define ORDVECT_TEACHING_GRADING_ATTEMPTS_H

#include <optional>
#include <string>
#include <vector>

#include "teaching/grading/grading.h"
#include "teaching/json/json_reader.h"

namespace teaching {

struct Attempt {
  unsigned seed = 0;
  std::string choice;
  std::string method;
  JsonValue answer = JsonValue::null_value();
  Outcome stored = Outcome::empty;
  std::string time;
  bool seen = false;
};

// The attempts of a file's text; on a bad one nothing, and problem names the
// attempt (from 1) and what is wrong with it.
std::optional<std::vector<Attempt>> read_attempts(const std::string& text, std::string& problem);

struct RegradedAttempt {
  const Attempt* attempt;
  Question question;
  Verdict verdict;
  // "" when the stored verdict and method are the library's; else how not.
  std::string disagreement;
};

// Per kind of question: the exercises tried (an exercise is a seed and a
// choice of kinds), those right at their first try that counts (the first
// answer that is not empty, unless the solution was seen), and the tries.
struct KindSummary {
  Question question;
  int exercises = 0, right_first = 0, tries = 0;
};

struct Regrading {
  std::vector<RegradedAttempt> attempts;  // in the file's order
  int tries = 0, empty = 0;               // empty answers are no tries
  int exercises = 0, right_first = 0;
  std::vector<KindSummary> kinds;  // the kinds tried, in the order of all_questions()
  int disagreements = 0;
};

// Grades every attempt again; nothing when an answer cannot be read as one
// for its exercise (problem names the attempt).
std::optional<Regrading> regrade(const std::vector<Attempt>& attempts, std::string& problem);

}  // namespace teaching

#endif  // ORDVECT_TEACHING_GRADING_ATTEMPTS_H
