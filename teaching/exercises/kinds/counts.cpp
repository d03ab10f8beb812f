// «cuentas»: the comparisons and copies of the whole run, of any method.
#include "exercises/kinds/kind_tools.h"
#include "grading/answer_reading.h"
#include "teaching/text/wording.h"

namespace teaching {
namespace {

using Data = kinds::Counts;

// Asks for the total key comparisons and record copies of one run of the exercise's method. make
// traces the run once and stores the totals, the worked steps and the last slots in x.data; the
// solution, short answer, boxes and grading read them back through data_of, so make has to run
// before any of these.
class CountsKind final : public Kind {
 public:
  Question question() const override { return Question::counts; }
  const char* name() const override { return "cuentas"; }
  const char* english_name() const override { return "counts"; }
  bool applies(const ordvect::MethodInfo&) const override { return true; }
  bool in_every_kind_practice() const override { return true; }

  void make(Exercise& x, const Methods&, Draw& draw) const override {
    Data& d = x.data.emplace<Data>();
    // All three results below come from this one trace, so the steps shown, the totals and the
    // last slots describe the same run on the same keys.
    const Trace trace = draw_input(x, draw);
    // Passing the number of events as the position asks for the labels after the last one, which
    // is the end of the run.
    d.final_slots = labels_after(trace, trace.events.size());
    d.counts = final_counts(trace);
    d.worked = worked_steps(trace);
  }

  std::string question_text(const Exercise& x) const override {
    return fill(tr("¿Cuántas comparaciones de claves y cuántas copias de registros hace %1 en "
                   "total?"),
                {method_named(x, *x.info)});
  }
  std::vector<Paragraph> question_paragraphs(const Exercise& x) const override {
    std::vector<Paragraph> paragraphs = method_and_keys(x);
    paragraphs.push_back({question_text(x)});
    return paragraphs;
  }
  int answer_lines() const override { return 3; }
  Methods methods_asked_about(const Exercise& x) const override { return {x.info}; }
  bool speaks_of_counts() const override { return true; }
  std::vector<Paragraph> solution(const Exercise& x) const override {
    const Data& d = data_of<Data>(x);
    std::vector<Paragraph> paragraphs;
    add_worked_steps(paragraphs, d.worked, true);
    paragraphs.push_back({fill(tr("En total, %1 de registros."), {counts_text(d.counts)})});
    add_final_slots(paragraphs, d.final_slots);
    return paragraphs;
  }
  std::string short_answer(const Exercise& x) const override {
    return counts_text(data_of<Data>(x).counts);
  }

  std::vector<Paragraph> cloze_paragraphs(const Exercise& x) const override {
    return question_paragraphs(x);
  }
  std::vector<ClozeBox> cloze_boxes(const Exercise& x) const override {
    const Data& d = data_of<Data>(x);
    return {{tr("comparaciones"), number_box(d.counts.comparisons)},
            {tr("copias"), number_box(d.counts.copies)}};
  }

  bool letters_required(const Exercise&) const override { return false; }
  std::string answer_rule(const Exercise&) const override { return ""; }
  std::string what_to_write(const Exercise&) const override {
    return tr("Escriba las comparaciones y las copias.");
  }
  // With both members blank v stays untouched, which marks the exercise as not answered. If only
  // one is blank, both are still graded, the blank one as an empty text.
  void grade(const Exercise& x, AnswerMembers& answer, Verdict& v) const override {
    // The member names are fixed Spanish words outside tr, so an answer is read alike in each
    // language; only the labels handed to grade_count are translated.
    const std::string comparisons = trimmed(answer.text("comparaciones"));
    const std::string copies = trimmed(answer.text("copias"));
    if (comparisons.empty() && copies.empty()) return;
    v.outcome = Outcome::wrong;
    const Data& d = data_of<Data>(x);
    grade_count(comparisons, d.counts.comparisons, tr("comparaciones"), v);
    grade_count(copies, d.counts.copies, tr("copias"), v);
  }

  std::string page_opening(const Exercise& x) const override { return method_opening(x); }
};

}  // namespace

const Kind& counts_kind() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  static const CountsKind kind;
  return kind;
}

}  // namespace teaching
