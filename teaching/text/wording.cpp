#include "teaching/text/wording.h"

#include "teaching/text/catalogue.h"

#include <cstdio>

namespace teaching {
namespace {

// The length of the UTF-8 character that starts at text[at], or 0 when the
// bytes there are not one: a stray continuation byte, an overlong form, a
// surrogate, a code point beyond U+10FFFF, or a character cut short.
std::size_t character_length(const std::string& text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (at + length > text.size() || byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
  }
  return length;
}

std::string escaped(unsigned char byte) {
  char text[5];
  std::snprintf(text, sizeof text, "\\x%02x", byte);
  return text;
}

// The conjunctions that listed() is given, in the catalogues.
[[maybe_unused]] constexpr const char* kConjunctions[] = {tr_noop(" y "), tr_noop(" o ")};

}  // namespace

std::string listed(const std::vector<std::string>& items, const char* last) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += i + 1 == items.size() ? tr(last) : ", ";
    text += items[i];
  }
  return text;
}

std::string spaced(const std::vector<std::string>& items, const char* between) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i)
    text += (i == 0 ? "" : between) + items[i];
  return text;
}

std::string keys_text(const std::vector<Clave>& keys, const char* between) {
  std::vector<std::string> texts;
  texts.reserve(keys.size());
  for (Clave key : keys)
    texts.push_back(std::to_string(key));
  return spaced(texts, between);
}

std::string counted(std::int64_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + trn(one, many, count);
}

std::string shown(const std::string& word) {
  std::string text;
  std::size_t characters = 0;
  for (std::size_t at = 0; at < word.size(); ++characters) {
    if (characters == kQuotedLength) return text + "…";
    const std::size_t length = character_length(word, at);
    const auto byte = static_cast<unsigned char>(word[at]);
    if (length == 0 || byte < 0x20 || byte == 0x7F) {
      text += escaped(byte);
      ++at;
    } else {
      text.append(word, at, length);
      at += length;
    }
  }
  return text;
}

std::string quoted(const std::string& word, Quotes quotes) {
  return quotes == Quotes::single ? "'" + shown(word) + "'" : "«" + shown(word) + "»";
}

// Only the letters A to Z: a name's accented letters are matched as typed.
std::string lower_ascii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

}  // namespace teaching
