/*
 * Turns the text given to each option into fields of Options. The handlers share one shape: they
 * take the value and the options, and return an empty string on success or the message to show. A
 * number is stored only after its range check, while handlers that append to a list can leave in
 * place the items that came before a bad one. What depends on other options is not settled here,
 * as with the rank, which is kept as text.
 */
#include "option_values.h"

#include <algorithm>
#include <cctype>

#include "names.h"
#include "teaching/text/catalogue.h"

namespace lab {

using teaching::fill;
using teaching::is_integer;
using teaching::OrderInfo;
using teaching::parse_integer;
using teaching::Question;
using teaching::split_list;
using teaching::tr;
using teaching::tr_noop;

namespace {

// Where text stops being UTF-8 (a byte that no well-formed sequence has
// there), or npos when all of it is.
std::size_t first_byte_not_utf8(const std::string& text) {
  // The step is the length of each sequence, added at the end of the body, so at is on a lead byte
  // whenever a round starts.
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // Length 0 marks a byte that cannot start a sequence: the continuation bytes 0x80 to 0xBF,
    // 0xC0 and 0xC1, which could only begin overlong forms, and 0xF5 upwards.
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                                                             : 0;
    // A sequence cut short by the end of the text is reported at its lead byte. "año" in Latin-1
    // is 61 F1 6F: F1 asks for 4 bytes at position 1 of 3, so the result is 1.
    if (length == 0 || at + length > text.size()) return at;
    // A one-byte character at the end has no next byte, so the lead is read again. That does no
    // harm, because the tests below concern only longer sequences, whose second byte is known to
    // exist by now.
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

constexpr int kMostStudents = 200;

// Points as 2 or 1.5, more than 0 and at most 100, in tenths.
std::optional<int> parse_points(const std::string& text) {
  // Without a point, find gives npos and substr takes the whole text, so "2" becomes 2 and "0", or
  // 20 tenths; "1.5" gives 15. ".5", "1." and "1.25" are refused, as there must be a whole part
  // and exactly one decimal.
  const std::size_t point = text.find('.');
  const std::string whole = text.substr(0, point);
  const std::string tenth = point == std::string::npos ? "0" : text.substr(point + 1);
  if (whole.empty() || tenth.size() != 1 || !std::isdigit(static_cast<unsigned char>(tenth[0])))
    return std::nullopt;
  const auto units = parse_integer(whole, 0, 100);
  if (!units) return std::nullopt;
  const int tenths = static_cast<int>(*units) * 10 + (tenth[0] - '0');
  // The whole part alone may be 100, so 100.5 gets this far as 1005 and is refused here, as is
  // 0.0.
  if (tenths == 0 || tenths > 1000) return std::nullopt;
  return tenths;
}

}  // namespace

// The names go straight into options.methods, so a method repeated in a second use of the option
// is caught too.
std::string take_methods(const std::string& value, Options& options) {
  options.methods_chosen = true;
  return take_names(value, kMethodNames, options.methods);
}

std::string take_sizes(const std::string& value, Options& options) {
  std::string problem = list_problem(value, tr_noop("talles"));
  if (!problem.empty()) return problem;
  for (const std::string& item : split_list(value)) {
    const auto size = parse_integer(item, 1, ordvect::kMaxSlots);
    if (!size) return integer_problem(tr_noop("el talle"), item, 1, ordvect::kMaxSlots);
    // Compares numbers, not text, and against the sizes of earlier uses of the option as well.
    if (contains(options.sizes, static_cast<int>(*size)))
      return fill(tr("talle repetido: %1"), {quoted(item)});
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
  if (!runs) return integer_problem(tr_noop("el número de repeticiones"), value, 1, 1000);
  options.runs = static_cast<int>(*runs);
  return "";
}

// The lower bound is the size for which measure_sweep chooses its methods.
std::string take_sweep_limit(const std::string& value, Options& options) {
  const auto limit = parse_integer(value, 16, ordvect::kMaxSlots);
  if (!limit) return integer_problem(tr_noop("el talle final"), value, 16, ordvect::kMaxSlots);
  options.sweep_limit = static_cast<int>(*limit);
  return "";
}

std::string take_exercise_count(const std::string& value, Options& options) {
  const auto count = parse_integer(value, 1, 100);
  if (!count) return integer_problem(tr_noop("la cantidad de ejercicios"), value, 1, 100);
  options.exercise_count = static_cast<int>(*count);
  return "";
}

std::string take_sheet_format(const std::string& value, Options& options) {
  const FormatName* format = find_named(kFormatNames, value);
  if (format == nullptr) return unknown_name(kFormatNames, value);
  // Both fields are set together because "md" and "moodle" share the same format and differ only
  // in question_bank.
  options.sheet_format = format->format;
  options.question_bank = format->question_bank;
  return "";
}

// The sheet's title goes into HTML, LaTeX and XML, all of them in UTF-8.
std::string take_sheet_title(const std::string& value, Options& options) {
  const std::size_t bad = first_byte_not_utf8(value);
  if (bad != std::string::npos) {
    static const char* const hex = "0123456789ABCDEF";
    // Made unsigned first, since a negative char would give an index outside hex. The byte 0xF1
    // splits into 15 and 1, shown as F1; the position is counted from 1.
    const auto byte = static_cast<unsigned char>(value[bad]);
    return fill(tr("el título no está en UTF-8: el byte 0x%1 en la posición %2 no forma ningún "
                   "carácter (use una terminal o un archivo en UTF-8)"),
                {std::string{hex[byte >> 4], hex[byte & 15]}, std::to_string(bad + 1)});
  }
  options.sheet_title = value;
  return "";
}

namespace {

struct LanguageName {
  teaching::Language language;
};

// Static, as find_named returns the address of a row.
const std::vector<LanguageName>& language_names() {
  static const std::vector<LanguageName> table = {{teaching::Language::spanish},
                                                  {teaching::Language::english}};
  return table;
}

const NameTable<LanguageName> kLanguageNames{
    tr_noop("idioma desconocido: %1"),
    tr_noop("idioma repetido: %1"),
    tr_noop("idiomas"),
    language_names,
    [](const LanguageName& row) { return teaching::language_code(row.language); },
    nullptr,
    true};

}  // namespace

// Only records the choice in the options; it does not itself change the language of the messages.
std::string take_language(const std::string& value, Options& options) {
  const LanguageName* named = find_named(kLanguageNames, value);
  if (named == nullptr) return unknown_name(kLanguageNames, value);
  options.sheet_language = named->language;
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
  // Assigning replaces the keys of an earlier use, where the other lists grow. When parse_keys
  // gives no keys, the reason is in problem.
  options.keys = parse_keys(value, problem);
  if (!options.keys) return problem;
  return "";
}

// The rank's bounds depend on the sizes, which may come after it: it is
// checked once they are all in.
std::string take_rank(const std::string& value, Options& options) {
  // Only the form is checked here.
  if (!is_integer(value)) return fill(tr("el rango k no es un número entero: %1"), {quoted(value)});
  options.rank_asked = value;
  return "";
}

std::string take_seed(const std::string& value, Options& options) {
  const auto seed = parse_integer(value, 0, 2147483647);
  if (!seed) return integer_problem(tr_noop("la semilla"), value, 0, 2147483647);
  options.seed = static_cast<unsigned>(*seed);
  // Records that a seed was given, which the number alone cannot show.
  options.seed_chosen = true;
  return "";
}

// A number of students, or their names separated by commas.
std::string take_students(const std::string& value, Options& options) {
  // Digits alone are a count, so "30" means thirty students, while "30,Ana" is read as two names.
  // An empty value passes all_of too and is left to parse_integer.
  if (std::all_of(value.begin(), value.end(),
                  [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; })) {
    const auto count = parse_integer(value, 1, kMostStudents);
    if (!count) return integer_problem(tr_noop("el número de alumnos"), value, 1, kMostStudents);
    options.students = static_cast<int>(*count);
    return "";
  }
  if (first_byte_not_utf8(value) != std::string::npos)
    return fill(tr("los nombres de --alumnos no están en UTF-8: %1"), {quoted(value)});
  std::string problem = list_problem(value, tr_noop("alumnos"));
  if (!problem.empty()) return problem;
  for (std::string name : split_list(value)) {
    // A list broken over lines inside its quotes (as the teacher's file
    // prints a long one) reads as the same names.
    name.erase(0, name.find_first_not_of(" \t\r\n"));
    // If the name was only blanks, it is empty by now; npos + 1 wraps to 0 and the erase does
    // nothing.
    name.erase(name.find_last_not_of(" \t\r\n") + 1);
    options.student_names.push_back(name);
  }
  // Checked on the whole list, so names from earlier uses of the option count towards the limit.
  if (options.student_names.size() > static_cast<std::size_t>(kMostStudents))
    return fill(tr("a lo sumo %1 alumnos"), {std::to_string(kMostStudents)});
  // Keeps the count equal to the number of names.
  options.students = static_cast<int>(options.student_names.size());
  return "";
}

// Repeated values are accepted, unlike in take_sizes, and their order is kept.
std::string take_points(const std::string& value, Options& options) {
  std::string problem = list_problem(value, tr_noop("puntos"));
  if (!problem.empty()) return problem;
  for (const std::string& item : split_list(value)) {
    const auto tenths = parse_points(item);
    if (!tenths)
      return fill(tr("puntos no válidos: %1 (de 0.1 a 100, como 2 o 1.5)"), {quoted(item)});
    options.tenths_of_points.push_back(*tenths);
  }
  return "";
}

std::string take_class_key(const std::string& value, Options& options) {
  // The message does not quote the key, unlike the one for the students' names.
  if (first_byte_not_utf8(value) != std::string::npos)
    return tr("la clave de la clase no está en UTF-8");
  options.class_key = value;
  return "";
}

std::string take_folder(const std::string& value, Options& options) {
  // The same option fills a different field for each command, so options.command must be set
  // before this handler runs.
  if (options.command == Command::class_report) {
    options.report_folder = value;
    return "";
  }
  options.sheets_folder = value;
  options.folder_chosen = true;
  return "";
}

}  // namespace lab
