// Headless Chromium for the tests of the pages.
#ifndef ORDVECT_TESTS_BROWSER_H
#define ORDVECT_TESTS_BROWSER_H

#include <string>
#include <vector>

#include "lab/process.h"

namespace test {

// ORDVECT_CHROMIUM, or chromium found on PATH; "" when there is none.
std::string find_chromium();

// Opens url in headless Chromium with a fresh profile in profile_dir, every
// network connection refused, and the flags given (--dump-dom,
// --screenshot=FILE, a window size ...); a browser that hangs is stopped
// after two minutes.
lab::ProcessResult run_chromium(const std::string& chromium, const std::string& profile_dir,
                                const std::vector<std::string>& flags, const std::string& url);

}  // namespace test

#endif  // ORDVECT_TESTS_BROWSER_H
