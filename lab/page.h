// The workbench's page of one or two traces, side by side, animated.
#ifndef ORDVECT_LAB_PAGE_H
#define ORDVECT_LAB_PAGE_H

#include <string>
#include <vector>

#include "teaching/trace/trace.h"

namespace lab {

// A single self-contained HTML page that plays the traces.
std::string page_html(const std::vector<teaching::Trace>& traces);

}  // namespace lab

#endif  // ORDVECT_LAB_PAGE_H
