// The exercises and their worked solutions in the language chosen, before a
// sheet sets them in a format: blocks of paragraphs of plain text, lines of
// slots, the fields of the header and room to answer.
#ifndef ORDVECT_TEACHING_EXERCISES_EXERCISE_TEXT_H
#define ORDVECT_TEACHING_EXERCISES_EXERCISE_TEXT_H

#include <cstdint>
#include <string>
#include <vector>

#include "teaching/exercises/exercises.h"
#include "teaching/text/wording.h"

namespace teaching {

// A misconception as a choice names it: what goes wrong, the part of its
// sentence before the colon ("Criba se detiene tras el primer intercambio").
std::string misconception_choice(const MisconceptionInfo& misconception);

// The question of an exercise in one paragraph, as the page's practice asks
// it, with the rules of the methods it asks about (a sheet gives those once,
// before its exercises).
std::string question_asked(const Exercise& x);
// The methods a question is about, and how each works: what its step is and
// every rule its slots and counts depend on.
std::vector<const ordvect::MethodInfo*> methods_asked_about(const Exercise& x);
std::string method_rules_text(const ordvect::MethodInfo& info);
// What a comparison and a copy are, for the questions on counts.
const char* counting_rules_text();
// The answer alone, in one line, for a key to mark by ("21 comparaciones y
// 23 copias", "Sí", "InsDirecta, etapas 3 y 4" ...).
std::string short_answer(const Exercise& x);

struct Paragraph {
  enum Kind { prose, slots, fields, answer_space, command };
  std::string text;   // answer_space: none; fields: none
  Kind kind = prose;  // slots: a line of keys, set in a fixed-width font;
                      // command: a command to type, its lines as given,
                      // fixed-width and never broken elsewhere
  int lines = 0;      // answer_space: how many lines of room
};

struct Block {
  std::string heading;
  std::vector<Paragraph> paragraphs;
  bool exercise = false;  // a question: kept on one printed page where it fits
};

Block question_of(const Exercise& x);
Block solution_of(const Exercise& x);
// What the counts count; a sheet says it once, before the exercises.
Block counting_rules();
// How each method the exercises ask about works, with what its step is;
// said once, before the exercises.
Block methods_rules(const std::vector<Exercise>& exercises);
// Whether the exercise's question or solution speaks of counts.
bool speaks_of_counts(const Exercise& x);
std::string title_of(const SheetRequest& request, bool solutions);
// "1 punto", "2 puntos", "1,5 puntos".
std::string points_text(int tenths);

}  // namespace teaching

#endif  // ORDVECT_TEACHING_EXERCISES_EXERCISE_TEXT_H
