// The names that options take from the library's tables (methods, orders,
// kinds of question, sheet formats), matched in any case as typed_input
// matches them, and the messages for a word that names none of them.
#ifndef ORDVECT_LAB_NAMES_H
#define ORDVECT_LAB_NAMES_H

#include <algorithm>
#include <string>
#include <vector>

#include "near_match.h"
#include "ordvect/methods.h"
#include "teaching/answers/typed_input.h"
#include "teaching/exercises/exercises.h"
#include "teaching/methods/order_names.h"
#include "teaching/sheets/exercise_sheet.h"
#include "teaching/text/catalogue.h"
#include "teaching/text/wording.h"

namespace lab {

// The messages of typed_input's checks, quoting as the command line does.
std::string list_problem(const std::string& text, const char* items);
std::string integer_problem(const std::string& what, const std::string& text, long low, long high);

// The names that an option takes from one of the tables (methods, orders,
// kinds of question, sheet formats), matched in any case, by the Spanish
// name or the English one where a row has one.  Messages name the rows in
// the language chosen.
template <class Row>
struct NameTable {
  const char* unknown;   // "método desconocido: %1"
  const char* repeated;  // "método repetido: %1"
  const char* items;     // "métodos": "lista de métodos mal formada"
  const std::vector<Row>& (*rows)();
  const char* (*name)(const Row& row);
  const char* (*english_name)(const Row& row);  // null where the names are the same
  bool lists_names;  // the message for an unknown word names every choice
};

template <class Row>
const char* shown_name(const NameTable<Row>& table, const Row& row) {
  const bool english =
      table.english_name != nullptr && teaching::language() == teaching::Language::english;
  return english ? table.english_name(row) : table.name(row);
}

template <class Row>
const Row* find_named(const NameTable<Row>& table, const std::string& word) {
  const std::string typed = teaching::lower_ascii(word);
  for (const Row& row : table.rows()) {
    if (teaching::lower_ascii(table.name(row)) == typed) return &row;
    if (table.english_name != nullptr && teaching::lower_ascii(table.english_name(row)) == typed)
      return &row;
  }
  return nullptr;
}

template <class Row>
std::vector<std::string> names_of(const NameTable<Row>& table) {
  std::vector<std::string> names;
  names.reserve(table.rows().size());
  for (const Row& row : table.rows())
    names.emplace_back(shown_name(table, row));
  return names;
}

template <class Row>
std::string unknown_name(const NameTable<Row>& table, const std::string& word) {
  const std::vector<std::string> names = names_of(table);
  std::string message = teaching::fill(teaching::tr(table.unknown), {quoted(word)});
  if (table.lists_names) message += " (" + teaching::listed(names, " o ") + ")";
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
  for (const std::string& word : teaching::split_list(value)) {
    const Row* row = find_named(table, word);
    if (row == nullptr) return unknown_name(table, word);
    if (contains(named, row))
      return teaching::fill(teaching::tr(table.repeated), {quoted(shown_name(table, *row))});
    named.push_back(row);
  }
  return "";
}

struct FormatName {
  teaching::SheetFormat format;
  const char* name;
  bool question_bank;  // Moodle's XML in place of a sheet
};

extern const NameTable<ordvect::MethodInfo> kMethodNames;
extern const NameTable<teaching::OrderInfo> kOrderNames;
extern const NameTable<teaching::Question> kKindNames;
extern const NameTable<FormatName> kFormatNames;

}  // namespace lab

#endif  // ORDVECT_LAB_NAMES_H
