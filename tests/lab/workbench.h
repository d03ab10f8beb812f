// The workbench as its tests run it: as a separate program, its output read
// back as text.
#ifndef ORDVECT_TESTS_LAB_WORKBENCH_H
#define ORDVECT_TESTS_LAB_WORKBENCH_H

#include <cstddef>
#include <string>
#include <vector>

#include "lab/process.h"

namespace test {

// ordvect-lab with the arguments.
lab::ProcessResult lab_run(const std::vector<std::string>& arguments);

// The pieces of text between the separators.
std::vector<std::string> split(const std::string& text, char separator);

// How often what stands in text, overlapping occurrences included.
std::size_t occurrences(const std::string& text, const std::string& what);

// A folder of a test's own in the temporary folder ("ordvect-<name>-..."),
// removed with everything in it when the test ends, also when it fails.
class Folder {
 public:
  explicit Folder(const std::string& name);
  ~Folder();
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  // The path of an entry of the folder.
  std::string operator/(const std::string& name) const;
  // Writes the entry and returns its path.
  std::string write(const std::string& name, const std::string& text) const;

 private:
  std::string path_;
};

}  // namespace test

#endif  // ORDVECT_TESTS_LAB_WORKBENCH_H
