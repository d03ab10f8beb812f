// ejercicio: a sheet with its solutions, a sheet per student with the
// teacher's key, or a Moodle question bank.
#include "commands.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "teaching/exercises/exercises.h"
#include "teaching/sheets/exercise_sheet.h"
#include "teaching/text/catalogue.h"

namespace lab {

using ordvect::MethodInfo;
namespace {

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
    const bool names = piece.rfind("--alumnos '", 0) == 0 || piece.rfind("--students '", 0) == 0;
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

constexpr const char* kNoKindApplies =
    teaching::tr_noop("ninguno de los tipos de pregunta pedidos vale para los métodos pedidos");

bool in_english() {
  return teaching::language() == teaching::Language::english;
}

// The option or command as the language chosen writes it; both are taken.
std::string word(const char* spanish, const char* english) {
  return in_english() ? english : spanish;
}

// The command that writes these students' sheets again, their key included,
// in the sheets' language.
std::string remaking_command(const Options& options, const std::string& key_option) {
  std::string names;
  for (const std::string& name : options.student_names)
    names += (names.empty() ? "" : ",") + name;
  std::vector<std::string> pieces = {
      word("ordvect-lab ejercicio", "ordvect-lab exercises"),
      word("--alumnos ", "--students ") +
          (names.empty() ? std::to_string(options.students) : shell_word(names)),
      key_option, word("--cantidad ", "--count ") + std::to_string(options.exercise_count)};
  std::string list;
  for (const MethodInfo* info : options.methods)
    list += (list.empty() ? "" : ",") + std::string(info->name);
  if (!list.empty()) pieces.push_back("-m " + list);
  list.clear();
  for (teaching::Question kind : options.question_kinds)
    list += (list.empty() ? "" : ",") +
            word(teaching::question_name(kind), teaching::question_english_name(kind));
  if (!list.empty()) pieces.push_back(word("--tipos ", "--kinds ") + list);
  if (!options.sheet_title.empty())
    pieces.push_back(word("--titulo ", "--title ") + shell_word(options.sheet_title));
  list.clear();
  for (int tenths : options.tenths_of_points) {
    list += (list.empty() ? "" : ",") + std::to_string(tenths / 10) +
            (tenths % 10 != 0 ? "." + std::to_string(tenths % 10) : "");
  }
  if (!list.empty()) pieces.push_back(word("--puntos ", "--points ") + list);
  pieces.push_back(word("--formato ", "--format ") + extension_of(options.sheet_format));
  pieces.push_back(word("--carpeta ", "--folder ") + shell_word(options.sheets_folder));
  // Spanish is the sheets' language wherever none is asked for.
  if (in_english()) pieces.push_back("--language en");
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
        {teaching::tr("aviso: con --semilla, las hojas de --alumnos salen de una semilla que quien "
                      "tenga una hoja y este programa puede hallar probando semillas, y con ella "
                      "las soluciones de todas las hojas; sin --semilla, el programa elige al "
                      "azar una clave de la clase que no se puede hallar así")});
    return "";
  }
  if (options.class_key.empty()) return random_class_key();
  const int characters = key_characters(options.class_key);
  if (characters < kShortestClassKey) {
    print_notes({teaching::fill(
        teaching::tr("aviso: la clave de la clase tiene %1 caracteres (sin contar espacios ni "
                     "guiones): quien tenga una hoja y este programa puede hallarla probando "
                     "claves, y con ella las soluciones de todas las hojas; use una de %2 o más, "
                     "o ninguna, y el programa elige una al azar"),
        {std::to_string(characters), std::to_string(kShortestClassKey)})});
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
      return usage_error(teaching::tr(kNoKindApplies));
    }
    sheets.push_back({student, std::move(request), std::move(exercises)});
  }
  std::error_code failed;
  const std::filesystem::path folder(options.sheets_folder);
  const std::vector<std::string> earlier = earlier_run(folder);
  if (!earlier.empty()) {
    print_notes({teaching::fill(
        teaching::tr("la carpeta %1 ya tiene las hojas de otra ejecución (%2): no se escribió "
                     "nada, para que no queden hojas viejas cuyas claves no estén en la nueva "
                     "clave del profesor; elija otra carpeta, o borre esas hojas"),
        {folder.string(), earlier.front() + (earlier.size() > 1 ? " .. " + earlier.back() : "")})});
    return 1;
  }
  std::filesystem::create_directories(folder, failed);
  if (failed) {
    print_notes(
        {teaching::fill(teaching::tr("no se pudo crear la carpeta %1"), {folder.string()})});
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
    const std::string command = remaking_command(
        options, options.seed_chosen
                     ? word("--semilla ", "--seed ") + std::to_string(options.seed)
                     : word("--clave-clase ", "--class-key ") + shell_word(class_key));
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
  const std::string first = sheet_file_name(1, options.students, options.sheet_format);
  const std::string last =
      sheet_file_name(options.students, options.students, options.sheet_format);
  const std::string sheets_written =
      teaching::fill(teaching::trn("%1 hoja escrita", "%1 hojas escritas", options.students),
                     {std::to_string(options.students)});
  const std::string where = teaching::fill(
      options.seed_chosen
          ? teaching::tr("%1 en %2/ (%3), y la clave del profesor en %4; semilla del profesor: %5")
          : teaching::tr("%1 en %2/ (%3), y la clave del profesor en %4; clave de la clase: %5"),
      {sheets_written, folder.string(), first + (options.students > 1 ? " .. " + last : ""),
       teacher, options.seed_chosen ? std::to_string(options.seed) : class_key});
  std::cout << where << "\n";
  return 0;
}

}  // namespace

// The sheet on standard output; its solutions in their file, or after it.
// The sheet shows its code; only the solutions show its seed.
int run_exercises(const Options& options) {
  if (options.sheet_language) teaching::set_language(*options.sheet_language);
  if (options.students > 0) return run_students(options);
  teaching::SheetRequest request = sheet_request(options);
  if (options.question_bank) {
    const std::string bank = teaching::moodle_questions(request);
    if (bank.find("<question type=\"cloze\">") == std::string::npos)
      return usage_error(teaching::tr(kNoKindApplies));
    std::cout << bank;
    return 0;
  }
  request.code = teaching::SheetKeys(options.seed).code_of(0);
  const auto exercises = teaching::make_exercises(request);
  if (exercises.empty()) {
    return usage_error(teaching::tr(kNoKindApplies));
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

}  // namespace lab
