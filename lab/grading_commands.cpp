// calificar and clase: exported attempts graded again from their seeds,
// one student's or a whole class's.
#include "commands.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "class_report.h"
#include "report.h"
#include "teaching/grading/attempts.h"
#include "teaching/text/catalogue.h"
#include "teaching/text/wording.h"

namespace lab {
namespace {

using teaching::fill;
using teaching::tr;

// A file's text as the class report takes it, or why it could not be read.
lab::AttemptsFile attempts_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in) return {path, "", tr("no se pudo leer")};
  return {path, text.str(), ""};
}

}  // namespace

// Every attempt graded again from its seed: 0 when every stored verdict is
// the library's and the record holds together, 1 when not, 2 when the file
// is not one of attempts.
int run_regrade(const Options& options) {
  const AttemptsFile file = attempts_file(options.attempts_path);
  if (!file.unreadable.empty()) {
    print_notes({fill(tr("no se pudo leer %1"), {options.attempts_path})});
    return 2;
  }
  std::string problem;
  const auto attempts = teaching::read_attempts(file.text, problem);
  const auto regrading = attempts ? teaching::regrade(*attempts, problem) : std::nullopt;
  if (!regrading) {
    print_notes({options.attempts_path + ": " + problem});
    return 2;
  }
  lab::print_regrading(std::cout, *regrading);
  return regrading->consistent() ? 0 : 1;
}

// The class's report in its folder: Markdown with its two charts, HTML and
// CSV; 0 when every file was graded again, 1 when some were set apart or
// the report could not be written.
int run_class(const Options& options) {
  std::vector<lab::AttemptsFile> files;
  for (const std::string& path : options.class_files)
    files.push_back(attempts_file(path));
  const lab::ClassReport report = lab::class_report(files);
  const std::filesystem::path folder(options.report_folder);
  std::error_code failed;
  std::filesystem::create_directories(folder, failed);
  if (failed) {
    print_notes({fill(tr("no se pudo crear la carpeta %1"), {folder.string()})});
    return 1;
  }
  lab::OutputFiles out;
  std::string problem;
  for (const auto& [name, text] : {std::pair{"clase.md", lab::class_markdown(report)},
                                   std::pair{"clase.html", lab::class_html(report)},
                                   std::pair{"clase.csv", lab::class_csv(report)},
                                   std::pair{lab::kStudentChart, lab::students_chart_svg(report)},
                                   std::pair{lab::kKindChart, lab::kinds_chart_svg(report)}}) {
    if (problem.empty()) problem = out.add((folder / name).string(), text);
  }
  if (problem.empty()) problem = out.commit();
  if (!problem.empty()) {
    print_notes({problem});
    return 1;
  }
  for (const lab::SetApart& apart : report.set_apart)
    print_notes({fill(tr("%1: apartado, no cuenta: %2"), {apart.path, apart.reason})});
  const auto n = static_cast<std::int64_t>(report.students.size());
  std::cout << fill(
      tr("Informe de %1 escrito en %2/ (clase.md, clase.html y clase.csv)"),
      {fill(teaching::trn("%1 alumno", "%1 alumnos", n), {std::to_string(n)}), folder.string()});
  if (!report.set_apart.empty()) {
    const auto apart = static_cast<std::int64_t>(report.set_apart.size());
    std::cout << "; " << teaching::counted(apart, "archivo apartado", "archivos apartados");
  }
  std::cout << "\n";
  return report.set_apart.empty() ? 0 : 1;
}

}  // namespace lab
