// «ciclos»: Encontrar(k)'s slots after each of its cycles and the record it
// returns.
#include "exercises/kinds/kind_tools.h"
#include "grading/answer_reading.h"
#include "teaching/text/wording.h"

namespace teaching {
namespace {

using Data = kinds::RankCycles;

// One cycle's line against its slots; whether it is wrong.  letter_missing
// turns true where a repeated key was written without its letter.
bool grade_cycle(const Exercise& x, std::size_t c, const std::vector<std::string>& line,
                 bool letters, Verdict& v, bool& letter_missing) {
  // Cycles are counted from 0 in the data and from 1 in what the student reads.
  const std::string cycle = fill(tr("ciclo %1"), {std::to_string(c + 1)});
  const std::vector<std::string>& labels = data_of<Data>(x).cycles[c];
  SlotsReading reading = read_slots(line, labels, x.info->layout.sentinels, letters, cycle);
  // The marks are stored even for an empty line, before the early return, so that v.cycles keeps
  // one entry for each cycle graded and its indexes match those of d.cycles.
  v.cycles.push_back(std::move(reading.marks));
  if (line.empty()) {
    // A missing line gets this one message with the whole cycle, in place of the reading's own
    // messages slot by slot.
    v.wrong.push_back(fill(tr("%1: falta; es %2"), {cycle, spaced(labels)}));
    return true;
  }
  v.wrong.insert(v.wrong.end(), reading.wrong.begin(), reading.wrong.end());
  letter_missing = letter_missing || reading.letter_left_out;
  return !reading.right();
}

// The object holds no data of its own: make puts the answer in x.data and the other methods read
// it back through data_of, so make has to run before any of them that takes the answer.
class RankCyclesKind final : public Kind {
 public:
  Question question() const override { return Question::rank_cycles; }
  const char* name() const override { return "ciclos"; }
  const char* english_name() const override { return "cycles"; }
  bool applies(const ordvect::MethodInfo& info) const override { return info.selects(); }
  bool in_every_kind_practice() const override { return true; }

  void make(Exercise& x, const Methods&, Draw& draw) const override {
    Data& d = x.data.emplace<Data>();
    const Trace trace = draw_input(x, draw);
    // Only the cycles are kept; a step of another kind, such as the one for the result, adds no
    // line to the answer. A run with three cycles gives three entries, each with the slots as they
    // stood when that cycle ended.
    for (const TraceStep& step : trace.steps) {
      if (step.kind() == ordvect::StepKind::rank_cycle)
        d.cycles.push_back(labels_after(trace, step.end_event));
    }
    // The returned record's valor picks its tag, so the label has the same letter as that record
    // has in the input and in the slots.
    d.returned = std::to_string(trace.result.clave) +
                 trace.tags[static_cast<std::size_t>(trace.result.valor)];
  }

  std::string question_text(const Exercise& x) const override {
    return fill(tr("Encontrar(k = %1): escriba las claves de %2 al terminar cada ciclo, y el "
                   "registro que devuelve."),
                {std::to_string(x.rank), slots_named(x)});
  }
  std::vector<Paragraph> question_paragraphs(const Exercise& x) const override {
    std::vector<Paragraph> paragraphs = method_and_keys(x);
    paragraphs.push_back({question_text(x)});
    return paragraphs;
  }
  int answer_lines() const override { return 6; }
  Methods methods_asked_about(const Exercise& x) const override { return {x.info}; }
  bool speaks_of_counts() const override { return false; }
  std::vector<Paragraph> solution(const Exercise& x) const override {
    const Data& d = data_of<Data>(x);
    std::vector<Paragraph> paragraphs;
    for (std::size_t c = 0; c < d.cycles.size(); ++c) {
      paragraphs.push_back({fill(tr("Ciclo %1:"), {std::to_string(c + 1)})});
      paragraphs.push_back({spaced(d.cycles[c], "  "), Paragraph::slots});
    }
    paragraphs.push_back({fill(tr("Devuelve %1, el registro de la casilla %2."),
                               {d.returned, std::to_string(x.rank)})});
    return paragraphs;
  }
  std::string short_answer(const Exercise& x) const override {
    const Data& d = data_of<Data>(x);
    std::string text;
    // Each cycle ends with its own separator, so the returned record can follow directly.
    for (std::size_t c = 0; c < d.cycles.size(); ++c)
      text +=
          fill(tr("ciclo %1"), {std::to_string(c + 1)}) + ": " + spaced(d.cycles[c], " ") + "; ";
    return text + fill(tr("devuelve %1"), {d.returned});
  }

  // Whether the boxes want the letters, said.
  std::vector<Paragraph> cloze_paragraphs(const Exercise& x) const override {
    std::vector<Paragraph> paragraphs = question_paragraphs(x);
    paragraphs.push_back({answer_rule(x)});
    return paragraphs;
  }
  std::vector<ClozeBox> cloze_boxes(const Exercise& x) const override {
    const Data& d = data_of<Data>(x);
    std::vector<ClozeBox> boxes;
    // The boxes follow the cycles in order, each labelled with its cycle's number because the same
    // slots come back in every cycle. The returned record's box comes last.
    for (std::size_t c = 0; c < d.cycles.size(); ++c) {
      for (ClozeBox& box :
           slot_boxes(x.info->layout.sentinels, d.cycles[c],
                      fill(tr("ciclo %1"), {std::to_string(c + 1)}) + ", ", letters_required(x)))
        boxes.push_back(std::move(box));
    }
    boxes.push_back({tr("el registro que devuelve"), short_answer_box(d.returned)});
    return boxes;
  }

  // Encontrar may change the order of equal keys.
  bool letters_required(const Exercise& x) const override {
    // Qualified because this member hides the free function of the same name; unqualified, the
    // name would find only the member. The call to answer_lines in grade is qualified for the same
    // reason.
    return teaching::letters_required(*x.info);
  }
  std::string answer_rule(const Exercise&) const override {
    return tr(
        "Escriba las claves repetidas con su letra (2a, 2b), también la del registro que "
        "devuelve: Encontrar puede cambiar de orden las claves iguales.");
  }
  std::string what_to_write(const Exercise&) const override {
    return tr(
        "Escriba las casillas tras cada ciclo, una línea por ciclo, y el registro que "
        "devuelve.");
  }
  void grade(const Exercise& x, AnswerMembers& answer, Verdict& v) const override {
    const Data& d = data_of<Data>(x);
    std::vector<std::vector<std::string>> typed;
    // Blank lines are dropped, then lines are matched to cycles by order alone. A blank line
    // between two others therefore does not stand for a skipped cycle: the next line typed is
    // taken as the next cycle's.
    for (const std::string& line : teaching::answer_lines(answer.text("ciclos"))) {
      if (!answer_words(line).empty()) typed.push_back(answer_words(line));
    }
    const std::string returned = trimmed(answer.text("devuelto"));
    // With both fields blank the verdict is left untouched. Once either is filled, the outcome is
    // wrong from here on, and a right answer differs in that it adds nothing to v.wrong.
    if (typed.empty() && returned.empty()) return;
    v.outcome = Outcome::wrong;
    bool letter_missing = false;
    // The loop runs over the expected cycles, not the typed lines, and goes on after a mistake so
    // that each cycle gets its marks. A cycle with no line is graded as an empty one.
    for (std::size_t c = 0; c < d.cycles.size(); ++c) {
      const bool wrong = grade_cycle(x, c, c < typed.size() ? typed[c] : std::vector<std::string>{},
                                     letters_required(x), v, letter_missing);
      // Counted from 1, since 0 means that no cycle is wrong yet; later mistakes do not replace
      // the first.
      if (wrong && v.first_wrong_cycle == 0) v.first_wrong_cycle = static_cast<int>(c) + 1;
    }
    if (typed.size() > d.cycles.size()) {
      v.wrong.push_back(fill(tr("sobran ciclos: son %1"), {std::to_string(d.cycles.size())}));
      // Extra lines have no cycle of their own to point at, so when the others are right the last
      // real one is named: 4 lines for 3 cycles give 3.
      if (v.first_wrong_cycle == 0) v.first_wrong_cycle = static_cast<int>(d.cycles.size());
    }
    const std::vector<std::string> returned_words = answer_words(returned);
    // Anything but exactly one word keeps the whole text, so that the message below can show what
    // was typed.
    const std::string word = returned_words.size() == 1 ? returned_words[0] : returned;
    if (word.empty() || !slot_matches(word, d.returned, letters_required(x))) {
      v.wrong.push_back(fill(tr("devuelve %1, no %2"), {d.returned, word.empty() ? "«»" : word}));
      const std::optional<TypedKey> key = typed_key(word);
      // Only a key that would match but for its letter counts here: 2 typed for 2a asks for the
      // reminder, 3 typed for 2a does not. The flag is shared with the cycles, so the reminder is
      // added once at most.
      letter_missing =
          letter_missing || (key && key->letter.empty() && slot_matches(word, d.returned, false));
    }
    if (letter_missing) v.wrong.push_back(letters_reminder(*x.info));
  }
  std::string verdict_fields(const Verdict& v) const override {
    std::string json = ",\"ciclos\":[";
    // The comma goes before each entry but the first, and the text opens with one because it
    // continues an object already begun.
    for (std::size_t c = 0; c < v.cycles.size(); ++c)
      json += (c > 0 ? "," : "") + marks_json(v.cycles[c]);
    return json + "],\"primer_ciclo_mal\":" + std::to_string(v.first_wrong_cycle);
  }

  std::string page_opening(const Exercise& x) const override { return method_opening(x); }
};

}  // namespace

// Built on the first call and kept until the program ends, so the pointer that the table of kinds
// takes to it stays valid.
const Kind& rank_cycles_kind() {
  static const RankCyclesKind kind;
  return kind;
}

}  // namespace teaching
