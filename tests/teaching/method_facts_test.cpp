// The table of what the teaching code says about each method, against the
// methods themselves: the closed forms of the counts on every small input,
// the kinds of step as the independent stepper marks them, and the values of
// the constants that the code names.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "ordvect/methods.h"
#include "stepper.h"
#include "support.h"
#include "teaching/code/method_code.h"
#include "teaching/methods/method_facts.h"

namespace {

using ordvect::Method;
using ordvect::StepKind;

// Every sequence of n keys in 0 .. values - 1, for n up to most.
std::vector<std::vector<int>> small_inputs(int most, int values) {
  std::vector<std::vector<int>> all = {{}};
  for (std::size_t start = 0, n = 0; n < static_cast<std::size_t>(most); ++n) {
    const std::size_t end = all.size();
    for (std::size_t i = start; i < end; ++i) {
      for (int key = 0; key < values; ++key) {
        std::vector<int> longer = all[i];
        longer.push_back(key);
        all.push_back(longer);
      }
    }
    start = end;
  }
  return all;
}

std::vector<Clave> as_keys(const std::vector<int>& keys) {
  return std::vector<Clave>(keys.begin(), keys.end());
}

// Which counts have a closed form, written down from the methods'
// descriptions: a comparison for every pair, or three copies for every
// inversion, or one shift for every inversion besides each insertion's own.
TEST(MethodFacts, ClosedFormsAreTheOnesThatHold) {
  const std::map<std::string, std::pair<std::string, std::string>> forms = {
      {"Burbuja", {"N(N−1)/2", "3·I (a lo sumo 3N(N−1)/2)"}},
      {"Sacudida", {"", "3·I (a lo sumo 3N(N−1)/2)"}},
      {"SelDirecta", {"N(N−1)/2", ""}},
      {"InsDirecta", {"I + N − 1", "I + 3(N − 1)"}},
      {"InsDirecta2", {"I + N − 1", "I + 2(N − 1)"}},
      {"InsBinaria", {"", "I + 2(N − 1)"}},
  };
  std::map<std::string, std::pair<std::string, std::string>> in_table;
  for (const teaching::MethodFacts& facts : teaching::all_method_facts()) {
    if (facts.comparisons || facts.copies) {
      in_table[facts.info->name] = {facts.comparisons ? facts.comparisons->text : "",
                                    facts.copies ? facts.copies->text : ""};
    }
  }
  EXPECT_EQ(in_table, forms);
}

TEST(MethodFacts, ClosedFormsGiveTheCountsOfEverySmallInput) {
  for (const std::vector<int>& keys : small_inputs(6, 3)) {
    const test::Records records = test::with_keys(keys);
    const std::int64_t inversions = test::inversions(records);
    ASSERT_EQ(teaching::inversions(as_keys(keys)), inversions) << testing::PrintToString(keys);
    const auto n = static_cast<std::int64_t>(keys.size());
    for (const teaching::MethodFacts& facts : teaching::all_method_facts()) {
      if (!facts.comparisons && !facts.copies) continue;
      SCOPED_TRACE(std::string(facts.info->name) + " on " + testing::PrintToString(keys));
      const ordvect::Counts counts = test::run_counted(facts.info->method, records).counts;
      if (facts.comparisons) {
        EXPECT_EQ(facts.comparisons->value(n, inversions), counts.comparisons);
      }
      if (facts.copies) {
        EXPECT_EQ(facts.copies->value(n, inversions), counts.copies);
      }
    }
  }
}

void add_kinds(const std::vector<test::ExpectedStep>& steps, std::set<StepKind>& kinds) {
  for (const test::ExpectedStep& step : steps) {
    kinds.insert(step.mark.kind);
    add_kinds(step.parts, kinds);
  }
}

// The kinds of step that the stepper marks over inputs that reach every
// step of every method: the table names those and no others.
TEST(MethodFacts, StepKindsAreTheSteppersMarks) {
  for (const teaching::MethodFacts& facts : teaching::all_method_facts()) {
    SCOPED_TRACE(facts.info->name);
    std::set<StepKind> marked;
    for (const std::vector<int>& keys :
         {std::vector<int>{5, 3, 8, 1, 4, 9, 2, 7, 6, 0, 3, 5}, std::vector<int>{2, 1}}) {
      const int rank = static_cast<int>(keys.size()) / 2;
      add_kinds(test::steps_on(*facts.info, as_keys(keys), rank), marked);
    }
    EXPECT_EQ(marked, std::set<StepKind>(facts.step_kinds.begin(), facts.step_kinds.end()));
  }
}

// Every constant that a method's code names (kName) has its value shown
// beside the code, and no other; Shell's are the increments of its passes,
// how many there are, and the slot where its passes begin, as the
// independent stepper makes them.
TEST(MethodFacts, CodeValuesAreThoseOfTheConstantsTheCodeNames) {
  const std::regex constant("\\bk[A-Z][A-Za-z]*");
  for (const teaching::MethodFacts& facts : teaching::all_method_facts()) {
    SCOPED_TRACE(facts.info->name);
    std::set<std::string> named, shown;
    for (const teaching::SourceLine& line : teaching::method_source(facts.info->method)) {
      const std::string code = line.text.substr(0, line.text.find("//"));
      for (auto m = std::sregex_iterator(code.begin(), code.end(), constant);
           m != std::sregex_iterator(); ++m)
        named.insert(m->str());
    }
    for (const teaching::CodeValue& value : facts.values)
      shown.insert(value.name);
    EXPECT_EQ(shown, named);
  }
  const teaching::MethodFacts& shell = teaching::facts_of(Method::Shell);
  const test::Stepper run = test::run_on(*shell.info, as_keys({5, 3, 8, 1, 4, 9, 2, 7, 6, 0}), 0);
  std::string increments;
  int passes = 0, first = -1;
  for (const test::Mark& mark : run.marks) {
    if (mark.kind != StepKind::increment_pass) continue;
    increments += (passes++ == 0 ? "{" : ", ") + std::to_string(mark.value);
    first = mark.iz;
  }
  std::map<std::string, std::string> values;
  for (const teaching::CodeValue& value : shell.values)
    values[value.name] = value.value;
  EXPECT_EQ(values,
            (std::map<std::string, std::string>{{"kShellIncrements", increments + "}"},
                                                {"kShellIncrementCount", std::to_string(passes)},
                                                {"kFirstRecordSlot", std::to_string(first)}}));
}

}  // namespace
