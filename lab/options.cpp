#include "options.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "near_match.h"
#include "process.h"
#include "teaching/measure.h"
#include "teaching/typed_input.h"

namespace lab {

using teaching::all_orders;
using teaching::all_questions;
using teaching::find_method_any_case;
using teaching::find_order;
using teaching::is_integer;
using teaching::median_rank;
using teaching::Order;
using teaching::order_info;
using teaching::OrderInfo;
using teaching::parse_integer;
using teaching::Question;
using teaching::question_name;
using teaching::SheetFormat;
using teaching::split_list;
namespace {

std::string lower(std::string text) {
  for (char& c : text)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string list_problem(const std::string& text, const char* items) {
  return teaching::list_problem(text, items, teaching::Quotes::single);
}

// "a, b y c" with the conjunction given.
std::string joined(const std::vector<std::string>& words, const char* conjunction) {
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) text += i + 1 == words.size() ? conjunction : ", ";
    text += words[i];
  }
  return text;
}

std::string integer_problem(const std::string& what, const std::string& text, long low, long high) {
  return teaching::integer_problem(what, text, low, high, teaching::Quotes::single);
}

// The names that an option takes from one of the tables (methods, orders,
// kinds of question, sheet formats), matched in any case.
template <class Row>
struct NameTable {
  const char* item;   // "método": "método desconocido", "método repetido"
  const char* items;  // "métodos": "lista de métodos mal formada"
  const std::vector<Row>& (*rows)();
  const char* (*name)(const Row& row);
  bool lists_names;  // the message for an unknown word names every choice
};

template <class Row>
const Row* find_named(const NameTable<Row>& table, const std::string& word) {
  for (const Row& row : table.rows()) {
    if (lower(table.name(row)) == lower(word)) return &row;
  }
  return nullptr;
}

template <class Row>
std::vector<std::string> names_of(const NameTable<Row>& table) {
  std::vector<std::string> names;
  names.reserve(table.rows().size());
  for (const Row& row : table.rows())
    names.emplace_back(table.name(row));
  return names;
}

template <class Row>
std::string unknown_name(const NameTable<Row>& table, const std::string& word) {
  const std::vector<std::string> names = names_of(table);
  std::string message = std::string(table.item) + " desconocido: " + quoted(word);
  if (table.lists_names) message += " (" + joined(names, " o ") + ")";
  return message + did_you_mean(word, names);
}

template <class Value>
bool contains(const std::vector<Value>& values, const Value& value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

// The rows that a list separated by commas names, each once, after those
// already named; "" or the message.
template <class Row>
std::string take_names(const std::string& value, const NameTable<Row>& table,
                       std::vector<const Row*>& named) {
  std::string problem = list_problem(value, table.items);
  if (!problem.empty()) return problem;
  for (const std::string& word : split_list(value)) {
    const Row* row = find_named(table, word);
    if (row == nullptr) return unknown_name(table, word);
    if (contains(named, row))
      return std::string(table.item) + " repetido: " + quoted(table.name(*row));
    named.push_back(row);
  }
  return "";
}

struct FormatName {
  SheetFormat format;
  const char* name;
  bool question_bank;  // Moodle's XML in place of a sheet
};

const std::vector<FormatName>& sheet_formats() {
  static const std::vector<FormatName> formats = {{SheetFormat::markdown, "md", false},
                                                  {SheetFormat::html, "html", false},
                                                  {SheetFormat::latex, "tex", false},
                                                  {SheetFormat::markdown, "moodle", true}};
  return formats;
}

const NameTable<ordvect::MethodInfo> kMethodNames{
    "método", "métodos", ordvect::all_methods,
    [](const ordvect::MethodInfo& info) { return info.name; }, false};
const NameTable<OrderInfo> kOrderNames{"orden", "órdenes", all_orders,
                                       [](const OrderInfo& order) { return order.name; }, false};
const NameTable<Question> kKindNames{"tipo de pregunta", "tipos de pregunta", all_questions,
                                     [](const Question& kind) { return question_name(kind); },
                                     true};
const NameTable<FormatName> kFormatNames{"formato", "formatos", sheet_formats,
                                         [](const FormatName& format) { return format.name; },
                                         true};

}  // namespace

std::optional<std::vector<Clave>> parse_keys(const std::string& text, std::string& problem) {
  return teaching::parse_keys(text, problem, teaching::Quotes::single);
}

namespace {

// An option that takes a value: its handler stores the value in the options,
// or returns the message for a bad one.
using ValueHandler = std::string (*)(const std::string& value, Options& options);

std::string take_methods(const std::string& value, Options& options) {
  options.methods_chosen = true;
  return take_names(value, kMethodNames, options.methods);
}

std::string take_sizes(const std::string& value, Options& options) {
  std::string problem = list_problem(value, "talles");
  if (!problem.empty()) return problem;
  for (const std::string& item : split_list(value)) {
    const auto size = parse_integer(item, 1, ordvect::kMaxSlots);
    if (!size) return integer_problem("el talle", item, 1, ordvect::kMaxSlots);
    if (contains(options.sizes, static_cast<int>(*size))) return "talle repetido: " + quoted(item);
    options.sizes.push_back(static_cast<int>(*size));
  }
  return "";
}

std::string take_orders(const std::string& value, Options& options) {
  std::vector<const OrderInfo*> named;
  std::string problem = take_names(value, kOrderNames, named);
  for (const OrderInfo* order : named)
    options.orders.push_back(order->order);
  return problem;
}

std::string take_runs(const std::string& value, Options& options) {
  const auto runs = parse_integer(value, 1, 1000);
  if (!runs) return integer_problem("el número de repeticiones", value, 1, 1000);
  options.runs = static_cast<int>(*runs);
  return "";
}

std::string take_sweep_limit(const std::string& value, Options& options) {
  const auto limit = parse_integer(value, 16, ordvect::kMaxSlots);
  if (!limit) return integer_problem("el talle final", value, 16, ordvect::kMaxSlots);
  options.sweep_limit = static_cast<int>(*limit);
  return "";
}

// A file name or a text, kept as given (an empty one is refused before).
template <std::string Options::*path>
std::string take_path(const std::string& value, Options& options) {
  options.*path = value;
  return "";
}

// An option without a value.
template <bool Options::*flag>
std::string take_flag(const std::string&, Options& options) {
  options.*flag = true;
  return "";
}

std::string take_exercise_count(const std::string& value, Options& options) {
  const auto count = parse_integer(value, 1, 100);
  if (!count) return integer_problem("la cantidad de ejercicios", value, 1, 100);
  options.exercise_count = static_cast<int>(*count);
  return "";
}

std::string take_sheet_format(const std::string& value, Options& options) {
  const FormatName* format = find_named(kFormatNames, value);
  if (format == nullptr) return unknown_name(kFormatNames, value);
  options.sheet_format = format->format;
  options.question_bank = format->question_bank;
  return "";
}

// Where text stops being UTF-8 (a byte that no well-formed sequence has
// there), or npos when all of it is.
std::size_t first_byte_not_utf8(const std::string& text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                                                             : 0;
    if (length == 0 || at + length > text.size()) return at;
    const auto second = static_cast<unsigned char>(text[at + 1 < text.size() ? at + 1 : at]);
    // No overlong forms, no surrogates, nothing above U+10FFFF.
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) ||
        (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90))
      return at;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[at + k]) & 0xC0) != 0x80) return at;
    }
    at += length;
  }
  return std::string::npos;
}

// The sheet's title goes into HTML, LaTeX and XML, all of them in UTF-8.
std::string take_sheet_title(const std::string& value, Options& options) {
  const std::size_t bad = first_byte_not_utf8(value);
  if (bad != std::string::npos) {
    static const char* const hex = "0123456789ABCDEF";
    const auto byte = static_cast<unsigned char>(value[bad]);
    return std::string("el título no está en UTF-8: el byte 0x") + hex[byte >> 4] + hex[byte & 15] +
           " en la posición " + std::to_string(bad + 1) +
           " no forma ningún carácter (use una terminal o un archivo en UTF-8)";
  }
  options.sheet_title = value;
  return "";
}

std::string take_question_kinds(const std::string& value, Options& options) {
  std::vector<const Question*> named;
  std::string problem = take_names(value, kKindNames, named);
  for (const Question* kind : named)
    options.question_kinds.push_back(*kind);
  return problem;
}

std::string take_keys(const std::string& value, Options& options) {
  std::string problem;
  options.keys = parse_keys(value, problem);
  if (!options.keys) return problem;
  return "";
}

// The rank's bounds depend on the sizes, which may come after it: it is
// checked once they are all in.
std::string take_rank(const std::string& value, Options& options) {
  if (!is_integer(value)) return "el rango k no es un número entero: " + quoted(value);
  options.rank_asked = value;
  return "";
}

std::string take_seed(const std::string& value, Options& options) {
  const auto seed = parse_integer(value, 0, 2147483647);
  if (!seed) return integer_problem("la semilla", value, 0, 2147483647);
  options.seed = static_cast<unsigned>(*seed);
  options.seed_chosen = true;
  return "";
}

constexpr int kMostStudents = 200;

// A number of students, or their names separated by commas.
std::string take_students(const std::string& value, Options& options) {
  if (std::all_of(value.begin(), value.end(),
                  [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; })) {
    const auto count = parse_integer(value, 1, kMostStudents);
    if (!count) return integer_problem("el número de alumnos", value, 1, kMostStudents);
    options.students = static_cast<int>(*count);
    return "";
  }
  if (first_byte_not_utf8(value) != std::string::npos)
    return "los nombres de --alumnos no están en UTF-8: " + quoted(value);
  std::string problem = list_problem(value, "alumnos");
  if (!problem.empty()) return problem;
  for (std::string name : split_list(value)) {
    name.erase(0, name.find_first_not_of(' '));
    name.erase(name.find_last_not_of(' ') + 1);
    options.student_names.push_back(name);
  }
  if (options.student_names.size() > static_cast<std::size_t>(kMostStudents))
    return "a lo sumo " + std::to_string(kMostStudents) + " alumnos";
  options.students = static_cast<int>(options.student_names.size());
  return "";
}

// Points as 2 or 1.5, more than 0 and at most 100, in tenths.
std::optional<int> parse_points(const std::string& text) {
  const std::size_t point = text.find('.');
  const std::string whole = text.substr(0, point);
  const std::string tenth = point == std::string::npos ? "0" : text.substr(point + 1);
  if (whole.empty() || tenth.size() != 1 || !std::isdigit(static_cast<unsigned char>(tenth[0])))
    return std::nullopt;
  const auto units = parse_integer(whole, 0, 100);
  if (!units) return std::nullopt;
  const int tenths = static_cast<int>(*units) * 10 + (tenth[0] - '0');
  if (tenths == 0 || tenths > 1000) return std::nullopt;
  return tenths;
}

std::string take_points(const std::string& value, Options& options) {
  std::string problem = list_problem(value, "puntos");
  if (!problem.empty()) return problem;
  for (const std::string& item : split_list(value)) {
    const auto tenths = parse_points(item);
    if (!tenths) return "puntos no válidos: " + quoted(item) + " (de 0.1 a 100, como 2 o 1.5)";
    options.tenths_of_points.push_back(*tenths);
  }
  return "";
}

std::string take_folder(const std::string& value, Options& options) {
  if (options.command == Command::class_report) {
    options.report_folder = value;
    return "";
  }
  options.sheets_folder = value;
  options.folder_chosen = true;
  return "";
}

// Which commands an option belongs to.
constexpr unsigned kTable = 1, kSweep = 2, kTrace = 4, kExercises = 8, kClass = 16;

struct CommandWord {
  const char* word;
  Command command;
  unsigned bit;  // 0: the command takes no option
};

const std::vector<CommandWord>& command_words() {
  static const std::vector<CommandWord> table = {
      {"tabla", Command::table, kTable},
      {"barrido", Command::sweep, kSweep},
      {"traza", Command::trace, kTrace},
      {"ejercicio", Command::exercises, kExercises},
      {"pagina", Command::page, 0},
      {"calificar", Command::regrade, 0},
      {"clase", Command::class_report, kClass},
  };
  return table;
}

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

std::vector<std::string> command_names() {
  std::vector<std::string> names;
  for (const CommandWord& command : command_words())
    names.emplace_back(command.word);
  return names;
}

std::string unknown_command(const std::string& word) {
  return "comando desconocido: " + quoted(word) + " (los comandos son " +
         joined(command_names(), " y ") + ")" + did_you_mean(word, command_names());
}

struct OptionRule {
  std::vector<std::string> names;  // the first is the one that messages use
  ValueHandler handler;
  unsigned commands;
  bool takes_value = true;
  const char* list_hint = nullptr;  // a list's: how its items are written
};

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
      {{"--carpeta"}, take_folder, kExercises | kClass},
      {{"--puntos"}, take_points, kExercises, true, "los puntos van separados por comas"},
      {{"--json"}, take_path<&Options::json_path>, kTrace},
      {{"--diapositivas"}, take_path<&Options::slides_path>, kTrace},
      {{"--por-suceso"}, take_flag<&Options::slide_per_event>, kTrace, false},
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

// Every long name of an option, for the near match of a misspelt one.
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

// A word where an option was due (after traza, a word names a method): a
// method or a command in the wrong place, or nothing known.
std::string unexpected_word(const std::string& word) {
  std::string hint;
  if (find_method_any_case(word) != nullptr) hint = "; los métodos van tras -m";
  if (command_named(word) != nullptr) hint = "; el comando va primero";
  return "argumento inesperado: " + quoted(word) + hint;
}

std::string unknown_option(const std::string& flag) {
  return "opción desconocida: " + quoted(flag) + did_you_mean(flag, option_names());
}

// The command line as it is read: where it stands, and the last option that
// took a value, as it was written, with where that value stands.
struct Reading {
  Reading(const std::vector<std::string>& all, std::size_t first)
      : arguments(all), first_option(first), at(first) {}
  const std::vector<std::string>& arguments;
  std::size_t first_option;  // after the command's word
  std::size_t at;
  bool options_ended = false;  // after "--"
  const OptionRule* last_rule = nullptr;
  std::string last_flag;
  std::string last_value;
  std::size_t last_value_at = 0;
};

bool would_take(const OptionRule& rule, const std::string& word) {
  Options scratch;
  return rule.handler(word, scratch).empty();
}

// A word that would be one more item of the list just before it: the list
// was written with spaces, as separate arguments.  The message shows it
// written as one.
std::string spilt_list(const Reading& reading) {
  const OptionRule* rule = reading.last_rule;
  const std::vector<std::string>& arguments = reading.arguments;
  const std::string& word = arguments[reading.at];
  if (rule == nullptr || rule->list_hint == nullptr || reading.last_value_at + 1 != reading.at ||
      !would_take(*rule, word)) {
    return "";
  }
  std::string list = reading.last_value;
  for (std::size_t i = reading.at; i < arguments.size() && would_take(*rule, arguments[i]); ++i)
    list += "," + arguments[i];
  return "argumento inesperado: " + quoted(word) + "; " + rule->list_hint + ": " +
         reading.last_flag + " " + shown(list);
}

// One option and its value, if it takes one; "" or the message.
std::string take_option(const OptionRule& rule, const std::string& flag,
                        const std::optional<std::string>& attached, Reading& reading,
                        Options& options, std::vector<const OptionRule*>& seen) {
  if ((rule.commands & command_info(options.command).bit) == 0) {
    return "la opción " + flag + " no se usa con " + command_info(options.command).word;
  }
  if (contains(seen, &rule)) return "opción repetida: " + flag;
  seen.push_back(&rule);
  if (!rule.takes_value) {
    return attached ? "la opción " + flag + " no lleva valor" : rule.handler("", options);
  }
  if (!attached && reading.at + 1 >= reading.arguments.size()) return "falta el valor de " + flag;
  if (!attached) ++reading.at;
  const std::string& value = attached ? *attached : reading.arguments[reading.at];
  if (value.empty()) return "valor vacío para " + flag;
  reading.last_rule = &rule;
  reading.last_flag = flag;
  reading.last_value = value;
  reading.last_value_at = reading.at;
  return rule.handler(value, options);
}

// --help and --version stand alone, after the command's word at most.
std::string take_help_or_version(const std::string& flag,
                                 const std::optional<std::string>& attached, const Reading& reading,
                                 Options& options) {
  if (attached) return "la opción " + flag + " no lleva valor";
  for (std::size_t i = reading.first_option; i < reading.arguments.size(); ++i) {
    if (i != reading.at) {
      return "la opción " + flag + " no lleva más argumentos: " + quoted(reading.arguments[i]);
    }
  }
  options.command = flag == "--version" ? Command::version : Command::help;
  return "";
}

// An argument that starts with a dash: an option, with its value attached
// after "=" in the long form (--metodos=Burbuja).
std::string take_dashed(Reading& reading, Options& options, std::vector<const OptionRule*>& seen) {
  const std::string& argument = reading.arguments[reading.at];
  std::string flag = argument;
  std::optional<std::string> attached;
  const std::size_t equals = argument.find('=');
  if (argument.rfind("--", 0) == 0 && equals != std::string::npos) {
    flag = argument.substr(0, equals);
    attached = argument.substr(equals + 1);
  }
  if (is_help_or_version(flag)) return take_help_or_version(flag, attached, reading, options);
  if (const OptionRule* rule = option_named(flag)) {
    return take_option(*rule, flag, attached, reading, options, seen);
  }
  std::string spilt = spilt_list(reading);
  return spilt.empty() ? unknown_option(flag) : spilt;
}

// A word where no option stands: the methods of a trace may follow the
// command word; anything else is out of place.
std::string take_word(const Reading& reading, Options& options) {
  const std::string& word = reading.arguments[reading.at];
  std::string problem;
  if (options.command == Command::regrade && options.attempts_path.empty() && !word.empty()) {
    options.attempts_path = word;
    return "";
  }
  if (options.command == Command::class_report && !word.empty()) {
    options.class_files.push_back(word);
    return "";
  }
  if (options.command == Command::trace && !word.empty()) {
    problem = take_methods(word, options);
    if (problem.empty()) return "";
  }
  std::string spilt = spilt_list(reading);
  if (!spilt.empty()) return spilt;
  return problem.empty() ? unexpected_word(word) : problem;
}

std::string take_argument(Reading& reading, Options& options,
                          std::vector<const OptionRule*>& seen) {
  const std::string& argument = reading.arguments[reading.at];
  if (reading.options_ended) return take_word(reading, options);
  if (argument == "--") {
    reading.options_ended = true;
    return "";
  }
  if (argument.size() > 1 && argument[0] == '-') return take_dashed(reading, options, seen);
  return take_word(reading, options);
}

// Every method named must take every size asked for.
std::string check_named_methods_take(const Options& options, int n, const char* what) {
  return teaching::too_many_records(options.methods, n, what);
}

// The methods named, or all of them.
std::vector<const ordvect::MethodInfo*> chosen_methods(const Options& options) {
  if (options.methods_chosen) return options.methods;
  std::vector<const ordvect::MethodInfo*> all;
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
  if (options.keys) return {static_cast<int>(options.keys->size())};
  return options.sizes;
}

// The rank must lie below every size that Encontrar runs on.
std::string check_rank(Options& options) {
  if (options.rank_asked.empty()) return "";
  if (!runs_encontrar(options)) return "la opción -k es el rango de Encontrar, que no se ejecuta";
  const std::vector<int> sizes = sizes_to_run(options);
  const long highest = *std::min_element(sizes.begin(), sizes.end()) - 1;
  const auto rank = parse_integer(options.rank_asked, 0, highest);
  if (!rank) return integer_problem("el rango k", options.rank_asked, 0, highest);
  options.rank = static_cast<Indice>(*rank);
  return "";
}

std::string check_table(Options& options) {
  if (options.keys && (!options.sizes.empty() || !options.orders.empty())) {
    return "la tabla toma -c o bien -n y -o, no ambos";
  }
  if (!options.keys && options.sizes.empty()) options.sizes = {kDefaultTableSize};
  for (int n : sizes_to_run(options)) {
    std::string problem = check_named_methods_take(options, n, "talle");
    if (!problem.empty()) return problem;
  }
  return check_rank(options);
}

std::string check_sweep(const Options& options) {
  if (names_standard_output(options.svg_path)) {
    if (options.orders.size() > 1) {
      return "--svg - escribe un solo gráfico en la salida estándar: pida un solo orden";
    }
    if (options.csv) {
      return "--svg - escribe el gráfico en la salida estándar en lugar de la tabla: no se "
             "combina con --csv";
    }
  }
  return check_named_methods_take(options, options.sweep_limit, "talle final");
}

// The deck's LaTeX names its PDF and its folder of frames, beside it.
std::string check_slides_path(const std::string& path) {
  if (names_standard_output(path)) {
    return "--diapositivas escribe también el PDF y una carpeta de cuadros: dé un archivo, no -";
  }
  if (std::filesystem::path(path).extension() != ".tex" ||
      std::filesystem::path(path).stem().empty()) {
    return "el archivo de --diapositivas es el LaTeX de la presentación: su nombre termina en "
           ".tex (" +
           quoted(path) + ")";
  }
  return "";
}

std::string check_trace(Options& options) {
  // A page or the data may hold two methods side by side; the text, one.
  const bool to_file =
      !options.page_path.empty() || !options.json_path.empty() || !options.slides_path.empty();
  if (options.slide_per_event && options.slides_path.empty())
    return "--por-suceso es de las diapositivas: pide --diapositivas";
  if (!options.slides_path.empty()) {
    std::string problem = check_slides_path(options.slides_path);
    if (!problem.empty()) return problem;
  }
  if (options.methods.empty()) {
    return to_file ? "la traza pide uno o dos métodos" : "la traza pide un método";
  }
  if (options.methods.size() > 2) return "la traza toma a lo sumo dos métodos";
  if (options.methods.size() == 2 && !to_file) {
    return "la traza en texto muestra un método; dos, lado a lado, piden --html, --json o "
           "--diapositivas";
  }
  if (to_file && options.show_comparisons) {
    return "la opción --comparaciones es de la traza en texto, no de --html, --json ni "
           "--diapositivas";
  }
  if (options.orders.size() > 1) return "la traza toma un solo orden";
  if (options.keys && (!options.sizes.empty() || !options.orders.empty())) {
    return "la traza toma -c o bien -n y -o, no ambos";
  }
  if (options.sizes.size() > 1) return "la traza toma un solo talle";
  if (!options.keys && options.sizes.empty()) options.sizes = {kDefaultTraceSize};
  const int n = sizes_to_run(options).front();
  const int most_records = to_file ? kMaxTracedRecords : kMaxTextTrace;
  if (n > most_records) {
    return "la traza admite a lo sumo " + std::to_string(most_records) +
           " registros: " + std::to_string(n);
  }
  return check_rank(options);
}

// With kinds of question asked for, one at least must apply to a method
// asked for; the message names the kinds that would.
std::string check_kinds(const Options& options) {
  if (options.question_kinds.empty()) return "";
  const std::vector<const ordvect::MethodInfo*> methods = chosen_methods(options);
  const auto fits = [&](Question kind) {
    return std::any_of(methods.begin(), methods.end(), [&](const ordvect::MethodInfo* info) {
      return applies(kind, *info, methods);
    });
  };
  if (std::any_of(options.question_kinds.begin(), options.question_kinds.end(), fits)) return "";
  std::vector<std::string> fitting;
  for (Question kind : all_questions()) {
    if (fits(kind)) fitting.emplace_back(question_name(kind));
  }
  return "ninguno de los tipos de pregunta pedidos vale para los métodos pedidos; valen " +
         joined(fitting, " y ");
}

// Points for every exercise, or one value for all of them; students'
// sheets in their folder, with the teacher's file in place of --soluciones.
std::string check_exercises(Options& options) {
  std::string kinds = check_kinds(options);
  if (!kinds.empty()) return kinds;
  std::vector<int>& points = options.tenths_of_points;
  if (points.size() == 1)
    points.assign(static_cast<std::size_t>(options.exercise_count), points[0]);
  if (!points.empty() && points.size() != static_cast<std::size_t>(options.exercise_count)) {
    return "--puntos da " + std::to_string(points.size()) + " valores para " +
           std::to_string(options.exercise_count) +
           " ejercicios (uno para todos, o uno por ejercicio)";
  }
  if (options.folder_chosen && options.students == 0)
    return "--carpeta es la carpeta de las hojas de --alumnos";
  if (options.question_bank &&
      (options.students > 0 || !options.solutions_path.empty() || !points.empty())) {
    return "--formato moodle escribe un banco de preguntas con sus soluciones, para el "
           "cuestionario de cada alumno: no se usa con --alumnos, --soluciones ni --puntos";
  }
  if (options.students > 0 && !options.solutions_path.empty())
    return "con --alumnos, las soluciones van en la clave del profesor, en la carpeta; "
           "--soluciones no se usa";
  return "";
}

// The files that the command writes, by the option that names them.
std::vector<std::pair<std::string, std::string>> output_files(const Options& options) {
  std::vector<std::pair<std::string, std::string>> files;
  if (!options.svg_path.empty()) {
    for (Order order : options.orders)
      files.emplace_back("--svg", chart_path(options, order));
  }
  for (const auto& [flag, path] :
       {std::pair{"--html", options.page_path}, std::pair{"--json", options.json_path},
        std::pair{"--soluciones", options.solutions_path}}) {
    if (!path.empty()) files.emplace_back(flag, path);
  }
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
    for (std::size_t j = 0; j < i; ++j) {
      if (files[j].second != path) continue;
      if (names_standard_output(path)) {
        return "solo un archivo puede ir a la salida estándar (-): " + files[j].first + " y " +
               flag;
      }
      return files[j].first + " y " + flag + " escriben el mismo archivo: " + quoted(path);
    }
    if (!names_standard_output(path) && is_standard_output(path)) {
      return "el archivo de " + flag + " es también la salida estándar: " + quoted(path) +
             "; elija otro";
    }
  }
  return "";
}

// The checks that take the whole command line, and the defaults that depend
// on the command.
std::string check_command(Options& options) {
  std::string problem;
  if (options.command == Command::table) problem = check_table(options);
  if (options.command == Command::sweep) problem = check_sweep(options);
  if (options.command == Command::trace) problem = check_trace(options);
  if (options.command == Command::exercises) problem = check_exercises(options);
  if (options.command == Command::regrade && options.attempts_path.empty())
    problem = "calificar pide el archivo de intentos que exporta la página";
  if (options.command == Command::class_report && options.class_files.empty())
    problem = "clase pide los archivos de intentos que exportan los alumnos desde la página";
  if (problem.empty() && options.orders.empty() && !options.keys) {
    options.orders = default_orders(options.command);
  }
  if (problem.empty()) problem = check_outputs(options);
  return problem;
}

}  // namespace

std::string slides_pdf_path(const std::string& slides_path) {
  return std::filesystem::path(slides_path).replace_extension(".pdf").string();
}

std::string slides_folder_path(const std::string& slides_path) {
  std::filesystem::path path(slides_path);
  return (path.parent_path() / (path.stem().string() + "-cuadros")).string();
}

std::optional<Options> parse_options(const std::vector<std::string>& arguments,
                                     std::string& error) {
  Options options;
  std::size_t first_option = 0;
  if (!arguments.empty() && !arguments[0].empty() && arguments[0][0] != '-') {
    const CommandWord* command = command_named(arguments[0]);
    if (command == nullptr) {
      error = unknown_command(arguments[0]);
      return std::nullopt;
    }
    options.command = command->command;
    first_option = 1;
  }
  Reading reading(arguments, first_option);
  std::vector<const OptionRule*> seen;
  for (; reading.at < arguments.size(); ++reading.at) {
    error = take_argument(reading, options, seen);
    if (!error.empty()) return std::nullopt;
    if (options.command == Command::help || options.command == Command::version) return options;
  }
  error = check_command(options);
  if (!error.empty()) return std::nullopt;
  return options;
}

std::vector<Order> default_orders(Command command) {
  if (command == Command::table) return {Order::ordered, Order::random, Order::inverse};
  return {Order::random};
}

std::string chart_path(const Options& options, Order order) {
  if (options.orders.size() == 1 || names_standard_output(options.svg_path)) {
    return options.svg_path;
  }
  return options.svg_path + "." + order_info(order).name + ".svg";
}

MethodChoice methods_for_size(const Options& options, int n) {
  MethodChoice choice;
  if (options.methods_chosen) {
    choice.methods = options.methods;
    return choice;
  }
  for (const ordvect::MethodInfo& info : ordvect::all_methods()) {
    if (n <= ordvect::max_records(info)) {
      choice.methods.push_back(&info);
    } else {
      choice.notes.push_back(std::string(info.name) + " admite a lo sumo " +
                             std::to_string(ordvect::max_records(info)) +
                             " registros; se omite para " + std::to_string(n));
    }
  }
  return choice;
}

Indice rank_for(const Options& options, int n) {
  return options.rank ? *options.rank : median_rank(n);
}

}  // namespace lab
