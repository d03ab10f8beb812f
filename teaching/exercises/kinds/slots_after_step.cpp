// «casillas»: the keys of the slots after one of the method's steps, for
// every sort; a step with no event is never asked.
#include "exercises/kinds/kind_tools.h"
#include "grading/answer_reading.h"
#include "teaching/text/wording.h"

namespace teaching {
namespace {

using Data = kinds::SlotsAfterStep;

class SlotsAfterStepKind final : public Kind {
 public:
  Question question() const override { return Question::slots_after_step; }
  const char* name() const override { return "casillas"; }
  bool applies(const ordvect::MethodInfo& info) const override { return !info.selects(); }
  bool applies_among(const ordvect::MethodInfo& info, const Methods&) const override {
    return applies(info);
  }
  bool in_every_kind_practice() const override { return true; }

  // A step with no event (Shell's pass with an increment of N or more)
  // would be a question with nothing to do.
  void make(Exercise& x, const Methods&, Draw& draw) const override {
    Data& d = x.data.emplace<Data>();
    const Trace trace = draw_input(x, draw);
    std::vector<const TraceStep*> steps;
    for (const TraceStep& step : trace.steps) {
      if (step.end_event > step.first_event) steps.push_back(&step);
    }
    answer_step(d, trace,
                *steps[static_cast<std::size_t>(draw.below(static_cast<int>(steps.size())))]);
  }

  std::string question_text(const Exercise& x) const override {
    const Data& d = data_of<Data>(x);
    return "Escriba las claves de " + slots_named(x) + " " + step_when(x, d) + "." +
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
    return slot_boxes(x.info->layout.sentinels, data_of<Data>(x).slots, "", letters_required(x));
  }

  bool letters_required(const Exercise& x) const override { return !x.info->is_stable(); }
  std::string answer_rule(const Exercise& x) const override {
    if (letters_required(x))
      return "Escriba las claves repetidas con su letra (2a, 2b): " + std::string(x.info->name) +
             " puede cambiar de orden las claves iguales, y cuál queda en cada casilla es parte "
             "de la respuesta.";
    return "Basta con las claves: " + std::string(x.info->name) +
           " no cambia de orden las claves iguales; si escribe una letra, ha de ser la del "
           "registro.";
  }
  std::string left_out(const Exercise& x) const override {
    return "Escriba las claves de " + slots_named(x) + ".";
  }
  void grade(const Exercise& x, AnswerMembers& answer, Verdict& v) const override {
    const std::vector<std::string> typed = words(answer.text("casillas"));
    if (typed.empty()) return;
    v.outcome = Outcome::wrong;
    const bool letters = letters_required(x);
    v.slots = mark_slots(typed, data_of<Data>(x).slots, x.info->layout.sentinels, letters);
    const std::string wrong = wrong_slots(v.slots);
    if (!wrong.empty()) v.wrong.push_back(wrong);
    count_words(v, v.slots, typed.size(), "");
    if (letters && letter_left_out(v.slots)) v.wrong.push_back(letters_reminder(x));
  }
  std::string verdict_fields(const Verdict& v) const override {
    return ",\"casillas\":" + marks_json(v.slots);
  }

  std::string page_opening(const Exercise& x) const override { return method_opening(x); }
  // Where «ver la traza» stops: the end of the step asked.
  std::string page_fields(const Exercise& x) const override {
    return ",\"fin_paso\":" + std::to_string(data_of<Data>(x).step_end_event);
  }
};

}  // namespace

const Kind& slots_after_step_kind() {
  static const SlotsAfterStepKind kind;
  return kind;
}

}  // namespace teaching
