// What a message shows of a word that was typed: the near match it offers
// for a misspelt one ("¿quiso decir Burbuja?" for "Burbujas"), and the word
// itself, quoted so that it stays readable.
#ifndef ORDVECT_LAB_NEAR_MATCH_H
#define ORDVECT_LAB_NEAR_MATCH_H

#include <cstddef>
#include <string>
#include <vector>

#include "teaching/answers/typed_input.h"

namespace lab {

// The edit distance between a and b, ignoring the case of ASCII letters:
// the fewest insertions, deletions, substitutions and exchanges of two
// neighbouring characters that turn one into the other.  Counted in bytes, so
// that a letter with an accent differs from the bare letter by two.
std::size_t edit_distance(const std::string& a, const std::string& b);

// The candidate nearest to word, if it is near enough to be what was meant
// (at most two edits, and at most one for every three characters of the
// candidate); "" otherwise.  Of two equally near, the first.
std::string near_match(const std::string& word, const std::vector<std::string>& candidates);

// "; ¿quiso decir X?" for the near match of word, or "".
std::string did_you_mean(const std::string& word, const std::vector<std::string>& candidates);

// The word as a message on the command line quotes it: between single
// quotes, shown as teaching/answers/typed_input.h shows a typed word.
using teaching::kQuotedLength;
using teaching::shown;
inline std::string quoted(const std::string& word) {
  return teaching::quoted(word, teaching::Quotes::single);
}

}  // namespace lab

#endif  // ORDVECT_LAB_NEAR_MATCH_H
