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

class FewerCopiesKind final : public Kind {
 public:
  Question question() const override { return Question::fewer_copies; }
  const char* name() const override { return "copias"; }
  const char* english_name() const override { return "copies"; }
  bool applies(const ordvect::MethodInfo& info) const override { return !info.selects(); }
  bool applies_among(const ordvect::MethodInfo& info, const Methods& sheet) const override {
    if (!applies(info)) return false;
    return sheet.empty() ||
           std::any_of(sheet.begin(), sheet.end(), [&](const ordvect::MethodInfo* other) {
             return other != &info && !other->selects();
           });
  }
  bool in_every_kind_practice() const override { return true; }

  void make(Exercise& x, const Methods& sheet, Draw& draw) const override {
    Data& d = x.data.emplace<Data>();
    draw_input(x, draw);
    std::vector<const ordvect::MethodInfo*> others;
    for (const ordvect::MethodInfo* info : sheet) {
      if (info != x.info && !info->selects()) others.push_back(info);
    }
    d.other = others[static_cast<std::size_t>(draw.below(static_cast<int>(others.size())))];
    d.copies = measure(*x.info, x.keys, 0, x.rank).counts.copies;
    d.other_copies = measure(*d.other, x.keys, 0, x.rank).counts.copies;
  }

  std::string question_text(const Exercise& x) const override {
    return std::string("Sobre estas claves, ¿cuál hace menos copias de registros, ") +
           x.info->name + " o " + data_of<Data>(x).other->name + "? ¿O hacen las mismas?";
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
  std::vector<Paragraph> solution(const Exercise& x) const override {
    const Data& d = data_of<Data>(x);
    const std::string both = std::string(x.info->name) + " hace " +
                             counted(d.copies, "copia", "copias") + " y " + d.other->name + " " +
                             std::to_string(d.other_copies);
    if (d.copies == d.other_copies) return {{both + ": hacen las mismas."}};
    return {{both + ": hace menos " + (d.copies < d.other_copies ? x.info->name : d.other->name) +
             "."}};
  }
  std::string short_answer(const Exercise& x) const override {
    const Data& d = data_of<Data>(x);
    if (d.copies == d.other_copies) return "las mismas, " + counted(d.copies, "copia", "copias");
    return std::string(d.copies < d.other_copies ? x.info->name : d.other->name) + ", " +
           std::to_string(std::min(d.copies, d.other_copies)) + " contra " +
           counted(std::max(d.copies, d.other_copies), "copia", "copias");
  }

  std::vector<Paragraph> cloze_paragraphs(const Exercise& x) const override {
    return question_paragraphs(x);
  }
  std::vector<ClozeBox> cloze_boxes(const Exercise& x) const override {
    const Data& d = data_of<Data>(x);
    return {{std::string("copias de ") + x.info->name, number_box(d.copies)},
            {std::string("copias de ") + d.other->name, number_box(d.other_copies)},
            {"hace menos copias", choice_box({{x.info->name, d.copies < d.other_copies},
                                              {d.other->name, d.other_copies < d.copies},
                                              {"hacen las mismas", d.copies == d.other_copies}})}};
  }

  bool letters_required(const Exercise&) const override { return false; }
  std::string answer_rule(const Exercise&) const override { return ""; }
  // The exercise's own answer decides: on equal copies neither copies less.
  std::string what_to_write(const Exercise& x) const override {
    return "Elija " + std::string(x.info->name) + ", " + data_of<Data>(x).other->name +
           " o «ninguno».";
  }
  void grade(const Exercise& x, AnswerMembers& answer, Verdict& v) const override {
    const Data& d = data_of<Data>(x);
    const std::string chosen = trimmed(answer.text("menos"));
    if (chosen.empty()) return;
    const std::string first = x.info->name, second = d.other->name;
    if (chosen != first && chosen != second && chosen != "ninguno")
      answer.refuse(quoted("menos") + " es " + first + ", " + second + " o ninguno");
    v.outcome = Outcome::wrong;
    const std::string right = d.copies < d.other_copies   ? first
                              : d.copies > d.other_copies ? second
                                                          : "ninguno";
    if (chosen == right) return;
    const std::string both = first + " hace " + std::to_string(d.copies) + " copias y " + second +
                             " " + std::to_string(d.other_copies);
    v.wrong.push_back(right == "ninguno" ? "ninguno hace menos: " + both
                                         : "hace menos " + right + ": " + both);
  }

  std::string page_opening(const Exercise&) const override { return keys_opening(); }
  // The other method, a choice of the form.
  std::string page_fields(const Exercise& x) const override {
    return ",\"otro\":" + json_string(data_of<Data>(x).other->name);
  }
};

}  // namespace

const Kind& fewer_copies_kind() {
  static const FewerCopiesKind kind;
  return kind;
}

}  // namespace teaching
