// An animated page of one or two traces, side by side.
#ifndef ORDVECT_LAB_PAGE_H
#define ORDVECT_LAB_PAGE_H

#include <string>
#include <vector>

#include "lab/trace.h"

namespace lab {

// The traces' events as JSON, as the page embeds them.
std::string trace_json(const std::vector<Trace>& traces);

// A single self-contained HTML page that plays the traces.
std::string page_html(const std::vector<Trace>& traces);

}  // namespace lab

#endif  // ORDVECT_LAB_PAGE_H
