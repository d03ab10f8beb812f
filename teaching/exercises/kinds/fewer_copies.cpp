// «copias»: which of two sorts makes fewer copies on the keys, or that they
// make the same; asked where the sheet has another sort to compare with.
#include <algorithm>

#include "exercises/kinds/kind_tools.h"
#include "grading/answer_reading.h"
#include "teaching/json/json.h"
#include "teaching/methods/measure.h"
#include "teaching/text/wording.h"

namespace teaching {
namespace {

using Data = kinds::FewerCopies;

// Compares the exercise's method with a second one drawn from the sheet. make measures both on the
// same keys and keeps the two copy counts in x.data, and each text, box and verdict works out the
// winner again from those counts. Equal counts are a result of their own, so each place that names
// a winner also handles the tie.
class FewerCopiesKind final : public Kind {
 public:
  Question question() const override { return Question::fewer_copies; }
  const char* name() const override { return "copias"; }
  const char* english_name() const override { return "copies"; }
  // The same test on selects() filters the rivals in applies_among and make, so a method left out
  // here is not drawn as the other side either.
  bool applies(const ordvect::MethodInfo& info) const override { return !info.selects(); }
  bool applies_among(const ordvect::MethodInfo& info, const Methods& sheet) const override {
    if (!applies(info)) return false;
    // An empty sheet stands for all the methods, so there is no list to search. Otherwise one more
    // method that does not select must be present: a sheet holding only info itself gives false.
    return sheet.empty() ||
           std::any_of(sheet.begin(), sheet.end(), [&](const ordvect::MethodInfo* other) {
             // Methods are told apart by address, so the sheet must point at the same MethodInfo
             // objects that the exercise uses, not at copies of them.
             return other != &info && !other->selects();
           });
  }
  bool in_every_kind_practice() const override { return true; }

  void make(Exercise& x, const Methods& sheet, Draw& draw) const override {
    Data& d = x.data.emplace<Data>();
    // The trace returned is not kept: this kind needs only the keys and rank left in x, which both
    // measurements below then use.
    draw_input(x, draw);
    std::vector<const ordvect::MethodInfo*> others;
    for (const ordvect::MethodInfo* info : sheet) {
      if (info != x.info && !info->selects()) others.push_back(info);
    }
    // below gives 0 to size - 1, so each rival can be drawn. It needs at least one entry in
    // others, the condition applies_among looks for on a sheet that lists methods.
    d.other = others[static_cast<std::size_t>(draw.below(static_cast<int>(others.size())))];
    // Both methods get the same keys and the same rank, so a difference in copies comes from the
    // methods and not from the input.
    d.copies = measure(*x.info, x.keys, 0, x.rank).counts.copies;
    d.other_copies = measure(*d.other, x.keys, 0, x.rank).counts.copies;
  }

  std::string question_text(const Exercise& x) const override {
    return fill(tr("Sobre estas claves, ¿cuál hace menos copias de registros, %1 o %2? ¿O hacen "
                   "las mismas?"),
                {x.info->name, data_of<Data>(x).other->name});
  }
  std::vector<Paragraph> question_paragraphs(const Exercise& x) const override {
    std::vector<Paragraph> paragraphs = keys_alone(x);
    paragraphs.push_back({question_text(x)});
    return paragraphs;
  }
  int answer_lines() const override { return 2; }
  Methods methods_asked_about(const Exercise& x) const override {
    return {x.info, data_of<Data>(x).other};
  }
  bool speaks_of_counts() const override { return true; }
  // The sentence on both counts is built first, since a tie and a win end it differently. With 12
  // copies against 9 it gives both numbers and then names the second method; with 9 against 9 it
  // ends by saying they make the same.
  std::vector<Paragraph> solution(const Exercise& x) const override {
    const Data& d = data_of<Data>(x);
    const std::string both =
        fill(tr("%1 hace %2 y %3 %4"), {x.info->name, counted(d.copies, "copia", "copias"),
                                        d.other->name, std::to_string(d.other_copies)});
    if (d.copies == d.other_copies) return {{fill(tr("%1: hacen las mismas."), {both})}};
    return {{fill(tr("%1: hace menos %2."),
                  {both, d.copies < d.other_copies ? x.info->name : d.other->name})}};
  }
  // The winner comes first and the smaller count before the larger, whichever method was asked
  // about: 12 against 9 gives the second method's name, then 9 against 12.
  std::string short_answer(const Exercise& x) const override {
    const Data& d = data_of<Data>(x);
    if (d.copies == d.other_copies)
      return fill(tr("las mismas, %1"), {counted(d.copies, "copia", "copias")});
    return fill(tr("%1, %2 contra %3"),
                {d.copies < d.other_copies ? x.info->name : d.other->name,
                 std::to_string(std::min(d.copies, d.other_copies)),
                 counted(std::max(d.copies, d.other_copies), "copia", "copias")});
  }

  std::vector<Paragraph> cloze_paragraphs(const Exercise& x) const override {
    return question_paragraphs(x);
  }
  // Two boxes take the counts and the third the choice. Of its three options exactly one is marked
  // right, because two numbers are either less, greater or equal.
  std::vector<ClozeBox> cloze_boxes(const Exercise& x) const override {
    const Data& d = data_of<Data>(x);
    return {{fill(tr("copias de %1"), {x.info->name}), number_box(d.copies)},
            {fill(tr("copias de %1"), {d.other->name}), number_box(d.other_copies)},
            {tr("hace menos copias"),
             choice_box({{x.info->name, d.copies < d.other_copies},
                         {d.other->name, d.other_copies < d.copies},
                         {tr("hacen las mismas"), d.copies == d.other_copies}})}};
  }

  bool letters_required(const Exercise&) const override { return false; }
  std::string answer_rule(const Exercise&) const override { return ""; }
  // The exercise's own answer decides: on equal copies neither copies less.
  std::string what_to_write(const Exercise& x) const override {
    return fill(tr("Elija %1, %2 o «ninguno»."), {x.info->name, data_of<Data>(x).other->name});
  }
  // Takes a method's name or a word for none. Names are compared exactly after trimming, so they
  // must be typed as the question writes them; any other word is refused with the list of accepted
  // ones.
  void grade(const Exercise& x, AnswerMembers& answer, Verdict& v) const override {
    const Data& d = data_of<Data>(x);
    const std::string typed = trimmed(answer.text("menos"));
    if (typed.empty()) return;
    // "none" as an English student may type it is the page's "ninguno".
    const std::string chosen = names_none(typed) ? "ninguno" : typed;
    const std::string first = x.info->name, second = d.other->name;
    if (chosen != first && chosen != second && chosen != "ninguno")
      answer.refuse(fill(tr("%1 es %2, %3 o ninguno"), {quoted("menos"), first, second}));
    // Set for any accepted answer before it is checked. A right choice returns with this value too
    // but adds nothing to v.wrong, so that list is what tells the two apart here.
    v.outcome = Outcome::wrong;
    // The tie is the last case left and maps to the same word that chosen holds for none, so one
    // comparison of strings settles all three cases. With 7 copies each, naming either method is
    // wrong and the message shows 7 and 7.
    const std::string right = d.copies < d.other_copies   ? first
                              : d.copies > d.other_copies ? second
                                                          : "ninguno";
    if (chosen == right) return;
    const std::string both =
        fill(tr("%1 hace %2 copias y %3 %4"),
             {first, std::to_string(d.copies), second, std::to_string(d.other_copies)});
    v.wrong.push_back(right == "ninguno" ? fill(tr("ninguno hace menos: %1"), {both})
                                         : fill(tr("hace menos %1: %2"), {right, both}));
  }

  std::string page_opening(const Exercise&) const override { return keys_opening(); }
  // The other method, a choice of the form.
  std::string page_fields(const Exercise& x) const override {
    // The leading comma lets this follow members already written, and json_string turns the name
    // into a JSON string.
    return ",\"otro\":" + json_string(data_of<Data>(x).other->name);
  }
};

}  // namespace

const Kind& fewer_copies_kind() {
  // The class has no fields, so one shared object serves every exercise; what varies lives in
  // Exercise and Verdict.
  static const FewerCopiesKind kind;
  return kind;
}

}  // namespace teaching
