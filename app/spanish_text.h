// Spanish texts on standard output.  The texts are held in Latin-1, where é
// is the single byte 0xE9.  On a terminal whose locale uses UTF-8 that byte
// would not read as é, so there it is written as its two UTF-8 bytes; a pipe,
// a file or any other console gets the Latin-1 bytes unchanged.
#ifndef ORDVECT_APP_SPANISH_TEXT_H
#define ORDVECT_APP_SPANISH_TEXT_H

#include <iosfwd>
#include <string>
#include <string_view>

namespace ordvect {

// True when standard output is a terminal with a UTF-8 locale (as set from
// the environment by setlocale(LC_CTYPE, "")).
bool stdout_wants_utf8();

// The Latin-1 text, converted to UTF-8 when utf8 is true.
std::string spanish_text(std::string_view latin1, bool utf8);

// Writes the Latin-1 text to out in the form that stdout_wants_utf8() chose
// the first time it was asked.
void write_spanish(std::ostream& out, std::string_view latin1);

}  // namespace ordvect

#endif  // ORDVECT_APP_SPANISH_TEXT_H
