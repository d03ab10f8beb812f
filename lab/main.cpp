// ordvect-lab: the workbench.  Counts, times, sweeps and traces the methods of
// the record vector, writes exercise sheets and grades exported attempts
// again.  The command line is read in command_line.cpp and checked in
// command_checks.cpp; each command runs in its file (measuring_commands,
// trace_command, sheet_commands, grading_commands), what is printed is in
// report.cpp.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "commands.h"
#include "options.h"
#include "teaching/text/catalogue.h"
#include "usage.h"

namespace {

using lab::print_notes;

// Everything written must have reached standard output; a full disk or a
// closed pipe is a failure, not a success.
int with_output_checked(int status) {
  std::cout.flush();
  if (std::cout) return status;
  std::cerr << "ordvect-lab: " << teaching::tr("no se pudo escribir la salida") << "\n";
  return 1;
}

// Where the package puts the lab page: beside the program's folder, as
// ORDVECT_PAGE_FROM_PROGRAM says (../share/ordvect/ordvect-lab.html), so that
// it is found under whatever prefix the two were installed.  The program in
// the build tree names the page that the build made, ORDVECT_BUILT_PAGE from
// its folder (../web-page/ordvect-lab.html).
int run_page_location() {
  std::error_code failed;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
  const std::filesystem::path page =
      (program.parent_path() / ORDVECT_PAGE_FROM_PROGRAM).lexically_normal();
  const std::filesystem::path built_page =
      (program.parent_path() / ORDVECT_BUILT_PAGE).lexically_normal();
  std::error_code missing;
  if (!failed && !std::filesystem::is_regular_file(page, missing) &&
      std::filesystem::is_regular_file(built_page, missing)) {
    std::cout << built_page.string() << "\n";
    return 0;
  }
  if (failed || !std::filesystem::is_regular_file(page, failed)) {
    print_notes({teaching::fill(
        teaching::tr("la página del laboratorio no está instalada junto a este programa (se buscó "
                     "en %1); en las fuentes, cmake --workflow --preset web la construye en "
                     "build/web/ordvect-lab.html (hace falta emscripten)"),
        {page.string()})});
    return 1;
  }
  std::cout << page.string() << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  teaching::set_language(
      teaching::language_from_environment(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                                          std::getenv("LC_MESSAGES"), std::getenv("LANG")));
  std::vector<std::string> arguments(argv + 1, argv + argc);
  std::string error;
  const auto options = lab::parse_options(arguments, error);
  if (!options) return lab::usage_error(error);
  switch (options->command) {
    case lab::Command::help: std::cout << lab::usage(); return with_output_checked(0);
    case lab::Command::version:
      std::cout << "ordvect-lab " ORDVECT_VERSION "\n";
      return with_output_checked(0);
    case lab::Command::table: return with_output_checked(lab::run_table(*options));
    case lab::Command::sweep: return with_output_checked(lab::run_sweep(*options));
    case lab::Command::trace: return with_output_checked(lab::run_trace(*options));
    case lab::Command::exercises: return with_output_checked(lab::run_exercises(*options));
    case lab::Command::page: return with_output_checked(run_page_location());
    case lab::Command::regrade: return with_output_checked(lab::run_regrade(*options));
    case lab::Command::class_report: return with_output_checked(lab::run_class(*options));
  }
  return 0;
}
