/*
 * Defines the four tables through which option values are matched against the library's methods,
 * orders and kinds of question, and against the sheet formats listed here. Each one joins message
 * texts, a function that returns the rows and functions that read a row's names, so that the
 * templates in names.h can search and report on them alike. The texts are only marked with tr_noop
 * here; they go through tr when a message is built.
 */
#include "names.h"

#include "teaching/text/catalogue.h"

namespace lab {

using teaching::all_orders;
using teaching::all_questions;
using teaching::OrderInfo;
using teaching::Question;
using teaching::question_name;
using teaching::SheetFormat;
using teaching::tr_noop;

namespace {

// Markdown has two rows, told apart by question_bank. The vector is static because find_named
// returns pointers into it.
const std::vector<FormatName>& sheet_formats() {
  static const std::vector<FormatName> formats = {{SheetFormat::markdown, "md", false},
                                                  {SheetFormat::html, "html", false},
                                                  {SheetFormat::latex, "tex", false},
                                                  {SheetFormat::markdown, "moodle", true}};
  return formats;
}

}  // namespace

// The nullptr means that there is no second name to match or show; the final false keeps the list
// of names out of the message for an unknown word.
const NameTable<ordvect::MethodInfo> kMethodNames{
    tr_noop("método desconocido: %1"),
    tr_noop("método repetido: %1"),
    tr_noop("métodos"),
    ordvect::all_methods,
    [](const ordvect::MethodInfo& info) { return info.name; },
    nullptr,
    false};
const NameTable<OrderInfo> kOrderNames{tr_noop("orden desconocido: %1"),
                                       tr_noop("orden repetido: %1"),
                                       tr_noop("órdenes"),
                                       all_orders,
                                       [](const OrderInfo& order) { return order.name; },
                                       [](const OrderInfo& order) { return order.english_name; },
                                       false};
const NameTable<Question> kKindNames{
    tr_noop("tipo de pregunta desconocido: %1"),
    tr_noop("tipo de pregunta repetido: %1"),
    tr_noop("tipos de pregunta"),
    all_questions,
    [](const Question& kind) { return question_name(kind); },
    [](const Question& kind) { return teaching::question_english_name(kind); },
    true};
// Only the short names match, in any case: "TEX" finds "tex", but "markdown" is unknown.
const NameTable<FormatName> kFormatNames{tr_noop("formato desconocido: %1"),
                                         tr_noop("formato repetido: %1"),
                                         tr_noop("formatos"),
                                         sheet_formats,
                                         [](const FormatName& format) { return format.name; },
                                         nullptr,
                                         true};

std::string list_problem(const std::string& text, const char* items) {
  return teaching::list_problem(text, items, teaching::Quotes::single);
}

std::string integer_problem(const std::string& what, const std::string& text, long low, long high) {
  return teaching::integer_problem(what, text, low, high, teaching::Quotes::single);
}

}  // namespace lab
