// The demonstration program, run as a separate process.
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string read_file(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string read_all(int fd) {
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got > 0) {
      text.append(buffer, static_cast<std::size_t>(got));
    } else if (got < 0 && errno == EINTR) {
      continue;
    } else {
      return text;  // end of file, or EIO once a terminal's other side has closed
    }
  }
}

struct DemoRun {
  std::string out;
  std::string err;
  int status = -1;
};

void run_demo_child(const char* locale) {
  if (locale != nullptr) {
    setenv("LANG", locale, 1);
    setenv("LC_ALL", locale, 1);
  }
  execl(ORDVECT_DEMO, ORDVECT_DEMO, "--help", "unused", "arguments", static_cast<char*>(nullptr));
  _exit(127);
}

// Standard output and standard error through pipes.
DemoRun run_through_pipes() {
  int out[2], err[2];
  if (pipe(out) != 0 || pipe(err) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    close(out[0]);
    close(err[0]);
    run_demo_child("C.UTF-8");
  }
  close(out[1]);
  close(err[1]);
  DemoRun run;
  run.out = read_all(out[0]);
  run.err = read_all(err[0]);
  close(out[0]);
  close(err[0]);
  waitpid(child, &run.status, 0);
  return run;
}

// Standard output on a pseudo-terminal in raw mode, so that line breaks reach
// us as they were written.
DemoRun run_on_terminal(const char* locale) {
  int master = -1;
  const pid_t child = forkpty(&master, nullptr, nullptr, nullptr);
  if (child == 0) {
    termios mode{};
    tcgetattr(STDOUT_FILENO, &mode);
    cfmakeraw(&mode);
    tcsetattr(STDOUT_FILENO, TCSANOW, &mode);
    run_demo_child(locale);
  }
  DemoRun run;
  if (child < 0) return run;
  run.out = read_all(master);
  close(master);
  waitpid(child, &run.status, 0);
  return run;
}

std::string utf8_form(const std::string& latin1) {
  std::string text;
  for (char c : latin1) {
    if (static_cast<unsigned char>(c) == 0xE9) {
      text += "\xC3\xA9";
    } else {
      text += c;
    }
  }
  return text;
}

TEST(Demonstration, WritesTheSame667BytesToAPipeAndNothingElse) {
  const std::string expected = read_file(ORDVECT_DEMO_EXPECTED);
  ASSERT_EQ(expected.size(), 667u);
  for (int run_number = 0; run_number < 2; ++run_number) {
    const DemoRun run = run_through_pipes();
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.err, "");
    ASSERT_TRUE(WIFEXITED(run.status));
    EXPECT_EQ(WEXITSTATUS(run.status), 0);
  }
}

TEST(Demonstration, WritesTheLetterInUtf8OnAUtf8Terminal) {
  const std::string expected = read_file(ORDVECT_DEMO_EXPECTED);
  const DemoRun utf8 = run_on_terminal("C.UTF-8");
  EXPECT_EQ(utf8.out, utf8_form(expected));
  EXPECT_EQ(utf8.out.size(), 667u + 3u);
  const DemoRun latin1 = run_on_terminal("C");
  EXPECT_EQ(latin1.out, expected);
}

}  // namespace
