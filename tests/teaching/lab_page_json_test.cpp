// The page's practice exercise as JSON: what the page's forms and «ver la
// traza» read, held against the question's text and the independent
// stepper: the methods that leave a state and their steps, the choices of a
// misconception.
#include "teaching/page/lab_page_json.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "stepper.h"
#include "support.h"
#include "teaching/grading/grading.h"
#include "teaching/json/json_reader.h"
#include "teaching/text/wording.h"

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

using test::record_label;

teaching::Exercise practice(unsigned seed, Question kind) {
  return *teaching::practice_for(seed, static_cast<int>(kind));
}

// "metodo": the methods the question names, in its order; and those of
// them whose steps leave the records in the state, each with the first such
// step, by the stepper (the record slots, or the half a merge pass wrote),
// as «ver la traza» plays them.
TEST(ExerciseJson, ProducersAndTheirFirstStepsByTheStepper) {
  const std::regex several("uno de estos métodos, (.*), dejó");
  const std::regex one("etapas, (\\w+)(\\(k = \\d+\\))? dejó");
  int later_steps = 0;
  for (unsigned seed = 1; seed <= 60; ++seed) {
    const teaching::Exercise x = practice(seed, Question::which_method);
    SCOPED_TRACE("seed " + std::to_string(seed));
    const auto& asked = teaching::data_of<teaching::kinds::WhichMethod>(x);
    const JsonValue json = parsed(x);
    const std::string question = member(json, "enunciado").text();
    std::smatch m;
    std::string named;
    if (std::regex_search(question, m, several)) {
      named = std::regex_replace(m[1].str(), std::regex("\\(k = \\d+\\)"), "");
    } else {
      ASSERT_TRUE(std::regex_search(question, m, one)) << question;
      named = m[1];
    }
    std::vector<std::string> candidates;
    for (const ordvect::MethodInfo* info : asked.candidates)
      candidates.emplace_back(info->name);
    EXPECT_EQ(teaching::listed(candidates, " o "), named);

    std::vector<std::pair<std::string, int>> expected;
    const int n = static_cast<int>(x.keys.size());
    for (const ordvect::MethodInfo* info : asked.candidates) {
      const auto steps = test::steps_on(*info, x.keys, x.rank);
      for (std::size_t s = 0; s < steps.size(); ++s) {
        const bool upper =
            steps[s].mark.kind == ordvect::StepKind::merge_pass && steps[s].mark.iz == 0;
        const int first = upper ? n : info->layout.sentinels;
        std::vector<std::string> state;
        for (int slot = first; slot < first + n; ++slot)
          state.push_back(record_label(x.keys, steps[s].after[static_cast<std::size_t>(slot)]));
        if (state == asked.state) {
          expected.emplace_back(info->name, static_cast<int>(s) + 1);
          break;
        }
      }
    }
    std::vector<std::pair<std::string, int>> sent;
    for (const JsonValue& producer : member(json, "productores").items()) {
      sent.emplace_back(member(producer, "metodo").text(),
                        std::stoi(member(producer, "paso").text()));
      later_steps += sent.back().second > 1;
    }
    EXPECT_EQ(sent, expected);
  }
  EXPECT_GT(later_steps, 0) << "a producer past its first step";
}

// "concepcion": the choices by name, the method's misconceptions and
// "ninguno" last, each with the words the question gives it.
TEST(ExerciseJson, MisconceptionChoicesAsTheQuestionWordsThem) {
  for (unsigned seed = 1; seed <= 60; ++seed) {
    const teaching::Exercise x = practice(seed, Question::misconception);
    SCOPED_TRACE(std::string(x.info->name) + ", seed " + std::to_string(seed));
    const JsonValue json = parsed(x);
    const std::string question = member(json, "enunciado").text();
    std::vector<std::string> ids;
    for (const JsonValue& choice : member(json, "opciones").items()) {
      ids.push_back(member(choice, "id").text());
      const std::string words = member(choice, "texto").text();
      EXPECT_FALSE(words.empty());
      EXPECT_NE(question.find("«" + words + "»"), std::string::npos) << words;
    }
    std::vector<std::string> expected;
    for (const teaching::MisconceptionInfo* m : teaching::misconceptions_of(x.info->method))
      expected.emplace_back(m->name);
    expected.emplace_back("ninguno");
    EXPECT_EQ(ids, expected);
  }
}

}  // namespace
