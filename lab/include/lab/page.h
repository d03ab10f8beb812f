// An animated page of one or two traces, side by side.
#ifndef ORDVECT_LAB_PAGE_H
#define ORDVECT_LAB_PAGE_H

#include <string>
#include <vector>

#include "lab/trace.h"

namespace lab {

// The traces' events as JSON, as the page embeds them.
std::string trace_json(const std::vector<Trace>& traces);

// Writes a single self-contained HTML file that plays the traces.  Returns ""
// on success, else a message for the user.
std::string write_page(const std::vector<Trace>& traces, const std::string& path);

}  // namespace lab

#endif  // ORDVECT_LAB_PAGE_H
