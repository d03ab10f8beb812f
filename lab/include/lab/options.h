// The workbench's command line.
#ifndef ORDVECT_LAB_OPTIONS_H
#define ORDVECT_LAB_OPTIONS_H

#include <optional>
#include <string>
#include <vector>

#include "lab/orders.h"
#include "ordvect/methods.h"

namespace lab {

enum class Command { table, sweep, trace, help, version };

struct Options {
  Command command = Command::table;
  std::vector<const ordvect::MethodInfo*> methods;  // empty: all of them
  bool methods_chosen = false;
  std::vector<int> sizes;     // table: the sizes; trace: one size
  std::vector<Order> orders;  // empty: the command's default
  int runs = 5;
  int sweep_limit = 4096;
  std::string svg_path;
  std::optional<std::vector<Clave>> keys;  // trace
  unsigned seed = 1;
  bool csv = false;
  std::string page_path;  // trace: write an HTML page here
};

// Parses the arguments; on a bad one returns nothing and sets error to a
// one-line message naming the offending value.
std::optional<Options> parse_options(const std::vector<std::string>& arguments, std::string& error);

const ordvect::MethodInfo* find_method_any_case(const std::string& name);
// The keys of a list separated by commas or spaces; for a bad list, nothing,
// and the message in problem.
std::optional<std::vector<Clave>> parse_keys(const std::string& text, std::string& problem);

std::string usage();

}  // namespace lab

#endif  // ORDVECT_LAB_OPTIONS_H
