// `ordvect-lab calificar FILE`: the summary of a student's attempts graded
// again, every attempt whose stored verdict is not the library's, and the
// exit status that says which: 0 all agree, 1 some do not, 2 a bad file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "lab/process.h"
#include "spanish_words.h"
#include "support.h"
#include "teaching/exercises/exercises.h"
#include "teaching/grading/attempts.h"
#include "workbench.h"

namespace {

// A folder of its own under /tmp, removed however the test ends.
class TempFolder {
 public:
  TempFolder() {
    char name[] = "/tmp/ordvect-regrade-XXXXXX";
    if (mkdtemp(name) != nullptr) path_ = name;
  }
  ~TempFolder() {
    if (!path_.empty()) std::system(("rm -rf '" + path_ + "'").c_str());
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string write(const std::string& name, const std::string& text) const {
    const std::string path = path_ + "/" + name;
    std::FILE* out = std::fopen(path.c_str(), "w");
    if (out != nullptr) {
      std::fputs(text.c_str(), out);
      std::fclose(out);
    }
    return path;
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

lab::ProcessResult regrade(const std::vector<std::string>& arguments) {
  std::vector<std::string> all = {"calificar"};
  all.insert(all.end(), arguments.begin(), arguments.end());
  return lab::run_process(ORDVECT_LAB, all);
}

// Two tries at one counts question, the second right, as counted here; the
// stored verdict of the first one as given.
std::string attempts_file(const std::string& first_verdict) {
  const teaching::Exercise x = teaching::practice_exercise(5, {teaching::Question::counts});
  const ordvect::Counts c =
      test::run_counted(x.info->method,
                        test::with_keys(std::vector<int>(x.keys.begin(), x.keys.end())), x.rank)
          .counts;
  const auto attempt = [&](std::int64_t comparisons, const std::string& verdict, const char* time) {
    return std::string("{\"semilla\":5,\"tipo\":\"cuentas\",\"metodo\":\"") + x.info->name +
           "\",\"respuesta\":{\"comparaciones\":\"" + std::to_string(comparisons) +
           "\",\"copias\":\"" + std::to_string(c.copies) + "\"},\"veredicto\":\"" + verdict +
           "\",\"hora\":\"" + time + "\"}";
  };
  return "[" + attempt(c.comparisons + 2, first_verdict, "2025-03-04T10:00:00Z") + ",\n" +
         attempt(c.comparisons, "correcta", "2025-03-04T10:01:00Z") + "]\n";
}

TEST(Regrade, AllAgree) {
  TempFolder folder;
  ASSERT_FALSE(folder.path().empty());
  const auto run = regrade({folder.write("intentos.json", attempts_file("incorrecta"))});
  EXPECT_EQ(run.exit_status, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("Intentos: 2, en 1 ejercicio\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Correctos al primer intento: 0 de 1\n"), std::string::npos);
  EXPECT_NE(run.out.find("\ncuentas"), std::string::npos) << "a row per kind";
  EXPECT_NE(run.out.find("Todos los veredictos guardados son los de la biblioteca."),
            std::string::npos);
  EXPECT_EQ(run.err, "");
}

TEST(Regrade, AnEditedVerdictIsFound) {
  TempFolder folder;
  ASSERT_FALSE(folder.path().empty());
  const auto run = regrade({folder.write("intentos.json", attempts_file("correcta"))});
  EXPECT_EQ(run.exit_status, 1) << run.out << run.err;
  EXPECT_NE(run.out.find("Correctos al primer intento: 0 de 1"), std::string::npos)
      << "scored as the library grades, not as stored";
  EXPECT_NE(run.out.find("no son los de la biblioteca: 1 de 2\n  intento 1 (semilla 5, cuentas"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("guardado «correcta», calificado de nuevo «incorrecta»"),
            std::string::npos);
  EXPECT_EQ(run.out.find("intento 2 ("), std::string::npos) << "only the edited one";
}

// The report names what the record says of itself, and exits 1 for a file
// that does not hold together: here the right answer moved above the wrong
// first try, both marked as the page marks them.
TEST(Regrade, AReorderedFileIsReported) {
  TempFolder folder;
  ASSERT_FALSE(folder.path().empty());
  const std::string honest = attempts_file("incorrecta");
  const std::size_t split = honest.find(",\n");
  const std::string first = honest.substr(1, split - 1);
  const std::string second = honest.substr(split + 2, honest.size() - split - 4);
  const auto marked = [](std::string a, const char* mark) {
    return a.insert(a.size() - 1, std::string(",\"primero\":") + mark);
  };
  const auto run = regrade({folder.write(
      "intentos.json", "[" + marked(second, "false") + ",\n" + marked(first, "true") + "]\n")});
  EXPECT_EQ(run.exit_status, 1) << run.out << run.err;
  EXPECT_NE(run.out.find("Todos los veredictos guardados son los de la biblioteca.\n"
                         "Intentos con una hora anterior a la del anterior: 1\n"
                         "  intento 2 (semilla 5, cuentas, "),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("Primeros intentos repetidos: 1\n  intento 2 "), std::string::npos);
  EXPECT_NE(run.out.find("Ejercicios sin su primer intento: 1\n  intento 1 "), std::string::npos);
  EXPECT_NE(run.out.find("Correctos al primer intento: 0 de 1"), std::string::npos);
}

// One seed under two kinds is two exercises.
TEST(Regrade, OneSeedUnderTwoKinds) {
  TempFolder folder;
  ASSERT_FALSE(folder.path().empty());
  std::string file = attempts_file("incorrecta");
  const std::size_t second = file.find(",\n") + 2;
  const teaching::Exercise slots =
      teaching::practice_exercise(5, {teaching::Question::slots_after_step});
  file = file.substr(0, second) + "{\"semilla\":5,\"tipo\":\"casillas\",\"metodo\":\"" +
         slots.info->name +
         "\",\"respuesta\":{\"casillas\":\"0\"},\"veredicto\":\"incorrecta\",\"hora\":"
         "\"2025-03-04T10:00:30Z\"},\n " +
         file.substr(second);
  const auto run = regrade({folder.write("intentos.json", file)});
  EXPECT_EQ(run.exit_status, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("Intentos: 3, en 2 ejercicios\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Correctos al primer intento: 0 de 2\n"), std::string::npos) << run.out;
}

// The predictions and the actions carried out get a line each.
TEST(Regrade, EveryWayOfDoing) {
  TempFolder folder;
  ASSERT_FALSE(folder.path().empty());
  const std::string hora = "\"hora\":\"2025-03-04T10:02:00Z\",\"primero\":true}";
  std::string file = attempts_file("incorrecta");
  file = file.substr(0, file.size() - 2) +
         ",\n {\"modo\":\"prediccion\",\"metodo\":\"Burbuja\",\"claves\":[2,1,2],"
         "\"rango\":null,\"paso\":1,\"pregunta\":\"comparaciones\",\"respuesta\":\"2\","
         "\"veredicto\":\"correcta\"," +
         hora +
         ",\n {\"modo\":\"hacer\",\"metodo\":\"Burbuja\",\"semilla\":9,\"suceso\":0,"
         "\"respuesta\":{\"accion\":\"pista\"},\"veredicto\":\"incorrecta\"," +
         hora + "]\n";
  const auto run = regrade({folder.write("intentos.json", file)});
  EXPECT_EQ(run.exit_status, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("Intentos: 4, en 3 ejercicios\nCorrectos al primer intento: 1 de 3\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("\nPredicciones: 1 intento, en 1 paso; correctos al primer intento: 1 "
                         "de 1\nHacer de método: 1 intento, en 1 acción; correctas al primer "
                         "intento: 0 de 1\n"),
            std::string::npos)
      << run.out;
}

// A student's answer of any length is repeated only so far.
TEST(Regrade, ALongAnswerIsCut) {
  TempFolder folder;
  ASSERT_FALSE(folder.path().empty());
  const teaching::Exercise slots =
      teaching::practice_exercise(5, {teaching::Question::slots_after_step});
  const std::string keys = "7 " + std::string(100000, '9');
  const auto run = regrade(
      {folder.write("intentos.json",
                    std::string("\xEF\xBB\xBF[{\"semilla\":5,\"tipo\":\"casillas\",\"metodo\":\"") +
                        slots.info->name + "\",\"respuesta\":{\"casillas\":\"" + keys +
                        "\"},\"veredicto\":\"correcta\",\"hora\":\"2025-03-04T10:00:00Z\"}]")});
  EXPECT_EQ(run.exit_status, 1) << run.err;
  EXPECT_LT(run.out.size(), 2000u) << run.out.substr(0, 3000);
  EXPECT_NE(run.out.find(" caracteres más)\n"), std::string::npos) << run.out.substr(0, 3000);
}

// In English: every line of the report, the kinds by their English names
// and the library's verdict as it gives it, with nothing Spanish around
// them.  The file holds an edited verdict, an empty answer, a prediction
// answered after seeing the solution and an action timed before the attempt
// above it.
TEST(Regrade, InEnglish) {
  TempFolder folder;
  ASSERT_FALSE(folder.path().empty());
  std::string edited = attempts_file("correcta");
  edited.insert(edited.find("}") + 1, ",\"visto\":true");
  const std::string empty = std::regex_replace(
      edited.substr(1, edited.find(",\n") - 1),
      std::regex("\"comparaciones\":\"\\d+\",\"copias\":\"\\d+\"(.*)\"correcta\""),
      "\"comparaciones\":\"\",\"copias\":\"\"$1\"vacia\"");
  const std::string file =
      edited.substr(0, edited.size() - 2) + ",\n " + empty +
      ",\n {\"modo\":\"prediccion\",\"metodo\":\"Burbuja\",\"claves\":[2,1,2],\"rango\":null,"
      "\"paso\":1,\"pregunta\":\"cambian\",\"respuesta\":\"0 1\",\"veredicto\":\"correcta\","
      "\"hora\":\"2025-03-04T09:30:00Z\",\"primero\":true},\n"
      " {\"modo\":\"hacer\",\"metodo\":\"Burbuja\",\"semilla\":9,\"suceso\":0,"
      "\"respuesta\":{\"accion\":\"pista\"},\"veredicto\":\"incorrecta\","
      "\"hora\":\"2025-03-04T09:00:00Z\",\"primero\":true}]\n";
  const auto run = lab::run_process(ORDVECT_LAB, {"grade", folder.write("attempts.json", file)},
                                    {"LC_ALL=en_US.UTF-8"});
  EXPECT_EQ(run.exit_status, 1) << run.out << run.err;
  EXPECT_EQ(run.err, "");
  const std::string method =
      teaching::practice_exercise(5, {teaching::Question::counts}).info->name;
  const std::string place = "(seed 5, counts, " + method + ", 2025-03-04T10:00:00Z)";
  std::string verdict;
  {
    const test::EnglishInProcess english;
    std::string problem;
    const auto attempts = teaching::read_attempts(file, problem);
    ASSERT_TRUE(attempts) << problem;
    verdict = teaching::regrade(*attempts, problem)->attempts[0].disagreement;
  }
  for (const std::string& line : std::vector<std::string>{
           "Attempts: 4, on 3 exercises (and 1 empty answer, not counted)\n"
           "Right at the first try: 1 of 3\n\n"
           "kind            exercises   at the first try  attempts\n"
           "counts                  1                  0         2\n\n"
           "Predictions: 1 attempt, on 1 step; right at the first try: 1 of 1\n"
           "Carrying a method out: 1 attempt, on 1 action; right at the first try: 0 of 1\n\n"
           "Stored verdicts that are not the library's: 1 of 5\n",
           "  attempt 1 " + place + ": " + verdict + "\n",
           "Attempts with a time earlier than the one before: 3\n",
           "  attempt 4 (prediction, Burbuja, step 1, slots that change, 2025-03-04T09:30:00Z): "
           "the file is not in the order it was answered in\n",
           "  attempt 5 (carrying out, Burbuja, seed 9, event 0, 2025-03-04T09:00:00Z): ",
           "Answered after seeing the trace or the solution: 1\n  attempt 1 " + place +
               ": they do not count as right at the first try\n"})
    EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
  EXPECT_EQ(test::spanish_words_in(test::without(run.out, {verdict})), std::vector<std::string>{})
      << run.out;
}

TEST(Regrade, BadFilesAndArgumentsAreRefused) {
  TempFolder folder;
  ASSERT_FALSE(folder.path().empty());
  const std::string truncated = attempts_file("incorrecta").substr(0, 60);
  for (const auto& [arguments, told] :
       std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{folder.write("cortado.json", truncated)}, "cortado.json: no es JSON: "},
           {{folder.write("vacio.json", "")}, "vacio.json: no es JSON: falta un valor"},
           {{folder.write("otro.json", "[{\"semilla\": 5}]")}, "intento 1: falta \"tipo\""},
           {{folder.write("ayer.json",
                          std::regex_replace(attempts_file("incorrecta"),
                                             std::regex("2025-03-04T10:01:00Z"), "ayer"))},
            "intento 2: \"hora\" es un texto con la fecha y la hora"},
           {{folder.path() + "/no-existe.json"}, "no se pudo leer " + folder.path()},
           {{}, "calificar pide el archivo de intentos"},
           {{"a.json", "b.json"}, "argumento inesperado: 'b.json'"},
           {{"--csv", "a.json"}, "la opción --csv no se usa con calificar"}}) {
    const auto run = regrade(arguments);
    EXPECT_EQ(run.exit_status, 2) << told;
    EXPECT_NE(run.err.find(told), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
