// The trace as slides: the SVG frames' slots held against the trace and
// against the independent stepper, and the Beamer deck compiled and read
// back with pdftotext.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "lab/process.h"
#include "ordvect/methods.h"
#include "spanish_words.h"
#include "stepper.h"
#include "support.h"
#include "teaching/answers/typed_input.h"
#include "teaching/code/method_code.h"
#include "teaching/trace/narration.h"
#include "teaching/trace/trace.h"
#include "workbench.h"

namespace {

using test::Folder;

namespace fs = std::filesystem;

// ordvect-lab where no pdflatex is found: the LaTeX and the frames alone.
lab::ProcessResult run_without_pdflatex(const std::vector<std::string>& arguments) {
  return lab::run_process(ORDVECT_LAB, arguments, {"PATH=/nonexistent"});
}

std::vector<std::string> texts_of_class(const std::string& svg, const std::string& name) {
  const std::regex text("<text class=\"" + name + "\"[^>]*>([^<]*)</text>");
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), text); it != std::sregex_iterator();
       ++it)
    found.push_back((*it)[1]);
  return found;
}

// One panel of a frame: the slots' labels and the events made, by its counts.
struct FramePanel {
  std::vector<std::string> labels;
  std::size_t done;
};

std::vector<FramePanel> panels_of(const std::string& svg) {
  std::vector<FramePanel> panels;
  std::size_t from = 0;
  while ((from = svg.find("<g class=\"panel\">", from)) != std::string::npos) {
    const std::size_t end = svg.find("<g class=\"codigo\"", from);
    const std::string panel = svg.substr(from, end - from);
    std::smatch counts;
    std::regex_search(
        panel, counts,
        std::regex("(?:comparaciones|comparisons): (\\d+) · (?:copias|copies): (\\d+)"));
    panels.push_back(
        {texts_of_class(panel, "clave"), std::stoul(counts[1]) + std::stoul(counts[2])});
    from = end;
  }
  return panels;
}

// The frames of a deck's folder, in their order.
std::vector<std::vector<FramePanel>> frames_in(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().string());
  std::sort(names.begin(), names.end());
  std::vector<std::vector<FramePanel>> frames;
  for (const std::string& name : names)
    frames.push_back(panels_of(lab::read_file(name)));
  return frames;
}

// A slot as the stepper holds it: its key, with a letter by input order
// when the key is repeated ("3a", "3b"), "" for no record.
std::string label_of(const std::vector<Clave>& keys, int record) {
  return record == 0 ? "" : test::record_label(keys, record);
}

// By the stepper: the slots where each step begins (its parts, Sacudida's
// sweeps and Shell's chains, begin none), and at the end, by the events
// made there.
std::map<std::size_t, std::vector<std::string>> stepper_boundaries(const ordvect::MethodInfo& info,
                                                                   const std::vector<Clave>& keys) {
  const test::Stepper v = test::run_on(info, keys, static_cast<int>(keys.size()) / 2);
  std::map<std::size_t, std::vector<std::string>> boundaries;
  const auto labels = [&](const std::vector<int>& records) {
    std::vector<std::string> all;
    for (int record : records)
      all.push_back(label_of(keys, record));
    return all;
  };
  for (const test::Mark& mark : v.marks)
    if (!ordvect::is_part_of_a_step(mark.kind))
      boundaries.emplace(mark.first_event, labels(mark.slots));
  boundaries[v.events.size()] = labels(v.slots());
  boundaries.emplace(0, labels(v.marks.empty() ? v.slots() : v.marks.front().slots));
  return boundaries;
}

struct SlideCase {
  const char* method;
  std::vector<Clave> keys;
};

const std::vector<SlideCase>& slide_cases() {
  static const std::vector<SlideCase> cases = {
      {"Burbuja", {5, 3, 8, 1, 4}},      {"Sacudida", {4, 1, 3, 1, 2}},
      {"InsDirecta", {3, 1, 2, 1}},      {"Shell", {6, 2, 9, 4, 1, 7, 3, 8, 5, 2, 1}},
      {"Monticulo", {2, 7, 1, 8, 2, 8}}, {"Rapido", {5, 3, 8, 3, 9, 1, 3}},
      {"MezclaDir", {5, 3, 5, 1, 2}},    {"Encontrar", {4, 2, 6, 2, 5}},
      {"SelDirecta", {2, 2, 1, 3}},      {"Peinado", {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3}},
  };
  return cases;
}

std::string keys_text(const std::vector<Clave>& keys) {
  std::string text;
  for (Clave key : keys)
    text += (text.empty() ? "" : ",") + std::to_string(key);
  return text;
}

// One slide per step: the start and the end of every step, each
// frame's slots as the stepper leaves them there.
TEST(Slides, StepFramesHoldTheStepperSlotsAtEveryStepsEnd) {
  for (const SlideCase& c : slide_cases()) {
    const Folder folder("slides");
    const auto run = run_without_pdflatex(
        {"traza", c.method, "-c", keys_text(c.keys), "--diapositivas", folder / "clase.tex"});
    ASSERT_EQ(run.exit_status, 0) << c.method << ": " << run.err;
    EXPECT_NE(run.err.find("falta pdflatex"), std::string::npos) << run.err;
    const auto boundaries = stepper_boundaries(*teaching::find_method_any_case(c.method), c.keys);
    const auto frames = frames_in(folder / "clase-cuadros");
    ASSERT_EQ(frames.size(), boundaries.size()) << c.method;
    auto expected = boundaries.begin();
    for (const auto& frame : frames) {
      ASSERT_EQ(frame.size(), 1u);
      EXPECT_EQ(frame[0].done, expected->first) << c.method;
      EXPECT_EQ(frame[0].labels, expected->second) << c.method << " after " << expected->first;
      ++expected;
    }
  }
}

// The locals under each step frame's counts are the stepper's after the
// frame's last event, those the call uses there, in the order of the
// method's description; a local record by the key and letter of the record
// it holds.
TEST(Slides, StepFramesShowTheStepperLocals) {
  for (const SlideCase& c : slide_cases()) {
    const Folder folder("slides");
    const auto run = run_without_pdflatex(
        {"traza", c.method, "-c", keys_text(c.keys), "--diapositivas", folder / "clase.tex"});
    ASSERT_EQ(run.exit_status, 0) << c.method << ": " << run.err;
    const ordvect::MethodInfo& info = *teaching::find_method_any_case(c.method);
    const test::Stepper v = test::run_on(info, c.keys, static_cast<int>(c.keys.size()) / 2);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder / "clase-cuadros"))
      names.push_back(entry.path().string());
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
      const std::string svg = lab::read_file(name);
      const std::size_t done = panels_of(svg).at(0).done;
      std::string want;
      for (const ordvect::MethodLocal& local : ordvect::method_locals(info.method)) {
        if (done == 0) break;
        const test::Event& event = v.events[done - 1];
        const std::optional<Indice> value = local.role == ordvect::LocalRole::key
                                                ? event.records[local.local]
                                                : event.locals[local.local];
        if (!value) continue;
        want += (want.empty() ? "" : " · ") + std::string(ordvect::local_name(local.local)) +
                " = " +
                (local.role == ordvect::LocalRole::key ? label_of(c.keys, *value)
                                                       : std::to_string(*value));
      }
      EXPECT_EQ(texts_of_class(svg, "variables"), std::vector<std::string>{want})
          << c.method << " after " << done;
    }
  }
}

// Two methods move together as on the page: a frame wherever either's step
// ends; each panel stays at its own end once done.
TEST(Slides, TwoMethodsSideBySideStopAtEitherMethodsSteps) {
  const std::vector<Clave> keys = {5, 3, 8, 1, 4, 3};
  const Folder folder("slides");
  const auto run = run_without_pdflatex({"traza", "Burbuja", "InsBinaria", "-c", keys_text(keys),
                                         "--diapositivas", folder / "d.tex"});
  ASSERT_EQ(run.exit_status, 0) << run.err;
  const auto bubble = stepper_boundaries(*teaching::find_method_any_case("Burbuja"), keys);
  const auto binary = stepper_boundaries(*teaching::find_method_any_case("InsBinaria"), keys);
  std::set<std::size_t> positions;
  for (const auto& [at, slots] : bubble)
    positions.insert(at);
  for (const auto& [at, slots] : binary)
    positions.insert(at);
  const auto frames = frames_in(folder / "d-cuadros");
  ASSERT_EQ(frames.size(), positions.size());
  auto at = positions.begin();
  for (const auto& frame : frames) {
    ASSERT_EQ(frame.size(), 2u);
    EXPECT_EQ(std::max(frame[0].done, frame[1].done), *at);
    for (std::size_t p = 0; p < 2; ++p) {
      const auto& boundaries = p == 0 ? bubble : binary;
      EXPECT_EQ(frame[p].done, std::min(*at, boundaries.rbegin()->first));
      const auto found = boundaries.find(frame[p].done);
      if (found != boundaries.end()) {
        EXPECT_EQ(frame[p].labels, found->second) << *at;
      }
    }
    ++at;
  }
}

// --por-suceso: a frame after every event, its slots the trace's after it.
TEST(Slides, EventFramesHoldTheTraceSlotsAfterEveryEvent) {
  const std::vector<Clave> keys = {3, 1, 3, 2};
  const Folder folder("slides");
  const auto run = run_without_pdflatex({"traza", "MezclaDir", "-c", keys_text(keys),
                                         "--diapositivas", folder / "m.tex", "--por-suceso"});
  ASSERT_EQ(run.exit_status, 0) << run.err;
  const teaching::Trace trace =
      teaching::record_trace(*teaching::find_method_any_case("MezclaDir"), keys);
  const auto frames = frames_in(folder / "m-cuadros");
  ASSERT_EQ(frames.size(), trace.events.size() + 1);
  for (std::size_t e = 1; e < frames.size(); ++e) {
    EXPECT_EQ(frames[e][0].done, e);
    const std::vector<int> records = teaching::records_after(trace, e);
    for (std::size_t s = 0; s < records.size(); ++s) {
      const std::string& label = frames[e][0].labels[s];
      EXPECT_EQ(label.empty() ? 0 : std::stoi(label),
                records[s] == 0 ? 0 : trace.events[e - 1].slots[s])
          << "slot " << s << " after event " << e;
    }
  }
  const auto boundaries = stepper_boundaries(*teaching::find_method_any_case("MezclaDir"), keys);
  for (const auto& [at, slots] : boundaries)
    EXPECT_EQ(frames[at][0].labels, slots) << "after event " << at;
}

TEST(Slides, RefusesWhatCannotBeADeck) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"traza", "Burbuja", "--diapositivas", "-"}, "dé un archivo, no -"},
      {{"traza", "Burbuja", "--diapositivas", "clase.pdf"}, "termina en .tex"},
      {{"traza", "Burbuja", "--por-suceso"}, "--por-suceso es de las diapositivas"},
      {{"traza", "Burbuja", "--diapositivas", "a.tex", "--comparaciones"}, "--comparaciones"},
  };
  for (const auto& [arguments, message] : cases) {
    const auto run = test::lab_run(arguments);
    EXPECT_EQ(run.exit_status, 2) << arguments.back();
    EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
  }
}

// A frame left from a longer deck in the same folder goes.
TEST(Slides, ALaterDeckLeavesNoFrameOfAnEarlierOne) {
  const Folder folder("slides");
  for (const char* keys : {"9,8,7,6,5,4", "1,2"}) {
    const auto run = run_without_pdflatex(
        {"traza", "Burbuja", "-c", keys, "--diapositivas", folder / "b.tex", "--por-suceso"});
    ASSERT_EQ(run.exit_status, 0) << run.err;
  }
  EXPECT_EQ(frames_in(folder / "b-cuadros").size(), 2u) << "the start and the one comparison";
}

std::string squeezed(const std::string& text) {
  return std::regex_replace(text, std::regex("\\s+"), " ");
}

// What a frame shows a reader, the method's code left out: it is the
// library's own C++, whose names are the class's.
std::string frame_text_without_code(const std::string& svg) {
  const std::size_t code = svg.find("<g class=\"codigo\"");
  const std::size_t after = svg.find("</g>", code);
  return test::text_between_tags(svg.substr(0, code) + svg.substr(after));
}

std::vector<std::string> english_narration(const teaching::Trace& trace) {
  const test::EnglishInProcess english;
  return teaching::narrate(trace);
}

// In English: every frame's words, counts and narration, the narration the
// library's in English, and the note on the missing pdflatex; the LaTeX
// told its language.
TEST(Slides, FramesInEnglish) {
  const std::vector<Clave> keys = {5, 3, 8, 3, 1, 4};
  const Folder folder("slides");
  const auto run = lab::run_process(
      ORDVECT_LAB, {"trace", "Rapido", "--keys", keys_text(keys), "--slides", folder / "deck.tex"},
      {"LC_ALL=en_US.UTF-8", "PATH=/nonexistent"});
  ASSERT_EQ(run.exit_status, 0) << run.err;
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder / "deck-cuadros"))
    names.push_back(entry.path().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(run.out, "Slides written to " + folder / "deck.tex" + " (" +
                         std::to_string(names.size()) + ", one per step), their SVG frames in " +
                         folder / "deck-cuadros" + "/\n");
  EXPECT_EQ(run.err,
            "ordvect-lab: the slides' PDF was not compiled: pdflatex is missing (packages "
            "texlive-latex-base and texlive-latex-recommended)\n");
  EXPECT_NE(lab::read_file(folder / "deck.tex").find("\\usepackage[english]{babel}\n"),
            std::string::npos);
  const std::vector<std::string> lines =
      english_narration(teaching::record_trace(*teaching::find_method_any_case("Rapido"), keys));
  for (const std::string& name : names) {
    const std::string svg = lab::read_file(name);
    const std::size_t done = panels_of(svg).at(0).done;
    const std::string text = squeezed(frame_text_without_code(svg));
    EXPECT_NE(text.find(done == 0 ? std::string("at the start") : squeezed(lines[done - 1])),
              std::string::npos)
        << name << "\n"
        << text;
    EXPECT_NE(text.find("comparisons: "), std::string::npos) << text;
    EXPECT_EQ(test::spanish_words_in(text), std::vector<std::string>{}) << name << "\n" << text;
  }
  EXPECT_NE(squeezed(frame_text_without_code(lab::read_file(names.back()))).find(" — done"),
            std::string::npos);
}

bool beamer_there() {
  return std::system(
             "command -v pdflatex >/dev/null 2>&1 && command -v pdftotext >/dev/null "
             "2>&1 && kpsewhich beamer.cls pgfcore.sty | wc -l | grep -qx 2") == 0;
}

// The PDF read back: every slide, in order, shows its slots in a row and
// the narration of its moment.
TEST(Slides, TheCompiledDeckShowsEveryStepsSlotsAndNarration) {
  if (!beamer_there()) {
    GTEST_SKIP() << "no pdflatex, pdftotext or Beamer (Debian packages texlive-latex-base, "
                    "poppler-utils, texlive-latex-recommended): the deck is not compiled";
  }
  for (const char* method : {"Sacudida", "MezclaDir", "Rapido"}) {
    const std::vector<Clave> keys = {5, 3, 8, 3, 1, 4};
    const Folder folder("slides");
    const auto run = test::lab_run(
        {"traza", method, "-c", keys_text(keys), "--diapositivas", folder / "clase.tex"});
    ASSERT_EQ(run.exit_status, 0) << run.err;
    EXPECT_NE(run.out.find("PDF de las diapositivas escrito en"), std::string::npos) << run.out;
    const auto text = lab::run_process(
        "pdftotext", {"-layout", "-enc", "UTF-8", folder / "clase.pdf", folder / "clase.txt"});
    ASSERT_EQ(text.exit_status, 0) << text.err;
    const std::vector<std::string> pages = test::split(lab::read_file(folder / "clase.txt"), '\f');
    const teaching::Trace trace =
        teaching::record_trace(*teaching::find_method_any_case(method), keys);
    const std::vector<std::string> lines = teaching::narrate(trace);
    const auto frames = frames_in(folder / "clase-cuadros");
    ASSERT_GE(pages.size(), frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
      const std::size_t done = frames[i][0].done;
      std::string row;
      for (const std::string& label : frames[i][0].labels)
        row += (row.empty() ? "" : " ") + (label.empty() ? std::string(".") : label);
      EXPECT_NE(squeezed(pages[i]).find(row), std::string::npos)
          << method << " slide " << i + 1 << ": " << row << "\n"
          << pages[i];
      const std::string narration = done == 0 ? "al principio" : squeezed(lines[done - 1]);
      EXPECT_NE(squeezed(pages[i]).find(narration), std::string::npos)
          << method << " slide " << i + 1 << ": " << narration << "\n"
          << pages[i];
    }
  }
}

// The deck compiled in English and read back: every slide shows the
// library's English narration of its moment, and nothing Spanish but the
// method's code.
TEST(Slides, TheCompiledDeckInEnglish) {
  if (!beamer_there()) {
    GTEST_SKIP() << "no pdflatex, pdftotext or Beamer (Debian packages texlive-latex-base, "
                    "poppler-utils, texlive-latex-recommended): the deck is not compiled";
  }
  const std::vector<Clave> keys = {5, 3, 8, 3, 1, 4};
  const Folder folder("slides");
  const auto run = test::lab_run_in_english(
      {"trace", "Rapido", "--keys", keys_text(keys), "--slides", folder / "deck.tex"});
  ASSERT_EQ(run.exit_status, 0) << run.err;
  EXPECT_NE(run.out.find("PDF of the slides written to " + folder / "deck.pdf" + "\n"),
            std::string::npos)
      << run.out;
  const auto text = lab::run_process(
      "pdftotext", {"-layout", "-enc", "UTF-8", folder / "deck.pdf", folder / "deck.txt"});
  ASSERT_EQ(text.exit_status, 0) << text.err;
  const std::vector<std::string> pages = test::split(lab::read_file(folder / "deck.txt"), '\f');
  const teaching::Trace trace =
      teaching::record_trace(*teaching::find_method_any_case("Rapido"), keys);
  const std::vector<std::string> lines = english_narration(trace);
  std::vector<std::string> code;
  for (const teaching::SourceLine& line : teaching::method_source(trace.info->method))
    code.push_back(squeezed(line.text));
  const auto frames = frames_in(folder / "deck-cuadros");
  ASSERT_GE(pages.size(), frames.size());
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const std::size_t done = frames[i][0].done;
    const std::string page = squeezed(pages[i]);
    EXPECT_NE(page.find(done == 0 ? std::string("at the start") : squeezed(lines[done - 1])),
              std::string::npos)
        << "slide " << i + 1 << "\n"
        << page;
    const std::string words = test::without(page, code);
    EXPECT_EQ(test::spanish_words_in(words), std::vector<std::string>{})
        << "slide " << i + 1 << "\n"
        << words;
  }
}

}  // namespace
