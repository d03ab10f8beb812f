// The workbench's manual page, written by hand, against its --help: both must
// name the same commands, options, methods and input orders; and each method
// is described there as the teaching library's table describes it.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "lab/process.h"
#include "teaching/methods/method_facts.h"

namespace {

using Names = std::set<std::string>;

struct NamedIn {
  Names commands, options, methods, orders;
};

void add_option_flags(const std::string& text, Names& options) {
  static const std::regex flag("(^|[^A-Za-z0-9_-])(--?[a-z][a-z0-9]*)");
  for (std::sregex_iterator at(text.begin(), text.end(), flag), end; at != end; ++at)
    options.insert((*at)[2]);
}

std::string first_word(const std::string& line) {
  std::istringstream in(line);
  std::string word;
  in >> word;
  return word;
}

// --help: the commands' block before "Opciones:", the flags at the start of
// each line of the options, the names under "Métodos:" and the first word of
// each line under "Órdenes de entrada:".
NamedIn named_in_help(const std::string& help) {
  enum { before, commands, options, methods, orders } block = before;
  NamedIn named;
  std::istringstream in(help);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("Banco de trabajo", 0) == 0) block = commands;
    if (line == "Opciones:") block = options;
    if (line == "Métodos:") block = methods;
    if (line == "Órdenes de entrada:") block = orders;
    if (line.empty() && block != commands) block = before;
    if (line.rfind("  ", 0) != 0) continue;
    if (block == commands && line[2] != ' ') named.commands.insert(first_word(line));
    if (block == options) add_option_flags(line.substr(0, 24), named.options);
    if (block == orders) named.orders.insert(first_word(line));
    if (block == methods) {
      std::istringstream words(line);
      for (std::string word; words >> word;)
        named.methods.insert(word);
    }
  }
  return named;
}

// The roff source with its escapes of hyphens and fonts taken out.
std::string plain_roff(std::string text) {
  text = std::regex_replace(text, std::regex(R"(\\-)"), "-");
  text = std::regex_replace(text, std::regex(R"(\\f[BIRP])"), "");
  return std::regex_replace(text, std::regex("\""), "");
}

// The manual page: the tag (the line after .TP) of each item in COMANDOS,
// OPCIONES, MÉTODOS and ÓRDENES DE ENTRADA.
NamedIn named_in_manual(const std::string& roff) {
  NamedIn named;
  std::string section;
  bool tag_next = false;
  std::istringstream in(plain_roff(roff));
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(".SH ", 0) == 0) section = line.substr(4);
    const bool is_tag = tag_next;
    tag_next = line == ".TP";
    if (!is_tag) continue;
    const std::string tag = line.substr(line.find(' ') + 1);
    if (section == "COMANDOS") named.commands.insert(first_word(tag));
    if (section == "OPCIONES") add_option_flags(tag, named.options);
    if (section == "MÉTODOS") named.methods.insert(first_word(tag));
    if (section == "ÓRDENES DE ENTRADA") named.orders.insert(first_word(tag));
  }
  return named;
}

TEST(ManualPage, NamesWhatTheHelpNames) {
  const auto help = lab::run_process(ORDVECT_LAB, {"--help"});
  ASSERT_EQ(help.exit_status, 0);
  const NamedIn in_help = named_in_help(help.out);
  const std::string roff = lab::read_file(ORDVECT_LAB_MANUAL);
  ASSERT_FALSE(roff.empty()) << ORDVECT_LAB_MANUAL;
  const NamedIn in_manual = named_in_manual(roff);
  // Read off the help, so that the comparisons below compare something.
  EXPECT_EQ(in_help.commands,
            (Names{"tabla", "barrido", "traza", "ejercicio", "pagina", "calificar", "clase"}));
  EXPECT_EQ(in_help.methods.size(), 12u);
  EXPECT_EQ(in_help.orders.size(), 8u);
  EXPECT_TRUE(in_help.options.count("--soluciones") && in_help.options.count("-k"));

  EXPECT_EQ(in_manual.commands, in_help.commands);
  EXPECT_EQ(in_manual.options, in_help.options);
  EXPECT_EQ(in_manual.methods, in_help.methods);
  EXPECT_EQ(in_manual.orders, in_help.orders);
  // Nor does the prose of the page name an option that the program lacks.
  Names anywhere;
  add_option_flags(plain_roff(roff), anywhere);
  for (const std::string& flag : anywhere)
    EXPECT_TRUE(in_help.options.count(flag)) << flag << " is in the manual page, not in --help";
}

// The text of each item of MÉTODOS, its lines joined by spaces.
std::map<std::string, std::string> methods_in_manual(const std::string& roff) {
  std::map<std::string, std::string> described;
  std::string section, method;
  std::istringstream in(plain_roff(roff));
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(".SH ", 0) == 0) section = line.substr(4);
    if (section != "MÉTODOS" || line == ".TP" || line.rfind(".SH ", 0) == 0) continue;
    if (line.rfind(".B ", 0) == 0) {
      method = line.substr(3);
    } else {
      std::string& text = described[method];
      text += (text.empty() ? "" : " ") + line;
    }
  }
  return described;
}

TEST(ManualPage, DescribesEachMethodAsTheTable) {
  std::map<std::string, std::string> expected;
  for (const teaching::MethodFacts& facts : teaching::all_method_facts()) {
    std::string text = facts.description;
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    expected[facts.info->name] = text + (facts.info->is_stable() ? "; estable." : ".");
  }
  EXPECT_EQ(methods_in_manual(lab::read_file(ORDVECT_LAB_MANUAL)), expected);
}

}  // namespace
