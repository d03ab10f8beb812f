// The attempts a teacher receives, graded again: the strict JSON they are
// read with, a file of right, wrong and empty attempts whose stored verdicts
// all agree, an edited verdict or method found, and bad files refused with
// the attempt and the member named.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stepper.h"
#include "support.h"
#include "teaching/grading/attempts.h"
#include "teaching/json/json_reader.h"

namespace {

using teaching::JsonValue;
using Type = JsonValue::Type;

TEST(JsonReader, ReadsWhatItShould) {
  std::string problem;
  const auto value = teaching::parse_json(
      " {\"a\": [1, -2.5e3, true, null], \"b\": \"x\\n\\u00e9\\ud83d\\ude00ñ\", \"c\": {}}\n",
      problem);
  ASSERT_TRUE(value) << problem;
  ASSERT_TRUE(value->is(Type::object));
  EXPECT_EQ(value->names(), (std::vector<std::string>{"a", "b", "c"}));
  const JsonValue& a = *value->member("a");
  ASSERT_EQ(a.items().size(), 4u);
  EXPECT_EQ(a.items()[1].text(), "-2.5e3");
  EXPECT_TRUE(a.items()[2].boolean());
  EXPECT_TRUE(a.items()[3].is(Type::null));
  EXPECT_EQ(value->member("b")->text(), "x\n\xC3\xA9\xF0\x9F\x98\x80\xC3\xB1");
  EXPECT_EQ(value->member("d"), nullptr);
  EXPECT_EQ(teaching::whole_number(a.items()[0], 0, 5), 1);
  EXPECT_FALSE(teaching::whole_number(a.items()[0], 2, 5));
  EXPECT_FALSE(teaching::whole_number(a.items()[1], -10000, 0)) << "not a whole number";
}

// Each bad text is refused with where it went wrong.
TEST(JsonReader, RefusesWhatIsNotStrictJson) {
  const std::string deep = std::string(40, '[') + std::string(40, ']');
  for (const auto& [text, told] : std::vector<std::pair<std::string, std::string>>{
           {"", "falta un valor (línea 1, columna 1)"},
           {"[1, 2,]", "carácter inesperado (línea 1, columna 7)"},
           {"{\"a\": 1,\n \"a\": 2}", "miembro repetido: \"a\" (línea 2"},
           {"[1] [2]", "texto después del valor"},
           {"// nota\n[]", "carácter inesperado"},
           {"[01]", "se esperaba una coma"},
           {"[1.]", "número mal formado"},
           {"[tru]", "valor desconocido"},
           {"{'a': 1}", "nombre de un miembro entre comillas"},
           {"\"sin cierre", "falta el cierre de comillas"},
           {"\"a\tb\"", "carácter de control"},
           {"\"\\x\"", "escape desconocido"},
           {"\"\\ud800\"", "escape \\u sin su pareja"},
           {"\"\xC3\"", "no es UTF-8"},
           {"\"\xC0\xAF\"", "no es UTF-8"},
           {"\"\xED\xA0\x80\"", "no es UTF-8"},
           {deep, "demasiados niveles anidados"}}) {
    std::string problem;
    EXPECT_FALSE(teaching::parse_json(text, problem)) << text;
    EXPECT_NE(problem.find(told), std::string::npos) << text << ": " << problem;
  }
}

// --- a student's file ---------------------------------------------------------

std::string attempt(unsigned seed, const std::string& choice, const std::string& method,
                    const std::string& answer, const std::string& verdict,
                    const std::string& extra = "") {
  return "{\"semilla\": " + std::to_string(seed) + ", \"tipo\": \"" + choice +
         "\", \"metodo\": \"" + method + "\", \"respuesta\": " + answer + ", \"veredicto\": \"" +
         verdict + "\", \"hora\": \"2025-03-04T10:00:00Z\"" + extra + "}";
}

std::string file_of(const std::vector<std::string>& attempts) {
  std::string text = "[";
  for (const std::string& a : attempts)
    text += (text.size() > 1 ? ",\n " : "") + a;
  return text + "]\n";
}

const teaching::Exercise& counts_exercise() {
  static const teaching::Exercise x =
      *teaching::practice_for(5, static_cast<int>(teaching::Question::counts));
  return x;
}

// The counts of the exercise's run, by a counted run here.
std::string counts_answer(std::int64_t comparisons_off) {
  const teaching::Exercise& x = counts_exercise();
  const ordvect::Counts c =
      test::run_counted(x.info->method,
                        test::with_keys(std::vector<int>(x.keys.begin(), x.keys.end())), x.rank)
          .counts;
  return "{\"comparaciones\": \"" + std::to_string(c.comparisons + comparisons_off) +
         "\", \"copias\": \"" + std::to_string(c.copies) + "\"}";
}

// Whether the stability exercise's two records end in their input order,
// by the stepper.
bool kept_in_order(const teaching::Exercise& x) {
  const std::vector<int> last = test::steps_on(*x.info, x.keys, x.rank).back().after;
  const Clave key =
      static_cast<Clave>(std::stoi(teaching::data_of<teaching::kinds::Stability>(x).first_equal));
  std::vector<long> where;
  for (int r = 1; r <= static_cast<int>(x.keys.size()); ++r) {
    if (x.keys[static_cast<std::size_t>(r - 1)] == key)
      where.push_back(std::find(last.begin(), last.end(), r) - last.begin());
  }
  return where[0] < where[1];
}

// A first try right, one wrong and then right, and an empty answer.
std::vector<std::string> honest_attempts() {
  const teaching::Exercise& counts = counts_exercise();
  const teaching::Exercise stability =
      *teaching::practice_for(4, static_cast<int>(teaching::Question::stability));
  const std::string kept = kept_in_order(stability) ? "true" : "false";
  const std::string not_kept = kept_in_order(stability) ? "false" : "true";
  return {
      attempt(5, "cuentas", counts.info->name, counts_answer(0), "correcta"),
      attempt(4, "estabilidad", stability.info->name, "{\"mantiene_orden\": " + not_kept + "}",
              "incorrecta"),
      attempt(4, "estabilidad", stability.info->name, "{\"mantiene_orden\": " + kept + "}",
              "correcta"),
      attempt(6, "cuentas",
              teaching::practice_for(6, static_cast<int>(teaching::Question::counts))->info->name,
              "{\"copias\": \"\"}", "vacia"),
  };
}

std::optional<teaching::Regrading> regraded(const std::string& text, std::string& problem) {
  const auto attempts = teaching::read_attempts(text, problem);
  if (!attempts) return std::nullopt;
  // The attempts must outlive the regrading that points into them.
  static std::vector<std::vector<teaching::Attempt>> kept;
  kept.push_back(*attempts);
  return teaching::regrade(kept.back(), problem);
}

TEST(Attempts, GradedAgainTheyAgree) {
  std::vector<std::string> attempts = honest_attempts();
  const teaching::Exercise any = *teaching::practice_for(7, 0);
  attempts.push_back(attempt(7, "todas", any.info->name, "{}", "vacia", ", \"visto\": true"));
  std::string problem;
  const auto r = regraded(file_of(attempts), problem);
  ASSERT_TRUE(r) << problem;
  EXPECT_EQ(r->disagreements, 0);
  for (const auto& a : r->attempts)
    EXPECT_EQ(a.disagreement, "") << a.attempt->seed;
  EXPECT_EQ(r->tries, 3);
  EXPECT_EQ(r->empty, 2);
  EXPECT_EQ(r->exercises, 4);
  EXPECT_EQ(r->right_first, 1) << "only the counts at their first try";
  ASSERT_GE(r->kinds.size(), 2u);
  EXPECT_EQ(r->kinds[0].question, teaching::Question::counts);
  EXPECT_EQ(r->kinds[0].exercises, 2);
  EXPECT_EQ(r->kinds[0].right_first, 1);
  EXPECT_EQ(r->kinds[0].tries, 1);
  EXPECT_EQ(r->kinds[1].question, teaching::Question::stability);
  EXPECT_EQ(r->kinds[1].exercises, 1);
  EXPECT_EQ(r->kinds[1].right_first, 0);
  EXPECT_EQ(r->kinds[1].tries, 2);
}

// A right first try after the solution was seen does not count as one.
TEST(Attempts, SeenBeforeTheFirstTry) {
  std::string problem;
  const auto r = regraded(file_of({attempt(5, "cuentas", counts_exercise().info->name,
                                           counts_answer(0), "correcta", ", \"visto\": true")}),
                          problem);
  ASSERT_TRUE(r) << problem;
  EXPECT_EQ(r->tries, 1);
  EXPECT_EQ(r->right_first, 0);
}

// A verdict or a method edited in the file is found, and only that attempt.
TEST(Attempts, AnEditedFileIsCaught) {
  const std::string method = counts_exercise().info->name;
  const std::string other = method == "Burbuja" ? "Sacudida" : "Burbuja";
  for (const auto& [edited, told] : std::vector<std::pair<std::string, std::string>>{
           {attempt(5, "cuentas", method, counts_answer(1), "correcta"),
            "guardado «correcta», calificado de nuevo «incorrecta»: No es correcto: son "},
           {attempt(5, "cuentas", method, counts_answer(0), "incorrecta"),
            "guardado «incorrecta», calificado de nuevo «correcta»"},
           {attempt(5, "cuentas", method, "{}", "correcta"), "calificado de nuevo «vacia»"},
           {attempt(5, "cuentas", other, counts_answer(0), "correcta"),
            "guardado con el método " + other + ", pero la semilla 5 da " + method}}) {
    std::vector<std::string> attempts = honest_attempts();
    attempts.insert(attempts.begin() + 1, edited);
    std::string problem;
    const auto r = regraded(file_of(attempts), problem);
    ASSERT_TRUE(r) << problem;
    EXPECT_EQ(r->disagreements, 1) << edited;
    EXPECT_NE(r->attempts[1].disagreement.find(told), std::string::npos)
        << r->attempts[1].disagreement;
  }
}

TEST(Attempts, BadFilesAreRefused) {
  const std::string method = counts_exercise().info->name;
  const std::string right = counts_answer(0);
  for (const auto& [text, told] : std::vector<std::pair<std::string, std::string>>{
           {"", "no es JSON: falta un valor"},
           {"{}", "no es una lista de intentos"},
           {"[1]", "intento 1: no es un objeto"},
           {file_of({attempt(5, "cuentas", method, right, "correcta"), "{\"semilla\": 5}"}),
            "intento 2: falta \"tipo\""},
           {file_of({attempt(5, "cuentas", method, right, "correcta", ", \"nota\": 10")}),
            "intento 1: miembro desconocido: \"nota\""},
           {file_of({attempt(5, "cuentas", method, right, "correcta", ", \"visto\": 1")}),
            "\"visto\" es true o false"},
           {file_of({attempt(5, "pasos", method, right, "correcta")}), "\"tipo\" es"},
           {file_of({attempt(5, "cuentas", "Burbujas", right, "correcta")}),
            "\"metodo\" es el nombre de un método"},
           {file_of({attempt(5, "cuentas", method, "\"45 12\"", "correcta")}),
            "\"respuesta\" es un objeto"},
           {file_of({attempt(5, "cuentas", method, right, "bien")}), "\"veredicto\" es"},
           {file_of({attempt(5, "cuentas", method, right, "no_valida")}), "\"veredicto\" es"},
           {file_of({attempt(5, "cuentas", method, "{\"casillas\": \"1 2\"}", "correcta")}),
            "intento 1: la respuesta no es de una pregunta de cuentas"},
           {"[{\"semilla\": -1, \"tipo\": \"\", \"metodo\": \"Burbuja\", \"respuesta\": {}, "
            "\"veredicto\": \"vacia\", \"hora\": \"h\"}]",
            "\"semilla\" es un número entero"},
           {"[{\"semilla\": 2.5, \"tipo\": \"\", \"metodo\": \"Burbuja\", \"respuesta\": {}, "
            "\"veredicto\": \"vacia\", \"hora\": \"h\"}]",
            "\"semilla\" es un número entero"},
           {"[{\"semilla\": 1, \"tipo\": \"\", \"metodo\": \"Burbuja\", \"respuesta\": {}, "
            "\"veredicto\": \"vacia\", \"hora\": \"\"}]",
            "\"hora\" es un texto"}}) {
    std::string problem;
    EXPECT_FALSE(regraded(text, problem)) << text;
    EXPECT_NE(problem.find(told), std::string::npos) << text << "\n" << problem;
  }
}

}  // namespace
