// «estabilidad»: whether two records with equal keys end in the order they
// came in, asked of the sorts that may change it (of a stable one, asking
// would give the answer away).
#include <algorithm>
#include <map>

#include "exercises/kinds/kind_tools.h"
#include "grading/answer_reading.h"

namespace teaching {
namespace {

using Data = kinds::Stability;

// The index in records, from 0. A record that isn't there gives records.size(), so it would
// compare as later than one that is.
int position_of(const std::vector<int>& records, int record) {
  return static_cast<int>(std::find(records.begin(), records.end(), record) - records.begin());
}

// Two records of a repeated key, drawn, and where the run leaves them.
void answer(const Exercise& x, Data& d, const Trace& trace, Draw& draw) {
  // A map keeps its keys in ascending order, so the same input and the same draw pick the same
  // key. Within a key the records are in ascending order too, since i only grows.
  std::map<Clave, std::vector<int>> records_of;  // the records (from 1) with each key
  for (std::size_t i = 0; i < x.keys.size(); ++i)
    records_of[x.keys[i]].push_back(static_cast<int>(i) + 1);
  std::vector<Clave> repeated;
  for (const auto& [key, records] : records_of) {
    if (records.size() > 1) repeated.push_back(key);
  }
  // Needs at least one repeated key in x.keys: an empty list would leave nothing to index.
  const Clave key =
      repeated[static_cast<std::size_t>(draw.below(static_cast<int>(repeated.size())))];
  // The two earliest records of the key, so first came in before second; a third with the same key
  // is not asked about. Keys 5 3 5 5 give records_of[5] = {1, 3, 4}, and the question is about
  // records 1 and 3.
  const int first = records_of[key][0], second = records_of[key][1];
  d.first_equal = std::to_string(key) + trace.tags[static_cast<std::size_t>(first)];
  d.second_equal = std::to_string(key) + trace.tags[static_cast<std::size_t>(second)];
  // Only the record slots count: sentinels and the work area hold copies.
  const std::vector<int> all = records_after(trace, trace.events.size());
  // With one sentinel and four records, slots 1 to 4 of all are taken.
  const auto begin = all.begin() + trace.groups.sentinels;
  const std::vector<int> records(begin, begin + trace.groups.records);
  // As first came in before second, the order was kept exactly when first still stands at the
  // lower index.
  d.kept_order = position_of(records, first) < position_of(records, second);
}

class StabilityKind final : public Kind {
 public:
  Question question() const override { return Question::stability; }
  const char* name() const override { return "estabilidad"; }
  const char* english_name() const override { return "stability"; }
  bool applies(const ordvect::MethodInfo& info) const override {
    return !info.selects() && !info.is_stable();
  }
  bool in_every_kind_practice() const override { return true; }

  // The Data is placed in x before anything else, so d refers to the stored object and not to a
  // copy. draw_input must come before answer, which reads x.keys and the trace and goes on drawing
  // from the same Draw.
  void make(Exercise& x, const Methods&, Draw& draw) const override {
    Data& d = x.data.emplace<Data>();
    const Trace trace = draw_input(x, draw);
    d.final_slots = labels_after(trace, trace.events.size());
    answer(x, d, trace, draw);
  }

  std::string question_text(const Exercise& x) const override {
    const Data& d = data_of<Data>(x);
    return fill(tr("Al terminar, ¿quedan %1 y %2 en el orden en que entraron?"),
                {d.first_equal, d.second_equal});
  }
  std::vector<Paragraph> question_paragraphs(const Exercise& x) const override {
    std::vector<Paragraph> paragraphs = method_and_keys(x);
    paragraphs.push_back({question_text(x)});
    return paragraphs;
  }
  int answer_lines() const override { return 2; }
  Methods methods_asked_about(const Exercise& x) const override { return {x.info}; }
  bool speaks_of_counts() const override { return false; }
  std::vector<Paragraph> solution(const Exercise& x) const override {
    const Data& d = data_of<Data>(x);
    // The «no» sentence swaps the two labels, so either sentence names first the record that ended
    // in front.
    std::vector<Paragraph> paragraphs = {
        {d.kept_order ? fill(tr("Sí: %1 sigue antes que %2."), {d.first_equal, d.second_equal})
                      : fill(tr("No: %1 queda antes que %2."), {d.second_equal, d.first_equal})}};
    add_final_slots(paragraphs, d.final_slots);
    return paragraphs;
  }
  std::string short_answer(const Exercise& x) const override {
    return data_of<Data>(x).kept_order ? tr("Sí") : tr("No");
  }

  std::vector<Paragraph> cloze_paragraphs(const Exercise& x) const override {
    return question_paragraphs(x);
  }
  std::vector<ClozeBox> cloze_boxes(const Exercise& x) const override {
    const bool kept = data_of<Data>(x).kept_order;
    // The two flags are opposites, so exactly one choice is marked right.
    return {
        {tr("¿en el orden en que entraron?"), choice_box({{tr("Sí"), kept}, {tr("No"), !kept}})}};
  }

  bool letters_required(const Exercise&) const override { return false; }
  std::string answer_rule(const Exercise&) const override { return ""; }
  std::string what_to_write(const Exercise&) const override { return tr("Elija «sí» o «no»."); }
  // With no value read for the member, v is left as it came. Otherwise v.wrong tells the cases
  // apart: it stays empty when the answer matches, and gets one sentence with the right order when
  // it doesn't.
  void grade(const Exercise& x, AnswerMembers& answer, Verdict& v) const override {
    const std::optional<bool> kept = answer.yes_or_no("mantiene_orden");
    if (!kept) return;
    v.outcome = Outcome::wrong;
    const Data& d = data_of<Data>(x);
    if (*kept == d.kept_order) return;
    v.wrong.push_back(d.kept_order ? fill(tr("la respuesta es «sí»: %1 sigue antes que %2"),
                                          {d.first_equal, d.second_equal})
                                   : fill(tr("la respuesta es «no»: %1 queda antes que %2"),
                                          {d.second_equal, d.first_equal}));
  }

  std::string page_opening(const Exercise& x) const override { return method_opening(x); }
};

}  // namespace

// The kind is built on the first call and lives until the program ends, so the reference can be
// kept and refers to the same object at each call.
const Kind& stability_kind() {
  static const StabilityKind kind;
  return kind;
}

}  // namespace teaching
