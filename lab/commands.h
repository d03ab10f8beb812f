// The workbench's commands, each run on options that parse_options has
// checked; each returns the program's exit status.  What they share: the
// one-line messages on standard error and the files written only once
// standard output has taken everything.
#ifndef ORDVECT_LAB_COMMANDS_H
#define ORDVECT_LAB_COMMANDS_H

#include <string>
#include <vector>

#include "options.h"
#include "process.h"

namespace lab {

int run_table(const Options& options);
int run_sweep(const Options& options);
int run_trace(const Options& options);
int run_exercises(const Options& options);
int run_regrade(const Options& options);
int run_class(const Options& options);

// "ordvect-lab: " and the message with the hint to --help; status 2.
int usage_error(const std::string& message);
void print_notes(const std::vector<std::string>& notes);
// A file's text, or with "-" in its place standard output's; "" or the
// message.
std::string put(lab::OutputFiles& files, const std::string& path, const std::string& text);

// The files go into place only once standard output has taken everything:
// a sheet lost on a full disk takes its solutions with it.
int commit_after_output(lab::OutputFiles& files);

}  // namespace lab

#endif  // ORDVECT_LAB_COMMANDS_H
