#include "names.h"

namespace lab {

using teaching::all_orders;
using teaching::all_questions;
using teaching::question_name;
using teaching::OrderInfo;
using teaching::Question;
using teaching::SheetFormat;

namespace {

const std::vector<FormatName>& sheet_formats() {
  static const std::vector<FormatName> formats = {{SheetFormat::markdown, "md", false},
                                                  {SheetFormat::html, "html", false},
                                                  {SheetFormat::latex, "tex", false},
                                                  {SheetFormat::markdown, "moodle", true}};
  return formats;
}

}  // namespace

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

std::string list_problem(const std::string& text, const char* items) {
  return teaching::list_problem(text, items, teaching::Quotes::single);
}

std::string integer_problem(const std::string& what, const std::string& text, long low, long high) {
  return teaching::integer_problem(what, text, low, high, teaching::Quotes::single);
}

}  // namespace lab
