// The workbench's command line: the options, their defaults, and the checks
// that a command's options fit together, all made before anything runs.
#ifndef ORDVECT_LAB_OPTIONS_H
#define ORDVECT_LAB_OPTIONS_H

#include <optional>
#include <string>
#include <vector>

#include "ordvect/methods.h"
#include "teaching/exercises/exercises.h"
#include "teaching/methods/order_names.h"
#include "teaching/sheets/exercise_sheet.h"
#include "teaching/text/catalogue.h"

namespace lab {

enum class Command { table, sweep, trace, exercises, page, regrade, class_report, help, version };

// The defaults, for the commands and their help text alike.
constexpr int kDefaultRuns = 5;
constexpr int kDefaultSweepLimit = 4096;
constexpr int kDefaultTableSize = 2048;
constexpr int kDefaultTraceSize = 10;
constexpr unsigned kDefaultSeed = 1;
constexpr int kDefaultExercises = 6;
// The most records that a trace shows as text, and in a page.
constexpr int kMaxTextTrace = 30;
constexpr int kMaxTracedRecords = 60;
std::vector<teaching::Order> default_orders(Command command);

struct Options {
  Command command = Command::table;
  std::vector<const ordvect::MethodInfo*> methods;  // as named; empty: all of them
  bool methods_chosen = false;
  std::vector<int> sizes;               // table: the sizes; trace: one size; empty with keys
  std::vector<teaching::Order> orders;  // the command's default when none is named
  int runs = kDefaultRuns;
  int sweep_limit = kDefaultSweepLimit;
  std::string svg_path;                    // with several orders, the start of each chart's name
  std::optional<std::vector<Clave>> keys;  // table and trace, in place of sizes and orders
  std::optional<Indice> rank;              // Encontrar's k; the median when none
  std::string rank_asked;                  // -k as written, checked once the sizes are known
  unsigned seed = kDefaultSeed;
  bool csv = false;
  std::string page_path;                   // trace: write an HTML page here
  std::string json_path;                   // trace: write the trace as JSON here
  bool show_comparisons = false;           // trace: a line for every comparison too
  std::string slides_path;                 // trace: a Beamer deck here, its SVG frames beside it
  bool slide_per_event = false;            // trace: a slide per event instead of per step
  int exercise_count = kDefaultExercises;  // exercises: how many
  teaching::SheetFormat sheet_format = teaching::SheetFormat::markdown;  // exercises
  bool question_bank = false;                      // exercises: Moodle's XML instead
  std::string solutions_path;                      // exercises: the solutions go here
  std::vector<teaching::Question> question_kinds;  // exercises: empty, every kind
  std::string sheet_title;                         // exercises: empty, the default
  bool seed_chosen = false;                        // --semilla was given
  // exercises: the sheets' language; none, the program's own (its locale's).
  std::optional<teaching::Language> sheet_language;
  // exercises, one sheet per student: how many, or their names; where
  // their sheets and the teacher's file go; each exercise's points in
  // tenths (empty: none).
  // --alumnos: the class key that every sheet is drawn from, as given with
  // --clave-clase ("" when the program draws one).
  std::string class_key;
  int students = 0;
  std::vector<std::string> student_names;
  std::string sheets_folder = "hojas";
  bool folder_chosen = false;
  std::vector<int> tenths_of_points;
  std::string attempts_path;  // regrade: the attempts' file
  // class_report: the students' attempts' files, and where the report goes.
  std::vector<std::string> class_files;
  std::string report_folder = "informe";
};

// Parses the arguments and checks that they fit the command; on a bad one
// returns nothing and sets error to a one-line message naming the offending
// value.  Sizes and orders left out get the command's defaults.
std::optional<Options> parse_options(const std::vector<std::string>& arguments, std::string& error);

// "-" in place of a file's name: standard output, instead of what the
// command writes there.
inline bool names_standard_output(const std::string& path) {
  return path == "-";
}

// The slides' other files, beside their LaTeX (clase.tex): the PDF that
// pdflatex makes of it (clase.pdf) and the folder of SVG frames
// (clase-cuadros).
std::string slides_pdf_path(const std::string& slides_path);
std::string slides_folder_path(const std::string& slides_path);

// The file of the sweep's chart of one order: --svg's, or with several
// orders one beside it for each (graf.svg.aleatorio.svg).
std::string chart_path(const Options& options, teaching::Order order);

// The methods that run on n records: the ones named, or else all that can
// take n, with a note for each one left out.
struct MethodChoice {
  std::vector<const ordvect::MethodInfo*> methods;
  std::vector<std::string> notes;
};
MethodChoice methods_for_size(const Options& options, int n);

// The rank that Encontrar is asked for on n records.
Indice rank_for(const Options& options, int n);

// The keys of a list separated by commas or spaces, as teaching/answers/typed_input.h
// reads them; for a bad list, nothing, and the message in problem.
std::optional<std::vector<Clave>> parse_keys(const std::string& text, std::string& problem);

}  // namespace lab

#endif  // ORDVECT_LAB_OPTIONS_H
