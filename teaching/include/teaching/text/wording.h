// The small pieces of wording that every sentence a person reads is built
// from, written once: lists ("A, B y C"), counts with their noun, keys in a
// row, and a typed word quoted so that a message stays one readable line.
#ifndef ORDVECT_TEACHING_TEXT_WORDING_H
#define ORDVECT_TEACHING_TEXT_WORDING_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ordvect/ordvect.h"

namespace teaching {

// "A", "A y B", "A, B y C"; with last = " o ", "A, B o C".
std::string listed(const std::vector<std::string>& items, const char* last = " y ");
// The items one after another with between in each gap: "3  1  4".
std::string spaced(const std::vector<std::string>& items, const char* between = " ");
// The keys in a row, as spaced() sets them.
std::string keys_text(const std::vector<Clave>& keys, const char* between = " ");
// "1 comparación", "3 comparaciones".
std::string counted(std::int64_t count, const char* one, const char* many);

enum class Quotes { single, angled };

// The word as a message shows it: cut after kQuotedLength characters with
// "…", and every byte that is not part of a UTF-8 character, or is a control
// character, as \xNN, so that a message stays one readable line whatever was
// typed; quoted, between the quotes: single quotes on the command line,
// « and » on the page and on the sheets.
constexpr std::size_t kQuotedLength = 40;
std::string shown(const std::string& word);
std::string quoted(const std::string& word, Quotes quotes = Quotes::angled);

// Only the letters A to Z, so that a name's accented letters are matched as
// typed.
std::string lower_ascii(std::string text);

}  // namespace teaching

#endif  // ORDVECT_TEACHING_TEXT_WORDING_H
