/*
 * Turns text fields into checked integers, lists, keys and methods, and words a translatable
 * Spanish message for what it refuses. read_page_input drives the page's fields through the
 * parsers in a fixed order: methods, keys, the methods' record limits, then rank, runs and step.
 * The steps fill one PageInput, and later ones depend on what earlier ones stored there. An empty
 * message means success, and the first problem found ends the reading.
 */
#include "teaching/answers/typed_input.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "teaching/text/catalogue.h"

namespace teaching {
namespace {

// Also true for an empty string, which is how list_flaw recognises an item missing between commas.
bool blank(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

// Accepts digits after at most one minus sign; a plus sign, blanks or a lone "-" are refused. This
// is stricter than strtol, which skips leading blanks and ignores whatever follows the number.
bool is_integer(const std::string& text) {
  const std::size_t digits = !text.empty() && text[0] == '-' ? 1 : 0;
  if (text.size() == digits) return false;
  return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(digits), text.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

std::optional<long> parse_integer(const std::string& text, long low, long high) {
  if (!is_integer(text)) return std::nullopt;
  // strtol sets errno on overflow but never clears it, so a value left by an earlier call would
  // look like a failure.
  errno = 0;
  const long value = std::strtol(text.c_str(), nullptr, 10);
  if (errno != 0 || value < low || value > high) return std::nullopt;
  return value;
}

// Meant for text that parse_integer refused with the same limits: whatever is an integer is
// reported as out of range. The subject arrives untranslated and is translated here.
std::string integer_problem(const std::string& what, const std::string& text, long low, long high,
                            Quotes quotes) {
  const std::string subject = tr(what.c_str());
  if (!is_integer(text))
    return fill(tr("%1 no es un número entero: %2"), {subject, quoted(text, quotes)});
  return fill(tr("%1 está fuera de los límites (%2 .. %3): %4"),
              {subject, std::to_string(low), std::to_string(high), quoted(text, quotes)});
}

std::vector<std::string> split_list(const std::string& text) {
  std::vector<std::string> items;
  std::string item;
  std::istringstream in(text);
  while (std::getline(in, item, ','))
    items.push_back(item);
  // getline yields no item after a final comma, so it is added here: "3," gives "3" and an empty
  // item, while empty text gives no items at all.
  if (!text.empty() && text.back() == ',') items.push_back("");
  return items;
}

std::string list_flaw(const std::string& text) {
  const std::vector<std::string> items = split_list(text);
  // This test must stay first: it also catches empty text, whose list has no items, so front() and
  // back() below have one to read. A lone "," counts as empty too, not as starting with a comma.
  if (std::all_of(items.begin(), items.end(), blank)) return tr(" (está vacía)");
  if (blank(items.front())) return tr(" (empieza con una coma)");
  if (blank(items.back())) return tr(" (termina en una coma)");
  if (std::any_of(items.begin(), items.end(), blank))
    return tr(" (tiene dos comas sin nada entre ellas)");
  return "";
}

std::string list_problem(const std::string& text, const char* items, Quotes quotes) {
  const std::string flaw = list_flaw(text);
  if (flaw.empty()) return "";
  return fill(tr("lista de %1 mal formada: %2"), {tr(items), quoted(text, quotes)}) + flaw;
}

// The problem is filled in before anything is checked, extended with the detail on failure and
// cleared only on success.
std::optional<std::vector<Clave>> parse_keys(const std::string& text, std::string& problem,
                                             Quotes quotes) {
  problem = fill(tr("lista de claves mal formada: %1"), {quoted(text, quotes)});
  const std::string flaw = list_flaw(text);
  if (!flaw.empty()) {
    problem += flaw;
    return std::nullopt;
  }
  std::string spaced = text;
  // Done after the check for flaws, which needs the commas. From here blanks and commas separate
  // alike, so "3, 5 7" gives three keys.
  std::replace(spaced.begin(), spaced.end(), ',', ' ');
  std::istringstream in(spaced);
  std::vector<Clave> keys;
  std::string word;
  while (in >> word) {
    const auto key = parse_integer(word, -32768, 32767);
    if (!key) {
      problem += " (" + integer_problem(tr_noop("la clave"), word, -32768, 32767, quotes) + ")";
      return std::nullopt;
    }
    keys.push_back(static_cast<Clave>(*key));
  }
  problem.clear();
  return keys;
}

// Returns the address of the entry in all_methods(), not a copy; read_methods relies on this to
// recognise a method asked for twice.
const ordvect::MethodInfo* find_method_any_case(const std::string& name) {
  for (const ordvect::MethodInfo& info : ordvect::all_methods()) {
    if (lower_ascii(info.name) == lower_ascii(name)) return &info;
  }
  return nullptr;
}

const OrderInfo* find_order_any_case(const std::string& name) {
  for (const OrderInfo& order : all_orders()) {
    if (lower_ascii(order.name) == lower_ascii(name) ||
        lower_ascii(order.english_name) == lower_ascii(name))
      return &order;
  }
  return nullptr;
}

// Names the first method of the list that cannot take n records; the result is empty when all of
// them can.
std::string too_many_records(const std::vector<const ordvect::MethodInfo*>& methods, int n,
                             const char* what) {
  for (const ordvect::MethodInfo* info : methods) {
    if (n > ordvect::max_records(*info)) {
      return fill(
          tr("%1 %2 mayor que lo que admite %3 (%4 registros como máximo)"),
          {tr(what), std::to_string(n), info->name, std::to_string(ordvect::max_records(*info))});
    }
  }
  return "";
}

namespace {

constexpr Quotes kPage = Quotes::angled;
constexpr int kMostPageRuns = 101;
// Below 2147483647, so read_rest can store a step in a 32-bit int without loss.
constexpr long kMostStep = 1000000000;

// A field given but empty stands for the page's default.
std::string or_default(const std::optional<std::string>& field, const char* fallback) {
  return field && !field->empty() ? *field : fallback;
}

// Methods are appended as they are recognised, so a failure can leave some in input;
// read_page_input then discards it whole. A missing field arrives as empty text and is refused as
// an empty list.
std::string read_methods(const std::string& text, PageInput& input) {
  std::string problem = list_problem(text, tr_noop("métodos"), kPage);
  if (!problem.empty()) return problem;
  const std::vector<std::string> names = split_list(text);
  if (names.size() > 2) return fill(tr("pida uno o dos métodos: %1"), {quoted(text, kPage)});
  for (const std::string& name : names) {
    const ordvect::MethodInfo* info = find_method_any_case(name);
    if (info == nullptr) return fill(tr("método desconocido: %1"), {quoted(name, kPage)});
    // The entries' addresses are compared, so two spellings that differ only in case count as a
    // repeat.
    if (std::find(input.methods.begin(), input.methods.end(), info) != input.methods.end())
      return fill(tr("método repetido: %1"), {quoted(info->name, kPage)});
    input.methods.push_back(info);
  }
  return "";
}

InputProblem read_keys(const PageFields& fields, PageInput& input) {
  std::string problem;
  // Typed keys take precedence: order, size and seed are then not even checked. A field that is
  // present but empty does not fall back to the defaults here; it is refused as an empty list.
  if (fields.claves) {
    const auto keys = parse_keys(*fields.claves, problem, kPage);
    if (keys) input.keys = *keys;
    return {problem, "claves"};
  }
  const std::string order = or_default(fields.orden, "aleatorio");
  input.order = find_order_any_case(order);
  if (input.order == nullptr)
    return {fill(tr("orden desconocido: %1"), {quoted(order, kPage)}), "orden"};
  const std::string size = or_default(fields.talle, "20");
  const auto n = parse_integer(size, 1, ordvect::kMaxSlots);
  if (!n)
    return {integer_problem(tr_noop("el talle"), size, 1, ordvect::kMaxSlots, kPage), "talle"};
  const std::string seed = or_default(fields.semilla, "1");
  if (!read_seed(seed, tr_noop("la semilla"), problem)) return {problem, "semilla"};
  input.size = static_cast<int>(*n);
  // read_seed has just accepted the same text within the same limits, so this second parse has a
  // value to dereference.
  input.seed = static_cast<unsigned>(*parse_integer(seed, 0, kMostSeed));
  input.keys = make_keys(input.order->order, input.size, input.seed);
  return {};
}

// Encontrar's rank, the timed runs and the step, each when asked.
InputProblem read_rest(const PageFields& fields, PageInput& input) {
  // At least 1 here, because parse_keys refuses an empty list and the size starts at 1. So n / 2
  // is a valid rank, 2 for five keys and 0 for one, and 0 .. n - 1 is never an empty range.
  const int n = static_cast<int>(input.keys.size());
  input.rank_to_find = static_cast<Indice>(n / 2);
  if (fields.k && !fields.k->empty()) {
    const auto rank = parse_integer(*fields.k, 0, n - 1);
    if (!rank) return {integer_problem(tr_noop("el rango k"), *fields.k, 0, n - 1, kPage), "k"};
    // rank is set only when a rank was asked for; rank_to_find holds a usable one either way.
    input.rank = input.rank_to_find = static_cast<Indice>(*rank);
  }
  // Unlike k, an empty field is not taken as absent here or for the step: it is refused as not
  // being an integer.
  if (fields.tiempos) {
    const auto runs = parse_integer(*fields.tiempos, 1, kMostPageRuns);
    if (!runs) {
      return {integer_problem(tr_noop("el número de repeticiones"), *fields.tiempos, 1,
                              kMostPageRuns, kPage),
              "tiempos"};
    }
    input.runs = static_cast<int>(*runs);
  }
  if (fields.paso && *fields.paso == "fin") {
    input.step_at_end = true;
  } else if (fields.paso) {
    const auto step = parse_integer(*fields.paso, 0, kMostStep);
    if (!step)
      return {integer_problem(tr_noop("el paso"), *fields.paso, 0, kMostStep, kPage), "paso"};
    input.step = static_cast<int>(*step);
  }
  return {};
}

}  // namespace

std::optional<PageInput> read_page_input(const PageFields& fields, InputProblem& problem) {
  PageInput input;
  // Each later step runs only while the message is empty. The limit check needs both methods and
  // keys, and read_rest needs the number of keys, so the order cannot change.
  problem = {read_methods(fields.metodo.value_or(""), input), "metodo"};
  if (problem.message.empty()) problem = read_keys(fields, input);
  if (problem.message.empty()) {
    // Too many records is the typed keys' fault, or the size's.
    problem = {
        too_many_records(input.methods, static_cast<int>(input.keys.size()), tr_noop("talle")),
        fields.claves ? "claves" : "talle"};
  }
  if (problem.message.empty()) problem = read_rest(fields, input);
  if (!problem.message.empty()) return std::nullopt;
  return input;
}

// Overwrites the problem in both cases, leaving it empty on success, and quotes the text in the
// page's style.
std::optional<unsigned> read_seed(const std::string& text, const std::string& what,
                                  std::string& problem) {
  const auto seed = parse_integer(text, 0, kMostSeed);
  problem = seed ? "" : integer_problem(what, text, 0, kMostSeed, kPage);
  if (!seed) return std::nullopt;
  return static_cast<unsigned>(*seed);
}

}  // namespace teaching
