// The attempts a teacher receives, graded again: the strict JSON they are
// read with, a file of right, wrong and empty attempts whose stored verdicts
// all agree, an edited verdict or method found, and bad files refused with
// the attempt and the member named.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "stepper.h"
#include "support.h"
#include "teaching/grading/attempts.h"
#include "teaching/json/json_reader.h"
#include "teaching/misconceptions/misconceptions.h"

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
                    const std::string& extra = "",
                    const std::string& time = "2025-03-04T10:00:00Z") {
  return "{\"semilla\": " + std::to_string(seed) + ", \"tipo\": \"" + choice +
         "\", \"metodo\": \"" + method + "\", \"respuesta\": " + answer + ", \"veredicto\": \"" +
         verdict + "\", \"hora\": \"" + time + "\"" + extra + "}";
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

// One seed under two choices of kinds is two exercises, each with its own
// first try: the practice keeps its seed when the kind changes.
TEST(Attempts, OneSeedUnderTwoKindsIsTwoExercises) {
  const teaching::Exercise& counts = counts_exercise();
  const teaching::Exercise slots =
      *teaching::practice_for(5, static_cast<int>(teaching::Question::slots_after_step));
  std::string problem;
  const auto r = regraded(
      file_of({attempt(5, "cuentas", counts.info->name, counts_answer(0), "correcta"),
               attempt(5, "casillas", slots.info->name, "{\"casillas\": \"0\"}", "incorrecta")}),
      problem);
  ASSERT_TRUE(r) << problem;
  EXPECT_EQ(r->disagreements, 0);
  EXPECT_EQ(r->exercises, 2);
  EXPECT_EQ(r->right_first, 1);
  ASSERT_EQ(r->kinds.size(), 2u);
  EXPECT_EQ(r->kinds[0].question, teaching::Question::slots_after_step);
  EXPECT_EQ(r->kinds[0].exercises, 1);
  EXPECT_EQ(r->kinds[1].exercises, 1);
}

// What the file's record says of itself: each case a file, the attempts it
// names under each finding, and the exercises right at the first try.
TEST(Attempts, TheRecordIsCheckedAgainstItself) {
  const std::string method = counts_exercise().info->name;
  const std::string right = counts_answer(0), wrong = counts_answer(1);
  const auto at = [&](const std::string& answer, const std::string& verdict,
                      const std::string& extra, const std::string& time) {
    return attempt(5, "cuentas", method, answer, verdict, extra, time);
  };
  const std::string first = ", \"primero\": true", later = ", \"primero\": false";
  struct Case {
    const char* what;
    std::vector<std::string> attempts;
    std::vector<std::size_t> out_of_order, repeated_first, missing_first, after_seen;
    int right_first;
  };
  for (const Case& c : std::vector<Case>{
           {"honest, as the page writes it",
            {at(wrong, "incorrecta", first, "2025-03-04T10:00:00.000Z"),
             at(right, "correcta", later, "2025-03-04T10:01:00.250Z")},
            {},
            {},
            {},
            {},
            0},
           {"reordered, the right answer moved up",
            {at(right, "correcta", later, "2025-03-04T10:01:00Z"),
             at(wrong, "incorrecta", first, "2025-03-04T10:00:00Z")},
            {1},
            {1},
            {0},
            {},
            0},
           {"the wrong first try deleted",
            {at(right, "correcta", later, "2025-03-04T10:01:00Z")},
            {},
            {},
            {0},
            {},
            0},
           {"two records joined: a second first try",
            {at(wrong, "incorrecta", first, "2025-03-04T10:00:00Z"),
             at(right, "correcta", first, "2025-03-04T11:00:00+01:00")},
            {},
            {1},
            {},
            {},
            0},
           {"the solution seen first",
            {at(right, "correcta", first + ", \"visto\": true", "2025-03-04T10:00:00Z")},
            {},
            {},
            {},
            {0},
            0},
           {"a file of a page that marked no first tries",
            {at(right, "correcta", "", "2025-03-04T10:00:00Z")},
            {},
            {},
            {},
            {},
            1}}) {
    std::string problem;
    const auto r = regraded(file_of(c.attempts), problem);
    ASSERT_TRUE(r) << c.what << ": " << problem;
    EXPECT_EQ(r->record.out_of_order, c.out_of_order) << c.what;
    EXPECT_EQ(r->record.repeated_first, c.repeated_first) << c.what;
    EXPECT_EQ(r->record.missing_first, c.missing_first) << c.what;
    EXPECT_EQ(r->record.after_seen, c.after_seen) << c.what;
    EXPECT_EQ(r->right_first, c.right_first) << c.what;
    EXPECT_EQ(r->consistent(),
              c.out_of_order.empty() && c.repeated_first.empty() && c.missing_first.empty())
        << c.what;
  }
}

// A prediction and actions carried out, as the page exports them.
std::string prediction(const std::string& typed, const std::string& verdict,
                       const std::string& asked = "casillas") {
  return "{\"modo\": \"prediccion\", \"metodo\": \"Burbuja\", \"claves\": [2, 1, 2], "
         "\"rango\": null, \"paso\": 1, \"pregunta\": \"" +
         asked + "\", \"respuesta\": \"" + typed + "\", \"veredicto\": \"" + verdict +
         "\", \"hora\": \"2025-03-04T10:00:00Z\", \"primero\": true}";
}

std::string action(std::size_t event, const std::string& answer, const std::string& verdict,
                   bool first = true) {
  return "{\"modo\": \"hacer\", \"metodo\": \"Burbuja\", \"semilla\": 9, \"suceso\": " +
         std::to_string(event) + ", \"respuesta\": " + answer + ", \"veredicto\": \"" + verdict +
         "\", \"hora\": \"2025-03-04T10:00:00Z\", \"primero\": " + (first ? "true" : "false") + "}";
}

// Predictions and actions carried out are graded again too, each way of
// doing counted apart.  Burbuja's first pass over 2, 1, 2 leaves 1 2a 2b;
// carrying Burbuja out, its first action compares the last two slots, and
// exchanges them next when the lower holds the larger key.
TEST(Attempts, PredictionsAndActionsAreGradedAgain) {
  const std::vector<Clave> keys = teaching::practice_keys_for(ordvect::Method::Burbuja, 9);
  const std::string last = std::to_string(keys.size() - 1);
  const std::string before_last = std::to_string(keys.size() - 2);
  const bool exchanged = keys[keys.size() - 2] > keys[keys.size() - 1];
  const std::string places = "[\"" + last + "\", \"" + before_last + "\"]";
  const std::string compare = "{\"accion\": \"comparar\", \"lugares\": " + places + "}";
  const std::string exchange = "{\"accion\": \"intercambiar\", \"lugares\": " + places + "}";
  const std::string copy = "{\"accion\": \"copiar\", \"lugares\": " + places + "}";
  std::string problem;
  const auto r = regraded(
      file_of({prediction("1 2a 2b", "correcta"), prediction("2", "correcta", "comparaciones"),
               action(0, copy, "incorrecta"), action(0, compare, "correcta", false),
               action(1, exchange, exchanged ? "correcta" : "incorrecta"),
               action(exchanged ? 4 : 2, "{\"accion\": \"pista\"}", "incorrecta")}),
      problem);
  ASSERT_TRUE(r) << problem;
  for (const auto& a : r->attempts)
    EXPECT_EQ(a.disagreement, "") << a.attempt->event;
  ASSERT_EQ(r->modes.size(), 2u);
  EXPECT_EQ(r->modes[0].mode, teaching::Mode::prediction);
  EXPECT_EQ(r->modes[0].exercises, 1) << "one step, two questions about it";
  EXPECT_EQ(r->modes[0].right_first, 1);
  EXPECT_EQ(r->modes[1].mode, teaching::Mode::carrying_out);
  EXPECT_EQ(r->modes[1].exercises, 3);
  EXPECT_EQ(r->modes[1].tries, 4);
  EXPECT_EQ(r->modes[1].right_first, exchanged ? 1 : 0);
  EXPECT_TRUE(r->kinds.empty()) << "no practice";
  EXPECT_EQ(r->exercises, 4);

  // Edited verdicts are found, with what the method does.
  const auto edited =
      regraded(file_of({prediction("1 2b 2a", "correcta"), action(0, copy, "correcta")}), problem);
  ASSERT_TRUE(edited) << problem;
  EXPECT_EQ(edited->disagreements, 2);
  EXPECT_NE(edited->attempts[0].disagreement.find(
                "el paso 1: las casillas 1 y 2 son 2a y 2b, no 2b y 2a"),
            std::string::npos)
      << edited->attempts[0].disagreement;
  EXPECT_NE(edited->attempts[1].disagreement.find("el método compara la casilla " + before_last +
                                                  " con la casilla " + last),
            std::string::npos)
      << edited->attempts[1].disagreement;
}

TEST(Attempts, BadPredictionsAndActionsAreRefused) {
  for (const auto& [text, told] : std::vector<std::pair<std::string, std::string>>{
           {file_of({"{\"modo\": \"repaso\"}"}), "\"modo\" es"},
           {file_of({prediction("1 2 2", "vacia")}), "\"veredicto\" es \"correcta\" o"},
           {file_of({prediction("0 x", "correcta", "cambian")}),
            "intento 1: la respuesta no se lee como una predicción de cambian: «x» no es el número "
            "de una casilla"},
           {file_of({prediction(" ", "correcta", "comparaciones")}),
            "intento 1: la respuesta no se lee como una predicción de comparaciones"},
           {file_of({prediction("1", "correcta", "orden")}), "\"pregunta\" es"},
           {file_of({std::regex_replace(prediction("1", "correcta"), std::regex("\"paso\": 1"),
                                        "\"paso\": 9")}),
            "Burbuja no tiene paso 9"},
           {file_of({std::regex_replace(prediction("1", "correcta"), std::regex("null"), "1")}),
            "\"rango\" es null"},
           {file_of({action(0, "{\"accion\": \"mover\"}", "correcta")}), "\"respuesta\" es"},
           {file_of({action(0, "{\"accion\": \"copiar\", \"lugares\": [\"1\"]}", "correcta")}),
            "\"lugares\" son los dos lugares"},
           {file_of({action(0, "{\"accion\": \"comparar\", \"lugares\": [\"1\", \"min\"]}",
                            "correcta")}),
            "\"lugares\" no son lugares de Burbuja"},
           {file_of({action(100000, "{\"accion\": \"pista\"}", "incorrecta")}),
            "el suceso 100000 no es el comienzo de una acción"}}) {
    std::string problem;
    EXPECT_FALSE(regraded(text, problem)) << text;
    EXPECT_NE(problem.find(told), std::string::npos) << text << "\n" << problem;
  }
}

// Some editors put a byte-order mark before the text.
TEST(Attempts, AByteOrderMarkIsAllowed) {
  std::string problem;
  const auto r = regraded("\xEF\xBB\xBF" + file_of(honest_attempts()), problem);
  ASSERT_TRUE(r) << problem;
  EXPECT_EQ(r->exercises, 3);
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
            "\"veredicto\": \"vacia\", \"hora\": \"2025-03-04T10:00:00Z\"}]",
            "\"semilla\" es un número entero"},
           {"[{\"semilla\": 2.5, \"tipo\": \"\", \"metodo\": \"Burbuja\", \"respuesta\": {}, "
            "\"veredicto\": \"vacia\", \"hora\": \"2025-03-04T10:00:00Z\"}]",
            "\"semilla\" es un número entero"},
           {file_of({attempt(5, "cuentas", method, right, "correcta", ", \"primero\": \"si\"")}),
            "\"primero\" es true o false"},
           {"\xEF\xBB\xBF\xEF\xBB\xBF[]", "no es JSON"}}) {
    std::string problem;
    EXPECT_FALSE(regraded(text, problem)) << text;
    EXPECT_NE(problem.find(told), std::string::npos) << text << "\n" << problem;
  }
}

// A time the page's clock could not have written is refused.
TEST(Attempts, TimesAreRead) {
  const std::string method = counts_exercise().info->name;
  for (const char* time : {"", "ayer", "2025-03-04", "2025-03-04 10:00:00Z", "2025-03-04T10:00:00",
                           "2025-02-29T10:00:00Z", "2025-03-04T24:00:00Z", "2025-03-04T10:60:00Z",
                           "2025-03-04T10:00:00.Z", "2025-03-04T10:00:00+1:00",
                           "2025-03-04T10:00:00Zz", "2025-13-04T10:00:00Z"}) {
    std::string problem;
    EXPECT_FALSE(regraded(
        file_of({attempt(5, "cuentas", method, counts_answer(0), "correcta", "", time)}), problem))
        << time;
    EXPECT_NE(problem.find("intento 1: \"hora\" es un texto con la fecha y la hora"),
              std::string::npos)
        << time << ": " << problem;
  }
  for (const char* time :
       {"2024-02-29T23:59:59.999Z", "2025-03-04T10:00:00-03:00", "2000-01-01T00:00:00.5Z"}) {
    std::string problem;
    EXPECT_TRUE(regraded(
        file_of({attempt(5, "cuentas", method, counts_answer(0), "correcta", "", time)}), problem))
        << time << ": " << problem;
  }
}

TEST(Attempts, TimesAreOrderedAcrossZones) {
  const std::string method = counts_exercise().info->name;
  std::string problem;
  // 10:30 at -03:00 is 13:30Z, after 13:00Z; 12:00 at +01:00 is 11:00Z, before.
  const auto r = regraded(file_of({attempt(5, "cuentas", method, counts_answer(0), "correcta", "",
                                           "2025-03-04T13:00:00Z"),
                                   attempt(5, "cuentas", method, counts_answer(0), "correcta", "",
                                           "2025-03-04T10:30:00-03:00"),
                                   attempt(5, "cuentas", method, counts_answer(0), "correcta", "",
                                           "2025-03-04T12:00:00+01:00")}),
                          problem);
  ASSERT_TRUE(r) << problem;
  EXPECT_EQ(r->record.out_of_order, std::vector<std::size_t>{2});
}

}  // namespace
