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

std::optional<Options> parse_options(const std::vector<std::string>& arguments,
                                     std::string& error) {
  Options options;
  std::size_t at = 0;
  auto value_of = [&](const std::string& flag) -> std::optional<std::string> {
    if (at + 1 >= arguments.size()) {
      error = "falta el valor de " + flag;
      return std::nullopt;
    }
    return arguments[++at];
  };
  auto fail = [&](const std::string& message) -> std::optional<Options> {
    error = message;
    return std::nullopt;
  };
  if (!arguments.empty()) {
    const std::string& first = arguments[0];
    if (first == "tabla" || first == "barrido" || first == "traza") {
      options.command = first == "tabla"     ? Command::table
                        : first == "barrido" ? Command::sweep
                                             : Command::trace;
      at = 1;
    }
  }
  for (; at < arguments.size(); ++at) {
    const std::string& argument = arguments[at];
    if (argument == "-h" || argument == "--help") {
      options.command = Command::help;
      return options;
    } else if (argument == "-m" || argument == "--metodos") {
      const auto value = value_of(argument);
      if (!value) return std::nullopt;
      for (const std::string& name : split_list(*value)) {
        const ordvect::MethodInfo* info = find_method_any_case(name);
        if (info == nullptr) return fail("método desconocido: '" + name + "'");
        options.methods.push_back(info);
      }
      options.methods_chosen = true;
    } else if (argument == "-n" || argument == "--talle") {
      const auto value = value_of(argument);
      if (!value) return std::nullopt;
      for (const std::string& item : split_list(*value)) {
        const auto size = parse_integer(item, 1, ordvect::kMaxSlots);
        if (!size) return fail("talle fuera de los límites (1 .. 13107): '" + item + "'");
        options.sizes.push_back(static_cast<int>(*size));
      }
    } else if (argument == "-o" || argument == "--ordenes") {
      const auto value = value_of(argument);
      if (!value) return std::nullopt;
      for (const std::string& name : split_list(*value)) {
        const OrderInfo* order = find_order(lower(name));
        if (order == nullptr) return fail("orden desconocido: '" + name + "'");
        options.orders.push_back(order->order);
      }
    } else if (argument == "-r" || argument == "--repeticiones") {
      const auto value = value_of(argument);
      if (!value) return std::nullopt;
      const auto runs = parse_integer(*value, 1, 1000);
      if (!runs) return fail("repeticiones fuera de los límites (1 .. 1000): '" + *value + "'");
      options.runs = static_cast<int>(*runs);
    } else if (argument == "--hasta") {
      const auto value = value_of(argument);
      if (!value) return std::nullopt;
      const auto limit = parse_integer(*value, 16, ordvect::kMaxSlots);
      if (!limit) return fail("talle final fuera de los límites (16 .. 13107): '" + *value + "'");
      options.sweep_limit = static_cast<int>(*limit);
    } else if (argument == "--svg") {
      const auto value = value_of(argument);
      if (!value) return std::nullopt;
      if (value->empty()) return fail("nombre de archivo vacío para --svg");
      options.svg_path = *value;
    } else if (argument == "--html") {
      const auto value = value_of(argument);
      if (!value) return std::nullopt;
      if (value->empty()) return fail("nombre de archivo vacío para --html");
      options.page_path = *value;
    } else if (argument == "-c" || argument == "--claves") {
      const auto value = value_of(argument);
      if (!value) return std::nullopt;
      options.keys = parse_keys(*value);
      if (!options.keys) return fail("lista de claves mal formada: '" + *value + "'");
    } else if (argument == "--semilla") {
      const auto value = value_of(argument);
      if (!value) return std::nullopt;
      const auto seed = parse_integer(*value, 0, 2147483647);
      if (!seed) return fail("semilla no válida: '" + *value + "'");
      options.seed = static_cast<unsigned>(*seed);
    } else if (argument == "--csv") {
      options.csv = true;
    } else if (options.command == Command::trace && argument[0] != '-') {
      const ordvect::MethodInfo* info = find_method_any_case(argument);
      if (info == nullptr) return fail("método desconocido: '" + argument + "'");
      options.methods.push_back(info);
      options.methods_chosen = true;
    } else {
      return fail("opción desconocida: '" + argument + "'");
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
