// Each command's checks of the whole command line, made once every option
// is read, and the defaults that depend on the command.
#ifndef ORDVECT_LAB_COMMAND_CHECKS_H
#define ORDVECT_LAB_COMMAND_CHECKS_H

#include <string>

#include "options.h"

namespace lab {

// "" when the options fit the command, or the message; fills in the sizes
// and orders left out.
std::string check_command(Options& options);

}  // namespace lab

#endif  // ORDVECT_LAB_COMMAND_CHECKS_H
