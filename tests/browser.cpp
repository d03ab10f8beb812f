#include "browser.h"

#include <unistd.h>

#include <cstdlib>
#include <sstream>

namespace test {

std::string find_chromium() {
  if (const char* configured = std::getenv("ORDVECT_CHROMIUM")) return configured;
  const char* path = std::getenv("PATH");
  std::istringstream folders(path != nullptr ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    for (const char* name : {"chromium", "chromium-browser", "google-chrome"}) {
      const std::string candidate = folder + "/" + name;
      if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
  }
  return "";
}

lab::ProcessResult run_chromium(const std::string& chromium, const std::string& profile_dir,
                                const std::vector<std::string>& flags, const std::string& url) {
  std::vector<std::string> arguments = {"120",
                                        chromium,
                                        "--headless",
                                        "--disable-gpu",
                                        "--disable-quic",
                                        "--no-first-run",
                                        "--disable-background-networking",
                                        "--disable-component-update",
                                        "--disable-sync",
                                        "--proxy-server=127.0.0.1:9",
                                        "--host-resolver-rules=MAP * ~NOTFOUND",
                                        "--user-data-dir=" + profile_dir};
  // Chromium will not start as root with its sandbox on.
  if (geteuid() == 0) arguments.push_back("--no-sandbox");
  arguments.insert(arguments.end(), flags.begin(), flags.end());
  arguments.push_back(url);
  return lab::run_process("/usr/bin/timeout", arguments);
}

}  // namespace test
