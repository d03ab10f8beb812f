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

// ordvect-lab with the arguments under an English locale.
lab::ProcessResult lab_run_in_english(const std::vector<std::string>& arguments);

// While one of these lives, the teaching library speaks English in this
// process too, so that a test can ask it for the sentences it gives a report.
class EnglishInProcess {
 public:
  EnglishInProcess();
  ~EnglishInProcess();
  EnglishInProcess(const EnglishInProcess&) = delete;
  EnglishInProcess& operator=(const EnglishInProcess&) = delete;
};

// What a reader sees of an HTML or SVG document: the text between its tags,
// without the markup and its attributes' values.
std::string text_between_tags(const std::string& markup);

// The text with every occurrence of each piece taken out.
std::string without(std::string text, const std::vector<std::string>& pieces);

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
