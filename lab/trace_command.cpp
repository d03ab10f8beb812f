// traza: a method step by step, as text, as a page, as data or as slides.
#include "commands.h"

#include <filesystem>
#include <iostream>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "page.h"
#include "slides.h"
#include "teaching/text/catalogue.h"
#include "teaching/trace/trace.h"

namespace lab {

using ordvect::MethodInfo;
using teaching::fill;
using teaching::tr;
using teaching::tr_noop;
namespace {

// pdflatex's PDF of the deck, made in a folder of its own that goes with
// it; "" and the reason in problem when it could not be made.
std::string compiled_deck(const std::string& tex, std::string& problem) {
  std::error_code no_temporary;
  std::string folder_name =
      (std::filesystem::temp_directory_path(no_temporary) / "ordvect-diapositivas-XXXXXX").string();
  if (no_temporary || mkdtemp(folder_name.data()) == nullptr) {
    problem = tr("no se pudo crear una carpeta temporal para compilar las diapositivas");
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
      problem = fill(found ? tr("pdflatex no pudo compilar las diapositivas (%1); el LaTeX queda "
                                "escrito (Beamer viene en el paquete texlive-latex-recommended)")
                           : tr("pdflatex no pudo compilar las diapositivas; el LaTeX queda "
                                "escrito (Beamer viene en el paquete texlive-latex-recommended)"),
                     {found ? error.str() : std::string()});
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
  if (failed) return fill(tr("no se pudo crear la carpeta %1"), {folder.string()});
  lab::OutputFiles files;
  std::string problem = files.add(options.slides_path, tex);
  for (std::size_t i = 0; i < moments.size() && problem.empty(); ++i) {
    problem = files.add((folder / lab::svg_slide_name(i + 1, moments.size())).string(),
                        lab::svg_slide(moments[i]));
  }
  if (problem.empty()) problem = files.commit();
  if (!problem.empty()) return problem;
  remove_stale_frames(folder, moments.size());
  written +=
      fill(options.slide_per_event
               ? tr("Diapositivas escritas en %1 (%2, una por suceso), sus cuadros SVG en %3/")
               : tr("Diapositivas escritas en %1 (%2, una por paso), sus cuadros SVG en %3/"),
           {options.slides_path, std::to_string(moments.size()), folder.string()}) +
      "\n";
  const lab::ProcessResult found = lab::run_process("pdflatex", {"--version"});
  if (found.exit_status != 0) {
    print_notes(
        {tr("no se compiló el PDF de las diapositivas: falta pdflatex (paquetes "
            "texlive-latex-base y texlive-latex-recommended)")});
    return "";
  }
  const std::string pdf = compiled_deck(tex, problem);
  if (pdf.empty()) return problem;
  const std::string pdf_path = lab::slides_pdf_path(options.slides_path);
  problem = files.add(pdf_path, pdf);
  if (problem.empty()) problem = files.commit();
  if (problem.empty())
    written += fill(tr("PDF de las diapositivas escrito en %1"), {pdf_path}) + "\n";
  return problem;
}

}  // namespace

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
       {std::tuple{options.page_path, lab::page_html(traces), tr_noop("Página escrita en %1")},
        std::tuple{options.json_path, teaching::trace_data_json(traces),
                   tr_noop("Traza en JSON escrita en %1")}}) {
    if (path.empty()) continue;
    const std::string problem = put(files, path, text);
    if (!problem.empty()) {
      print_notes({problem});
      return 1;
    }
    written += fill(tr(what), {path}) + "\n";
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

}  // namespace lab
