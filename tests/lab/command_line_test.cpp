// The workbench's commands and options as a user meets them: the table, the
// messages for bad input, the help, the version and the exit statuses.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "lab/process.h"
#include "ordvect/methods.h"
#include "workbench.h"

namespace {

using test::lab_run;
using test::split;

// The counts of the table for six ordered and six inverse records are the
// ones that the method tests assert.
TEST(CommandLine, TableCountsAsCsv) {
  const auto run = lab_run({"tabla", "-m", "Burbuja,Sacudida,Peinado,SelDirecta,Monticulo", "-n",
                            "6", "-o", "ordenado,inverso", "-r", "1", "--csv"});
  ASSERT_EQ(run.exit_status, 0) << run.err;
  EXPECT_EQ(run.err, "") << "no progress when standard error is not a terminal";
  const std::vector<std::string> lines = split(run.out, '\n');
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[0], "metodo,orden,registros,comparaciones,copias,tiempo_us,verificado");
  std::map<std::string, std::pair<long, long>> counts;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const auto fields = split(lines[i], ',');
    ASSERT_EQ(fields.size(), 7u) << lines[i];
    EXPECT_EQ(fields[2], "6");
    EXPECT_GE(std::stod(fields[5]), 0.0);
    EXPECT_EQ(fields[6], "si");
    counts[fields[0] + " " + fields[1]] = {std::stol(fields[3]), std::stol(fields[4])};
  }
  const std::map<std::string, std::pair<long, long>> expected = {
      {"Burbuja ordenado", {15, 0}},     {"Burbuja inverso", {15, 45}},
      {"Sacudida ordenado", {5, 0}},     {"Sacudida inverso", {15, 45}},
      {"Peinado ordenado", {14, 0}},     {"Peinado inverso", {19, 15}},
      {"SelDirecta ordenado", {15, 15}}, {"SelDirecta inverso", {15, -1}},
      {"Monticulo ordenado", {16, -1}},  {"Monticulo inverso", {14, -1}},
  };
  for (const auto& [row, want] : expected) {
    ASSERT_EQ(counts.count(row), 1u) << row;
    EXPECT_EQ(counts[row].first, want.first) << row;
    if (want.second >= 0) {
      EXPECT_EQ(counts[row].second, want.second) << row;
    }
  }
}

TEST(CommandLine, DefaultTableCoversEveryMethodAndVerifiesIt) {
  const auto run = lab_run({"-n", "64", "-r", "1"});
  ASSERT_EQ(run.exit_status, 0) << run.err;
  for (const ordvect::MethodInfo& info : ordvect::all_methods()) {
    EXPECT_NE(run.out.find(std::string(info.name) + " "), std::string::npos) << info.name;
  }
  EXPECT_EQ(run.out.find("✗"), std::string::npos);
}

// Each method's largest N from its layout in the 13107 slots: MezclaDir's
// work area takes N slots more, InsDirecta's sentinel one, Shell's nine.  The
// table runs every method up to its largest N and, above it, leaves it out
// with a note that gives both numbers.
TEST(CommandLine, TableTakesEachMethodUpToItsLargestSize) {
  const std::map<std::string, int> largest = {
      {"Burbuja", 13107},     {"Sacudida", 13107},   {"Peinado", 13107},   {"InsDirecta", 13106},
      {"InsDirecta2", 13106}, {"InsBinaria", 13107}, {"Shell", 13098},     {"SelDirecta", 13107},
      {"Monticulo", 13107},   {"Rapido", 13107},     {"Encontrar", 13107}, {"MezclaDir", 6553},
  };
  const std::vector<int> sizes = {6553, 6554, 13098, 13099, 13106, 13107};
  std::set<std::string> expected_rows, expected_notes;
  for (int n : sizes) {
    for (const auto& [method, most] : largest) {
      if (n <= most) {
        expected_rows.insert(method + "," + std::to_string(n));
      } else {
        expected_notes.insert("ordvect-lab: " + method + " admite a lo sumo " +
                              std::to_string(most) + " registros; se omite para " +
                              std::to_string(n));
      }
    }
  }
  const auto run = lab_run(
      {"tabla", "-n", "6553,6554,13098,13099,13106,13107", "-o", "ordenado", "-r", "1", "--csv"});
  ASSERT_EQ(run.exit_status, 0) << run.err;
  std::set<std::string> rows;
  const std::vector<std::string> lines = split(run.out, '\n');
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const auto fields = split(lines[i], ',');
    ASSERT_EQ(fields.size(), 7u) << lines[i];
    EXPECT_EQ(fields[6], "si") << lines[i];
    rows.insert(fields[0] + "," + fields[2]);
  }
  EXPECT_EQ(rows, expected_rows);
  const std::vector<std::string> notes = split(run.err, '\n');
  EXPECT_EQ(std::set<std::string>(notes.begin(), notes.end()), expected_notes);
  EXPECT_EQ(notes.size(), expected_notes.size()) << "each note once";
}

struct BadInput {
  std::vector<std::string> arguments;
  std::string named;   // the offending value, which the message must name
  bool whole = false;  // named is the whole message
};
constexpr bool kWhole = true;

TEST(CommandLine, BadInputGetsOneLineAndStatusTwo) {
  const std::vector<BadInput> cases = {
      {{"-m", "Burbujas"}, "Burbujas"},
      {{"-o", "raro"}, "raro"},
      {{"-n", "13108"}, "13108"},
      {{"-n", "0"}, "'0'"},
      {{"-n", "12x"}, "12x"},
      {{"-m", "Shell", "-n", "13100"}, "13100"},
      {{"-m", "MezclaDir", "-n", "6554"}, "MezclaDir"},
      {{"traza", "Burbuja", "-c", "5,x,3"}, "5,x,3"},
      {{"traza", "Burbuja", "-c", "5,,3"}, "5,,3"},
      {{"traza", "Burbuja", "-c", "40000"}, "40000"},
      {{"traza", "Burbuja", "-n", "31"}, "31"},
      {{"traza", "Burbujo"}, "Burbujo"},
      {{"barrido", "--hasta", "8"}, "'8'"},
      {{"barrido", "-m", "MezclaDir", "--hasta", "8000"}, "8000"},
      {{"--desconocida"}, "--desconocida"},
      {{"-r"}, "-r"},
      // Empty values, options of another command, repeated options and names.
      {{"-m", ""}, "-m"},
      {{"-n", ""}, "-n"},
      {{"-o", ""}, "-o"},
      {{"tabla", "--svg", "x.svg"}, "--svg"},
      {{"tabla", "--html", "x.html"}, "--html"},
      {{"tabla", "--hasta", "64"}, "--hasta"},
      {{"traza", "Burbuja", "--csv"}, "--csv"},
      {{"traza", "Burbuja", "-r", "3"}, "-r"},
      {{"traza", "Burbuja", "--hasta", "64"}, "--hasta"},
      {{"traza", "Burbuja", "--svg", "x.svg"}, "--svg"},
      {{"traza", "Burbuja", "-o", "aleatorio,inverso"}, "un solo orden"},
      {{"barrido", "-c", "3,1,2"}, "-c"},
      {{"barrido", "-n", "64"}, "-n"},
      {{"tabla", "-c", "3,1", "-n", "2"}, "-c"},
      {{"--semilla", "1", "--semilla", "2"}, "--semilla"},
      {{"-m", "Rapido", "-m", "Burbuja"}, "-m"},
      {{"-m", "Rapido,rapido"}, "Rapido"},
      {{"-o", "aleatorio,aleatorio"}, "aleatorio"},
      // Messages that say what is wrong with the value.
      {{"-n", "5,"}, "'5,'"},
      {{"-n", "x"}, "no es un número"},
      {{"--semilla", "uno"}, "no es un número"},
      {{"traza", "Burbuja", "-c", "1,40000"}, "-32768 .. 32767"},
      // Encontrar's rank: only where Encontrar runs, and below every size.
      {{"tabla", "-m", "Rapido", "-n", "16", "-k", "3"}, "-k"},
      {{"tabla", "-m", "Encontrar", "-n", "16,8", "-k", "8"}, "0 .. 7"},
      {{"traza", "Encontrar", "-c", "3,1,2", "-k", "x"}, "no es un número"},
      {{"barrido", "-k", "3"}, "-k"},
      // Options of the text trace and of its files.
      {{"tabla", "--comparaciones"}, "--comparaciones"},
      {{"traza", "Burbuja", "--comparaciones", "--html", "x.html"}, "--comparaciones"},
      {{"tabla", "--json", "x.json"}, "--json"},
      {{"traza", "Burbuja", "--json", ""}, "--json"},
      {{"traza", "Burbuja", "Rapido"}, "un método"},
      // Messages that name the fix.
      {{"traza", "Burbuja", "Sacudida", "-c", "3,1,2"}, "--html, --json o --diapositivas"},
      {{"traza", "Burbuja", "Sacudida", "Rapido", "--html", "x.html"}, "a lo sumo dos"},
      {{"traza", "Burbuja", "-c", "3,1,2", "-o", "inverso"}, "-c o bien -n y -o"},
      {{"-r", "0"}, "el número de repeticiones está fuera de los límites"},
      {{"ordenar"},
       "comando desconocido: 'ordenar' (los comandos son tabla, barrido, traza, "
       "ejercicio, pagina, calificar y clase)"},
      {{"tablas", "-m", "Rapido"}, "comando desconocido: 'tablas'"},
      {{"tabla", "Burbuja"}, "los métodos van tras -m"},
      {{"-m", "Rapido", "traza"}, "el comando va primero"},
      {{"pagina", "-m", "Rapido"}, "-m no se usa con pagina"},
      // A near match for a misspelt word, case and accents aside.
      {{"tablas"}, "¿quiso decir tabla?"},
      {{"trasa", "Burbuja"}, "¿quiso decir traza?"},
      {{"-m", "Burbujas"}, "¿quiso decir Burbuja?"},
      {{"-m", "Rapido,Montículo"}, "¿quiso decir Monticulo?"},
      {{"traza", "Sacudia"}, "¿quiso decir Sacudida?"},
      {{"-o", "aleatoria"}, "¿quiso decir aleatorio?"},
      {{"-o", "órgano"}, "¿quiso decir organo?"},
      {{"--semila", "3"}, "¿quiso decir --semilla?"},
      {{"barrido", "--Hasta", "64"}, "¿quiso decir --hasta?"},
      {{"-metodos", "Rapido"}, "¿quiso decir --metodos?"},
      // Lists: where an item is empty, and a list written with spaces
      // shown written as one.
      {{"traza", "Burbuja", "-c", "3,1,2,"},
       "lista de claves mal formada: '3,1,2,' (termina en una coma)",
       kWhole},
      {{"tabla", "-c", ",3,1"},
       "lista de claves mal formada: ',3,1' (empieza con una coma)",
       kWhole},
      {{"tabla", "-c", "3, ,1"},
       "lista de claves mal formada: '3, ,1' (tiene dos comas sin nada entre ellas)",
       kWhole},
      {{"-m", "Burbuja,,Rapido"},
       "lista de métodos mal formada: 'Burbuja,,Rapido' (tiene dos comas sin nada entre ellas)",
       kWhole},
      {{"ejercicio", "--tipos", "casillas,"},
       "lista de tipos de pregunta mal formada: 'casillas,' (termina en una coma)",
       kWhole},
      {{"traza", "Burbuja", "-c", "3", "1", "2"},
       "argumento inesperado: '1'; las claves van separadas por comas o entre comillas: -c 3,1,2",
       kWhole},
      {{"tabla", "-c", "3", "1", "2", "-m", "Rapido"},
       "argumento inesperado: '1'; las claves van separadas por comas o entre comillas: -c 3,1,2",
       kWhole},
      {{"tabla", "--claves=3", "-1", "2"},
       "argumento inesperado: '-1'; las claves van separadas por comas o entre comillas: "
       "--claves 3,-1,2",
       kWhole},
      {{"tabla", "-m", "Burbuja", "Rapido"},
       "argumento inesperado: 'Rapido'; los métodos van separados por comas: -m Burbuja,Rapido",
       kWhole},
      {{"-n", "6", "8"},
       "argumento inesperado: '8'; los talles van separados por comas: -n 6,8",
       kWhole},
      {{"-o", "ordenado", "--semilla", "3", "4"}, "argumento inesperado: '4'", kWhole},
      {{"tabla", "-c", "3", "--csv", "1"}, "argumento inesperado: '1'", kWhole},
      // The long form with its value after "=", and "--" that ends the
      // options.
      {{"--metodos=Burbujas"}, "método desconocido: 'Burbujas'; ¿quiso decir Burbuja?", kWhole},
      {{"--metodo=Burbuja"}, "opción desconocida: '--metodo'; ¿quiso decir --metodos?", kWhole},
      {{"--metodos="}, "valor vacío para --metodos", kWhole},
      {{"--csv=si"}, "la opción --csv no lleva valor", kWhole},
      {{"--metodos=Rapido", "-m", "Burbuja"}, "opción repetida: -m", kWhole},
      {{"traza", "--", "Burbuja", "-c", "3,1"}, "método desconocido: '-c'", kWhole},
      {{"--", "-m", "Rapido"}, "argumento inesperado: '-m'", kWhole},
      // Names matched alike: in any case, none twice.
      {{"ejercicio", "--tipos", "casillas,Casillas"},
       "tipo de pregunta repetido: 'casillas'",
       kWhole},
      {{"-o", "ALEATORIO,aleatorio"}, "orden repetido: 'aleatorio'", kWhole},
      {{"ejercicio", "--formato", "pdf"},
       "formato desconocido: 'pdf' (md, html, tex o moodle)",
       kWhole},
      {{"ejercicio", "--tipos", "pasos"},
       "tipo de pregunta desconocido: 'pasos' (casillas, cuentas, estabilidad, ciclos, metodo, "
       "claves, ordenes, copias o concepcion)",
       kWhole},
      {{"ejercicio", "-m", "Encontrar", "--tipos", "casillas,copias"},
       "ninguno de los tipos de pregunta pedidos vale para los métodos pedidos; valen cuentas, "
       "ciclos, metodo, claves y ordenes",
       kWhole},
      // Encontrar's rank below the records given, whichever side it misses.
      {{"traza", "Encontrar", "-c", "3,1,2", "-k", "-1"},
       "el rango k está fuera de los límites (0 .. 2): '-1'",
       kWhole},
      {{"traza", "Encontrar", "-k", "3", "-c", "3,1,2"},
       "el rango k está fuera de los límites (0 .. 2): '3'",
       kWhole},
      {{"tabla", "-m", "Encontrar", "-c", "3,1,2", "-k", "99999999999999999999"},
       "el rango k está fuera de los límites (0 .. 2): '99999999999999999999'",
       kWhole},
      // --help and --version stand alone.
      {{"--help", "extra"}, "la opción --help no lleva más argumentos: 'extra'", kWhole},
      {{"--version", "extra"}, "la opción --version no lleva más argumentos: 'extra'", kWhole},
      {{"-m", "Rapido", "-h"}, "la opción -h no lleva más argumentos: '-m'", kWhole},
      // What is typed comes back readable: cut, and bytes that are not text
      // escaped.
      {{"-m", std::string(100000, 'a')},
       "método desconocido: '" + std::string(40, 'a') + "…'",
       kWhole},
      {{"-o", std::string(41, 'x')}, std::string(40, 'x') + "…'"},
      {{"-o", std::string(40, 'x')}, std::string(40, 'x') + "'"},
      {{"-o",
        "ab\xff"
        "c\xc3\xa1\nd"},
       "orden desconocido: 'ab\\xffcá\\x0ad'",
       kWhole},
      {{"-o", "\xc3"}, "orden desconocido: '\\xc3'", kWhole},
      {{"-o", "\xed\xa0\x80"}, "orden desconocido: '\\xed\\xa0\\x80'", kWhole},
      {{"comando\x1b[31m"}, "comando desconocido: 'comando\\x1b[31m'"},
      // Outputs: at most one on standard output, never two into one file.
      {{"traza", "Burbuja", "--html", "-", "--json", "-"},
       "solo un archivo puede ir a la salida estándar (-): --html y --json",
       kWhole},
      {{"traza", "Burbuja", "--html", "t", "--json", "t"},
       "--html y --json escriben el mismo archivo: 't'",
       kWhole},
      {{"barrido", "--svg", "-", "-o", "ordenado,inverso"},
       "--svg - escribe un solo gráfico en la salida estándar: pida un solo orden",
       kWhole},
      {{"barrido", "--svg", "-", "--csv"},
       "--svg - escribe el gráfico en la salida estándar en lugar de la tabla: no se combina con "
       "--csv",
       kWhole},
      // Each method's largest N, one more refused by name.
      {{"-m", "Shell", "-n", "13099"},
       "talle 13099 mayor que lo que admite Shell (13098 registros como máximo)",
       kWhole},
      {{"-m", "InsDirecta2", "-n", "13107"},
       "talle 13107 mayor que lo que admite InsDirecta2 (13106 registros como máximo)",
       kWhole},
      {{"-m", "MezclaDir", "-n", "6554"},
       "talle 6554 mayor que lo que admite MezclaDir (6553 registros como máximo)",
       kWhole},
  };
  for (const BadInput& bad : cases) {
    const auto run = lab_run(bad.arguments);
    SCOPED_TRACE(testing::PrintToString(bad.arguments));
    EXPECT_EQ(run.exit_status, 2);
    EXPECT_EQ(run.out, "") << "nothing else runs";
    EXPECT_NE(run.err.find(bad.named), std::string::npos) << run.err;
    if (bad.whole) {
      EXPECT_EQ(run.err, "ordvect-lab: " + bad.named + " (ordvect-lab --help muestra el uso)\n");
    }
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line";
    EXPECT_NE(run.err.find("--help"), std::string::npos) << "the hint to the usage";
  }
}

// Names in any case, a long option's value after "=", and "--" before the
// words that are not options: each the same command as its plain spelling.
TEST(CommandLine, SpellingsOfOneCommandLine) {
  const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> same = {
      {{"traza", "burbuja", "-o", "INVERSO", "-n", "5"},
       {"traza", "Burbuja", "-o", "inverso", "-n", "5"}},
      {{"ejercicio", "--formato", "HTML", "--tipos", "CUENTAS,Ciclos", "-m", "ENCONTRAR"},
       {"ejercicio", "--formato", "html", "--tipos", "cuentas,ciclos", "-m", "Encontrar"}},
      {{"traza", "--metodos=Encontrar", "--claves=3,1,2", "--rango=0"},
       {"traza", "Encontrar", "-c", "3,1,2", "-k", "0"}},
      {{"traza", "-c", "3,1,2", "--", "Sacudida"}, {"traza", "Sacudida", "-c", "3,1,2"}},
      {{"tabla", "--help"}, {"--help"}},
  };
  for (const auto& [spelt, plain] : same) {
    SCOPED_TRACE(testing::PrintToString(spelt));
    const auto run = lab_run(spelt);
    EXPECT_EQ(run.exit_status, 0) << run.err;
    EXPECT_EQ(run.out, lab_run(plain).out);
  }
}

// `pagina` says where the page is: the one installed beside the program's
// folder (share/ordvect/) or, for the program in the build tree, the one the
// build made (web-page/ beside the program's folder); with neither, it says so
// and how to build one.  Copies of the program show all three cases.
TEST(CommandLine, PageCommandSaysWhereThePageIs) {
  char folder[] = "/tmp/ordvect-pagina-test-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::filesystem::path root = std::filesystem::canonical(folder);
  const std::filesystem::path program = root / "bin" / "ordvect-lab";
  std::filesystem::create_directories(root / "bin");
  std::filesystem::copy_file(ORDVECT_LAB, program);
  const auto place = [&](const char* page) {
    std::filesystem::create_directories((root / page).parent_path());
    std::ofstream(root / page) << "<!doctype html>\n";
  };
  const auto none = lab::run_process(program.string(), {"pagina"});
  const auto accented = lab::run_process(program.string(), {"página"});
  place("web-page/ordvect-lab.html");
  const auto built = lab::run_process(program.string(), {"pagina"});
  place("share/ordvect/ordvect-lab.html");
  const auto installed = lab::run_process(program.string(), {"pagina"});
  std::filesystem::remove_all(root);

  EXPECT_EQ(none.exit_status, 1);
  EXPECT_EQ(none.out, "");
  EXPECT_NE(none.err.find("no está instalada"), std::string::npos) << none.err;
  EXPECT_NE(none.err.find("share/ordvect/ordvect-lab.html"), std::string::npos) << none.err;
  EXPECT_NE(none.err.find("cmake --workflow --preset web"), std::string::npos) << none.err;
  EXPECT_EQ(none.err.find('\n'), none.err.size() - 1) << "one line";
  EXPECT_EQ(accented.exit_status, 1) << "the accented word is the same command";
  EXPECT_EQ(built.exit_status, 0) << built.err;
  EXPECT_EQ(built.out, (root / "web-page/ordvect-lab.html").string() + "\n");
  EXPECT_EQ(installed.exit_status, 0) << installed.err;
  EXPECT_EQ(installed.out, (root / "share/ordvect/ordvect-lab.html").string() + "\n")
      << "the installed page comes first";
}

// The program in the build tree names the page that this build made.
TEST(CommandLine, PageCommandInTheBuildTreeNamesTheBuiltPage) {
  const std::string page = ORDVECT_LAB_PAGE;
  if (page.empty()) GTEST_SKIP() << "this build made no lab page (Debian package emscripten)";
  const auto run = lab_run({"pagina"});
  ASSERT_EQ(run.exit_status, 0) << run.err;
  ASSERT_FALSE(run.out.empty());
  EXPECT_TRUE(std::filesystem::equivalent(run.out.substr(0, run.out.size() - 1), page)) << run.out;
}

// Encontrar looks for the rank asked for, the median by default.
TEST(CommandLine, EncontrarTakesTheRankAskedFor) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{}, "Resultado: la clave 4 (casilla 2)"},
      {{"-k", "0"}, "Resultado: la clave 1 (casilla 0)"},
      {{"-k", "4"}, "Resultado: la clave 8 (casilla 4)"},
  };
  for (const auto& [rank, expected] : cases) {
    std::vector<std::string> arguments = {"traza", "Encontrar", "-c", "5,3,8,1,4"};
    arguments.insert(arguments.end(), rank.begin(), rank.end());
    const auto run = lab_run(arguments);
    EXPECT_EQ(run.exit_status, 0) << run.err;
    EXPECT_NE(run.out.find(expected), std::string::npos) << run.out;
  }
  const auto table = lab_run({"tabla", "-m", "Encontrar", "-c", "5,3,8,1,4", "-k", "1"});
  EXPECT_EQ(table.exit_status, 0) << table.err;
  EXPECT_NE(table.out.find("Encontrar busca el rango 1"), std::string::npos) << table.out;
}

// A student's own keys in the table, every method that can take three.
TEST(CommandLine, TableOnGivenKeys) {
  const auto run = lab_run({"tabla", "-c", "5,3,8", "-m", "Burbuja,Rapido", "--csv"});
  ASSERT_EQ(run.exit_status, 0) << run.err;
  EXPECT_NE(run.out.find("\nBurbuja,claves,3,3,3,"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Rapido,claves,3,6,8,"), std::string::npos) << run.out;
}

// Success is reported only when everything was written.
TEST(CommandLine, BothProgramsFailWhenTheOutputCannotBeWritten) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full here";
  for (const auto& [program, arguments] :
       std::vector<std::pair<std::string, std::vector<std::string>>>{
           {ORDVECT_LAB, {"tabla", "-m", "Rapido", "-n", "64"}},
           {ORDVECT_LAB, {"--help"}},
           {ORDVECT_DEMO, {}}}) {
    std::vector<std::string> shell = {"-c", "exec \"$0\" \"$@\" > /dev/full", program};
    shell.insert(shell.end(), arguments.begin(), arguments.end());
    const auto run = lab::run_process("/bin/sh", shell);
    SCOPED_TRACE(program);
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_NE(run.err.find("no se pudo escribir la salida"), std::string::npos) << run.err;
  }
}

TEST(CommandLine, VersionAndExitStatusesInTheHelp) {
  const auto version = lab_run({"--version"});
  EXPECT_EQ(version.exit_status, 0);
  EXPECT_EQ(version.out.rfind("ordvect-lab ", 0), 0u) << version.out;
  const auto help = lab_run({"--help"});
  EXPECT_NE(help.out.find("Estado de salida"), std::string::npos);
  EXPECT_NE(help.out.find("ARCHIVO.ORDEN.svg"), std::string::npos);
}

TEST(CommandLine, HelpPrintsTheUsage) {
  for (const char* flag : {"--help", "-h"}) {
    const auto run = lab_run({flag});
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.out.rfind("Uso: ordvect-lab", 0), 0u);
    EXPECT_NE(run.out.find("adverso"), std::string::npos);
  }
}

}  // namespace
