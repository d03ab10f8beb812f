// The little JSON that the workbench writes.
#ifndef ORDVECT_TEACHING_JSON_H
#define ORDVECT_TEACHING_JSON_H

#include <string>
#include <vector>

namespace teaching {

// A JSON string; '<', '>' and '&' are escaped too, so that the data can
// stand inside a script element of a page whatever it holds.
std::string json_string(const std::string& text);

// A JSON array of strings.
std::string json_strings(const std::vector<std::string>& texts);

// A JSON array of numbers.
template <class Numbers>
std::string json_numbers(const Numbers& numbers) {
  std::string out = "[";
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) out += ',';
    out += std::to_string(numbers[i]);
  }
  return out + "]";
}

}  // namespace teaching

#endif  // ORDVECT_TEACHING_JSON_H
