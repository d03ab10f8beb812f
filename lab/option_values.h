// The values of the command line's options: each handler checks one value
// and stores it in the options, or returns the message for a bad one.
#ifndef ORDVECT_LAB_OPTION_VALUES_H
#define ORDVECT_LAB_OPTION_VALUES_H

#include <string>

#include "options.h"

namespace lab {

using ValueHandler = std::string (*)(const std::string& value, Options& options);

std::string take_methods(const std::string& value, Options& options);
std::string take_sizes(const std::string& value, Options& options);
std::string take_orders(const std::string& value, Options& options);
std::string take_runs(const std::string& value, Options& options);
std::string take_sweep_limit(const std::string& value, Options& options);
std::string take_exercise_count(const std::string& value, Options& options);
std::string take_sheet_format(const std::string& value, Options& options);
std::string take_sheet_title(const std::string& value, Options& options);
std::string take_question_kinds(const std::string& value, Options& options);
std::string take_keys(const std::string& value, Options& options);
std::string take_rank(const std::string& value, Options& options);
std::string take_seed(const std::string& value, Options& options);
std::string take_students(const std::string& value, Options& options);
std::string take_points(const std::string& value, Options& options);
std::string take_class_key(const std::string& value, Options& options);
std::string take_folder(const std::string& value, Options& options);
std::string take_language(const std::string& value, Options& options);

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

}  // namespace lab

#endif  // ORDVECT_LAB_OPTION_VALUES_H
