// What the lab page's predictions expect of a step, against the independent
// stepper: the slots after it, where a partition's pivot ends and which
// slots change; and the texts by which the page tells the module a
// student's places and slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <string>
#include <vector>

#include "ordvect/methods.h"
#include "parting.h"
#include "stepper.h"
#include "support.h"
#include "teaching/exercises/exercises.h"
#include "teaching/grading/grading.h"
#include "teaching/json/json.h"
#include "teaching/misconceptions/misconceptions.h"
#include "teaching/page/lab_page_json.h"
#include "teaching/text/wording.h"
#include "teaching/trace/predictions.h"
#include "teaching/trace/trace.h"

namespace {

using ordvect::Method;
using ordvect::StepKind;

// Labels by the stepper's records: the key, with a letter by input order
// among the records of that key when there are several.
std::vector<std::string> stepper_labels(const std::vector<Clave>& keys,
                                        const std::vector<int>& records, int first) {
  std::vector<std::string> label_of(keys.size() + 1, "0");
  for (int r = 1; r <= static_cast<int>(keys.size()); ++r)
    label_of[static_cast<std::size_t>(r)] = test::record_label(keys, r);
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
  EXPECT_EQ(teaching::step_prediction_json(teaching::predict_step(trace, trace.steps[0])),
            R"({"paso":1,"casillas":["1","3","2"],"comparaciones":2,"pivote":null,"cambian":[0,1],)"
            R"("regla":""})");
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
      {"3B 3A", {3, 3}, {3, 1}},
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
  for (const char* text : {"3d", "1a", "2 x", "3Z", "99999"})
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

// --- what the student types -------------------------------------------------

using teaching::Outcome;
using teaching::Predicted;

struct Typed {
  Predicted asked;
  const char* text;
  Outcome outcome;
  const char* said;  // the verdict's text
};

// Burbuja on 2, 1, 2 (2a 1 2b), pass 1: compares slots 1, 2 (2a > 1 ...):
// worked as the description says, slot 1 with 2, then 0 with 1; 2a rises
// over 1 and stays before 2b: 1 2a 2b, two comparisons, slots 0 and 1
// change.  Burbuja keeps equal keys in order, so bare keys are enough.
TEST(Predictions, TypedPredictionsAreReadAndGradedAsThePracticeReadsAnswers) {
  const teaching::Trace trace =
      teaching::record_trace(ordvect::method_info(Method::Burbuja), {2, 1, 2});
  const teaching::StepPrediction pass = teaching::predict_step(trace, trace.steps[0]);
  ASSERT_EQ(pass.slots, (std::vector<std::string>{"1", "2a", "2b"}));
  const std::vector<Typed> cases = {
      {Predicted::slots, "1 2A 2b", Outcome::right, "¡Correcto!"},
      {Predicted::slots, "1, 2, 2", Outcome::right, "¡Correcto!"},
      {Predicted::slots, "1 2b 2a", Outcome::wrong,
       "No es correcto: las casillas 1 y 2 son 2a y 2b, no 2b y 2a."},
      {Predicted::slots, "1 2a", Outcome::wrong,
       "No es correcto: faltan claves: son 3 y escribió 2; la casilla 2 es 2b."},
      {Predicted::slots, "1 2 2 5", Outcome::wrong,
       "No es correcto: sobran claves: son 3 y escribió 4."},
      {Predicted::comparisons, " 2 ", Outcome::right, "¡Correcto!"},
      {Predicted::comparisons, "3", Outcome::wrong, "No es correcto: son 2 comparaciones, no 3."},
      {Predicted::comparisons, "dos", Outcome::wrong,
       "No es correcto: «dos» no es un número: son 2 comparaciones."},
      {Predicted::changed_slots, "1 0 1", Outcome::right, "¡Correcto!"},
      {Predicted::changed_slots, "0", Outcome::wrong,
       "No es correcto: cambian las casillas 0 y 1, no 0."},
      {Predicted::changed_slots, "Ninguna", Outcome::wrong,
       "No es correcto: cambian las casillas 0 y 1, no ninguna."},
      {Predicted::changed_slots, "1 dos", Outcome::refused,
       "La respuesta no se pudo leer: «dos» no es el número de una casilla."},
      // A pass has no pivot: its slots are asked.
      {Predicted::pivot, "1 2 2", Outcome::right, "¡Correcto!"},
      {Predicted::slots, " , ", Outcome::empty,
       "Falta la respuesta: no cuenta como intento. Escriba su predicción antes de ver el paso."},
  };
  for (const Typed& c : cases) {
    const teaching::PredictionVerdict v = teaching::grade_prediction(trace, pass, c.asked, c.text);
    EXPECT_EQ(v.outcome, c.outcome) << c.text;
    EXPECT_EQ(teaching::prediction_verdict_text(v), c.said) << c.text;
  }
  const auto marks = teaching::grade_prediction(trace, pass, Predicted::slots, "1 2b").marks;
  ASSERT_EQ(marks.size(), 3U);
  EXPECT_EQ(marks[1].title, "casilla 1: es 2a");
  EXPECT_EQ(marks[2].text, "?");
  EXPECT_EQ(
      teaching::prediction_verdict_json(
          teaching::grade_prediction(trace, pass, Predicted::changed_slots, "0 2")),
      R"({"veredicto":"incorrecta","texto":"No es correcto: cambian las casillas 0 y 1, no 0 y 2.",)"
      R"("mal":["cambian las casillas 0 y 1, no 0 y 2"],"marcas":[{"texto":"0","bien":true,)"
      R"("titulo":"casilla 0"},{"texto":"2","bien":false,"titulo":"casilla 2: no cambia"}]})");

  // Rapido on 3, 1, 2: the pivot 1 (slot 1) ends in slot 0.
  const teaching::Trace quick =
      teaching::record_trace(ordvect::method_info(Method::Rapido), {3, 1, 2});
  const teaching::StepPrediction split = teaching::predict_step(quick, quick.steps[0]);
  ASSERT_EQ(split.pivot_slot, 0);
  EXPECT_EQ(teaching::prediction_verdict_text(
                teaching::grade_prediction(quick, split, Predicted::pivot, "007")),
            "No es correcto: el pivote queda en la casilla 0, no 7.");
  EXPECT_EQ(teaching::grade_prediction(quick, split, Predicted::pivot, "0 1").outcome,
            Outcome::refused);
}

// MezclaDir on 3, 5, 1, 8, 4, 3 (3a 5 1 8 4 3b): pass 1 merges runs of one
// into the work area, pairs taken from both ends and written at both ends:
// 3a with 3b (equal: the j-run's first) to slots 6, 7; 5 with 4 to slots 11,
// 10; 1 with 8 to slots 8, 9: 3b 3a 1 8 5 4.  The half it writes, typed
// alone, is said to be short of six keys, slots 6 .. 11, and is a try as in
// the practice.
TEST(Predictions, AnIncompletePredictionIsSaidToBeIncomplete) {
  const teaching::Trace trace =
      teaching::record_trace(ordvect::method_info(Method::MezclaDir), {3, 5, 1, 8, 4, 3});
  const teaching::StepPrediction pass = teaching::predict_step(trace, trace.steps[0]);
  const std::vector<std::string> written(pass.slots.begin() + 6, pass.slots.end());
  EXPECT_EQ(written, (std::vector<std::string>{"3b", "3a", "1", "8", "5", "4"}));
  const teaching::PredictionVerdict v =
      teaching::grade_prediction(trace, pass, Predicted::slots, "3b 3a 1 8 5 4");
  EXPECT_EQ(v.outcome, Outcome::wrong);
  ASSERT_FALSE(v.wrong.empty());
  EXPECT_EQ(v.wrong.back(),
            "faltan claves: son 12 y escribió 6; las casillas 6 .. 11 son 3b 3a 1 8 5 4");
}

// The same slots typed after a step get the same verdict from the practice
// and from a prediction, and the misconceptions' reader reads them as the
// same records, for every method, with keys told apart by letters (any
// case), bare, too few, and two swapped; the right answer is written from
// the stepper's slots, not the library's.
TEST(TypedAnswers, OneVerdictInEveryMode) {
  const std::vector<std::vector<Clave>> inputs = {{5, 3, 8, 1, 4, 7, 2, 6}, {3, 1, 3, 2, 3, 1}};
  for (const ordvect::MethodInfo& info : ordvect::all_methods()) {
    for (const std::vector<Clave>& keys : inputs) {
      const int rank = static_cast<int>(keys.size() / 2);
      const teaching::Trace trace = teaching::record_trace(info, keys, static_cast<Indice>(rank),
                                                           teaching::SlotsAfterEvents::left_out);
      const std::vector<test::ExpectedStep> steps = test::steps_on(info, keys, rank);
      ASSERT_EQ(steps.size(), trace.steps.size()) << info.name;
      for (std::size_t s = 0; s < steps.size(); ++s) {
        const std::vector<std::string> labels =
            stepper_labels(keys, steps[s].after, info.layout.sentinels);
        teaching::Exercise x{};
        x.question = teaching::Question::slots_after_step;
        x.info = &info;
        x.keys = keys;
        x.rank = static_cast<Indice>(rank);
        auto& asked = x.data.emplace<teaching::kinds::SlotsAfterStep>();
        asked.step = static_cast<int>(s) + 1;
        asked.slots = labels;
        std::vector<std::string> upper = labels, bare = labels, swapped = labels;
        for (std::string& label : upper)
          for (char& c : label)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        for (std::string& label : bare)
          while (!label.empty() && std::isalpha(static_cast<unsigned char>(label.back())))
            label.pop_back();
        const auto other = std::find_if(swapped.begin(), swapped.end(),
                                        [&](const std::string& l) { return l != swapped[0]; });
        if (other != swapped.end()) std::swap(swapped[0], *other);
        const std::vector<std::string> short_of_one(labels.begin(), labels.end() - 1);
        const bool lettered = std::any_of(labels.begin(), labels.end(), [](const std::string& l) {
          return std::isalpha(static_cast<unsigned char>(l.back()));
        });
        const bool bare_right = info.is_stable() || !lettered;
        for (const auto& [typed, right] : std::vector<std::pair<std::vector<std::string>, bool>>{
                 {upper, true},
                 {bare, bare_right},
                 {swapped, other == swapped.end()},
                 {short_of_one, false}}) {
          const std::string text = teaching::spaced(typed, ", ");
          SCOPED_TRACE(std::string(info.name) + " step " + std::to_string(s + 1) + ": " + text);
          const teaching::Verdict practice =
              teaching::grade_text(x, "{\"casillas\":" + teaching::json_string(text) + "}");
          const teaching::PredictionVerdict predicted = teaching::grade_prediction(
              trace, teaching::predict_step(trace, trace.steps[s]), Predicted::slots, text);
          EXPECT_EQ(practice.outcome, right ? Outcome::right : Outcome::wrong);
          EXPECT_EQ(predicted.outcome, practice.outcome);
          EXPECT_EQ(predicted.wrong, practice.wrong);
          if (!right && lettered && !info.is_stable() && typed == bare) {
            EXPECT_EQ(practice.wrong.back(), teaching::letters_reminder(info));
          }
        }
        // The recogniser reads the letters typed as the records the stepper
        // has in those slots.
        const auto written = teaching::written_slots(keys, teaching::spaced(upper));
        ASSERT_TRUE(written);
        ASSERT_EQ(written->size(), labels.size());
        for (std::size_t slot = 0; slot < labels.size(); ++slot) {
          const int record = steps[s].after[slot + static_cast<std::size_t>(info.layout.sentinels)];
          const bool has_letter =
              std::isalpha(static_cast<unsigned char>(labels[slot].back())) != 0;
          EXPECT_EQ((*written)[slot].record, has_letter ? record : 0) << "slot " << slot;
          EXPECT_EQ((*written)[slot].key,
                    record == 0 ? 0 : keys[static_cast<std::size_t>(record - 1)]);
        }
      }
    }
  }
}

// Shell, practice seed 2 of the slots after a step: the records told apart by capital letters are
// the right answer, in the practice as in a prediction of the same step;
// bare keys are not, since Shell may change the order of equal keys, and
// both say why.
TEST(TypedAnswers, ShellsPracticeSeed2InEveryMode) {
  const teaching::Exercise x = *teaching::practice_for(2, 1);
  ASSERT_STREQ(x.info->name, "Shell");
  ASSERT_EQ(x.question, teaching::Question::slots_after_step);
  const teaching::Trace trace = teaching::record_trace(*x.info, x.keys);
  const teaching::StepPrediction step = teaching::predict_step(
      trace,
      *teaching::step_numbered(trace, teaching::data_of<teaching::kinds::SlotsAfterStep>(x).step));
  for (const auto& [text, outcome] : std::vector<std::pair<const char*, Outcome>>{
           {"1 3C 2 3A 4A 3B 4B 6 4C 7 4D", Outcome::right},
           {"1 3 2 3 4 3 4 6 4 7 4", Outcome::wrong}}) {
    const teaching::Verdict practice =
        teaching::grade_text(x, std::string("{\"casillas\":\"") + text + "\"}");
    const teaching::PredictionVerdict predicted =
        teaching::grade_prediction(trace, step, Predicted::slots, text);
    EXPECT_EQ(practice.outcome, outcome) << text;
    EXPECT_EQ(predicted.outcome, outcome) << text;
    EXPECT_EQ(predicted.wrong, practice.wrong) << text;
  }
  // The question says so, as the practice's does.
  EXPECT_EQ(step.rule, teaching::answer_rule(x));
  EXPECT_NE(step.rule.find("con su letra"), std::string::npos);
  EXPECT_EQ(teaching::grade_prediction(trace, step, Predicted::slots, "1 3 2 3 4 3 4 6 4 7 4")
                .wrong.back(),
            "en Shell las claves repetidas llevan su letra: importa cuál queda en cada casilla");
}

}  // namespace
