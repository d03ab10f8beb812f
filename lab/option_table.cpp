/*
 * Keeps the words of the commands and the rules of the options in two static tables and looks
 * words up in them. Each command that takes options has a bit, and a rule's commands field joins
 * the bits of the commands it belongs to. The lookups return pointers or references into the
 * tables, which stay valid until the program ends, and a null pointer stands for an unknown word.
 * The handlers are only stored here, not called.
 */
#include "option_table.h"

#include <stdexcept>

#include "names.h"
#include "teaching/text/catalogue.h"

namespace lab {
namespace {

// The bit 0 of the page and grading commands can be in no rule's mask, so no option belongs to
// them.
const std::vector<CommandWord>& command_words() {
  static const std::vector<CommandWord> table = {
      {"tabla", "table", Command::table, kTable},
      {"barrido", "sweep", Command::sweep, kSweep},
      {"traza", "trace", Command::trace, kTrace},
      {"ejercicio", "exercises", Command::exercises, kExercises},
      {"pagina", "page", Command::page, 0},
      {"calificar", "grade", Command::regrade, 0},
      {"clase", "class", Command::class_report, kClass},
  };
  return table;
}

std::vector<std::string> command_names() {
  std::vector<std::string> names;
  for (const CommandWord& command : command_words())
    names.emplace_back(shown_word(command));
  return names;
}

}  // namespace

// Takes either language whatever the one chosen, but the case must match, unlike in find_named:
// "Tabla" is not found.
const CommandWord* command_named(const std::string& word) {
  // The page's command is also taken as written in Spanish, with its accent.
  const std::string bare = word == "página" ? "pagina" : word;
  for (const CommandWord& command : command_words()) {
    if (bare == command.word || bare == command.english_word) return &command;
  }
  return nullptr;
}

const char* shown_word(const CommandWord& command) {
  return teaching::language() == teaching::Language::english ? command.english_word : command.word;
}

// A new value of Command needs a row in command_words, or this throws when it is asked about.
const CommandWord& command_info(Command command) {
  for (const CommandWord& word : command_words()) {
    if (word.command == command) return word;
  }
  throw std::logic_error("lab: command missing from the table");
}

// Both the list and the near match use the words of the language chosen. In Spanish, "tabl" is one
// edit from "tabla" and 3 * 1 <= 5, so that word is offered.
std::string unknown_command(const std::string& word) {
  return teaching::fill(teaching::tr("comando desconocido: %1 (los comandos son %2)"),
                        {quoted(word), teaching::listed(command_names())}) +
         did_you_mean(word, command_names());
}

// Rules that stop after the mask rely on the defaults of OptionRule: they take a value and have no
// list hint. The flags must therefore say false. The member pointer given to take_path or
// take_flag names the field to fill, so one handler serves several options. As an example of a
// mask, kTable | kTrace is 1 + 4 = 5.
const std::vector<OptionRule>& option_table() {
  static const std::vector<OptionRule> table = {
      {{"-m", "--metodos", "--methods"},
       take_methods,
       kTable | kSweep | kTrace | kExercises,
       true,
       teaching::tr_noop("los métodos van separados por comas")},
      {{"-n", "--talle", "--size"},
       take_sizes,
       kTable | kTrace,
       true,
       teaching::tr_noop("los talles van separados por comas")},
      {{"-o", "--ordenes", "--orders"},
       take_orders,
       kTable | kSweep | kTrace,
       true,
       teaching::tr_noop("los órdenes van separados por comas")},
      {{"-r", "--repeticiones", "--runs"}, take_runs, kTable | kSweep},
      {{"--hasta", "--up-to"}, take_sweep_limit, kSweep},
      {{"--svg"}, take_path<&Options::svg_path>, kSweep},
      {{"--html"}, take_path<&Options::page_path>, kTrace},
      {{"-c", "--claves", "--keys"},
       take_keys,
       kTable | kTrace,
       true,
       teaching::tr_noop("las claves van separadas por comas o entre comillas")},
      {{"-k", "--rango", "--rank"}, take_rank, kTable | kTrace},
      {{"--semilla", "--seed"}, take_seed, kTable | kSweep | kTrace | kExercises},
      {{"--cantidad", "--count"}, take_exercise_count, kExercises},
      {{"--formato", "--format"}, take_sheet_format, kExercises},
      {{"--soluciones", "--solutions"}, take_path<&Options::solutions_path>, kExercises},
      {{"--tipos", "--kinds"},
       take_question_kinds,
       kExercises,
       true,
       teaching::tr_noop("los tipos van separados por comas")},
      {{"--titulo", "--title"}, take_sheet_title, kExercises},
      {{"--idioma", "--language"}, take_language, kExercises},
      {{"--alumnos", "--students"}, take_students, kExercises},
      {{"--clave-clase", "--class-key"}, take_class_key, kExercises},
      {{"--carpeta", "--folder"}, take_folder, kExercises | kClass},
      {{"--puntos", "--points"},
       take_points,
       kExercises,
       true,
       teaching::tr_noop("los puntos van separados por comas")},
      {{"--json"}, take_path<&Options::json_path>, kTrace},
      {{"--diapositivas", "--slides"}, take_path<&Options::slides_path>, kTrace},
      {{"--por-suceso", "--per-event"}, take_flag<&Options::slide_per_event>, kTrace, false},
      {{"--comparaciones", "--comparisons"}, take_flag<&Options::show_comparisons>, kTrace, false},
      {{"--csv"}, take_flag<&Options::csv>, kTable | kSweep, false},
  };
  return table;
}

// The flag has to equal one of the rule's names exactly, dashes and case included.
const OptionRule* option_named(const std::string& flag) {
  for (const OptionRule& rule : option_table()) {
    if (contains(rule.names, flag)) return &rule;
  }
  return nullptr;
}

// Help and version have no rule in the table, so their long names are put in by hand.
std::vector<std::string> option_names() {
  std::vector<std::string> names = {"--help", "--version"};
  for (const OptionRule& rule : option_table()) {
    for (const std::string& name : rule.names) {
      // rfind with position 0 looks only at the start, so this is a prefix test: "--metodos" is
      // kept and "-m" is dropped.
      if (name.rfind("--", 0) == 0) names.push_back(name);
    }
  }
  return names;
}

// Needed beside option_named, which returns null for these three.
bool is_help_or_version(const std::string& flag) {
  return flag == "-h" || flag == "--help" || flag == "--version";
}

}  // namespace lab
