// The page's practice exercise as JSON: what the page shows with a question
// is what the question prints (the methods it names, the orders' records
// and keys, the student's slots and the choices), read back from the JSON
// and held against the question's text and the independent stepper.
#include "teaching/page/lab_page_json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "stepper.h"
#include "support.h"
#include "teaching/grading/grading.h"
#include "teaching/json/json_reader.h"
#include "teaching/methods/order_names.h"

namespace {

using teaching::JsonValue;
using teaching::Question;

JsonValue parsed(const teaching::Exercise& x) {
  std::string problem;
  const std::optional<JsonValue> json = teaching::parse_json(teaching::exercise_json(x), problem);
  EXPECT_TRUE(json) << problem;
  return json ? *json : JsonValue::null_value();
}

const JsonValue& member(const JsonValue& object, const char* name) {
  static const JsonValue none = JsonValue::null_value();
  const JsonValue* value = object.member(name);
  EXPECT_NE(value, nullptr) << name;
  return value != nullptr ? *value : none;
}

std::vector<std::string> texts(const JsonValue& array) {
  std::vector<std::string> found;
  for (const JsonValue& item : array.items())
    found.push_back(item.text());
  return found;
}

std::vector<int> numbers(const JsonValue& array) {
  std::vector<int> found;
  for (const JsonValue& item : array.items())
    found.push_back(std::stoi(item.text()));
  return found;
}

teaching::Exercise practice(unsigned seed, Question kind) {
  return *teaching::practice_for(seed, static_cast<int>(kind));
}

// "ordenes": the records and each order's keys, as the question prints
// them and as each order's rule makes them.
TEST(ExerciseJson, OrdersWithTheirKeys) {
  const std::regex listed("(\\w+): ([0-9 ]+)[;.]");
  for (unsigned seed = 1; seed <= 40; ++seed) {
    const teaching::Exercise x = practice(seed, Question::best_and_worst);
    SCOPED_TRACE("seed " + std::to_string(seed));
    const JsonValue json = parsed(x);
    const int n = std::stoi(member(json, "ordenes_n").text());
    EXPECT_GE(n, 5);
    EXPECT_LE(n, 7);
    const std::string asked = member(json, "enunciado").text();
    EXPECT_NE(asked.find("tres entradas de " + std::to_string(n) + " registros"),
              std::string::npos);
    std::vector<std::pair<std::string, std::string>> printed;
    for (auto it = std::sregex_iterator(asked.begin(), asked.end(), listed);
         it != std::sregex_iterator(); ++it)
      printed.emplace_back((*it)[1], (*it)[2]);
    const JsonValue& orders = member(json, "ordenes_claves");
    ASSERT_EQ(orders.items().size(), 3u);
    ASSERT_EQ(printed.size(), 3u) << asked;
    for (std::size_t o = 0; o < 3; ++o) {
      const std::string name = member(orders.items()[o], "orden").text();
      const std::vector<int> keys = numbers(member(orders.items()[o], "claves"));
      EXPECT_EQ(name, printed[o].first);
      std::string spaced;
      for (int key : keys)
        spaced += (spaced.empty() ? "" : " ") + std::to_string(key);
      EXPECT_EQ(spaced, printed[o].second);
      ASSERT_NE(teaching::find_order(name), nullptr) << name;
      EXPECT_EQ(keys, test::keys_by_rule(teaching::find_order(name)->order, n, 1)) << name;
    }
  }
}

// "metodo": the methods the question names, in its order, among them every
// one that the answer gives.
TEST(ExerciseJson, CandidatesAsTheQuestionNamesThem) {
  const std::regex several("uno de estos métodos, (.*), dejó");
  const std::regex one("etapas, (\\w+)(\\(k = \\d+\\))? dejó");
  for (unsigned seed = 1; seed <= 60; ++seed) {
    const teaching::Exercise x = practice(seed, Question::which_method);
    SCOPED_TRACE("seed " + std::to_string(seed));
    const JsonValue json = parsed(x);
    const std::vector<std::string> candidates = texts(member(json, "candidatos"));
    const std::string asked = member(json, "enunciado").text();
    std::smatch m;
    std::string named;
    if (std::regex_search(asked, m, several)) {
      named = std::regex_replace(m[1].str(), std::regex("\\(k = \\d+\\)"), "");
    } else {
      ASSERT_TRUE(std::regex_search(asked, m, one)) << asked;
      named = m[1];
    }
    std::string listed;
    for (std::size_t c = 0; c < candidates.size(); ++c)
      listed += (c == 0 ? "" : c + 1 == candidates.size() ? " o " : ", ") + candidates[c];
    EXPECT_EQ(listed, named);
    for (const JsonValue& producer : member(json, "productores").items()) {
      const std::string name = member(producer, "metodo").text();
      EXPECT_NE(std::find(candidates.begin(), candidates.end(), name), candidates.end()) << name;
    }
  }
}

// "concepcion": the student's slots as the question prints them, the
// choices by name with their texts and "ninguno" last, and the slots where
// the student's differ from the method's, by the stepper.
TEST(ExerciseJson, MisconceptionWithTheStudentsSlotsAndTheChoices) {
  int with_error = 0, without = 0;
  for (unsigned seed = 1; seed <= 60; ++seed) {
    const teaching::Exercise x = practice(seed, Question::misconception);
    SCOPED_TRACE(std::string(x.info->name) + ", seed " + std::to_string(seed));
    const JsonValue json = parsed(x);
    const std::vector<std::string> written = texts(member(json, "escritas"));
    std::string spaced;
    for (const std::string& label : written)
      spaced += (spaced.empty() ? "" : "  ") + label;
    EXPECT_NE(member(json, "enunciado").text().find(": " + spaced + "."), std::string::npos);
    // The method's slots after the step, by the stepper.
    const auto steps = test::steps_on(*x.info, x.keys, x.rank);
    const int step = std::stoi(member(json, "paso").text());
    ASSERT_GE(step, 1);
    ASSERT_LE(step, static_cast<int>(steps.size()));
    const std::vector<int>& after = steps[static_cast<std::size_t>(step - 1)].after;
    const int first = std::stoi(member(json, "primera_casilla").text());
    const std::vector<std::string> methods_own = texts(member(json, "casillas"));
    ASSERT_EQ(methods_own.size(), written.size());
    std::vector<int> differing;
    for (std::size_t s = 0; s < written.size(); ++s) {
      const int record = after[static_cast<std::size_t>(first) + s];
      EXPECT_EQ(std::stoi(methods_own[s]),
                record == 0 ? 0 : x.keys[static_cast<std::size_t>(record - 1)])
          << "slot " << s;
      if (written[s] != methods_own[s]) differing.push_back(first + static_cast<int>(s));
    }
    EXPECT_EQ(numbers(member(json, "difieren")), differing);
    const JsonValue& choices = member(json, "opciones");
    std::vector<std::string> ids;
    for (const JsonValue& choice : choices.items()) {
      ids.push_back(member(choice, "id").text());
      EXPECT_FALSE(member(choice, "texto").text().empty());
    }
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.back(), "ninguno");
    for (std::size_t c = 0; c + 1 < ids.size(); ++c) {
      bool of_the_method = false;
      for (const teaching::MisconceptionInfo* m : teaching::misconceptions_of(x.info->method))
        of_the_method = of_the_method || ids[c] == m->name;
      EXPECT_TRUE(of_the_method) << ids[c];
    }
    const std::string right = member(json, "concepcion").text();
    EXPECT_NE(std::find(ids.begin(), ids.end(), right), ids.end()) << right;
    EXPECT_EQ(right == "ninguno", differing.empty());
    (right == "ninguno" ? without : with_error)++;
  }
  EXPECT_GT(with_error, 0);
  EXPECT_GT(without, 0);
}

}  // namespace
