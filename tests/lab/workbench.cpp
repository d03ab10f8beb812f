#include "workbench.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "teaching/text/catalogue.h"

namespace test {

lab::ProcessResult lab_run(const std::vector<std::string>& arguments) {
  return lab::run_process(ORDVECT_LAB, arguments);
}

lab::ProcessResult lab_run_in_english(const std::vector<std::string>& arguments) {
  return lab::run_process(ORDVECT_LAB, arguments, {"LC_ALL=en_US.UTF-8"});
}

EnglishInProcess::EnglishInProcess() {
  teaching::set_language(teaching::Language::english);
}

EnglishInProcess::~EnglishInProcess() {
  teaching::set_language(teaching::Language::spanish);
}

std::string text_between_tags(const std::string& markup) {
  std::string text;
  bool in_tag = false;
  for (char c : markup) {
    if (c == '<' || c == '>') {
      in_tag = c == '<';
      text += ' ';
    } else if (!in_tag) {
      text += c;
    }
  }
  return text;
}

std::string without(std::string text, const std::vector<std::string>& pieces) {
  for (const std::string& piece : pieces) {
    if (piece.empty()) continue;
    for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at))
      text.erase(at, piece.size());
  }
  return text;
}

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator))
    parts.push_back(part);
  return parts;
}

std::size_t occurrences(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    ++n;
  return n;
}

Folder::Folder(const std::string& name) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / ("ordvect-" + name + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

Folder::~Folder() {
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

std::string Folder::operator/(const std::string& name) const {
  return (std::filesystem::path(path_) / name).string();
}

std::string Folder::write(const std::string& name, const std::string& text) const {
  std::ofstream(*this / name, std::ios::binary) << text;
  return *this / name;
}

}  // namespace test
