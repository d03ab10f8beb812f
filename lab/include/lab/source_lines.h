// A method's own code, and the statement of it that made each event of a
// trace.
#ifndef ORDVECT_LAB_SOURCE_LINES_H
#define ORDVECT_LAB_SOURCE_LINES_H

#include <string>
#include <vector>

#include "lab/trace.h"
#include "ordvect/methods.h"

namespace lab {

// A line of a method family's file, as it is there.
struct SourceLine {
  std::string file;  // "exchange.h"
  int number;        // from 1, in that file
  std::string text;
};

// The method's code: its own function, then the functions it calls (Criba,
// Rapid, partition, exchange ...), each cut whole out of the family file that
// was compiled into the library.  The lines that only mark a step or copy the
// vector's members into locals are left out: they make no event and say
// nothing about the method.
std::vector<SourceLine> method_source(ordvect::Method method);

// For each event of the trace, the index in method_source(trace's method) of
// the statement that made it: read from the places the event touches, its
// step and its place within the step, so the method's code is left as it is.
std::vector<int> source_lines(const Trace& trace);

// The code as JSON: [{"archivo":"exchange.h","linea":17,"texto":"..."}, ...].
std::string source_json(ordvect::Method method);

}  // namespace lab

#endif  // ORDVECT_LAB_SOURCE_LINES_H
