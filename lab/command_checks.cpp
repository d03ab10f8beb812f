/*
 * Checks a parsed command line as a whole and settles the values that depend on the command.
 * check_command runs the check of the command asked for, then fills in the default orders and last
 * compares the files to be written. A check returns the text of the first problem it finds, or ""
 * when there is none, and the later steps run only while that text is empty. The checks share one
 * Options and change it on the way: sizes, rank, points and orders may get their final values
 * here, so a step that reads one of them must come after the step that sets it.
 */
#include "command_checks.h"

#include <algorithm>
#include <filesystem>

#include "names.h"
#include "process.h"
#include "teaching/methods/measure.h"
#include "teaching/text/catalogue.h"

namespace lab {

using teaching::all_questions;
using teaching::fill;
using teaching::Order;
using teaching::parse_integer;
using teaching::Question;
using teaching::question_name;
using teaching::tr;
using teaching::tr_noop;

namespace {

// Every method named must take every size asked for.
std::string check_named_methods_take(const Options& options, int n, const char* what) {
  // Passes on only the methods named, not all of them when none is. The callers mark what with
  // tr_noop, so it arrives untranslated.
  return teaching::too_many_records(options.methods, n, what);
}

// The methods named, or all of them.
std::vector<const ordvect::MethodInfo*> chosen_methods(const Options& options) {
  if (options.methods_chosen) return options.methods;
  std::vector<const ordvect::MethodInfo*> all;
  // Taken by reference, since the pointers kept must be to the library's own entries and not to a
  // copy that the loop drops.
  for (const ordvect::MethodInfo& info : ordvect::all_methods())
    all.push_back(&info);
  return all;
}

bool runs_encontrar(const Options& options) {
  const std::vector<const ordvect::MethodInfo*> methods = chosen_methods(options);
  return std::any_of(methods.begin(), methods.end(),
                     [](const ordvect::MethodInfo* info) { return info->selects(); });
}

// The sizes that the table or the trace runs on, once their options are in.
std::vector<int> sizes_to_run(const Options& options) {
  // Given keys are one size, their number: eight keys after -c give {8}, and sizes is not read.
  if (options.keys) return {static_cast<int>(options.keys->size())};
  return options.sizes;
}

// The rank must lie below every size that Encontrar runs on.
std::string check_rank(Options& options) {
  // The rank stays text until now because its upper bound depends on the sizes. The callers must
  // have settled those first, as an empty list has no smallest size to read.
  if (options.rank_asked.empty()) return "";
  if (!runs_encontrar(options))
    return tr("la opción -k es el rango de Encontrar, que no se ejecuta");
  const std::vector<int> sizes = sizes_to_run(options);
  // Ranks start at 0, so sizes 10, 50 and 20 allow 0 to 9, the ranks that even the smallest size
  // has.
  const long highest = *std::min_element(sizes.begin(), sizes.end()) - 1;
  const auto rank = parse_integer(options.rank_asked, 0, highest);
  if (!rank) return integer_problem(tr_noop("el rango k"), options.rank_asked, 0, highest);
  options.rank = static_cast<Indice>(*rank);
  return "";
}

std::string check_table(Options& options) {
  if (options.keys && (!options.sizes.empty() || !options.orders.empty())) {
    return tr("la tabla toma -c o bien -n y -o, no ambos");
  }
  // Set after the clash with -c has been tested on what the user gave, and before sizes_to_run,
  // which the lines below depend on.
  if (!options.keys && options.sizes.empty()) options.sizes = {kDefaultTableSize};
  for (int n : sizes_to_run(options)) {
    std::string problem = check_named_methods_take(options, n, tr_noop("talle"));
    if (!problem.empty()) return problem;
  }
  return check_rank(options);
}

std::string check_sweep(const Options& options) {
  // Standard output takes one thing here: a single chart, with no CSV table beside it.
  if (names_standard_output(options.svg_path)) {
    if (options.orders.size() > 1) {
      return tr("--svg - escribe un solo gráfico en la salida estándar: pida un solo orden");
    }
    if (options.csv) {
      return tr(
          "--svg - escribe el gráfico en la salida estándar en lugar de la tabla: no se "
          "combina con --csv");
    }
  }
  return check_named_methods_take(options, options.sweep_limit, tr_noop("talle final"));
}

// The deck's LaTeX names its PDF and its folder of frames, beside it.
std::string check_slides_path(const std::string& path) {
  if (names_standard_output(path)) {
    return tr(
        "--diapositivas escribe también el PDF y una carpeta de cuadros: dé un archivo, no -");
  }
  // The standard library counts a leading dot as part of the stem, so a file called just .tex has
  // no extension and is refused. The comparison is exact, so clase.TEX is refused too.
  if (std::filesystem::path(path).extension() != ".tex" ||
      std::filesystem::path(path).stem().empty()) {
    return fill(tr("el archivo de --diapositivas es el LaTeX de la presentación: su nombre "
                   "termina en .tex (%1)"),
                {quoted(path)});
  }
  return "";
}

std::string check_trace(Options& options) {
  // A page or the data may hold two methods side by side; the text, one.
  const bool to_file =
      !options.page_path.empty() || !options.json_path.empty() || !options.slides_path.empty();
  if (options.slide_per_event && options.slides_path.empty())
    return tr("--por-suceso es de las diapositivas: pide --diapositivas");
  if (!options.slides_path.empty()) {
    std::string problem = check_slides_path(options.slides_path);
    if (!problem.empty()) return problem;
  }
  // There is no fallback to all the methods here: at least one must be named.
  if (options.methods.empty()) {
    return to_file ? tr("la traza pide uno o dos métodos") : tr("la traza pide un método");
  }
  if (options.methods.size() > 2) return tr("la traza toma a lo sumo dos métodos");
  // to_file asks only whether a path was given, so --html - counts as a file and may hold two
  // methods.
  if (options.methods.size() == 2 && !to_file) {
    return tr(
        "la traza en texto muestra un método; dos, lado a lado, piden --html, --json o "
        "--diapositivas");
  }
  if (to_file && options.show_comparisons) {
    return tr(
        "la opción --comparaciones es de la traza en texto, no de --html, --json ni "
        "--diapositivas");
  }
  if (options.orders.size() > 1) return tr("la traza toma un solo orden");
  if (options.keys && (!options.sizes.empty() || !options.orders.empty())) {
    return tr("la traza toma -c o bien -n y -o, no ambos");
  }
  if (options.sizes.size() > 1) return tr("la traza toma un solo talle");
  if (!options.keys && options.sizes.empty()) options.sizes = {kDefaultTraceSize};
  // There is exactly one size by now: the number of keys, the one size given, or the default.
  const int n = sizes_to_run(options).front();
  const int most_records = to_file ? kMaxTracedRecords : kMaxTextTrace;
  if (n > most_records) {
    return fill(tr("la traza admite a lo sumo %1 registros: %2"),
                {std::to_string(most_records), std::to_string(n)});
  }
  return check_rank(options);
}

// With kinds of question asked for, one at least must apply to a method
// asked for; the message names the kinds that would.
std::string check_kinds(const Options& options) {
  if (options.question_kinds.empty()) return "";
  const std::vector<const ordvect::MethodInfo*> methods = chosen_methods(options);
  // applies also takes the whole list of methods, so whether a kind fits one of them may depend on
  // the others asked for.
  const auto fits = [&](Question kind) {
    return std::any_of(methods.begin(), methods.end(), [&](const ordvect::MethodInfo* info) {
      return applies(kind, *info, methods);
    });
  };
  // One kind that fits is enough; kinds that fit none of the methods pass without a message beside
  // it.
  if (std::any_of(options.question_kinds.begin(), options.question_kinds.end(), fits)) return "";
  std::vector<std::string> fitting;
  for (Question kind : all_questions()) {
    if (fits(kind)) fitting.emplace_back(question_name(kind));
  }
  return fill(
      tr("ninguno de los tipos de pregunta pedidos vale para los métodos pedidos; valen %1"),
      {teaching::listed(fitting)});
}

// Points for every exercise, or one value for all of them; students'
// sheets in their folder, with the teacher's file in place of --soluciones.
std::string check_exercises(Options& options) {
  std::string kinds = check_kinds(options);
  if (!kinds.empty()) return kinds;
  std::vector<int>& points = options.tenths_of_points;
  if (points.size() == 1)
    points.assign(static_cast<std::size_t>(options.exercise_count), points[0]);
  // An empty list passes, as no points were asked for; 3 values for 5 exercises are refused.
  if (!points.empty() && points.size() != static_cast<std::size_t>(options.exercise_count)) {
    return fill(
        tr("--puntos da %1 valores para %2 ejercicios (uno para todos, o uno por ejercicio)"),
        {std::to_string(points.size()), std::to_string(options.exercise_count)});
  }
  if (options.folder_chosen && options.students == 0)
    return tr("--carpeta es la carpeta de las hojas de --alumnos");
  if (!options.class_key.empty() && options.students == 0)
    return tr("--clave-clase es la clave de las hojas de --alumnos");
  if (!options.class_key.empty() && options.seed_chosen) {
    return tr(
        "--clave-clase y --semilla no van juntas: las hojas de --alumnos salen de una o de "
        "la otra");
  }
  if (options.question_bank &&
      (options.students > 0 || !options.solutions_path.empty() || !points.empty())) {
    return tr(
        "--formato moodle escribe un banco de preguntas con sus soluciones, para el "
        "cuestionario de cada alumno: no se usa con --alumnos, --soluciones ni --puntos");
  }
  if (options.students > 0 && !options.solutions_path.empty())
    return tr(
        "con --alumnos, las soluciones van en la clave del profesor, en la carpeta; "
        "--soluciones no se usa");
  return "";
}

// The files that the command writes, by the option that names them.
std::vector<std::pair<std::string, std::string>> output_files(const Options& options) {
  std::vector<std::pair<std::string, std::string>> files;
  // One chart for each order, so the orders must be filled in before this runs: with none, --svg
  // would add no file to compare.
  if (!options.svg_path.empty()) {
    for (Order order : options.orders)
      files.emplace_back("--svg", chart_path(options, order));
  }
  for (const auto& [flag, path] :
       {std::pair{"--html", options.page_path}, std::pair{"--json", options.json_path},
        std::pair{"--soluciones", options.solutions_path}}) {
    if (!path.empty()) files.emplace_back(flag, path);
  }
  // Both the .tex and its PDF are listed, so another option that names the PDF is caught as well.
  if (!options.slides_path.empty()) {
    files.emplace_back("--diapositivas", options.slides_path);
    files.emplace_back("--diapositivas", slides_pdf_path(options.slides_path));
  }
  return files;
}

// No two outputs into one file, and none into the file that standard output
// already is: what went there would be lost.
std::string check_outputs(const Options& options) {
  const auto files = output_files(options);
  for (std::size_t i = 0; i < files.size(); ++i) {
    const auto& [flag, path] = files[i];
    // Compares each pair once, with the option listed earlier named first in the message. Paths
    // are compared as written.
    for (std::size_t j = 0; j < i; ++j) {
      if (files[j].second != path) continue;
      if (names_standard_output(path)) {
        return fill(tr("solo un archivo puede ir a la salida estándar (-): %1 y %2"),
                    {files[j].first, flag});
      }
      return fill(tr("%1 y %2 escriben el mismo archivo: %3"),
                  {files[j].first, flag, quoted(path)});
    }
    // A name other than - can still be the standard output when the shell has sent it to that
    // file, as in --json d.json > d.json.
    if (!names_standard_output(path) && is_standard_output(path)) {
      return fill(tr("el archivo de %1 es también la salida estándar: %2; elija otro"),
                  {flag, quoted(path)});
    }
  }
  return "";
}

}  // namespace

// The checks that take the whole command line, and the defaults that depend
// on the command.
std::string check_command(Options& options) {
  std::string problem;
  // command has one value, so at most one of these checks runs; a command with none keeps problem
  // empty.
  if (options.command == Command::table) problem = check_table(options);
  if (options.command == Command::sweep) problem = check_sweep(options);
  if (options.command == Command::trace) problem = check_trace(options);
  if (options.command == Command::exercises) problem = check_exercises(options);
  if (options.command == Command::regrade && options.attempts_path.empty())
    problem = tr("calificar pide el archivo de intentos que exporta la página");
  if (options.command == Command::class_report && options.class_files.empty())
    problem = tr("clase pide los archivos de intentos que exportan los alumnos desde la página");
  // Left until after the checks, which test orders for what the user gave; with keys given, orders
  // stays empty.
  if (problem.empty() && options.orders.empty() && !options.keys) {
    options.orders = default_orders(options.command);
  }
  if (problem.empty()) problem = check_outputs(options);
  return problem;
}

}  // namespace lab
