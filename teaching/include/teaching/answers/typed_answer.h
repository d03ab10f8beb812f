// What a student types as an answer, read in one place for every mode that
// asks it (the practice, the predictions of a step, the misconceptions'
// recogniser): keys of slots, orders of keys, counts and slot numbers, and
// the sentences that say what is wrong with them.
//
// Words are separated by spaces or commas, and their letters are read in any
// case.  A key is written bare ("3") or with the letter that tells equal
// keys apart by their place in the input ("3b", "3B": the second 3).  Where
// the method may change the order of equal keys, which record ends in each
// slot is part of the answer, so a bare key does not match a label with a
// letter; elsewhere it does.  A letter, when written, must be the record's.
#ifndef ORDVECT_TEACHING_ANSWERS_TYPED_ANSWER_H
#define ORDVECT_TEACHING_ANSWERS_TYPED_ANSWER_H

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ordvect/methods.h"

namespace teaching {

// An empty answer is no try; a refused one could not be read (a member of
// the wrong type or of another kind, a method or an order that does not
// exist, a word that is no number where one is asked) and says why.
enum class Outcome { right, wrong, empty, refused };
// "correcta", "incorrecta", "vacia", "no_valida".
const char* outcome_name(Outcome outcome);
std::optional<Outcome> outcome_named(const std::string& name);

std::string trimmed(const std::string& text);
// The words of a field, letters as lower case.
std::vector<std::string> answer_words(const std::string& text);
// The lines of a field, as typed.
std::vector<std::string> answer_lines(const std::string& text);
// A count as typed: digits only, at most nine of them.
std::optional<std::int64_t> typed_count(const std::string& word);

// A word read as a key and its letter ("3b": 3 and "b"; "3": 3 and ""), the
// key a signed 16-bit one; none for another word.
struct TypedKey {
  Clave key;
  std::string letter;
};
std::optional<TypedKey> typed_key(const std::string& word);

// Whether a repeated key must be written with its letter: wherever the
// method may change the order of equal keys.
bool letters_required(const ordvect::MethodInfo& info);
// Whether the word typed stands for the slot's label ("3b", or "3" when no
// two records share the key).
bool slot_matches(const std::string& typed, const std::string& label, bool letters);

// One slot as the student wrote it ("" where nothing was), against its label.
struct SlotMark {
  int slot;
  std::string typed;
  std::string label;
  bool right;
};

// The slots typed (their words) read against the labels of slots
// first_slot on: each slot marked, and in words the slots written wrong
// ("las casillas 3 y 5 son 4a y 2, no 4 y 2b"), the keys too many or too
// few and which slots are missing ("faltan claves: son 7 y escribió 4; las
// casillas 4 .. 6 son 3a 5 8"), each said of `where` (" en el ciclo 2", or
// "").  letter_left_out: a bare key was written for a label whose letter is
// required.
struct SlotsReading {
  std::vector<SlotMark> marks;
  std::vector<std::string> wrong;
  bool letter_left_out = false;
  bool right() const { return wrong.empty(); }
};
SlotsReading read_slots(const std::vector<std::string>& typed,
                        const std::vector<std::string>& labels, int first_slot, bool letters,
                        const std::string& where = "");
// What the question says of letters where slots are asked: that repeated
// keys take their letter, or that bare keys are enough.
std::string letters_rule(const ordvect::MethodInfo& info);
// What is said when a letter was left out where it is required.
std::string letters_reminder(const ordvect::MethodInfo& info);

// A count typed against the right one: "son 45 comparaciones, no 44"; ""
// when right.  what names the count in the plural.
std::string count_mistake(const std::string& typed, std::int64_t right, const std::string& what);

// Whether a word typed as a choice says that none is: "ninguno", "ninguna"
// or "none", in any case, whichever the language.
bool names_none(const std::string& typed);

// Slot numbers, each once, in order: "ninguna" (or "none") for none; for another word,
// nothing and the problem.
std::optional<std::vector<int>> typed_slot_numbers(const std::string& text, std::string& problem);

// "¡Correcto!", or "No es correcto: " and the wrong parts, or for an empty
// answer "Falta la respuesta: no cuenta como intento." and what to write,
// or why the answer could not be read.
std::string verdict_sentence(Outcome outcome, const std::vector<std::string>& wrong,
                             const std::string& problem, const std::string& what_to_write);

}  // namespace teaching

#endif  // ORDVECT_TEACHING_ANSWERS_TYPED_ANSWER_H
