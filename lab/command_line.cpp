// Reading the command line: the command's word, then each option with its
// value, or a word where the command takes one; the option table says what
// each option takes, and each command's checks run once all is read.
#include "options.h"

#include <filesystem>

#include "command_checks.h"
#include "names.h"
#include "option_table.h"
#include "teaching/methods/measure.h"
#include "teaching/text/catalogue.h"

namespace lab {

using teaching::fill;
using teaching::find_method_any_case;
using teaching::median_rank;
using teaching::Order;
using teaching::order_info;
using teaching::tr;

namespace {

// A word where an option was due (after traza, a word names a method): a
// method or a command in the wrong place, or nothing known.
std::string unexpected_word(const std::string& word) {
  std::string hint;
  if (find_method_any_case(word) != nullptr) hint = tr("; los métodos van tras -m");
  if (command_named(word) != nullptr) hint = tr("; el comando va primero");
  return fill(tr("argumento inesperado: %1"), {quoted(word)}) + hint;
}

std::string unknown_option(const std::string& flag) {
  return fill(tr("opción desconocida: %1"), {quoted(flag)}) + did_you_mean(flag, option_names());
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
  return fill(tr("argumento inesperado: %1"), {quoted(word)}) + "; " + tr(rule->list_hint) + ": " +
         reading.last_flag + " " + shown(list);
}

// One option and its value, if it takes one; "" or the message.
std::string take_option(const OptionRule& rule, const std::string& flag,
                        const std::optional<std::string>& attached, Reading& reading,
                        Options& options, std::vector<const OptionRule*>& seen) {
  if ((rule.commands & command_info(options.command).bit) == 0) {
    return fill(tr("la opción %1 no se usa con %2"),
                {flag, shown_word(command_info(options.command))});
  }
  if (contains(seen, &rule)) return fill(tr("opción repetida: %1"), {flag});
  seen.push_back(&rule);
  if (!rule.takes_value) {
    return attached ? fill(tr("la opción %1 no lleva valor"), {flag}) : rule.handler("", options);
  }
  if (!attached && reading.at + 1 >= reading.arguments.size())
    return fill(tr("falta el valor de %1"), {flag});
  if (!attached) ++reading.at;
  const std::string& value = attached ? *attached : reading.arguments[reading.at];
  if (value.empty()) return fill(tr("valor vacío para %1"), {flag});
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
  if (attached) return fill(tr("la opción %1 no lleva valor"), {flag});
  for (std::size_t i = reading.first_option; i < reading.arguments.size(); ++i) {
    if (i != reading.at) {
      return fill(tr("la opción %1 no lleva más argumentos: %2"),
                  {flag, quoted(reading.arguments[i])});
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

}  // namespace

std::optional<std::vector<Clave>> parse_keys(const std::string& text, std::string& problem) {
  return teaching::parse_keys(text, problem, teaching::Quotes::single);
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

std::string slides_pdf_path(const std::string& slides_path) {
  return std::filesystem::path(slides_path).replace_extension(".pdf").string();
}

std::string slides_folder_path(const std::string& slides_path) {
  std::filesystem::path path(slides_path);
  return (path.parent_path() / (path.stem().string() + "-cuadros")).string();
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
      choice.notes.push_back(
          fill(tr("%1 admite a lo sumo %2 registros; se omite para %3"),
               {info.name, std::to_string(ordvect::max_records(info)), std::to_string(n)}));
    }
  }
  return choice;
}

Indice rank_for(const Options& options, int n) {
  return options.rank ? *options.rank : median_rank(n);
}

}  // namespace lab
