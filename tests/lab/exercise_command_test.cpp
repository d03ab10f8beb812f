// The exercise command: the sheets in their three formats, the LaTeX one
// compiled and read back, one sheet per student with the teacher's file,
// and the options it refuses.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "lab/process.h"
#include "teaching/exercises/exercises.h"
#include "teaching/sheets/exercise_sheet.h"
#include "workbench.h"

namespace {

using test::lab_run;

// A folder of its own under /tmp, removed however the test ends.
class TempFolder {
 public:
  TempFolder() {
    char name[] = "/tmp/ordvect-exercises-XXXXXX";
    if (mkdtemp(name) != nullptr) path_ = name;
  }
  ~TempFolder() {
    if (!path_.empty()) std::system(("rm -rf '" + path_ + "'").c_str());
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The sheet on standard output, the solutions in their file or after a page
// break, in each format: its title, the fields of the header, room to answer,
// and exercises that a printed page does not split.
TEST(ExerciseCommand, SheetsInThreeFormats) {
  TempFolder folder;
  ASSERT_FALSE(folder.path().empty());
  const std::string solutions = folder.path() + "/soluciones";
  struct Format {
    std::string name, opening, answer_room, kept_whole;
  };
  const std::vector<Format> formats = {
      {"md", "# Ejercicios de ordenamiento interno\n", "Respuesta:\n\n......", ""},
      {"html", "<!DOCTYPE html>", "<div class=\"respuesta\"",
       ".ejercicio { break-inside: avoid; page-break-inside: avoid; }"},
      {"tex", "\\documentclass", "\\fbox{\\parbox[t]", "\\reservalineas{"}};
  for (const Format& format : formats) {
    SCOPED_TRACE(format.name);
    const auto both = lab_run({"ejercicio", "--semilla", "4", "--formato", format.name});
    ASSERT_EQ(both.exit_status, 0) << both.err;
    EXPECT_EQ(both.out.rfind(format.opening, 0), 0u);
    EXPECT_NE(both.out.find("Soluciones de ordenamiento interno"), std::string::npos);
    for (const char* field : {"Nombre:", "Fecha:", "Curso:", "Cómo se cuenta"})
      EXPECT_NE(both.out.find(field), std::string::npos) << field;
    EXPECT_NE(both.out.find(format.answer_room), std::string::npos);
    EXPECT_NE(both.out.find(format.kept_whole), std::string::npos);
    const auto apart = lab_run(
        {"ejercicio", "--semilla", "4", "--formato", format.name, "--soluciones", solutions});
    ASSERT_EQ(apart.exit_status, 0) << apart.err;
    EXPECT_EQ(apart.out.find("Soluciones"), std::string::npos) << "the sheet alone";
    EXPECT_EQ(apart.out.find("semilla"), std::string::npos) << "the sheet without its seed";
    const std::string code = teaching::SheetKeys(4).code_of(0);
    EXPECT_NE(apart.out.find("Hoja " + code), std::string::npos) << "but with its code";
    const std::string key = lab::read_file(solutions);
    EXPECT_NE(key.find("Soluciones de ordenamiento interno (semilla 4)"), std::string::npos);
    EXPECT_NE(key.find("Hoja " + code), std::string::npos);
    const auto titled =
        lab_run({"ejercicio", "--formato", format.name, "--titulo", "Práctico 3 & 4 <b>"});
    EXPECT_NE(titled.out.find("Soluciones: Práctico 3"), std::string::npos) << titled.out;
    EXPECT_NE(titled.out.find("(semilla 1)"), std::string::npos) << "a titled key keeps its seed";
  }
  EXPECT_NE(lab_run({"ejercicio", "--formato", "html"}).out.find("class=\"nueva-pagina\""),
            std::string::npos);
  const std::string titled_page =
      lab_run({"ejercicio", "--formato", "html", "--titulo", "Práctico <b>"}).out;
  EXPECT_NE(titled_page.find("<title>Práctico &lt;b&gt;</title>"), std::string::npos)
      << "the page's title is the sheet's, escaped";
  EXPECT_NE(titled_page.find("<h1>Práctico &lt;b&gt;"), std::string::npos);
  EXPECT_NE(titled_page.find("@page { size: A4"), std::string::npos) << "printed on A4";
  EXPECT_NE(lab_run({"ejercicio", "--formato", "tex"}).out.find("\\newpage"), std::string::npos);
}

// The LaTeX sheet compiles in each language with scalable fonts and that
// language's babel: the log names the language's file and the Type 1 files
// it embedded, and no bitmap font was made.
TEST(ExerciseCommand, LatexSheetCompilesInEachLanguage) {
  if (std::system("command -v pdflatex >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "no pdflatex (Debian package texlive-latex-base): the LaTeX is not compiled";
  struct Case {
    const char* language;
    const char* babel;
    const char* language_file;
  };
  const Case cases[] = {{"es", "\\usepackage[spanish,es-noshorthands]{babel}", "spanish.ldf"},
                        {"en", "\\usepackage[english]{babel}", "english.ldf"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    TempFolder folder;
    ASSERT_FALSE(folder.path().empty());
    const auto sheet =
        lab_run({"ejercicio", "--semilla", "4", "--cantidad", "16", "--formato", "tex", "--titulo",
                 "Práctico: 50 % & más_todavía", "--idioma", c.language});
    ASSERT_EQ(sheet.exit_status, 0) << sheet.err;
    EXPECT_NE(sheet.out.find(c.babel), std::string::npos);
    EXPECT_NE(sheet.out.find("\\usepackage{lmodern}"), std::string::npos);
    {
      std::FILE* out = std::fopen((folder.path() + "/hoja.tex").c_str(), "w");
      ASSERT_NE(out, nullptr);
      std::fputs(sheet.out.c_str(), out);
      std::fclose(out);
    }
    const auto latex = lab::run_process(
        "/bin/sh", {"-c", "cd \"$0\" && pdflatex -interaction=nonstopmode -halt-on-error hoja.tex",
                    folder.path()});
    ASSERT_EQ(latex.exit_status, 0) << latex.out;
    const std::string log = lab::read_file(folder.path() + "/hoja.log");
    EXPECT_NE(log.find(c.language_file), std::string::npos);
    EXPECT_NE(log.find(".pfb>"), std::string::npos) << "Type 1 fonts embedded";
    EXPECT_EQ(log.find(".pk>"), std::string::npos) << "no bitmap font";
  }
}

// Text as it reads, whatever the typesetting: no spaces or line ends, no
// hyphens (where a word was broken, or a minus sign stands), ligatures
// spelt out.
std::string letters_only(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (std::isspace(static_cast<unsigned char>(c)) != 0 || c == '-') continue;
    if (text.compare(i, 3, "\xEF\xAC\x81") == 0) {  // the ligature fi
      out += "fi";
      i += 2;
      continue;
    }
    if (text.compare(i, 3, "\xEF\xAC\x82") == 0) {  // fl
      out += "fl";
      i += 2;
      continue;
    }
    out += c;
  }
  return out;
}

// The text of a PDF as pdftotext writes it, without the number at the foot
// of each page (pages end in a form feed).
std::string without_page_numbers(const std::string& text) {
  std::string out;
  std::istringstream pages(text);
  for (std::string page; std::getline(pages, page, '\f');) {
    const std::size_t end = page.find_last_not_of(" \n");
    const std::size_t start = page.find_last_of('\n', end);
    const std::size_t begin = start == std::string::npos ? 0 : start + 1;
    const std::string last = end == std::string::npos ? "" : page.substr(begin, end + 1 - begin);
    const bool number = !last.empty() && std::all_of(last.begin(), last.end(), [](char c) {
      return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
    out += number ? page.substr(0, begin) : page;
  }
  return out;
}

// Long sheets set in LaTeX lose no line: every line of every question and
// solution (as the same sheet reads in Markdown) is in the text of the PDF,
// and no page overflowed.
TEST(ExerciseCommand, LatexKeepsEveryLine) {
  if (std::system("command -v pdflatex >/dev/null 2>&1 && command -v pdftotext >/dev/null 2>&1") !=
      0) {
    GTEST_SKIP() << "no pdflatex or pdftotext (Debian packages texlive-latex-base and "
                    "poppler-utils): the PDF is not read";
  }
  TempFolder folder;
  ASSERT_FALSE(folder.path().empty());
  const std::vector<std::vector<std::string>> sheets = {
      {"--semilla", "7"},
      {"--semilla", "3", "--cantidad", "30", "--tipos", "cuentas"},
      {"--semilla", "5", "--cantidad", "24", "-m", "MezclaDir,Rapido,InsBinaria,Shell"},
      {"--semilla", "11", "--cantidad", "40"}};
  for (const std::vector<std::string>& options : sheets) {
    SCOPED_TRACE(options[1]);
    std::vector<std::string> arguments = {"ejercicio"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.insert(arguments.end(), {"--formato", "tex"});
    const auto tex = lab_run(arguments);
    arguments.back() = "md";
    const auto markdown = lab_run(arguments);
    ASSERT_EQ(tex.exit_status, 0) << tex.err;
    {
      std::FILE* out = std::fopen((folder.path() + "/hoja.tex").c_str(), "w");
      ASSERT_NE(out, nullptr);
      std::fputs(tex.out.c_str(), out);
      std::fclose(out);
    }
    const auto made = lab::run_process(
        "/bin/sh", {"-c",
                    "cd \"$0\" && pdflatex -interaction=nonstopmode -halt-on-error hoja.tex && "
                    "pdftotext -enc UTF-8 hoja.pdf hoja.txt",
                    folder.path()});
    ASSERT_EQ(made.exit_status, 0) << made.out;
    const std::string log = lab::read_file(folder.path() + "/hoja.log");
    EXPECT_EQ(log.find("Overfull \\vbox"), std::string::npos);
    EXPECT_EQ(log.find("Overfull \\hbox"), std::string::npos);
    const std::string text = lab::read_file(folder.path() + "/hoja.txt");
    EXPECT_NE(text.find("Curso:"), std::string::npos) << "the header's fields whole";
    const std::string printed = letters_only(without_page_numbers(text));
    std::istringstream lines(markdown.out);
    int checked = 0;
    for (std::string line; std::getline(lines, line);) {
      // The Markdown's own marks, and what LaTeX draws instead of writing.
      if (line.rfind("#", 0) == 0) line = line.substr(line.find(' ') + 1);
      if (line.empty() || line[0] == '<' || line[0] == '.' || line == "Respuesta:" ||
          line.rfind("Nombre:", 0) == 0)
        continue;
      EXPECT_NE(printed.find(letters_only(line)), std::string::npos) << line;
      ++checked;
    }
    EXPECT_GT(checked, 20);
  }
}

// Lines of a file that begin with a prefix.
std::vector<std::string> lines_starting(const std::string& text, const std::string& prefix) {
  std::vector<std::string> found;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(prefix, 0) == 0) found.push_back(line);
  }
  return found;
}

// The command that the teacher's file prints, as a shell script: in
// Markdown its lines are an indented block after «Esta orden»; in the text
// of the PDF, the lines from the program's name to the first empty one.
// The program's name and the folder as the caller wants them.  An English
// file says «This command», and names the command and the folder in English.
struct CommandWords {
  const char* lead;
  const char* command;
  const char* folder;
};
constexpr CommandWords kSpanishCommand{"Esta orden", "ordvect-lab ejercicio", "--carpeta "};
constexpr CommandWords kEnglishCommand{"This command", "ordvect-lab exercises", "--folder "};

std::string remaking_script(const std::string& text, const std::string& indent,
                            const std::string& folder,
                            const CommandWords& words = kSpanishCommand) {
  std::istringstream in(text.substr(text.find(words.lead)));
  std::string script, line;
  while (std::getline(in, line) && line.rfind(indent + words.command, 0) != 0) {
  }
  do {
    if (line.empty()) break;
    script += line.substr(indent.size()) + "\n";
  } while (std::getline(in, line));
  script.replace(0, std::string("ordvect-lab").size(), "\"$0\"");
  if (!folder.empty()) {
    const std::size_t at = script.rfind(words.folder);
    const std::size_t end = script.find('\n', at);
    script = script.substr(0, at) + words.folder + "\"" + folder + "\" " +
             script.substr(end == std::string::npos ? script.size() : end + 1);
  }
  return script;
}

// One sheet per student in the folder, each with its code and neither the
// class key nor its own seed, and the teacher's file with the key, every
// code, its key and its solutions, and the command that writes the same
// files again.
TEST(ExerciseCommand, SheetsForEveryStudent) {
  TempFolder folder;
  ASSERT_FALSE(folder.path().empty());
  const std::string first = folder.path() + "/clase", again = folder.path() + "/otra vez";
  const std::string phrase = "la clase de los martes, primer cuatrimestre";
  const auto run =
      lab_run({"ejercicio", "--alumnos", "Ana Pérez, Luis,Eva", "--clave-clase", phrase,
               "--cantidad", "4", "--puntos", "2,1,1.5,2", "--carpeta", first});
  ASSERT_EQ(run.exit_status, 0) << run.err;
  EXPECT_EQ(run.err, "") << "a phrase long enough: no warning";
  EXPECT_NE(run.out.find("hoja-01.md .. hoja-03.md"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("clave de la clase: " + phrase + "\n"), std::string::npos) << run.out;
  const teaching::SheetKeys keys(phrase);
  const std::string teacher = lab::read_file(first + "/profesor.md");
  const std::vector<std::string> names = {"Ana Pérez", "Luis", "Eva"};
  for (int student = 1; student <= 3; ++student) {
    SCOPED_TRACE(student);
    const std::string sheet = lab::read_file(first + "/hoja-0" + std::to_string(student) + ".md");
    const std::string code = keys.code_of(student);
    const std::string seed = std::to_string(keys.seed_of(student));
    EXPECT_NE(sheet.find("Hoja " + code), std::string::npos);
    EXPECT_NE(sheet.find("Nombre: " + names[static_cast<std::size_t>(student - 1)]),
              std::string::npos);
    for (const std::string& secret : {std::string("semilla"), std::string("martes"), seed})
      EXPECT_EQ(sheet.find(secret), std::string::npos) << secret;
    EXPECT_EQ(sheet.find("Soluciones"), std::string::npos);
    EXPECT_NE(sheet.find("## Ejercicio 3 (1,5 puntos)"), std::string::npos);
    EXPECT_NE(sheet.find("Total: 6,5 puntos."), std::string::npos);
    // In the teacher's file: the sheet's key by its code, four answers, and
    // its solutions; the same exercises as the sheet's own seed gives as
    // that sheet of its class.
    const std::string heading = "## Hoja 0" + std::to_string(student) + ": " + code + ", " +
                                names[static_cast<std::size_t>(student - 1)];
    EXPECT_NE(teacher.find(heading), std::string::npos) << heading;
    EXPECT_NE(teacher.find("Semilla de esta hoja: " + seed + "; es la hoja " +
                           std::to_string(student) + " de la clase"),
              std::string::npos);
    EXPECT_NE(teacher.find("# Soluciones de la hoja 0" + std::to_string(student) + ": " + code),
              std::string::npos);
    teaching::SheetRequest request;
    request.seed = keys.seed_of(student);
    request.count = 4;
    request.sheet = student;
    const std::string alone = teaching::sheet_text(teaching::make_exercises(request), request,
                                                   teaching::SheetFormat::markdown, false);
    for (const std::string& question : lines_starting(sheet, "Escriba"))
      EXPECT_NE(alone.find(question), std::string::npos) << question;
  }
  EXPECT_NE(teacher.find("La clave de la clase, la línea de abajo,"), std::string::npos);
  EXPECT_NE(teacher.find("\n    " + phrase + "\n"), std::string::npos);
  // The command in the teacher's file writes the same files again.
  const std::string script = remaking_script(teacher, "    ", "$1");
  const auto remade = lab::run_process("/bin/sh", {"-c", script, ORDVECT_LAB, again});
  ASSERT_EQ(remade.exit_status, 0) << script << remade.err;
  for (const char* file : {"hoja-01.md", "hoja-02.md", "hoja-03.md", "profesor.md"}) {
    const std::string remade_file = lab::read_file(again + "/" + file);
    const std::string first_file = lab::read_file(first + "/" + file);
    if (std::string(file) == "profesor.md") {
      // Only the folder in the command differs.
      EXPECT_EQ(remade_file.substr(remade_file.find("## Hoja 01")),
                first_file.substr(first_file.find("## Hoja 01")));
    } else {
      EXPECT_EQ(remade_file, first_file) << file;
    }
  }
}

// The same in English, whatever the locale (the tests run in C): the
// sheets, the teacher's file and the message, and a command in English that
// writes the same files again, in English.
TEST(ExerciseCommand, SheetsForEveryStudentInEnglish) {
  TempFolder folder;
  ASSERT_FALSE(folder.path().empty());
  const std::string first = folder.path() + "/class", again = folder.path() + "/again";
  const std::string phrase = "the Tuesday class, first term of the year";
  const auto run = lab_run({"exercises", "--students", "Ann Smith,Bob", "--class-key", phrase,
                            "--count", "3", "--points", "1.5", "--kinds", "slots,counts,copies",
                            "--folder", first, "--language", "EN"});
  ASSERT_EQ(run.exit_status, 0) << run.err;
  EXPECT_EQ(run.out, "2 sheets written in " + first + "/ (hoja-01.md .. hoja-02.md), and the " +
                         "teacher's key in " + first + "/profesor.md; class key: " + phrase + "\n");
  const teaching::SheetKeys keys(phrase);
  const std::string sheet = lab::read_file(first + "/hoja-01.md");
  for (const std::string& line :
       {"Sheet " + keys.code_of(1), std::string("Name: Ann Smith"),
        std::string("## Exercise 3 (1.5 points)"), std::string("Total: 4.5 points.")})
    EXPECT_NE(sheet.find(line), std::string::npos) << line;
  const std::string teacher = lab::read_file(first + "/profesor.md");
  for (const std::string& line :
       {"## Sheet 02: " + keys.code_of(2) + ", Bob",
        "This sheet's seed: " + std::to_string(keys.seed_of(2)) + "; it is sheet 2 of the class",
        "# Solutions of sheet 01: " + keys.code_of(1) + ", Ann Smith",
        std::string("The class key, the line below,"), std::string("--language en")})
    EXPECT_NE(teacher.find(line), std::string::npos) << line;
  const std::string script = remaking_script(teacher, "    ", "$1", kEnglishCommand);
  const auto remade = lab::run_process("/bin/sh", {"-c", script, ORDVECT_LAB, again});
  ASSERT_EQ(remade.exit_status, 0) << script << remade.err;
  EXPECT_EQ(lab::read_file(again + "/hoja-02.md"), lab::read_file(first + "/hoja-02.md"));
  const std::string remade_teacher = lab::read_file(again + "/profesor.md");
  EXPECT_EQ(remade_teacher.substr(remade_teacher.find("## Sheet 01")),
            teacher.substr(teacher.find("## Sheet 01")));
}

// A language that has no catalogue is named, with the ones there are.
TEST(ExerciseCommand, UnknownLanguage) {
  const auto run = lab_run({"ejercicio", "--idioma", "fr"});
  EXPECT_EQ(run.exit_status, 2);
  EXPECT_NE(run.err.find("idioma desconocido: 'fr' (es o en)"), std::string::npos) << run.err;
}

// Without a key, one drawn at random, given in the teacher's file and on
// the terminal; a short phrase or a seed named as the risk they are; and
// a folder that holds an earlier run refused, with nothing written.
TEST(ExerciseCommand, ClassKeysAndEarlierRuns) {
  TempFolder folder;
  ASSERT_FALSE(folder.path().empty());
  const std::string drawn = folder.path() + "/al azar";
  const auto run = lab_run({"ejercicio", "--alumnos", "2", "--carpeta", drawn});
  ASSERT_EQ(run.exit_status, 0) << run.err;
  std::smatch key;
  ASSERT_TRUE(std::regex_search(run.out, key,
                                std::regex("clave de la clase: ((?:[0-9A-HJKMNP-TV-Z]{4}-){4}"
                                           "[0-9A-HJKMNP-TV-Z]{4})\n")))
      << run.out;
  const std::string teacher = lab::read_file(drawn + "/profesor.md");
  EXPECT_NE(teacher.find("\n    " + key[1].str() + "\n"), std::string::npos);
  EXPECT_NE(teacher.find("--clave-clase '" + key[1].str() + "'"), std::string::npos);
  EXPECT_NE(lab::read_file(drawn + "/hoja-02.md")
                .find("Hoja " + teaching::SheetKeys(key[1].str()).code_of(2)),
            std::string::npos);
  const auto other = lab_run({"ejercicio", "--alumnos", "2", "--carpeta", folder.path() + "/b"});
  EXPECT_EQ(other.out.find(key[1].str()), std::string::npos) << "a new key every time";

  for (const auto& [arguments, warned] :
       std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"--clave-clase", "martes"},
            "aviso: la clave de la clase tiene 6 caracteres (sin contar espacios ni guiones): "
            "quien tenga una hoja y este programa puede hallarla probando claves"},
           {{"--semilla", "2024"},
            "aviso: con --semilla, las hojas de --alumnos salen de una semilla que quien tenga "
            "una hoja y este programa puede hallar probando semillas"}}) {
    const std::string where = folder.path() + "/" + arguments[1];
    std::vector<std::string> all = {"ejercicio", "--alumnos", "2", "--carpeta", where};
    all.insert(all.end(), arguments.begin(), arguments.end());
    const auto warned_run = lab_run(all);
    EXPECT_EQ(warned_run.exit_status, 0) << warned_run.err;
    EXPECT_NE(warned_run.err.find(warned), std::string::npos) << warned_run.err;
    // The same sheets as before: a seed's sheets are those it always gave.
    const teaching::SheetKeys keys = arguments[0] == "--semilla"
                                         ? teaching::SheetKeys(2024u)
                                         : teaching::SheetKeys(std::string("martes"));
    EXPECT_NE(lab::read_file(where + "/hoja-01.md").find("Hoja " + keys.code_of(1)),
              std::string::npos);
    // Again into the same folder, with fewer sheets: refused.
    all[2] = "1";
    const auto again = lab_run(all);
    EXPECT_EQ(again.exit_status, 1);
    EXPECT_NE(again.err.find("la carpeta " + where +
                             " ya tiene las hojas de otra ejecución (hoja-01.md .. profesor.md): "
                             "no se escribió nada"),
              std::string::npos)
        << again.err;
    EXPECT_NE(lab::read_file(where + "/hoja-02.md"), "") << "the earlier run left as it was";
  }
}

// Names and titles are the teacher's text: Markdown shows them as typed, as
// the other formats do, not as markup.
TEST(ExerciseCommand, NamesAreNotMarkup) {
  TempFolder folder;
  ASSERT_FALSE(folder.path().empty());
  const auto run = lab_run({"ejercicio", "--alumnos", "*Ana*,<script>x</script>,a_b [c](d)",
                            "--titulo", "Práctico `3` | #1", "--carpeta", folder.path() + "/c"});
  ASSERT_EQ(run.exit_status, 0) << run.err;
  const std::string sheet_1 = lab::read_file(folder.path() + "/c/hoja-1.md");
  const std::string sheet_2 = lab::read_file(folder.path() + "/c/hoja-02.md");
  const std::string sheet_3 = lab::read_file(folder.path() + "/c/hoja-03.md");
  EXPECT_NE(lab::read_file(folder.path() + "/c/hoja-01.md").find("Nombre: \\*Ana\\*  "),
            std::string::npos);
  EXPECT_NE(sheet_2.find("Nombre: \\<script\\>x\\</script\\>  "), std::string::npos) << sheet_2;
  EXPECT_EQ(sheet_2.find("<script>"), std::string::npos);
  EXPECT_NE(sheet_3.find("Nombre: a\\_b \\[c\\](d)  "), std::string::npos) << sheet_3;
  EXPECT_NE(sheet_3.find("# Práctico \\`3\\` \\| \\#1\n"), std::string::npos) << sheet_3;
  EXPECT_NE(lab::read_file(folder.path() + "/c/profesor.md").find("## Hoja 02: "),
            std::string::npos);
}

// The teacher's LaTeX key, compiled: its command copied from the PDF's text
// (long names and all, broken over lines) writes the same sheets again.
TEST(ExerciseCommand, TheKeysCommandCopiedFromThePdf) {
  if (std::system("command -v pdflatex >/dev/null 2>&1 && command -v pdftotext >/dev/null 2>&1") !=
      0) {
    GTEST_SKIP() << "no pdflatex or pdftotext (Debian packages texlive-latex-base and "
                    "poppler-utils): the PDF is not read";
  }
  TempFolder folder;
  ASSERT_FALSE(folder.path().empty());
  const std::string names =
      "Ana Pérez,Luis,Eva María Rodríguez Fernández,Juan O'Brien,María José Gómez Ruiz,Pedro,"
      "Lucía de los Ángeles Martínez";
  const auto made = lab::run_process(
      "/bin/sh",
      {"-c",
       "mkdir -p \"$0/a\" \"$0/b\" && cd \"$0/a\" && \"$1\" ejercicio --alumnos \"$2\" --cantidad "
       "3 "
       "--titulo 'Práctico 3' --formato tex --carpeta clase && cd clase && pdflatex "
       "-interaction=nonstopmode -halt-on-error profesor.tex >/dev/null && pdftotext -enc UTF-8 "
       "profesor.pdf profesor.txt",
       folder.path(), ORDVECT_LAB, names});
  ASSERT_EQ(made.exit_status, 0) << made.out << made.err;
  // A line too wide in the typewriter font would be the command's.
  EXPECT_FALSE(std::regex_search(lab::read_file(folder.path() + "/a/clase/profesor.log"),
                                 std::regex("Overfull \\\\hbox[^\\n]*\\n[^\\n]*/lmtt/")))
      << "the command fits";
  const std::string script =
      remaking_script(lab::read_file(folder.path() + "/a/clase/profesor.txt"), "", "");
  EXPECT_NE(script.find("\\\n"), std::string::npos) << "in several lines:\n" << script;
  const auto remade = lab::run_process(
      "/bin/sh", {"-c", "cd \"$1\" && " + script, ORDVECT_LAB, folder.path() + "/b"});
  ASSERT_EQ(remade.exit_status, 0) << script << remade.err;
  for (int sheet = 1; sheet <= 7; ++sheet) {
    const std::string file = "/clase/hoja-0" + std::to_string(sheet) + ".tex";
    EXPECT_EQ(lab::read_file(folder.path() + "/b" + file),
              lab::read_file(folder.path() + "/a" + file))
        << file;
  }
}

TEST(ExerciseCommand, BadOptionsAreRefused) {
  for (const auto& [arguments, named] :
       std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"ejercicio", "--formato", "pdf"}, "pdf"},
           {{"ejercicio", "--cantidad", "0"}, "'0'"},
           {{"ejercicio", "--soluciones", ""}, "--soluciones"},
           {{"ejercicio", "-n", "8"}, "-n"},
           {{"tabla", "--cantidad", "3"}, "--cantidad"},
           {{"ejercicio", "--tipos", "casillas,pasos"}, "'pasos'"},
           {{"ejercicio", "--tipos", ""}, "--tipos"},
           {{"ejercicio", "-m", "Burbuja", "--tipos", "ciclos"}, "ninguno de los tipos"},
           // Latin-1, and a UTF-8 sequence cut short.
           {{"ejercicio", "--titulo",
             "Pr\xE1"
             "ctico"},
            "el byte 0xE1 en la posición 3"},
           {{"ejercicio", "--titulo", "Pr\xC3"}, "no está en UTF-8"},
           {{"ejercicio", "--alumnos", "0"}, "'0'"},
           {{"ejercicio", "--alumnos", "201"}, "'201'"},
           {{"ejercicio", "--alumnos", "Ana,,Eva"}, "mal formada"},
           {{"ejercicio", "--alumnos", "3", "--soluciones", "s.md"}, "--soluciones"},
           {{"ejercicio", "--carpeta", "hojas"}, "--alumnos"},
           {{"ejercicio", "--clave-clase", "una frase de veinte letras o más"}, "--alumnos"},
           {{"ejercicio", "--alumnos", "3", "--clave-clase", "una frase de veinte letras o más",
             "--semilla", "4"},
            "--clave-clase y --semilla no van juntas"},
           {{"ejercicio", "--alumnos", "3", "--clave-clase", ""}, "valor vacío para --clave-clase"},
           {{"ejercicio", "--puntos", "1,2"}, "2 valores para 6 ejercicios"},
           {{"ejercicio", "--puntos", "0"}, "'0'"},
           {{"ejercicio", "--puntos", "1.25"}, "'1.25'"},
           {{"ejercicio", "--formato", "moodle", "--alumnos", "3"}, "--alumnos"},
           {{"ejercicio", "--formato", "moodle", "--soluciones", "s"}, "--soluciones"},
           {{"ejercicio", "--formato", "moodle", "-m", "Burbuja", "--tipos", "copias"},
            "ninguno de los tipos"}}) {
    const auto run = lab_run(arguments);
    EXPECT_EQ(run.exit_status, 2) << arguments.back();
    EXPECT_NE(run.err.find(named), std::string::npos) << run.err;
  }
}

}  // namespace
