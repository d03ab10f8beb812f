// The statement of a method's own code that made each event of a trace.
#ifndef ORDVECT_TEACHING_CODE_SOURCE_LINES_H
#define ORDVECT_TEACHING_CODE_SOURCE_LINES_H

#include <vector>

#include "teaching/code/method_code.h"
#include "teaching/trace/trace.h"

namespace teaching {

// For each event of the trace, the index in method_source(trace's method) of
// the statement that made it: read from the places the event touches, its
// step and its place within the step, so the method's code is left as it is.
std::vector<int> source_lines(const Trace& trace);

}  // namespace teaching

#endif  // ORDVECT_TEACHING_CODE_SOURCE_LINES_H
