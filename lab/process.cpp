#include "process.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "near_match.h"
#include "teaching/text/catalogue.h"

namespace lab {

std::string read_file(const std::string& path) {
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
      return text;
    }
  }
}

namespace {

const char* reason(int error) {
  switch (error) {
    case EISDIR: return teaching::tr("es una carpeta");
    case EACCES:
    case EPERM: return teaching::tr("no hay permiso");
    case ENOSPC: return teaching::tr("el disco está lleno");
    case EDQUOT: return teaching::tr("se acabó la cuota de disco");
    case ENOENT: return teaching::tr("la carpeta no existe");
    case ENOTDIR: return teaching::tr("una parte de la ruta no es una carpeta");
    case EROFS: return teaching::tr("el sistema de archivos es de solo lectura");
    case ENAMETOOLONG: return teaching::tr("el nombre es demasiado largo");
    case EFBIG: return teaching::tr("el archivo es demasiado grande");
    case EIO: return teaching::tr("falló el dispositivo");
    default: return std::strerror(error);
  }
}

std::string cannot_write(const std::string& path, int error) {
  return teaching::fill(teaching::tr("no se pudo escribir %1: %2"), {quoted(path), reason(error)});
}

// 0, or the errno of the write that failed.
int write_all(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t wrote = write(fd, text.data() + done, text.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0) return errno;
    done += static_cast<std::size_t>(wrote);
  }
  return 0;
}

// 0, or the errno of the step that failed.
int write_in_place(const std::string& path, const std::string& text) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  int failure = write_all(fd, text);
  if (close(fd) != 0 && failure == 0) failure = errno;
  return failure;
}

// The mode that a new file gets: what open(2) would give it.
mode_t new_file_mode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// The file that path names, past symbolic links, so that a link is written
// through rather than replaced.
std::string past_links(const std::string& path) {
  std::error_code failed;
  if (!std::filesystem::is_symlink(path, failed)) return path;
  const std::filesystem::path target = std::filesystem::canonical(path, failed);
  return failed ? path : target.string();
}

// Writes text into a new file, named temporary, in the folder of target;
// 0, or the errno of the step that failed, and then no file is left.
int write_beside(const std::string& target, const std::string& text, mode_t mode,
                 std::string& temporary) {
  const std::filesystem::path place(target);
  if (!place.has_filename()) return EISDIR;
  const std::filesystem::path folder = place.has_parent_path() ? place.parent_path() : ".";
  temporary = (folder / ("." + place.filename().string() + ".XXXXXX")).string();
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return errno;
  // mkstemp makes the file for its owner alone.
  int failure = fchmod(fd, mode) != 0 ? errno : write_all(fd, text);
  if (close(fd) != 0 && failure == 0) failure = errno;
  if (failure != 0) unlink(temporary.c_str());
  return failure;
}

}  // namespace

bool is_standard_output(const std::string& path) {
  struct stat out {};
  struct stat file {};
  if (fstat(STDOUT_FILENO, &out) != 0 || stat(path.c_str(), &file) != 0) return false;
  return out.st_dev == file.st_dev && out.st_ino == file.st_ino;
}

OutputFiles::~OutputFiles() {
  for (const Pending& file : pending_) {
    if (!file.temporary.empty()) unlink(file.temporary.c_str());
  }
}

std::string OutputFiles::add(const std::string& path, const std::string& text) {
  const std::string target = past_links(path);
  struct stat existing {};
  const bool exists = stat(target.c_str(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode)) return cannot_write(path, EISDIR);
  if (exists && access(target.c_str(), W_OK) != 0) return cannot_write(path, errno);
  int failure = 0;
  if (exists && !S_ISREG(existing.st_mode)) {
    failure = write_in_place(target, text);
  } else {
    // The file keeps the mode it had, or gets the one a new file would.
    const mode_t mode = exists ? existing.st_mode & 07777 : new_file_mode();
    std::string temporary;
    failure = write_beside(target, text, mode, temporary);
    if (failure == 0) pending_.push_back({path, target, temporary});
  }
  return failure == 0 ? "" : cannot_write(path, failure);
}

std::string OutputFiles::commit() {
  for (Pending& file : pending_) {
    if (std::rename(file.temporary.c_str(), file.target.c_str()) != 0) {
      return cannot_write(file.path, errno);
    }
    file.temporary.clear();
  }
  pending_.clear();
  return "";
}

ProcessResult run_process(const std::string& program, const std::vector<std::string>& arguments,
                          const std::vector<std::string>& environment) {
  int out[2], err[2];
  ProcessResult result;
  if (pipe(out) != 0) return result;
  if (pipe(err) != 0) {
    close(out[0]);
    close(out[1]);
    return result;
  }
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments)
    argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    close(out[0]);
    close(err[0]);
    for (const std::string& variable : environment)
      putenv(const_cast<char*>(variable.c_str()));
    execvp(program.c_str(), argv.data());
    _exit(127);
  }
  close(out[1]);
  close(err[1]);
  // Both pipes are drained at once, so that neither can fill up and stall
  // the child.
  std::thread error_reader([&] { result.err = read_all(err[0]); });
  result.out = read_all(out[0]);
  error_reader.join();
  close(out[0]);
  close(err[0]);
  int status = 0;
  waitpid(child, &status, 0);
  result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace lab
