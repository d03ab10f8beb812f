// A small, strict reader of JSON texts (RFC 8259): what students' attempts
// and the page's answers arrive in.  No comments, no trailing commas, no
// repeated member names, valid UTF-8 only, and nesting at most 32 deep.
#ifndef ORDVECT_TEACHING_JSON_JSON_READER_H
#define ORDVECT_TEACHING_JSON_JSON_READER_H

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace teaching {

class JsonValue {
 public:
  enum class Type { null, boolean, number, string, array, object };

  Type type() const { return type_; }
  bool is(Type type) const { return type_ == type; }
  bool boolean() const { return boolean_; }
  // A string's text, or a number as it was written.
  const std::string& text() const { return text_; }
  // An array's items, or an object's values in the order written.
  const std::vector<JsonValue>& items() const { return items_; }
  // An object's member names, in the same order as its values.
  const std::vector<std::string>& names() const { return names_; }
  // An object's member, or nullptr.
  const JsonValue* member(const std::string& name) const;

  static JsonValue null_value() { return JsonValue(Type::null); }
  static JsonValue from_boolean(bool value);
  static JsonValue from_text(Type type, std::string text);
  void add_item(JsonValue item) { items_.push_back(std::move(item)); }
  void add_member(std::string name, JsonValue value);

 private:
  explicit JsonValue(Type type) : type_(type) {}

  Type type_;
  bool boolean_ = false;
  std::string text_;
  std::vector<JsonValue> items_;
  std::vector<std::string> names_;
};

// The value of a whole JSON text; on a bad text nothing, and problem says
// what is wrong and where (line and column, from 1).
std::optional<JsonValue> parse_json(const std::string& text, std::string& problem);

// A number written as a whole decimal within [low, high] (no fraction, no
// exponent), else nothing.
std::optional<std::int64_t> whole_number(const JsonValue& value, std::int64_t low,
                                         std::int64_t high);

}  // namespace teaching

#endif  // ORDVECT_TEACHING_JSON_JSON_READER_H
