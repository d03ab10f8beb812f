// What the lab page's predictions expect of a step, against the independent
// stepper: the slots after it, where a partition's pivot ends and which
// slots change; and the texts by which the page tells the module a
// student's places and slots.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "ordvect/methods.h"
#include "stepper.h"
#include "teaching/lab_page_json.h"
#include "teaching/misconceptions.h"
#include "teaching/predictions.h"
#include "teaching/trace.h"

namespace {

using ordvect::Method;
using ordvect::StepKind;

// Labels by the stepper's records: the key, with a letter by input order
// among the records of that key when there are several.
std::vector<std::string> stepper_labels(const std::vector<Clave>& keys,
                                        const std::vector<int>& records, int first) {
  std::map<Clave, int> total, seen;
  for (Clave key : keys)
    ++total[key];
  std::vector<std::string> label_of(keys.size() + 1, "0");
  for (std::size_t r = 0; r < keys.size(); ++r) {
    const int index = seen[keys[r]]++;
    label_of[r + 1] = std::to_string(keys[r]) +
                      (total[keys[r]] > 1 ? std::string(1, static_cast<char>('a' + index)) : "");
  }
  std::vector<std::string> labels;
  for (std::size_t s = static_cast<std::size_t>(first); s < records.size(); ++s)
    labels.push_back(label_of[static_cast<std::size_t>(records[s])]);
  return labels;
}

// "" or what differs between the library's predictions and the stepper's
// steps, for every step of one run.
std::string compare_predictions(const ordvect::MethodInfo& info, const std::vector<Clave>& keys,
                                int rank) {
  const teaching::Trace trace = teaching::record_trace(info, keys, static_cast<Indice>(rank),
                                                       teaching::SlotsAfterEvents::left_out);
  test::Stepper v(keys, trace.initial_records);
  test::run_stepper(info.method, v, static_cast<int>(keys.size()), rank);
  const std::vector<test::ExpectedStep> steps = test::expected_steps(v);
  if (steps.size() != trace.steps.size()) return "another number of steps";
  std::string differences;
  for (std::size_t s = 0; s < steps.size(); ++s) {
    const test::ExpectedStep& want = steps[s];
    const teaching::StepPrediction got = teaching::predict_step(trace, trace.steps[s]);
    const std::string name = std::string(info.name) + " step " + std::to_string(s + 1) + ": ";
    if (got.step != static_cast<int>(s) + 1) differences += name + "misnumbered\n";
    if (got.slots != stepper_labels(keys, want.after, info.layout.sentinels))
      differences += name + "other slots after it\n";
    std::vector<int> changed;
    for (std::size_t slot = 0; slot < want.after.size(); ++slot)
      if (want.after[slot] != want.mark.slots[slot]) changed.push_back(static_cast<int>(slot));
    if (got.changed_slots != changed) differences += name + "other slots changed\n";
    const bool pivot =
        want.mark.kind == StepKind::partition || want.mark.kind == StepKind::rank_cycle;
    if (pivot != got.pivot_slot.has_value()) {
      differences += name + (pivot ? "no pivot\n" : "a pivot where there is none\n");
    } else if (pivot) {
      const int record = want.mark.slots[static_cast<std::size_t>(want.mark.at)];
      if (want.after[static_cast<std::size_t>(*got.pivot_slot)] != record)
        differences += name + "the pivot in another slot\n";
    }
  }
  return differences;
}

TEST(Predictions, EveryStepOfEveryMethodAsTheStepper) {
  std::mt19937 random(31);
  for (int round = 0; round < 150; ++round) {
    const int n = std::uniform_int_distribution<int>(1, 20)(random);
    std::uniform_int_distribution<int> key(1, std::max(2, n / 3));
    std::vector<Clave> keys(static_cast<std::size_t>(n));
    for (Clave& k : keys)
      k = static_cast<Clave>(key(random));
    for (const ordvect::MethodInfo& info : ordvect::all_methods()) {
      const int rank = std::uniform_int_distribution<int>(0, n - 1)(random);
      ASSERT_EQ(compare_predictions(info, keys, rank), "") << "n = " << n << ", round " << round;
    }
  }
}

TEST(Predictions, AStepsComparisonsAreItsOwn) {
  // Burbuja on 3, 1, 2: pass 1 compares slots 1, 2 and then 0, 1, which it
  // exchanges; pass 2 compares slots 1, 2 and exchanges them.
  const teaching::Trace trace =
      teaching::record_trace(ordvect::method_info(Method::Burbuja), {3, 1, 2});
  ASSERT_EQ(trace.steps.size(), 2U);
  EXPECT_EQ(teaching::predict_step(trace, trace.steps[0]).comparisons, 2);
  EXPECT_EQ(teaching::predict_step(trace, trace.steps[1]).comparisons, 1);
  EXPECT_EQ(teaching::step_numbered(trace, 2), &trace.steps[1]);
  EXPECT_EQ(teaching::step_numbered(trace, 3), nullptr);
  EXPECT_EQ(
      teaching::step_prediction_json(teaching::predict_step(trace, trace.steps[0])),
      R"({"paso":1,"casillas":["1","3","2"],"comparaciones":2,"pivote":null,"cambian":[0,1]})");
}

// A prediction typed as the page reads it, judged on Burbuja's first pass
// over 2, 1, 2 worked by hand: slots 1, 2 are compared and kept, slots 0, 1
// exchanged, so the slots are 1 2a 2b, after 2 comparisons, slots 0 and 1
// changed; a pass has no pivot.
TEST(Predictions, ATypedPredictionIsJudgedAsThePageJudgesIt) {
  const teaching::Trace trace =
      teaching::record_trace(ordvect::method_info(Method::Burbuja), {2, 1, 2});
  const teaching::StepPrediction first = teaching::predict_step(trace, trace.steps[0]);
  struct Case {
    const char* asked;
    const char* typed;
    int verdict;  // 1 right, 0 wrong, -1 not an answer
  };
  for (const Case& c : std::vector<Case>{{"casillas", "1 2a 2b", 1},
                                         {"casillas", "1, 2, 2", 1},
                                         {"casillas", "1 2a 2", 1},
                                         {"casillas", "1 2b 2a", 0},
                                         {"casillas", "1 2a", 0},
                                         {"casillas", "2a 1 2b", 0},
                                         {"casillas", "  ", -1},
                                         {"comparaciones", "2", 1},
                                         {"comparaciones", "002", 1},
                                         {"comparaciones", "3", 0},
                                         {"comparaciones", "dos", -1},
                                         {"comparaciones", "2 3", -1},
                                         {"cambian", "1 0 1", 1},
                                         {"cambian", "0", 0},
                                         {"cambian", "Ninguna", 0},
                                         {"cambian", "0 x", -1},
                                         {"pivote", "1", -1}}) {
    const auto judged = teaching::judge_prediction(first, c.asked, c.typed);
    ASSERT_EQ(judged.has_value(), c.verdict >= 0) << c.asked << " " << c.typed;
    if (judged) {
      EXPECT_EQ(judged->right, c.verdict == 1) << c.asked << " " << c.typed;
    }
  }
  EXPECT_EQ(teaching::judge_prediction(first, "casillas", "1")->expected, "1 2a 2b");
  EXPECT_EQ(teaching::judge_prediction(first, "cambian", "1")->expected, "0 1");
}

TEST(Predictions, PlacesAndSlotsAsTheStudentTypesThem) {
  using teaching::place_from_text;
  EXPECT_TRUE(place_from_text(Method::InsDirecta, "12")->is_slot_number(12));
  EXPECT_TRUE(place_from_text(Method::InsDirecta, "x")->is_local("x"));
  // Insertion by exchanges keeps aux, which the method has not.
  EXPECT_TRUE(place_from_text(Method::InsDirecta, "aux")->is_local("aux"));
  for (const char* text : {"", "min", "-1", "3x", "123456"})
    EXPECT_FALSE(place_from_text(Method::InsDirecta, text)) << text;

  const std::vector<Clave> keys = {3, 1, 3, 2, 3};  // 3a 1 3b 2 3c
  // [text, keys, records] or no records for a text refused
  const std::vector<std::tuple<const char*, std::vector<int>, std::vector<int>>> cases = {
      {"1 2 3a 3b 3c", {1, 2, 3, 3, 3}, {0, 0, 1, 3, 5}},
      {" 3c,3, -4\t2 ", {3, 3, -4, 2}, {5, 0, 0, 0}},
      {"", {}, {}},
  };
  for (const auto& [text, want_keys, want_records] : cases) {
    const auto written = teaching::written_slots(keys, text);
    ASSERT_TRUE(written) << text;
    std::vector<int> got_keys, got_records;
    for (const teaching::WrittenSlot& slot : *written) {
      got_keys.push_back(slot.key);
      got_records.push_back(slot.record);
    }
    EXPECT_EQ(got_keys, want_keys) << text;
    EXPECT_EQ(got_records, want_records) << text;
  }
  for (const char* text : {"3d", "1a", "2 x", "3A", "99999"})
    EXPECT_FALSE(teaching::written_slots(keys, text)) << text;
}

// The page names the misconception of a variant's parting action, with the
// step of the method's trace that holds it (where the board stands: a pass
// that does not shorten parts where the method's next pass begins); the
// method's own action there names none.
TEST(Predictions, AVariantsPartingActionInThePagesWords) {
  for (const teaching::MisconceptionInfo& info : teaching::all_misconceptions()) {
    const std::vector<Clave> keys = teaching::practice_keys_for(info.method, 5);
    const auto part = teaching::parting(info.misconception, keys);
    ASSERT_TRUE(part && part->variant_acts) << info.name;
    const auto variants =
        teaching::action_at(teaching::run_variant(info.misconception, keys).events, part->event);
    const teaching::Trace trace = teaching::record_trace(ordvect::method_info(info.method), keys);
    int step = 0;
    for (const teaching::TraceStep& s : trace.steps)
      if (s.first_event <= part->event) step = s.number;
    const std::string json = teaching::recognition_json(
        info.method, keys, teaching::recognise_action(info.method, keys, part->event, *variants));
    EXPECT_EQ(json, "{\"nombre\":\"" + std::string(info.name) + "\",\"frase\":\"" + info.sentence +
                        "\",\"suceso\":" + std::to_string(part->event) +
                        ",\"paso\":" + std::to_string(step) + "}");
    const auto methods =
        teaching::action_at(teaching::run_method(info.method, keys).events, part->event);
    EXPECT_EQ(teaching::recognition_json(
                  info.method, keys,
                  teaching::recognise_action(info.method, keys, part->event, *methods)),
              "null");
  }
}

}  // namespace
