// ordvect-lab: the workbench.  Counts, times, sweeps and traces the methods of
// the record vector, on inputs laid out as each method needs them.  This file
// runs the commands; the command line is read in command_line.cpp and checked
// in command_checks.cpp, what is printed is in report.cpp.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "class_report.h"
#include "options.h"
#include "page.h"
#include "process.h"
#include "report.h"
#include "slides.h"
#include "sweep.h"
#include "teaching/exercises/exercises.h"
#include "teaching/grading/attempts.h"
#include "teaching/methods/measure.h"
#include "teaching/methods/order_names.h"
#include "teaching/sheets/exercise_sheet.h"
#include "teaching/text/catalogue.h"
#include "teaching/trace/trace.h"
#include "usage.h"

namespace {

using lab::Options;
using ordvect::MethodInfo;

int usage_error(const std::string& message) {
  std::cerr << "ordvect-lab: " << message << teaching::tr(" (ordvect-lab --help muestra el uso)")
            << "\n";
  return 2;
}

void print_notes(const std::vector<std::string>& notes) {
  for (const std::string& note : notes)
    std::cerr << "ordvect-lab: " << note << "\n";
}

// Everything written must have reached standard output; a full disk or a
// closed pipe is a failure, not a success.
int with_output_checked(int status) {
  std::cout.flush();
  if (std::cout) return status;
  std::cerr << "ordvect-lab: " << teaching::tr("no se pudo escribir la salida") << "\n";
  return 1;
}

lab::Format format_of(const Options& options) {
  return options.csv ? lab::Format::csv : lab::Format::text;
}

std::string rank_text(const Options& options) {
  return options.rank ? teaching::fill(teaching::tr("el rango %1"), {std::to_string(*options.rank)})
                      : teaching::tr("la mediana");
}

// One row of the table; false when the result broke the method's contract.
bool measure_row(const Options& options, const MethodInfo& info, const char* order_name,
                 const std::vector<Clave>& keys) {
  const int n = static_cast<int>(keys.size());
  const teaching::Measurement m =
      teaching::measure(info, keys, options.runs, lab::rank_for(options, n));
  lab::print_table_row(std::cout, format_of(options), lab::Row{&info, order_name, n, &m});
  return m.fault.empty();
}

// The table on the keys given with -c: every chosen method that can take them.
int run_table_on_keys(const Options& options) {
  const std::vector<Clave>& keys = *options.keys;
  const lab::MethodChoice choice = lab::methods_for_size(options, static_cast<int>(keys.size()));
  print_notes(choice.notes);
  bool all_verified = true;
  lab::print_table_header(std::cout, format_of(options), options.runs, rank_text(options));
  for (const MethodInfo* info : choice.methods)
    all_verified = measure_row(options, *info, teaching::tr_noop("claves"), keys) && all_verified;
  return all_verified ? 0 : 1;
}

int run_table(const Options& options) {
  if (options.keys) return run_table_on_keys(options);
  std::vector<lab::MethodChoice> choices;
  for (int n : options.sizes) {
    choices.push_back(lab::methods_for_size(options, n));
    print_notes(choices.back().notes);
  }
  bool all_verified = true;
  lab::Progress progress;
  lab::print_table_header(std::cout, format_of(options), options.runs, rank_text(options));
  for (std::size_t i = 0; i < options.sizes.size(); ++i) {
    const int n = options.sizes[i];
    for (const MethodInfo* info : choices[i].methods) {
      for (teaching::Order order : options.orders) {
        const char* order_name = teaching::order_info(order).name;
        progress.show(std::string(info->name) + ", " + order_name + ", " + std::to_string(n));
        const auto keys = teaching::make_keys(order, n, options.seed);
        all_verified = measure_row(options, *info, order_name, keys) && all_verified;
      }
    }
  }
  return all_verified ? 0 : 1;
}

std::vector<lab::SweepSeries> measure_sweep(const Options& options, teaching::Order order,
                                            lab::Progress& progress) {
  const char* order_name = teaching::order_info(order).name;
  std::vector<lab::SweepSeries> all_series;
  for (const MethodInfo* info : lab::methods_for_size(options, 16).methods) {
    lab::SweepSeries series{info, {}};
    for (int n : teaching::sweep_sizes(options.sweep_limit, ordvect::max_records(*info))) {
      progress.show("barrido " + std::string(info->name) + ", " + order_name + ", " +
                    std::to_string(n) + " registros");
      const auto keys = teaching::make_keys(order, n, options.seed);
      series.points.push_back(
          {n, teaching::measure(*info, keys, options.runs, teaching::median_rank(n))});
    }
    all_series.push_back(series);
  }
  return all_series;
}

bool all_kept_their_contract(const std::vector<lab::SweepSeries>& all_series) {
  for (const auto& series : all_series) {
    for (const auto& point : series.points) {
      if (!point.measurement.fault.empty()) return false;
    }
  }
  return true;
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

// One order's chart, into its file or onto standard output; false when it
// could not be drawn or written.
bool draw_chart(const Options& options, teaching::Order order,
                const std::vector<lab::SweepSeries>& all_series, lab::OutputFiles& files) {
  std::string svg;
  std::string problem = lab::draw_svg(all_series, teaching::order_info(order).name, svg);
  if (problem.empty()) problem = put(files, lab::chart_path(options, order), svg);
  if (problem.empty()) return true;
  print_notes({problem});
  return false;
}

int run_sweep(const Options& options) {
  bool all_verified = true;
  bool chart_failed = false;
  // A chart on standard output takes the place of the table.
  const bool table_shown = !lab::names_standard_output(options.svg_path);
  lab::OutputFiles files;
  lab::Progress progress;
  if (options.csv) lab::print_sweep_csv_header(std::cout);
  for (teaching::Order order : options.orders) {
    const char* order_name = teaching::order_info(order).name;
    const auto all_series = measure_sweep(options, order, progress);
    all_verified = all_verified && all_kept_their_contract(all_series);
    if (table_shown) {
      lab::print_sweep(std::cout, format_of(options), options.runs, order_name, all_series);
    }
    if (!options.svg_path.empty() && !draw_chart(options, order, all_series, files)) {
      chart_failed = true;
    }
  }
  if (!all_verified) print_notes({"algún resultado no cumplió el contrato del método"});
  const bool written = commit_after_output(files) == 0;
  return all_verified && !chart_failed && written ? 0 : 1;
}

// pdflatex's PDF of the deck, made in a folder of its own that goes with
// it; "" and the reason in problem when it could not be made.
std::string compiled_deck(const std::string& tex, std::string& problem) {
  std::error_code no_temporary;
  std::string folder_name =
      (std::filesystem::temp_directory_path(no_temporary) / "ordvect-diapositivas-XXXXXX").string();
  if (no_temporary || mkdtemp(folder_name.data()) == nullptr) {
    problem = "no se pudo crear una carpeta temporal para compilar las diapositivas";
    return "";
  }
  const std::filesystem::path folder(folder_name);
  std::string pdf;
  lab::OutputFiles source;
  problem = source.add((folder / "diapositivas.tex").string(), tex);
  if (problem.empty()) problem = source.commit();
  if (problem.empty()) {
    const lab::ProcessResult run =
        lab::run_process("pdflatex", {"-interaction=nonstopmode", "-halt-on-error",
                                      "-output-directory=" + folder.string(),
                                      (folder / "diapositivas.tex").string()});
    pdf = run.exit_status == 0 ? lab::read_file((folder / "diapositivas.pdf").string()) : "";
    if (pdf.empty()) {
      // The first error of the log says what is missing (beamer.cls ...).
      std::smatch error;
      const bool found = std::regex_search(run.out, error, std::regex("! [^\n]*"));
      problem = "pdflatex no pudo compilar las diapositivas" +
                (found ? " (" + error.str() + ")" : std::string()) +
                "; el LaTeX queda escrito (Beamer viene en el paquete texlive-latex-recommended)";
    }
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return pdf;
}

// The frames of an earlier deck that this one does not have.
void remove_stale_frames(const std::filesystem::path& folder, std::size_t count) {
  std::error_code failed;
  for (std::size_t number = count + 1;; ++number) {
    const std::filesystem::path frame = folder / lab::svg_slide_name(number, count);
    if (!std::filesystem::remove(frame, failed)) return;
  }
}

// The deck's LaTeX, its frames and, with pdflatex, its PDF; "" or what went
// wrong.  written tells which files were written.
std::string write_slides(const Options& options, const std::vector<teaching::Trace>& traces,
                         std::string& written) {
  const auto moments = lab::slide_moments(
      traces, options.slide_per_event ? lab::SlideUnit::event : lab::SlideUnit::step);
  const std::string tex = lab::beamer_deck(moments);
  const std::filesystem::path folder(lab::slides_folder_path(options.slides_path));
  std::error_code failed;
  std::filesystem::create_directories(folder, failed);
  if (failed) return "no se pudo crear la carpeta " + folder.string();
  lab::OutputFiles files;
  std::string problem = files.add(options.slides_path, tex);
  for (std::size_t i = 0; i < moments.size() && problem.empty(); ++i) {
    problem = files.add((folder / lab::svg_slide_name(i + 1, moments.size())).string(),
                        lab::svg_slide(moments[i]));
  }
  if (problem.empty()) problem = files.commit();
  if (!problem.empty()) return problem;
  remove_stale_frames(folder, moments.size());
  written += "Diapositivas escritas en " + options.slides_path + " (" +
             std::to_string(moments.size()) +
             (options.slide_per_event ? ", una por suceso" : ", una por paso") +
             "), sus cuadros SVG en " + folder.string() + "/\n";
  const lab::ProcessResult found = lab::run_process("pdflatex", {"--version"});
  if (found.exit_status != 0) {
    print_notes(
        {"no se compiló el PDF de las diapositivas: falta pdflatex (paquetes "
         "texlive-latex-base y texlive-latex-recommended)"});
    return "";
  }
  const std::string pdf = compiled_deck(tex, problem);
  if (pdf.empty()) return problem;
  const std::string pdf_path = lab::slides_pdf_path(options.slides_path);
  problem = files.add(pdf_path, pdf);
  if (problem.empty()) problem = files.commit();
  if (problem.empty()) written += "PDF de las diapositivas escrito en " + pdf_path + "\n";
  return problem;
}

// The trace as text, or into the page, the data file and the slides asked
// for; a line for each file written, unless standard output holds one of
// them.
int run_trace(const Options& options) {
  const std::vector<Clave> keys =
      options.keys
          ? *options.keys
          : teaching::make_keys(options.orders.front(), options.sizes.front(), options.seed);
  std::vector<teaching::Trace> traces;
  for (const MethodInfo* info : options.methods)
    traces.push_back(teaching::record_trace(*info, keys, options.rank));
  if (options.page_path.empty() && options.json_path.empty() && options.slides_path.empty()) {
    teaching::print_trace(std::cout, traces.front(), options.show_comparisons);
    return 0;
  }
  lab::OutputFiles files;
  std::string written;
  for (const auto& [path, text, what] :
       {std::tuple{options.page_path, lab::page_html(traces), "Página"},
        std::tuple{options.json_path, teaching::trace_data_json(traces), "Traza en JSON"}}) {
    if (path.empty()) continue;
    const std::string problem = put(files, path, text);
    if (!problem.empty()) {
      print_notes({problem});
      return 1;
    }
    written += std::string(what) + " escrita en " + path + "\n";
  }
  const int status = commit_after_output(files);
  // The slides' files that were written are told even when their PDF failed.
  const std::string problem =
      status == 0 && !options.slides_path.empty() ? write_slides(options, traces, written) : "";
  if (status == 0 && !lab::names_standard_output(options.page_path) &&
      !lab::names_standard_output(options.json_path)) {
    std::cout << written;
  }
  if (problem.empty()) return status;
  print_notes({problem});
  return 1;
}

teaching::SheetRequest sheet_request(const Options& options) {
  teaching::SheetRequest request;
  request.seed = options.seed;
  request.count = options.exercise_count;
  request.methods = options.methods;
  request.kinds = options.question_kinds;
  request.title = options.sheet_title;
  request.tenths_of_points = options.tenths_of_points;
  return request;
}

const char* extension_of(teaching::SheetFormat format) {
  switch (format) {
    case teaching::SheetFormat::markdown: return "md";
    case teaching::SheetFormat::html: return "html";
    case teaching::SheetFormat::latex: return "tex";
  }
  return "";
}

// A word as the shell reads it back whatever it holds.
std::string shell_word(const std::string& word) {
  std::string text = "'";
  for (char c : word)
    text += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return text + "'";
}

// The widest line of a command that the teacher's file prints: it fits the
// LaTeX key's width, so that no line is broken where the shell would not
// read it back.
constexpr std::size_t kCommandWidth = 50;

// The command's pieces (the program and its command, then each option with
// its value) in lines of at most kCommandWidth characters where they fit,
// each line but the last ending in a backslash, as the shell reads lines
// that go on.  The list of names, when too long for a line, is broken after
// its commas, inside its quotes: the names are read without the white space
// around them.  Any other piece too long stays whole.
std::string command_lines(const std::vector<std::string>& pieces) {
  const auto width = [](const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
      return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
  };
  // How a line inside a quoted list begins: white space that is part of no
  // name.
  const std::string kInQuotes = "  ";
  std::vector<std::string> lines = {""};
  for (const std::string& piece : pieces) {
    if (!lines.back().empty() && width(lines.back()) + 1 + width(piece) + 2 > kCommandWidth)
      lines.emplace_back();
    std::size_t from = 0;
    const bool names = piece.rfind("--alumnos '", 0) == 0;
    while (names && width(lines.back()) + width(piece.substr(from)) > kCommandWidth) {
      // The last comma that leaves the line within its width.
      std::size_t cut = std::string::npos;
      for (std::size_t at = piece.find(',', from); at != std::string::npos;
           at = piece.find(',', at + 1)) {
        if (width(lines.back()) + width(piece.substr(from, at + 1 - from)) > kCommandWidth &&
            cut != std::string::npos)
          break;
        cut = at;
      }
      if (cut == std::string::npos) break;
      const bool fresh = lines.back().empty() || lines.back() == kInQuotes;
      lines.back() += (fresh ? "" : " ") + piece.substr(from, cut + 1 - from);
      lines.push_back(kInQuotes);
      from = cut + 1;
    }
    const bool fresh = lines.back().empty() || lines.back() == kInQuotes;
    lines.back() += (fresh ? "" : " ") + piece.substr(from);
  }
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool in_quotes = i + 1 < lines.size() && lines[i + 1].rfind(kInQuotes, 0) == 0;
    text += lines[i] + (i + 1 == lines.size() ? "" : in_quotes ? "\n" : " \\\n");
  }
  return text;
}

// The command that writes these students' sheets again, their key included.
std::string remaking_command(const Options& options, const std::string& key_option) {
  std::string names;
  for (const std::string& name : options.student_names)
    names += (names.empty() ? "" : ",") + name;
  std::vector<std::string> pieces = {
      "ordvect-lab ejercicio",
      "--alumnos " + (names.empty() ? std::to_string(options.students) : shell_word(names)),
      key_option, "--cantidad " + std::to_string(options.exercise_count)};
  std::string list;
  for (const MethodInfo* info : options.methods)
    list += (list.empty() ? "" : ",") + std::string(info->name);
  if (!list.empty()) pieces.push_back("-m " + list);
  list.clear();
  for (teaching::Question kind : options.question_kinds)
    list += (list.empty() ? "" : ",") + std::string(teaching::question_name(kind));
  if (!list.empty()) pieces.push_back("--tipos " + list);
  if (!options.sheet_title.empty()) pieces.push_back("--titulo " + shell_word(options.sheet_title));
  list.clear();
  for (int tenths : options.tenths_of_points) {
    list += (list.empty() ? "" : ",") + std::to_string(tenths / 10) +
            (tenths % 10 != 0 ? "." + std::to_string(tenths % 10) : "");
  }
  if (!list.empty()) pieces.push_back("--puntos " + list);
  pieces.push_back(std::string("--formato ") + extension_of(options.sheet_format));
  pieces.push_back("--carpeta " + shell_word(options.sheets_folder));
  return command_lines(pieces);
}

// "hoja-07.md": numbered as wide as the last number, two digits at least.
std::string sheet_file_name(int number, int last, teaching::SheetFormat format) {
  const std::string digits = std::to_string(number);
  const std::size_t width = std::max<std::size_t>(2, std::to_string(last).size());
  return "hoja-" + std::string(width - digits.size(), '0') + digits + "." + extension_of(format);
}

// A class key drawn at random: 20 letters and digits of the sheets' codes'
// alphabet, 100 bits, in groups of four.
std::string random_class_key() {
  static const char kLetters[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
  std::random_device device;
  std::string key;
  for (int letter = 0; letter < 20; ++letter) {
    if (letter > 0 && letter % 4 == 0) key += '-';
    key += kLetters[device() % 32];
  }
  return key;
}

// The fewest characters (spaces and hyphens aside) of a class key given by
// the teacher that trying keys against a sheet does not find in a lifetime.
constexpr int kShortestClassKey = 20;

int key_characters(const std::string& key) {
  int characters = 0;
  for (char c : key)
    characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 && c != ' ' && c != '-';
  return characters;
}

// The files of an earlier run in the folder: its sheets and the teacher's
// file, in any of the formats.
std::vector<std::string> earlier_run(const std::filesystem::path& folder) {
  static const std::regex sheet_name("(hoja-[0-9]+|profesor)\\.(md|html|tex)");
  std::vector<std::string> found;
  std::error_code failed;
  for (std::filesystem::directory_iterator at(folder, failed), end; !failed && at != end;
       at.increment(failed)) {
    const std::string name = at->path().filename().string();
    if (std::regex_match(name, sheet_name)) found.push_back(name);
  }
  std::sort(found.begin(), found.end());
  return found;
}

// The class key the sheets are drawn from ("" with a seed), each risk
// named on standard error.
std::string class_key_for(const Options& options) {
  if (options.seed_chosen) {
    print_notes(
        {"aviso: con --semilla, las hojas de --alumnos salen de una semilla que quien "
         "tenga una hoja y este programa puede hallar probando semillas, y con ella las "
         "soluciones de todas las hojas; sin --semilla, el programa elige al azar una "
         "clave de la clase que no se puede hallar así"});
    return "";
  }
  if (options.class_key.empty()) return random_class_key();
  const int characters = key_characters(options.class_key);
  if (characters < kShortestClassKey) {
    print_notes({"aviso: la clave de la clase tiene " + std::to_string(characters) +
                 " caracteres (sin contar espacios ni guiones): quien tenga una hoja y este "
                 "programa puede hallarla probando claves, y con ella las soluciones de todas las "
                 "hojas; use una de " +
                 std::to_string(kShortestClassKey) +
                 " o más, o ninguna, y el programa elige una al azar"});
  }
  return options.class_key;
}

// One sheet per student in the folder, and the teacher's file with every
// sheet's key.  The sheets are drawn from a class key, made at random
// unless the teacher gives one; the teacher's file gives it.  A teacher's
// seed, as earlier versions took it, still makes the same sheets, with a
// warning: a seed can be found by trying seeds against one sheet.
int run_students(const Options& options) {
  const std::string class_key = class_key_for(options);
  const teaching::SheetKeys keys =
      options.seed_chosen ? teaching::SheetKeys(options.seed) : teaching::SheetKeys(class_key);
  std::vector<teaching::StudentSheet> sheets;
  for (int student = 1; student <= options.students; ++student) {
    teaching::SheetRequest request = sheet_request(options);
    request.seed = keys.seed_of(student);
    request.code = keys.code_of(student);
    request.sheet = student;
    if (!options.student_names.empty())
      request.student = options.student_names[static_cast<std::size_t>(student - 1)];
    std::vector<teaching::Exercise> exercises = teaching::make_exercises(request);
    if (exercises.empty()) {
      return usage_error("ninguno de los tipos de pregunta pedidos vale para los métodos pedidos");
    }
    sheets.push_back({student, std::move(request), std::move(exercises)});
  }
  std::error_code failed;
  const std::filesystem::path folder(options.sheets_folder);
  const std::vector<std::string> earlier = earlier_run(folder);
  if (!earlier.empty()) {
    print_notes({"la carpeta " + folder.string() + " ya tiene las hojas de otra ejecución (" +
                 earlier.front() + (earlier.size() > 1 ? " .. " + earlier.back() : "") +
                 "): no se escribió nada, para que no queden hojas viejas cuyas claves no estén "
                 "en la nueva clave del profesor; elija otra carpeta, o borre esas hojas"});
    return 1;
  }
  std::filesystem::create_directories(folder, failed);
  if (failed) {
    print_notes({"no se pudo crear la carpeta " + folder.string()});
    return 1;
  }
  lab::OutputFiles files;
  std::string problem;
  for (const teaching::StudentSheet& sheet : sheets) {
    const std::string path =
        (folder / sheet_file_name(sheet.number, options.students, options.sheet_format)).string();
    if (problem.empty()) {
      problem = files.add(
          path, teaching::sheet_text(sheet.exercises, sheet.request, options.sheet_format, false));
    }
  }
  const std::string teacher =
      (folder / (std::string("profesor.") + extension_of(options.sheet_format))).string();
  if (problem.empty()) {
    const std::string command =
        remaking_command(options, options.seed_chosen ? "--semilla " + std::to_string(options.seed)
                                                      : "--clave-clase " + shell_word(class_key));
    problem = files.add(
        teacher, options.seed_chosen
                     ? teaching::teacher_file(sheets, options.seed, command, options.sheet_format)
                     : teaching::teacher_file(sheets, class_key, command, options.sheet_format));
  }
  if (problem.empty()) problem = files.commit();
  if (!problem.empty()) {
    print_notes({problem});
    return 1;
  }
  std::cout << options.students << (options.students == 1 ? " hoja escrita" : " hojas escritas")
            << " en " << folder.string() << "/ ("
            << sheet_file_name(1, options.students, options.sheet_format)
            << (options.students > 1 ? " .. " + sheet_file_name(options.students, options.students,
                                                                options.sheet_format)
                                     : "")
            << "), y la clave del profesor en " << teacher << "; "
            << (options.seed_chosen ? "semilla del profesor: " + std::to_string(options.seed)
                                    : "clave de la clase: " + class_key)
            << "\n";
  return 0;
}

// The sheet on standard output; its solutions in their file, or after it.
// The sheet shows its code; only the solutions show its seed.
int run_exercises(const Options& options) {
  if (options.students > 0) return run_students(options);
  teaching::SheetRequest request = sheet_request(options);
  if (options.question_bank) {
    const std::string bank = teaching::moodle_questions(request);
    if (bank.find("<question type=\"cloze\">") == std::string::npos)
      return usage_error("ninguno de los tipos de pregunta pedidos vale para los métodos pedidos");
    std::cout << bank;
    return 0;
  }
  request.code = teaching::SheetKeys(options.seed).code_of(0);
  const auto exercises = teaching::make_exercises(request);
  if (exercises.empty()) {
    return usage_error("ninguno de los tipos de pregunta pedidos vale para los métodos pedidos");
  }
  if (options.solutions_path.empty()) {
    std::cout << teaching::sheet_with_solutions(exercises, request, options.sheet_format);
    return 0;
  }
  lab::OutputFiles files;
  const std::string problem =
      put(files, options.solutions_path,
          teaching::sheet_text(exercises, request, options.sheet_format, true));
  if (!problem.empty()) {
    print_notes({problem});
    return 1;
  }
  if (!lab::names_standard_output(options.solutions_path)) {
    std::cout << teaching::sheet_text(exercises, request, options.sheet_format, false);
  }
  return commit_after_output(files);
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
    print_notes({"la página del laboratorio no está instalada junto a este programa (se buscó en " +
                 page.string() +
                 "); en las fuentes, cmake --workflow --preset web la construye en "
                 "build/web/ordvect-lab.html (hace falta emscripten)"});
    return 1;
  }
  std::cout << page.string() << "\n";
  return 0;
}

// Every attempt graded again from its seed: 0 when every stored verdict is
// the library's and the record holds together, 1 when not, 2 when the file
// is not one of attempts.
int run_regrade(const Options& options) {
  std::ifstream in(options.attempts_path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in) {
    print_notes({"no se pudo leer " + options.attempts_path});
    return 2;
  }
  std::string problem;
  const auto attempts = teaching::read_attempts(text.str(), problem);
  const auto regrading = attempts ? teaching::regrade(*attempts, problem) : std::nullopt;
  if (!regrading) {
    print_notes({options.attempts_path + ": " + problem});
    return 2;
  }
  lab::print_regrading(std::cout, *regrading);
  return regrading->consistent() ? 0 : 1;
}

// A file's text as the class report takes it, or why it could not be read.
lab::AttemptsFile attempts_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in) return {path, "", "no se pudo leer"};
  return {path, text.str(), ""};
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
    print_notes({"no se pudo crear la carpeta " + folder.string()});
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
    print_notes({apart.path + ": apartado, no cuenta: " + apart.reason});
  const std::size_t n = report.students.size();
  std::cout << "Informe de " << n << (n == 1 ? " alumno" : " alumnos") << " escrito en "
            << folder.string() << "/ (clase.md, clase.html y clase.csv)";
  if (!report.set_apart.empty()) {
    const std::size_t apart = report.set_apart.size();
    std::cout << "; " << apart << (apart == 1 ? " archivo apartado" : " archivos apartados");
  }
  std::cout << "\n";
  return report.set_apart.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  teaching::set_language(
      teaching::language_from_environment(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                                          std::getenv("LC_MESSAGES"), std::getenv("LANG")));
  std::vector<std::string> arguments(argv + 1, argv + argc);
  std::string error;
  const auto options = lab::parse_options(arguments, error);
  if (!options) return usage_error(error);
  switch (options->command) {
    case lab::Command::help: std::cout << lab::usage(); return with_output_checked(0);
    case lab::Command::version:
      std::cout << "ordvect-lab " ORDVECT_VERSION "\n";
      return with_output_checked(0);
    case lab::Command::table: return with_output_checked(run_table(*options));
    case lab::Command::sweep: return with_output_checked(run_sweep(*options));
    case lab::Command::trace: return with_output_checked(run_trace(*options));
    case lab::Command::exercises: return with_output_checked(run_exercises(*options));
    case lab::Command::page: return with_output_checked(run_page_location());
    case lab::Command::regrade: return with_output_checked(run_regrade(*options));
    case lab::Command::class_report: return with_output_checked(run_class(*options));
  }
  return 0;
}
