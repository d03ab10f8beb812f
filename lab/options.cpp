#include "lab/options.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace lab {
namespace {

std::string lower(std::string text) {
  for (char& c : text)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::vector<std::string> split_list(const std::string& text) {
  std::vector<std::string> items;
  std::string item;
  std::istringstream in(text);
  while (std::getline(in, item, ','))
    items.push_back(item);
  if (!text.empty() && text.back() == ',') items.push_back("");
  return items;
}

// A whole decimal integer within [low, high], nothing else.
std::optional<long> parse_integer(const std::string& text, long low, long high) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || end == text.c_str() || *end != '\0' || value < low || value > high) {
    return std::nullopt;
  }
  if (std::isspace(static_cast<unsigned char>(text[0]))) return std::nullopt;
  return value;
}

}  // namespace

const ordvect::MethodInfo* find_method_any_case(const std::string& name) {
  for (const ordvect::MethodInfo& info : ordvect::all_methods()) {
    if (lower(info.name) == lower(name)) return &info;
  }
  return nullptr;
}

std::optional<std::vector<Clave>> parse_keys(const std::string& text) {
  std::string spaced = text;
  std::replace(spaced.begin(), spaced.end(), ',', ' ');
  std::istringstream in(spaced);
  std::vector<Clave> keys;
  std::string word;
  while (in >> word) {
    const auto key = parse_integer(word, -32768, 32767);
    if (!key) return std::nullopt;
    keys.push_back(static_cast<Clave>(*key));
  }
  // Two commas in a row, or one at either end, leave an empty item.
  const bool empty_item = text.find(",,") != std::string::npos ||
                          (!text.empty() && (text.front() == ',' || text.back() == ','));
  if (keys.empty() || empty_item) return std::nullopt;
  return keys;
}

namespace {

// An option that takes a value: its handler stores the value in the options,
// or returns the message for a bad one.
using ValueHandler = std::string (*)(const std::string& value, Options& options);

std::string take_methods(const std::string& value, Options& options) {
  for (const std::string& name : split_list(value)) {
    const ordvect::MethodInfo* info = find_method_any_case(name);
    if (info == nullptr) return "método desconocido: '" + name + "'";
    options.methods.push_back(info);
  }
  options.methods_chosen = true;
  return "";
}

std::string take_sizes(const std::string& value, Options& options) {
  for (const std::string& item : split_list(value)) {
    const auto size = parse_integer(item, 1, ordvect::kMaxSlots);
    if (!size) return "talle fuera de los límites (1 .. 13107): '" + item + "'";
    options.sizes.push_back(static_cast<int>(*size));
  }
  return "";
}

std::string take_orders(const std::string& value, Options& options) {
  for (const std::string& name : split_list(value)) {
    const OrderInfo* order = find_order(lower(name));
    if (order == nullptr) return "orden desconocido: '" + name + "'";
    options.orders.push_back(order->order);
  }
  return "";
}

std::string take_runs(const std::string& value, Options& options) {
  const auto runs = parse_integer(value, 1, 1000);
  if (!runs) return "repeticiones fuera de los límites (1 .. 1000): '" + value + "'";
  options.runs = static_cast<int>(*runs);
  return "";
}

std::string take_sweep_limit(const std::string& value, Options& options) {
  const auto limit = parse_integer(value, 16, ordvect::kMaxSlots);
  if (!limit) return "talle final fuera de los límites (16 .. 13107): '" + value + "'";
  options.sweep_limit = static_cast<int>(*limit);
  return "";
}

std::string take_svg(const std::string& value, Options& options) {
  if (value.empty()) return "nombre de archivo vacío para --svg";
  options.svg_path = value;
  return "";
}

std::string take_page(const std::string& value, Options& options) {
  if (value.empty()) return "nombre de archivo vacío para --html";
  options.page_path = value;
  return "";
}

std::string take_keys(const std::string& value, Options& options) {
  options.keys = parse_keys(value);
  if (!options.keys) return "lista de claves mal formada: '" + value + "'";
  return "";
}

std::string take_seed(const std::string& value, Options& options) {
  const auto seed = parse_integer(value, 0, 2147483647);
  if (!seed) return "semilla no válida: '" + value + "'";
  options.seed = static_cast<unsigned>(*seed);
  return "";
}

ValueHandler handler_for(const std::string& flag) {
  static const std::vector<std::pair<std::vector<std::string>, ValueHandler>> table = {
      {{"-m", "--metodos"}, take_methods},
      {{"-n", "--talle"}, take_sizes},
      {{"-o", "--ordenes"}, take_orders},
      {{"-r", "--repeticiones"}, take_runs},
      {{"--hasta"}, take_sweep_limit},
      {{"--svg"}, take_svg},
      {{"--html"}, take_page},
      {{"-c", "--claves"}, take_keys},
      {{"--semilla"}, take_seed},
  };
  for (const auto& [names, handler] : table) {
    if (std::find(names.begin(), names.end(), flag) != names.end()) return handler;
  }
  return nullptr;
}

std::optional<Command> command_named(const std::string& word) {
  if (word == "tabla") return Command::table;
  if (word == "barrido") return Command::sweep;
  if (word == "traza") return Command::trace;
  return std::nullopt;
}

}  // namespace

std::optional<Options> parse_options(const std::vector<std::string>& arguments,
                                     std::string& error) {
  Options options;
  std::size_t at = 0;
  if (!arguments.empty() && command_named(arguments[0])) {
    options.command = *command_named(arguments[0]);
    at = 1;
  }
  for (; at < arguments.size(); ++at) {
    const std::string& argument = arguments[at];
    if (argument == "-h" || argument == "--help") {
      options.command = Command::help;
      return options;
    }
    if (argument == "--csv") {
      options.csv = true;
    } else if (const ValueHandler handler = handler_for(argument)) {
      if (at + 1 >= arguments.size()) {
        error = "falta el valor de " + argument;
        return std::nullopt;
      }
      error = handler(arguments[++at], options);
      if (!error.empty()) return std::nullopt;
    } else if (options.command == Command::trace && argument[0] != '-') {
      // The methods of a trace may also follow the command word.
      error = take_methods(argument, options);
      if (!error.empty()) return std::nullopt;
    } else {
      error = "opción desconocida: '" + argument + "'";
      return std::nullopt;
    }
  }
  return options;
}

std::string usage() {
  std::ostringstream text;
  text << "Uso: ordvect-lab [tabla | barrido | traza MÉTODO] [opciones]\n"
          "\n"
          "Banco de trabajo de los métodos de ordenamiento de la clase OrdVect.\n"
          "\n"
          "  tabla     (por omisión) comparaciones, copias de registros y tiempo de cada\n"
          "            método sobre cada orden de entrada, con el resultado verificado\n"
          "  barrido   lo mismo para talles que se duplican desde 16, y el exponente de\n"
          "            crecimiento de cada método (la pendiente en escala log-log)\n"
          "  traza     un método paso a paso sobre un vector pequeño: las casillas tras\n"
          "            cada copia de un registro\n"
          "\n"
          "Opciones:\n"
          "  -m, --metodos LISTA     métodos, separados por comas (por omisión, todos)\n"
          "  -n, --talle N[,N...]    registros, de 1 a 13107 y lo que admita el método\n"
          "                          (tabla: 2048; traza: 10)\n"
          "  -o, --ordenes LISTA     órdenes de entrada, separados por comas\n"
          "                          (tabla: ordenado,aleatorio,inverso; barrido y\n"
          "                          traza: aleatorio)\n"
          "  -r, --repeticiones R    ejecuciones cronometradas; se da la mediana (5)\n"
          "      --hasta N           barrido: el talle mayor, de 16 a 13107 (4096)\n"
          "      --svg ARCHIVO       barrido: dibuja el gráfico en ARCHIVO con gnuplot\n"
          "  -c, --claves LISTA      traza: las claves, separadas por comas o espacios\n"
          "      --html ARCHIVO      traza: escribe una página animada en ARCHIVO (hasta\n"
          "                          dos métodos, lado a lado)\n"
          "      --semilla S         semilla de las entradas al azar (1)\n"
          "      --csv               tabla y barrido en formato CSV\n"
          "  -h, --help              esta ayuda\n"
          "\n"
          "Métodos:";
  for (const ordvect::MethodInfo& info : ordvect::all_methods())
    text << ' ' << info.name;
  text << "\nÓrdenes:\n";
  for (const OrderInfo& order : all_orders()) {
    text << "  " << order.name << std::string(11 - std::string(order.name).size(), ' ')
         << order.description << '\n';
  }
  return text.str();
}

}  // namespace lab
