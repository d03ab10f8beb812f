#include "workbench.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace test {

lab::ProcessResult lab_run(const std::vector<std::string>& arguments) {
  return lab::run_process(ORDVECT_LAB, arguments);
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
