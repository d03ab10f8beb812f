// «casillas»: the keys of the slots after one of the method's steps, for
// every sort; a step with no event is never asked.
#include "exercises/kinds/kind_tools.h"
#include "grading/answer_reading.h"
#include "teaching/json/json.h"
#include "teaching/misconceptions/misconceptions.h"
#include "teaching/text/wording.h"

namespace teaching {
namespace {

using Data = kinds::SlotsAfterStep;

// The misconception that slots typed after the exercise's step show, if
// any.
const MisconceptionInfo* misconception_shown(const Exercise& x,
                                             const std::vector<std::string>& typed) {
  // The typed words are joined again because written_slots reads a single text. If it gives no
  // value there is nothing to compare, and no misconception is named.
  const std::optional<std::vector<WrittenSlot>> written = written_slots(x.keys, spaced(typed));
  if (!written) return nullptr;
  // The comparison is made at the step the exercise asked about, so x.data must already hold that
  // step.
  const std::optional<Recognition> found =
      recognise_slots(x.info->method, x.keys, data_of<Data>(x).step, *written);
  return found ? found->misconception : nullptr;
}

class SlotsAfterStepKind final : public Kind {
 public:
  Question question() const override { return Question::slots_after_step; }
  const char* name() const override { return "casillas"; }
  const char* english_name() const override { return "slots"; }
  // The opposite test to that of «ciclos», so a method gets one of these two kinds and not both.
  bool applies(const ordvect::MethodInfo& info) const override { return !info.selects(); }
  bool in_every_kind_practice() const override { return true; }

  // A step with no event (Shell's pass with an increment of N or more)
  // would be a question with nothing to do.
  void make(Exercise& x, const Methods&, Draw& draw) const override {
    Data& d = x.data.emplace<Data>();
    const Trace trace = draw_input(x, draw);
    // Pointers into the trace are enough here: trace is const and outlives the list.
    std::vector<const TraceStep*> steps;
    for (const TraceStep& step : trace.steps) {
      // The step's events run from first_event up to, but not including, end_event, so equal
      // bounds mean that it did nothing. The draw below indexes this list by its size, so at least
      // one step has to pass.
      if (step.end_event > step.first_event) steps.push_back(&step);
    }
    answer_step(d, trace,
                *steps[static_cast<std::size_t>(draw.below(static_cast<int>(steps.size())))]);
  }

  std::string question_text(const Exercise& x) const override {
    const Data& d = data_of<Data>(x);
    // No separator is written before the bounds: step_bounds brings its own leading space, or is
    // empty.
    return fill(tr("Escriba las claves de %1 %2."), {slots_named(x), step_when(x, d)}) +
           step_bounds(x, d);
  }
  std::vector<Paragraph> question_paragraphs(const Exercise& x) const override {
    std::vector<Paragraph> paragraphs = method_and_keys(x);
    paragraphs.push_back({question_text(x)});
    return paragraphs;
  }
  int answer_lines() const override { return 3; }
  Methods methods_asked_about(const Exercise& x) const override { return {x.info}; }
  bool speaks_of_counts() const override { return false; }
  std::vector<Paragraph> solution(const Exercise& x) const override {
    std::vector<Paragraph> paragraphs;
    // The worked steps end with the one asked about, so the last slots shown are the answer. Steps
    // with no event are listed too when they come before it, with the slots unchanged.
    add_worked_steps(paragraphs, data_of<Data>(x).worked, false);
    return paragraphs;
  }
  std::string short_answer(const Exercise& x) const override {
    return slots_named(x) + ": " + spaced(data_of<Data>(x).slots, " ");
  }

  // Whether the boxes want the letters, said.
  std::vector<Paragraph> cloze_paragraphs(const Exercise& x) const override {
    std::vector<Paragraph> paragraphs = question_paragraphs(x);
    paragraphs.push_back({answer_rule(x)});
    return paragraphs;
  }
  std::vector<ClozeBox> cloze_boxes(const Exercise& x) const override {
    // The labels need no prefix, as there is a single row of slots to fill in.
    return slot_boxes(x.info->layout.sentinels, data_of<Data>(x).slots, "", letters_required(x));
  }

  bool letters_required(const Exercise& x) const override {
    return teaching::letters_required(*x.info);
  }
  std::string answer_rule(const Exercise& x) const override { return letters_rule(*x.info); }
  std::string what_to_write(const Exercise& x) const override {
    return fill(tr("Escriba las claves de %1."), {slots_named(x)});
  }
  void grade(const Exercise& x, AnswerMembers& answer, Verdict& v) const override {
    const std::vector<std::string> typed = answer_words(answer.text("casillas"));
    // A blank answer leaves the verdict as it came. Any other sets the outcome to wrong at once,
    // and a right one is told apart by leaving v.wrong empty.
    if (typed.empty()) return;
    v.outcome = Outcome::wrong;
    const bool letters = letters_required(x);
    SlotsReading reading =
        read_slots(typed, data_of<Data>(x).slots, x.info->layout.sentinels, letters);
    v.slots = std::move(reading.marks);
    v.wrong = std::move(reading.wrong);
    // Added after the reading's messages are moved into v.wrong, since that assignment would
    // replace it.
    if (letters && reading.letter_left_out) v.wrong.push_back(letters_reminder(*x.info));
    // Looked for only when something is wrong, and the letters reminder alone is enough for that.
    // It works from the typed words, not from the marks.
    if (!v.wrong.empty()) v.misconception = misconception_shown(x, typed);
  }
  std::string verdict_fields(const Verdict& v) const override {
    // With no misconception the field is a bare null; otherwise it is the name as a quoted string.
    return ",\"casillas\":" + marks_json(v.slots) +
           ",\"concepcion\":" + (v.misconception ? json_string(v.misconception->name) : "null");
  }

  std::string page_opening(const Exercise& x) const override { return method_opening(x); }
  // Where «ver la traza» stops: the end of the step asked.
  std::string page_fields(const Exercise& x) const override {
    // The number of events up to the end of the step, as answer_step stored it, not the step's own
    // number.
    return ",\"fin_paso\":" + std::to_string(data_of<Data>(x).step_end_event);
  }
};

}  // namespace

// One shared object serves all exercises, which works because each exercise carries its own data.
const Kind& slots_after_step_kind() {
  static const SlotsAfterStepKind kind;
  return kind;
}

}  // namespace teaching
