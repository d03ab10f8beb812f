// What the commands share: their messages and the files they write.
#include "commands.h"

#include <iostream>

#include "teaching/text/catalogue.h"

namespace lab {

int usage_error(const std::string& message) {
  std::cerr << "ordvect-lab: " << message << teaching::tr(" (ordvect-lab --help muestra el uso)")
            << "\n";
  return 2;
}

void print_notes(const std::vector<std::string>& notes) {
  for (const std::string& note : notes)
    std::cerr << "ordvect-lab: " << note << "\n";
}

// A file's text, or with "-" in its place standard output's; "" or the
// message.
std::string put(lab::OutputFiles& files, const std::string& path, const std::string& text) {
  if (!lab::names_standard_output(path)) return files.add(path, text);
  std::cout << text;
  return "";
}

// The files go into place only once standard output has taken everything:
// a sheet lost on a full disk takes its solutions with it.
int commit_after_output(lab::OutputFiles& files) {
  std::cout.flush();
  if (!std::cout) return 1;  // with_output_checked says so
  const std::string problem = files.commit();
  if (problem.empty()) return 0;
  print_notes({problem});
  return 1;
}

}  // namespace lab
