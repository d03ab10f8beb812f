// The workbench under an English locale: its help and its messages in
// English, with nothing Spanish left in the way, and every command and
// option also by its English name; the Spanish words keep working.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lab/process.h"
#include "spanish_words.h"
#include "workbench.h"

namespace {

using test::spanish_words_in;

// The help, less the lines that name Spanish things on purpose: the
// sentence that says every command has its Spanish name, and the file
// names of the sheets and charts.
std::string help_to_scan(const std::string& help) {
  std::string kept;
  for (const std::string& line : test::split(help, '\n')) {
    if (line.find("Spanish") != std::string::npos || line.find("hoja-") != std::string::npos ||
        line.find("profesor.md") != std::string::npos ||
        line.find("graf.svg") != std::string::npos || line.find("(hojas)") != std::string::npos)
      continue;
    kept += line + "\n";
  }
  return kept;
}

TEST(English, HelpIsEnglish) {
  const auto help = test::lab_run_in_english({"--help"});
  ASSERT_EQ(help.exit_status, 0) << help.err;
  EXPECT_EQ(help.out.rfind("Usage: ordvect-lab [table | sweep | trace METHOD | exercises]", 0), 0u)
      << help.out;
  EXPECT_EQ(spanish_words_in(help_to_scan(help.out)), std::vector<std::string>{}) << help.out;
  for (const char* option : {"--methods", "--size", "--orders", "--keys", "--seed", "--kinds",
                             "--class-key", "--slides", "--per-event"})
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
}

TEST(English, MessagesAreEnglish) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"-m", "Burbujas"}, "unknown method: 'Burbujas'; did you mean Burbuja?"},
      {{"-o", "raro"}, "unknown order: 'raro'"},
      {{"-n", "0"}, "the size is out of bounds (1 .. 13107): '0'"},
      {{"tabla", "-c", "3, ,1"},
       "malformed list of keys: '3, ,1' (it has two commas with nothing between them)"},
      {{"exercises", "--kinds", "pasos"},
       "unknown kind of question: 'pasos' (slots, counts, stability, cycles, method, keys, "
       "orders, copies or misconception)"},
      {{"table", "--methods", "Burbuja", "Rapido"},
       "unexpected argument: 'Rapido'; the methods are separated by commas: --methods "
       "Burbuja,Rapido"},
      {{"trace", "Burbuja", "--csv"}, "the option --csv is not used with trace"},
      {{"trace", "Burbuja", "--orders", "random,reversed"}, "the trace takes a single order"},
      {{"tabel"},
       "unknown command: 'tabel' (the commands are table, sweep, trace, exercises, page, grade "
       "and class); did you mean table?"},
      {{"-m", "MezclaDir", "-n", "6554"},
       "size 6554 larger than MezclaDir takes (6553 records at most)"},
  };
  for (const auto& [arguments, message] : cases) {
    SCOPED_TRACE(testing::PrintToString(arguments));
    const auto run = test::lab_run_in_english(arguments);
    EXPECT_EQ(run.exit_status, 2);
    EXPECT_EQ(run.err, "ordvect-lab: " + message + " (ordvect-lab --help shows the usage)\n");
    EXPECT_EQ(spanish_words_in(run.err), std::vector<std::string>{}) << run.err;
  }
}

// One table by the English and by the Spanish words, in either language:
// the same counts, the order named in the language of the run.
TEST(English, EnglishNamesRunTheSameCommand) {
  const auto spanish = test::lab_run({"tabla", "--metodos", "Burbuja,Rapido", "--talle", "6",
                                      "--ordenes", "inverso", "-r", "1", "--csv"});
  const auto english =
      test::lab_run_in_english({"table", "--methods", "Burbuja,Rapido", "--size", "6", "--orders",
                                "reversed", "--runs", "1", "--csv"});
  ASSERT_EQ(spanish.exit_status, 0) << spanish.err;
  ASSERT_EQ(english.exit_status, 0) << english.err;
  // The CSV is data: its headings and names stay as they are in any language.
  const auto without_times = [](const std::string& csv) {
    std::string kept;
    for (const std::string& line : test::split(csv, '\n')) {
      const auto fields = test::split(line, ',');
      kept += fields[0] + "," + fields[1] + "," + fields[3] + "," + fields[4] + "\n";
    }
    return kept;
  };
  EXPECT_EQ(without_times(english.out), without_times(spanish.out));
  const auto text =
      test::lab_run_in_english({"table", "-m", "Rapido", "-n", "6", "-o", "inverso", "-r", "1"});
  ASSERT_EQ(text.exit_status, 0) << text.err;
  EXPECT_NE(text.out.find("Rapido      reversed"), std::string::npos) << text.out;
  EXPECT_EQ(spanish_words_in(text.out), std::vector<std::string>{}) << text.out;
}

// A text trace in English: its frame and every step's and event's words,
// for a method of each kind of step and Encontrar's result.
TEST(English, TraceIsEnglish) {
  for (const char* method : {"Burbuja", "Sacudida", "InsDirecta2", "Shell", "SelDirecta",
                             "Monticulo", "Rapido", "Encontrar", "MezclaDir"}) {
    SCOPED_TRACE(method);
    const auto run =
        test::lab_run_in_english({"trace", method, "--keys", "3,1,2,1,5", "--comparisons"});
    ASSERT_EQ(run.exit_status, 0) << run.err;
    EXPECT_EQ(run.out.rfind(std::string("Trace of ") + method + " on 5 records", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("In all: "), std::string::npos) << run.out;
    EXPECT_EQ(spanish_words_in(run.out), std::vector<std::string>{}) << run.out;
  }
}

// The notes on files that could not be read, written or drawn, in English.
TEST(English, NotesOnFilesAreEnglish) {
  const test::Folder folder("english");
  const std::string attempts = folder.write("attempts.json", "[]");
  const std::string not_a_folder = folder.write("file", "");
  const std::vector<std::string> english = {"LC_ALL=en_US.UTF-8"};
  const std::vector<std::string> without_gnuplot = {"LC_ALL=en_US.UTF-8", "PATH=/nonexistent"};
  const struct {
    std::vector<std::string> arguments, environment;
    int status;
    std::string note;
  } cases[] = {
      {{"trace", "Burbuja", "--keys", "3,1", "--html", folder / "none/p.html"},
       english,
       1,
       "could not write '" + folder / "none/p.html" + "': the folder does not exist"},
      {{"grade", folder / "none.json"}, english, 2, "could not read " + folder / "none.json"},
      {{"class", "--folder", not_a_folder + "/report", attempts},
       english,
       1,
       "could not create the folder " + not_a_folder + "/report"},
      {{"sweep", "-m", "Burbuja", "--up-to", "16", "-r", "1", "--svg", folder / "g.svg"},
       without_gnuplot,
       1,
       "gnuplot was not found: install the package gnuplot-nox to draw the chart"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    const auto run = lab::run_process(ORDVECT_LAB, c.arguments, c.environment);
    EXPECT_EQ(run.exit_status, c.status);
    EXPECT_EQ(run.err, "ordvect-lab: " + c.note + "\n");
    EXPECT_EQ(spanish_words_in(run.err), std::vector<std::string>{}) << run.err;
  }
}

}  // namespace
