// The commands and the options of the command line: each option's names,
// the handler of its value and the commands it belongs to.
#ifndef ORDVECT_LAB_OPTION_TABLE_H
#define ORDVECT_LAB_OPTION_TABLE_H

#include <string>
#include <vector>

#include "option_values.h"
#include "options.h"

namespace lab {

// Which commands an option belongs to.
constexpr unsigned kTable = 1, kSweep = 2, kTrace = 4, kExercises = 8, kClass = 16;

struct CommandWord {
  const char* word;          // Spanish
  const char* english_word;  // taken too, and shown in English
  Command command;
  unsigned bit;  // 0: the command takes no option
};

const CommandWord* command_named(const std::string& word);
// The command's word in the language chosen.
const char* shown_word(const CommandWord& command);
const CommandWord& command_info(Command command);
// The message for a word that is no command, with the near match.
std::string unknown_command(const std::string& word);

struct OptionRule {
  // The short name, if any, then the Spanish long name and the English one.
  std::vector<std::string> names;
  ValueHandler handler;
  unsigned commands;
  bool takes_value = true;
  const char* list_hint = nullptr;  // a list's: how its items are written (for tr())
};

const std::vector<OptionRule>& option_table();
const OptionRule* option_named(const std::string& flag);
// Every long name of an option, for the near match of a misspelt one.
std::vector<std::string> option_names();
bool is_help_or_version(const std::string& flag);

}  // namespace lab

#endif  // ORDVECT_LAB_OPTION_TABLE_H
