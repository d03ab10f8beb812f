// A student's attempts at the page's three ways of doing (the practice, the
// predictions, carrying a method out), as the page exports them, and their
// grading again by the library: the file a teacher receives is a JSON array
// of objects.  A practice attempt is
//   {"semilla": 17, "tipo": "todas", "metodo": "Rapido",
//    "respuesta": {...}, "veredicto": "correcta", "hora": "2025-03-04T10:31:00Z"}
// with "tipo" the practice's choice of kinds as the page's address names it
// ("todas", "" or one kind's name), "respuesta" the answer as grading.h
// describes it, "veredicto" the outcome's name, and optionally "visto": true
// when the student had looked at the trace or the solution before this try,
// and "primero": whether the page scored this try as the exercise's first
// (files from pages before it have none).  "hora" is the time the page's clock
// gave, as 2025-03-04T10:31:00.000Z (a time zone's offset, +01:00, in place
// of the Z is read too).  A byte-order mark before the text is allowed.
//
// A prediction is {"modo": "prediccion", "metodo", "claves": the run's keys,
// "rango": Encontrar's rank or null, "paso": the step from 1, "pregunta":
// "casillas", "comparaciones", "pivote" or "cambian", "respuesta": the text
// typed, "veredicto", "hora", "primero"}; an action carried out is {"modo":
// "hacer", "metodo", "semilla": the run's seed (its keys are
// practice_keys_for's), "suceso": the event where the action begins, from
// 0, "respuesta": {"accion": "comparar", "intercambiar" or "copiar", and
// "lugares": its two places as the trace writes them ("3", "x"), a copy from
// the first into the second; or "accion": "pista", the hint that costs the
// action its first try}, "veredicto", "hora", "primero"}.
//
// What a file can show: that every stored verdict is the library's, that the
// attempts are in the order of their times, that no exercise has two first
// tries and that no exercise's first try is missing; it is the student's own
// record, written in their browser, so an attempt left out with its marks, or
// a "visto" taken out, cannot be seen.
#ifndef ORDVECT_TEACHING_GRADING_ATTEMPTS_H
#define ORDVECT_TEACHING_GRADING_ATTEMPTS_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ordvect/ordvect.h"
#include "teaching/grading/grading.h"
#include "teaching/json/json_reader.h"

namespace teaching {

enum class Mode { practice, prediction, carrying_out };
// "practica", "prediccion", "hacer"; "práctica", "predicciones", "hacer de
// método" for a teacher to read.
const char* mode_name(Mode mode);
const char* mode_title(Mode mode);

struct Attempt {
  Mode mode = Mode::practice;
  unsigned seed = 0;
  std::string choice;
  std::string method;
  JsonValue answer = JsonValue::null_value();
  Outcome stored = Outcome::empty;
  std::string time;
  bool seen = false;
  std::int64_t milliseconds = 0;  // the time, from 1970-01-01T00:00:00Z
  std::optional<bool> first;      // "primero", when the file has it
  // A prediction: its run's keys and rank, its step and what it asked.
  std::vector<Clave> keys;
  std::optional<Indice> rank;
  int step = 0;
  std::string asked;
  // An action carried out: the event where it begins.
  std::size_t event = 0;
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
// answer that is not empty, unless the solution was seen or the page marked
// it as not the first), and the tries.
struct KindSummary {
  Question question;
  int exercises = 0, right_first = 0, tries = 0;
};

// What the file's record says of itself, each an attempt's place in the file
// (from 0).
struct RecordFindings {
  std::vector<std::size_t> out_of_order;    // its time is before the one above it
  std::vector<std::size_t> repeated_first;  // marked first, after its exercise's first
  std::vector<std::size_t> missing_first;   // its exercise's first here, marked not first
  std::vector<std::size_t> after_seen;      // the first try, the solution seen before it
};

// The same for each way of doing.
struct ModeSummary {
  Mode mode;
  int exercises = 0, right_first = 0, tries = 0;
};

struct Regrading {
  std::vector<RegradedAttempt> attempts;  // in the file's order
  int tries = 0, empty = 0;               // empty answers are no tries
  int exercises = 0, right_first = 0;
  std::vector<KindSummary> kinds;  // the practice's kinds tried, in the order of all_questions()
  std::vector<ModeSummary> modes;  // the ways of doing tried, in the order of Mode
  int disagreements = 0;
  RecordFindings record;
  // Whether every verdict agrees and the record holds together (attempts
  // answered after seeing the solution are no fault of the file).
  bool consistent() const {
    return disagreements == 0 && record.out_of_order.empty() && record.repeated_first.empty() &&
           record.missing_first.empty();
  }
};

// Grades every attempt again; nothing when an answer cannot be read as one
// for its exercise (problem names the attempt).
std::optional<Regrading> regrade(const std::vector<Attempt>& attempts, std::string& problem);

}  // namespace teaching

#endif  // ORDVECT_TEACHING_GRADING_ATTEMPTS_H
