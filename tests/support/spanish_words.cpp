#include "spanish_words.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace test {
namespace {

// The strings of a JSON array of strings without escapes, which is all
// the list holds.
std::vector<std::string> read_list() {
  std::ifstream file(ORDVECT_SPANISH_WORDS);
  if (!file) throw std::runtime_error("cannot read " ORDVECT_SPANISH_WORDS);
  std::ostringstream text;
  text << file.rdbuf();
  const std::string json = text.str();
  std::vector<std::string> words;
  for (std::size_t open = json.find('"'); open != std::string::npos;) {
    const std::size_t close = json.find('"', open + 1);
    words.push_back(json.substr(open + 1, close - open - 1));
    open = json.find('"', close + 1);
  }
  return words;
}

std::string without_variables(std::string text) {
  for (std::size_t at = text.find(" de = "); at != std::string::npos; at = text.find(" de = "))
    text.erase(at, 5);
  return text;
}

}  // namespace

std::vector<std::string> spanish_words_in(const std::string& text) {
  static const std::vector<std::string> list = read_list();
  const std::string words = without_variables(text);
  std::vector<std::string> found;
  for (const std::string& word : list) {
    if (words.find(word) != std::string::npos) found.push_back(word);
  }
  return found;
}

}  // namespace test
