// The files that the workbench writes appear whole or not at all, never over
// standard output's own file, and "-" names standard output.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "lab/process.h"

namespace {

using Names = std::set<std::string>;

class OutputFiles : public testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/ordvect-output-test-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    folder_ = name;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // The workbench run in the folder under umask 022, its standard output
  // sent where `to` says (a shell redirection, or "" for the pipe), after the
  // shell's commands in `first`.
  lab::ProcessResult run(const std::vector<std::string>& arguments, const std::string& to = "",
                         const std::string& first = "") {
    std::vector<std::string> shell = {
        "-c", "cd \"$1\" && umask 022 && " + first + " shift && exec \"$0\" \"$@\" " + to,
        ORDVECT_LAB, folder_};
    shell.insert(shell.end(), arguments.begin(), arguments.end());
    return lab::run_process("/bin/sh", shell);
  }

  // The names in the folder, hidden ones too.
  Names names() const {
    Names found;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
      found.insert(entry.path().filename().string());
    return found;
  }

  std::string path(const std::string& name) const { return folder_ + "/" + name; }

  void write(const std::string& name, const std::string& text) const {
    std::ofstream(path(name), std::ios::binary) << text;
  }

  std::string read(const std::string& name) const { return lab::read_file(path(name)); }

  std::string folder_;
};

std::string usage_error(const std::string& message) {
  return "ordvect-lab: " + message + " (ordvect-lab --help muestra el uso)\n";
}

// `--soluciones h.md > h.md` would put the solutions where the sheet goes,
// and lose the sheet: refused, under any name of that file.
TEST_F(OutputFiles, StandardOutputsOwnFileIsRefused) {
  std::filesystem::create_symlink("h.md", path("alias.md"));
  for (const auto& [arguments, flag, named] :
       std::vector<std::tuple<std::vector<std::string>, std::string, std::string>>{
           {{"ejercicio", "--soluciones", "h.md"}, "--soluciones", "h.md"},
           {{"ejercicio", "--soluciones", "./h.md"}, "--soluciones", "./h.md"},
           {{"ejercicio", "--soluciones", "alias.md"}, "--soluciones", "alias.md"},
           {{"traza", "Burbuja", "--html", "p.html", "--json", "h.md"}, "--json", "h.md"}}) {
    SCOPED_TRACE(named);
    const auto refused = run(arguments, "> h.md");
    EXPECT_EQ(refused.exit_status, 2);
    EXPECT_EQ(refused.err,
              usage_error("el archivo de " + flag + " es también la salida estándar: '" + named +
                          "'; elija otro"));
    EXPECT_EQ(names(), (Names{"alias.md", "h.md"}));
  }
}

// When standard output fails, the files that go with it are not put in
// place: an old one stays as it was, a new one does not appear.
TEST_F(OutputFiles, NoFileWhenStandardOutputFails) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full here";
  write("viejo.md", "las soluciones de antes\n");
  for (const char* name : {"viejo.md", "nuevo.md"}) {
    const auto failed = run({"ejercicio", "--soluciones", name}, "> /dev/full");
    EXPECT_EQ(failed.exit_status, 1) << name;
    EXPECT_EQ(failed.err, "ordvect-lab: no se pudo escribir la salida\n");
  }
  EXPECT_EQ(names(), Names{"viejo.md"}) << "no temporary file is left either";
  EXPECT_EQ(read("viejo.md"), "las soluciones de antes\n");
}

// A file that cannot be written says why, and nothing else is written.
TEST_F(OutputFiles, FailedWriteSaysWhy) {
  std::filesystem::create_directory(path("carpeta"));
  write("archivo", "");
  std::vector<std::pair<std::string, std::string>> cases = {
      {"carpeta", "es una carpeta"},
      {"carpeta/", "es una carpeta"},
      {"falta/s.md", "la carpeta no existe"},
      {"archivo/s.md", "una parte de la ruta no es una carpeta"},
  };
  if (access("/dev/full", W_OK) == 0) cases.emplace_back("/dev/full", "el disco está lleno");
  // A folder that its owner cannot write into stops everyone but root.
  std::filesystem::create_directory(path("cerrada"));
  chmod(path("cerrada").c_str(), 0555);
  if (geteuid() != 0) cases.emplace_back("cerrada/s.md", "no hay permiso");
  for (const auto& [target, reason] : cases) {
    const auto failed = run({"ejercicio", "--soluciones", target});
    EXPECT_EQ(failed.exit_status, 1) << target;
    EXPECT_EQ(failed.out, "") << "no sheet without its solutions";
    EXPECT_EQ(failed.err, "ordvect-lab: no se pudo escribir '" + target + "': " + reason + "\n");
  }
  chmod(path("cerrada").c_str(), 0755);
  // A limit on the size of files makes the write itself fail halfway.
  const auto too_big =
      run({"ejercicio", "--soluciones", "s.md"}, "", "trap '' XFSZ && ulimit -f 1 &&");
  EXPECT_EQ(too_big.exit_status, 1);
  EXPECT_EQ(too_big.err,
            "ordvect-lab: no se pudo escribir 's.md': el archivo es demasiado grande\n");
  EXPECT_EQ(names(), (Names{"archivo", "carpeta", "cerrada"}));
  EXPECT_TRUE(std::filesystem::is_empty(path("carpeta")));
  EXPECT_TRUE(std::filesystem::is_empty(path("cerrada")));
}

// "-" is standard output, in place of what the command writes there: the
// same text as the file would hold, and no file named "-".
TEST_F(OutputFiles, DashIsStandardOutput) {
  for (const auto& [arguments, flag] :
       std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"ejercicio", "--semilla", "3", "--formato", "html"}, "--soluciones"},
           {{"traza", "Burbuja", "Sacudida", "-c", "3,1,2"}, "--html"},
           {{"traza", "Rapido", "-n", "12"}, "--json"},
           {{"barrido", "-m", "Rapido", "--hasta", "64", "-r", "1"}, "--svg"}}) {
    SCOPED_TRACE(flag);
    if (flag == "--svg" && std::system("command -v gnuplot >/dev/null 2>&1") != 0) continue;
    std::vector<std::string> to_file = arguments, to_output = arguments;
    to_file.insert(to_file.end(), {flag, "f"});
    to_output.insert(to_output.end(), {flag, "-"});
    ASSERT_EQ(run(to_file).exit_status, 0);
    const auto dashed = run(to_output);
    EXPECT_EQ(dashed.exit_status, 0) << dashed.err;
    if (flag == "--svg") {
      EXPECT_EQ(dashed.out.rfind("<?xml", 0), 0u) << "the chart alone, without the table";
    } else {
      EXPECT_EQ(dashed.out, read("f"));
    }
    EXPECT_EQ(names(), Names{"f"});
    std::filesystem::remove(path("f"));
  }
  // Standard output holds the page alone: no line says where the data went.
  const auto both = run({"traza", "Burbuja", "-c", "3,1,2", "--html", "-", "--json", "d.json"});
  EXPECT_EQ(both.exit_status, 0) << both.err;
  EXPECT_EQ(both.out.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_EQ(both.out.find("escrita en d.json"), std::string::npos);
  EXPECT_EQ(read("d.json").rfind("[{\"metodo\":\"Burbuja\"", 0), 0u);
}

// A file written again keeps its mode; a new one gets the mode that the
// umask gives (not the owner-only mode of a temporary file); a symbolic
// link is written through, not replaced.
TEST_F(OutputFiles, ReplacedWholeKeepingModeAndLinks) {
  write("viejo.md", "antes\n");
  chmod(path("viejo.md").c_str(), 0640);
  std::filesystem::create_symlink("viejo.md", path("enlace.md"));
  ASSERT_EQ(run({"ejercicio", "--soluciones", "nuevo.md"}, "> hoja.md").exit_status, 0);
  ASSERT_EQ(run({"ejercicio", "--soluciones", "enlace.md"}, "> /dev/null").exit_status, 0);
  EXPECT_EQ(read("viejo.md"), read("nuevo.md"));
  EXPECT_EQ(read("nuevo.md").rfind("# Soluciones", 0), 0u);
  const auto mode = [&](const std::string& name) {
    struct stat status {};
    lstat(path(name).c_str(), &status);
    return status.st_mode;
  };
  EXPECT_EQ(mode("viejo.md") & 0777, 0640u);
  EXPECT_EQ(mode("nuevo.md") & 0777, 0644u);
  EXPECT_TRUE(S_ISLNK(mode("enlace.md")));
  EXPECT_EQ(names(), (Names{"enlace.md", "hoja.md", "nuevo.md", "viejo.md"}));
}

}  // namespace
