#include "option_table.h"

#include <stdexcept>

#include "names.h"

namespace lab {
namespace {

const std::vector<CommandWord>& command_words() {
  static const std::vector<CommandWord> table = {
      {"tabla", Command::table, kTable}, {"barrido", Command::sweep, kSweep},
      {"traza", Command::trace, kTrace}, {"ejercicio", Command::exercises, kExercises},
      {"pagina", Command::page, 0},      {"calificar", Command::regrade, 0},
  };
  return table;
}

std::vector<std::string> command_names() {
  std::vector<std::string> names;
  for (const CommandWord& command : command_words())
    names.emplace_back(command.word);
  return names;
}

}  // namespace

const CommandWord* command_named(const std::string& word) {
  // The page's command is also taken as written in Spanish, with its accent.
  const std::string bare = word == "página" ? "pagina" : word;
  for (const CommandWord& command : command_words()) {
    if (bare == command.word) return &command;
  }
  return nullptr;
}

const CommandWord& command_info(Command command) {
  for (const CommandWord& word : command_words()) {
    if (word.command == command) return word;
  }
  throw std::logic_error("lab: command missing from the table");
}

std::string unknown_command(const std::string& word) {
  return "comando desconocido: " + quoted(word) + " (los comandos son " +
         teaching::listed(command_names()) + ")" + did_you_mean(word, command_names());
}

const std::vector<OptionRule>& option_table() {
  static const std::vector<OptionRule> table = {
      {{"-m", "--metodos"},
       take_methods,
       kTable | kSweep | kTrace | kExercises,
       true,
       "los métodos van separados por comas"},
      {{"-n", "--talle"}, take_sizes, kTable | kTrace, true, "los talles van separados por comas"},
      {{"-o", "--ordenes"},
       take_orders,
       kTable | kSweep | kTrace,
       true,
       "los órdenes van separados por comas"},
      {{"-r", "--repeticiones"}, take_runs, kTable | kSweep},
      {{"--hasta"}, take_sweep_limit, kSweep},
      {{"--svg"}, take_path<&Options::svg_path>, kSweep},
      {{"--html"}, take_path<&Options::page_path>, kTrace},
      {{"-c", "--claves"},
       take_keys,
       kTable | kTrace,
       true,
       "las claves van separadas por comas o entre comillas"},
      {{"-k", "--rango"}, take_rank, kTable | kTrace},
      {{"--semilla"}, take_seed, kTable | kSweep | kTrace | kExercises},
      {{"--cantidad"}, take_exercise_count, kExercises},
      {{"--formato"}, take_sheet_format, kExercises},
      {{"--soluciones"}, take_path<&Options::solutions_path>, kExercises},
      {{"--tipos"}, take_question_kinds, kExercises, true, "los tipos van separados por comas"},
      {{"--titulo"}, take_sheet_title, kExercises},
      {{"--alumnos"}, take_students, kExercises},
      {{"--carpeta"}, take_folder, kExercises},
      {{"--puntos"}, take_points, kExercises, true, "los puntos van separados por comas"},
      {{"--json"}, take_path<&Options::json_path>, kTrace},
      {{"--comparaciones"}, take_flag<&Options::show_comparisons>, kTrace, false},
      {{"--csv"}, take_flag<&Options::csv>, kTable | kSweep, false},
  };
  return table;
}

const OptionRule* option_named(const std::string& flag) {
  for (const OptionRule& rule : option_table()) {
    if (contains(rule.names, flag)) return &rule;
  }
  return nullptr;
}

std::vector<std::string> option_names() {
  std::vector<std::string> names = {"--help", "--version"};
  for (const OptionRule& rule : option_table()) {
    for (const std::string& name : rule.names) {
      if (name.rfind("--", 0) == 0) names.push_back(name);
    }
  }
  return names;
}

bool is_help_or_version(const std::string& flag) {
  return flag == "-h" || flag == "--help" || flag == "--version";
}

}  // namespace lab
