/*
 * Turns JSON text into a tree of JsonValue by recursive descent. parse_json makes a Reader, whose
 * whole reads one value and then accepts nothing but white space. The parsing methods share the
 * cursor at_, and each leaves it just past what it accepted; the first failure stays in problem_
 * and stops the cursor, which gives the message its line and column. Numbers are kept as their
 * source text, and whole_number converts them on request, within bounds.
 */
#include "teaching/json/json_reader.h"

#include "teaching/text/catalogue.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace teaching {

// names_ and items_ run in parallel, so the position of a name is also that of its value. The
// pointer leads into items_ and must not outlive this value; null means that no member has the
// name.
const JsonValue* JsonValue::member(const std::string& name) const {
  const auto at = std::find(names_.begin(), names_.end(), name);
  return at == names_.end() ? nullptr : &items_[static_cast<std::size_t>(at - names_.begin())];
}

JsonValue JsonValue::from_boolean(bool value) {
  JsonValue v(Type::boolean);
  v.boolean_ = value;
  return v;
}

// Serves strings and numbers, whose content is the text, and also objects and arrays, which start
// with an empty text and are filled afterwards.
JsonValue JsonValue::from_text(Type type, std::string text) {
  JsonValue v(type);
  v.text_ = std::move(text);
  return v;
}

// The two pushes keep names_ and items_ in step, as member requires. A repeated name is not
// refused here: parse_object looks for it first.
void JsonValue::add_member(std::string name, JsonValue value) {
  names_.push_back(std::move(name));
  items_.push_back(std::move(value));
}

namespace {

// The outermost value has depth 0, so 33 nested lists pass if the innermost is empty; anything
// inside that one has depth 33 and is refused, even a plain number. This bounds the recursion, and
// so the stack.
constexpr int kMaxDepth = 32;

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

class Reader {
 public:
  // Keeps a reference, not a copy: the text must outlive the Reader.
  explicit Reader(const std::string& text) : text_(text) {}

  // problem is written only on failure; after a success it still holds what the caller had in it.
  std::optional<JsonValue> whole(std::string& problem) {
    std::optional<JsonValue> value = parse_value(0);
    if (value) {
      skip_space();
      // The result of fail is dropped here, because the test of problem_ below is what discards
      // the value already read.
      if (at_ < text_.size()) fail(tr("texto después del valor"));
    }
    if (!problem_.empty()) {
      // Relies on no method moving the cursor after a failure. The column counts bytes from 1:
      // with line_start_ = 10 and at_ = 14 it is 5.
      problem = problem_ + " " +
                fill(tr("(línea %1, columna %2)"),
                     {std::to_string(line_), std::to_string(at_ - line_start_ + 1)});
      return std::nullopt;
    }
    return value;
  }

 private:
  // The first problem found stands; the parse unwinds with nothing.
  std::nullopt_t fail(const std::string& problem) {
    if (problem_.empty()) problem_ = problem;
    return std::nullopt;
  }

  bool refuse(const std::string& problem) {
    fail(problem);
    return false;
  }

  bool at_end() const { return at_ >= text_.size(); }
  // The '\0' given at the end matches nothing the grammar looks for, so callers need no bounds
  // check. A zero byte inside the text looks the same, and at_end tells them apart.
  char peek() const { return at_end() ? '\0' : text_[at_]; }

  // Lines are counted only here, which is enough because parse_string refuses a raw line break
  // inside a string.
  void skip_space() {
    while (!at_end()) {
      const char c = text_[at_];
      if (c == '\n') {
        ++line_;
        line_start_ = at_ + 1;
      } else if (c != ' ' && c != '\t' && c != '\r') {
        return;
      }
      ++at_;
    }
  }

  // Moves the cursor only on a full match, so words can be tried in turn. compare throws if at_ is
  // past the end, so at_ must be at most text_.size().
  bool take_word(const char* word) {
    const std::string w(word);
    if (text_.compare(at_, w.size(), w) != 0) return false;
    at_ += w.size();
    return true;
  }

  std::optional<JsonValue> parse_value(int depth) {
    skip_space();
    if (depth > kMaxDepth) return fail(tr("demasiados niveles anidados"));
    switch (peek()) {
      case '{': return parse_object(depth);
      case '[': return parse_array(depth);
      case '"': {
        std::optional<std::string> s = parse_string();
        if (!s) return std::nullopt;
        return JsonValue::from_text(JsonValue::Type::string, std::move(*s));
      }
      case 't':
      case 'f':
      case 'n':
        if (take_word("true")) return JsonValue::from_boolean(true);
        if (take_word("false")) return JsonValue::from_boolean(false);
        if (take_word("null")) return JsonValue::null_value();
        return fail(tr("valor desconocido"));
      case '\0':
        if (at_end()) return fail(tr("falta un valor"));
        return fail(tr("carácter inesperado"));
      default:
        if (peek() == '-' || is_digit(peek())) return parse_number();
        return fail(tr("carácter inesperado"));
    }
  }

  // Starts with the cursor on the opening brace. The empty object is handled apart because each
  // round of the loop demands a name, which is also why a comma before the closing brace fails.
  std::optional<JsonValue> parse_object(int depth) {
    ++at_;
    JsonValue object = JsonValue::from_text(JsonValue::Type::object, "");
    skip_space();
    if (peek() == '}') {
      ++at_;
      return object;
    }
    for (;;) {
      skip_space();
      if (peek() != '"') return fail(tr("se esperaba el nombre de un miembro entre comillas"));
      std::optional<std::string> name = parse_string();
      if (!name) return std::nullopt;
      // Tested before the value is read, so the position reported is just after the repeated name.
      if (object.member(*name) != nullptr)
        return fail(fill(tr("miembro repetido: %1"), {"\"" + *name + "\""}));
      skip_space();
      if (peek() != ':') return fail(tr("se esperaban dos puntos tras el nombre"));
      ++at_;
      std::optional<JsonValue> value = parse_value(depth + 1);
      if (!value) return std::nullopt;
      object.add_member(std::move(*name), std::move(*value));
      skip_space();
      if (peek() == '}') {
        ++at_;
        return object;
      }
      if (peek() != ',') return fail(tr("se esperaba una coma o el cierre del objeto"));
      ++at_;
    }
  }

  std::optional<JsonValue> parse_array(int depth) {
    ++at_;
    JsonValue array = JsonValue::from_text(JsonValue::Type::array, "");
    skip_space();
    if (peek() == ']') {
      ++at_;
      return array;
    }
    for (;;) {
      std::optional<JsonValue> item = parse_value(depth + 1);
      if (!item) return std::nullopt;
      array.add_item(std::move(*item));
      skip_space();
      if (peek() == ']') {
        ++at_;
        return array;
      }
      if (peek() != ',') return fail(tr("se esperaba una coma o el cierre de la lista"));
      ++at_;
    }
  }

  std::optional<JsonValue> parse_number() {
    const std::size_t start = at_;
    if (peek() == '-') ++at_;
    // A leading zero stands alone: of 012 only the 0 is taken, and the caller then finds a 1 where
    // it expects a comma, a close or the end.
    if (peek() == '0') {
      ++at_;
    } else if (is_digit(peek())) {
      while (is_digit(peek()))
        ++at_;
    } else {
      return fail(tr("número mal formado"));
    }
    if (peek() == '.') {
      ++at_;
      if (!is_digit(peek())) return fail(tr("número mal formado"));
      while (is_digit(peek()))
        ++at_;
    }
    if (peek() == 'e' || peek() == 'E') {
      ++at_;
      if (peek() == '+' || peek() == '-') ++at_;
      if (!is_digit(peek())) return fail(tr("número mal formado"));
      while (is_digit(peek()))
        ++at_;
    }
    return JsonValue::from_text(JsonValue::Type::number, text_.substr(start, at_ - start));
  }

  // The lead byte takes the highest bits and each later byte six more. For U+00E9, 0xE9 >> 6 is 3
  // and 0xE9 & 0x3F is 0x29, which gives C3 A9. Lone surrogates must be excluded by the caller.
  static void append_utf8(std::string& out, unsigned code) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  std::optional<unsigned> parse_hex4() {
    unsigned code = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = peek();
      unsigned digit;
      if (is_digit(c))
        digit = static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f')
        digit = static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        digit = static_cast<unsigned>(c - 'A' + 10);
      else
        return fail(tr("escape \\u mal formado"));
      code = code * 16 + digit;
      ++at_;
    }
    return code;
  }

  // \uXXXX, with a surrogate pair taken as one character.
  bool parse_unicode_escape(std::string& out) {
    std::optional<unsigned> code = parse_hex4();
    if (!code) return false;
    if (*code >= 0xDC00 && *code <= 0xDFFF) return refuse(tr("escape \\u sin su pareja"));
    // Each half of a pair carries ten bits. D83D followed by DE00 gives 0x10000 + (0x3D << 10) +
    // 0x200 = 0x1F600.
    if (*code >= 0xD800 && *code <= 0xDBFF) {
      if (!take_word("\\u")) return refuse(tr("escape \\u sin su pareja"));
      std::optional<unsigned> low = parse_hex4();
      if (!low) return false;
      if (*low < 0xDC00 || *low > 0xDFFF) return refuse(tr("escape \\u sin su pareja"));
      *code = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
    }
    append_utf8(out, *code);
    return true;
  }

  // One character of UTF-8 that is not ASCII, copied as it is when well formed.
  bool copy_utf8(std::string& out) {
    const auto lead = static_cast<unsigned char>(peek());
    int follow;
    unsigned code;
    // C0 and C1 could only begin overlong forms, and F5 upwards would pass U+10FFFF, so the ranges
    // leave them out. The mask keeps the bits of the code point that the lead carries.
    if (lead >= 0xC2 && lead <= 0xDF) {
      follow = 1;
      code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      follow = 2;
      code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      follow = 3;
      code = lead & 0x07u;
    } else {
      return refuse(tr("texto que no es UTF-8"));
    }
    const std::size_t start = at_++;
    for (int i = 0; i < follow; ++i) {
      const auto c = static_cast<unsigned char>(peek());
      // A character cut short by the end of the text fails here too, since peek then gives 0.
      if ((c & 0xC0u) != 0x80u) return refuse(tr("texto que no es UTF-8"));
      code = (code << 6) | (c & 0x3Fu);
      ++at_;
    }
    // Overlong forms, surrogates and code points past U+10FFFF.
    const unsigned least[] = {0, 0x80, 0x800, 0x10000};
    // The tests above let these through: E0 80 80 gives 0, below least[2] = 0x800; ED A0 80 gives
    // 0xD800; F4 90 80 80 gives 0x110000.
    if (code < least[follow] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
      return refuse(tr("texto que no es UTF-8"));
    out.append(text_, start, at_ - start);
    return true;
  }

  std::optional<std::string> parse_string() {
    ++at_;
    std::string out;
    for (;;) {
      if (at_end()) return fail(tr("falta el cierre de comillas"));
      const char c = text_[at_];
      if (c == '"') {
        ++at_;
        return out;
      }
      // The cast matters where char is signed: a byte from 0x80 up would be negative and pass for
      // a control character.
      if (static_cast<unsigned char>(c) < 0x20) return fail(tr("carácter de control en un texto"));
      if (static_cast<unsigned char>(c) >= 0x80) {
        if (!copy_utf8(out)) return std::nullopt;
        continue;
      }
      ++at_;
      if (c != '\\') {
        out += c;
        continue;
      }
      const char e = peek();
      ++at_;
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u':
          if (!parse_unicode_escape(out)) return std::nullopt;
          break;
        // Steps back so that the position reported is that of the unknown letter, or the end of
        // the text after a final backslash.
        default: --at_; return fail(tr("escape desconocido"));
      }
    }
  }

  const std::string& text_;
  std::size_t at_ = 0;
  std::size_t line_ = 1;
  std::size_t line_start_ = 0;
  std::string problem_;
};

}  // namespace

std::optional<JsonValue> parse_json(const std::string& text, std::string& problem) {
  return Reader(text).whole(problem);
}

// Accepts only numbers written as plain integers, so 1.0 and 1e3 are refused although their values
// are whole. Both bounds are inclusive.
std::optional<std::int64_t> whole_number(const JsonValue& value, std::int64_t low,
                                         std::int64_t high) {
  if (!value.is(JsonValue::Type::number)) return std::nullopt;
  const std::string& text = value.text();
  // Eighteen characters reach at most 999999999999999999, below 2^63, so the conversion cannot
  // overflow.
  if (text.find_first_of(".eE") != std::string::npos || text.size() > 18) return std::nullopt;
  // strtoll reports an overflow through errno but does not clear it on success, so an old value
  // would look like a failure.
  errno = 0;
  const long long number = std::strtoll(text.c_str(), nullptr, 10);
  if (errno != 0 || number < low || number > high) return std::nullopt;
  return number;
}

}  // namespace teaching
