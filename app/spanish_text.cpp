#include "spanish_text.h"

#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <cstring>
#include <ostream>

namespace ordvect {

bool stdout_wants_utf8() {
  if (isatty(STDOUT_FILENO) == 0) return false;
  if (std::setlocale(LC_CTYPE, "") == nullptr) return false;
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
}

std::string spanish_text(std::string_view latin1, bool utf8) {
  if (!utf8) return std::string(latin1);
  std::string text;
  text.reserve(latin1.size() + 8);
  for (char c : latin1) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      text += c;
    } else {
      text += static_cast<char>(0xC0 | (byte >> 6));
      text += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return text;
}

void write_spanish(std::ostream& out, std::string_view latin1) {
  static const bool utf8 = stdout_wants_utf8();
  out << spanish_text(latin1, utf8);
}

}  // namespace ordvect
