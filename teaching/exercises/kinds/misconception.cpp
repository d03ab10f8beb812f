// «concepcion»: the slots a student wrote after one of the method's steps,
// and which of the method's misconceptions, if any, they show.  The
// student's slots come from running the misconception's variant of the
// method; asked of the methods with a misconception that slots can show.
#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "exercises/kinds/kind_tools.h"
#include "grading/answer_reading.h"
#include "teaching/json/json.h"
#include "teaching/text/wording.h"

namespace teaching {
namespace {

using Data = kinds::MisconceptionShown;

// Whether every n slots of the answer hold each of the n records once: what
// a student writes, and not what a variant that leaves its block may leave.
bool holds_the_records(const std::vector<Item>& slots, std::size_t n) {
  for (std::size_t block = 0; block + n <= slots.size(); block += n) {
    std::vector<int> records;
    for (std::size_t s = block; s < block + n; ++s)
      records.push_back(slots[s].valor);
    std::sort(records.begin(), records.end());
    for (std::size_t r = 0; r < n; ++r) {
      if (records[r] != static_cast<int>(r) + 1) return false;
    }
  }
  return true;
}

std::vector<Item> answer_after_step(const Run& run, int step, const std::vector<int>& asked) {
  const std::optional<std::vector<Item>> slots = slots_after_step(run, step);
  std::vector<Item> answer;
  if (!slots) return answer;
  for (int s : asked)
    answer.push_back((*slots)[static_cast<std::size_t>(s)]);
  return answer;
}

bool same_records(const std::vector<Item>& a, const std::vector<Item>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Item& x, const Item& y) {
    return x.clave == y.clave && x.valor == y.valor;
  });
}

// Whether another misconception of the method leaves the same slots after
// the step: then the slots would not tell which one it is.
bool another_leaves(const MisconceptionInfo& shown, const std::vector<Clave>& keys, int step,
                    const std::vector<Item>& slots) {
  const std::vector<int> asked =
      answer_slots(ordvect::method_info(shown.method), static_cast<int>(keys.size()));
  for (const MisconceptionInfo* other : misconceptions_of(shown.method)) {
    if (other == &shown) continue;
    if (same_records(answer_after_step(run_variant(other->misconception, keys), step, asked),
                     slots))
      return true;
  }
  return false;
}

// Whether a misconception of the method leaves the method's own slots after
// the step: then «ninguno» would not be the one answer to them.
bool one_leaves_the_methods(ordvect::Method method, const std::vector<Clave>& keys, int step) {
  const std::vector<int> asked =
      answer_slots(ordvect::method_info(method), static_cast<int>(keys.size()));
  const std::vector<Item> own = answer_after_step(run_method(method, keys), step, asked);
  for (const MisconceptionInfo* m : misconceptions_of(method)) {
    if (same_records(answer_after_step(run_variant(m->misconception, keys), step, asked), own))
      return true;
  }
  return false;
}

// The latest step asked about, so that the question can be worked by hand.
constexpr int kLatestStep = 5;
// Draws of keys before a late step is taken too; in thousands of questions
// none took more than a dozen.
constexpr int kDrawsForAnEarlyStep = 50, kMostDraws = 1000;

// The keys are a method's practice keys, on which each of its misconceptions
// parts from it in the first steps; they are drawn again until the drawn
// misconception shows in the slots after an early step, in slots that hold
// the records, and no other misconception leaves the same slots there.  A
// quarter of the questions show none: their student wrote the method's own
// slots, after a step where the drawn one would show, so that the step
// asked about gives nothing away, and where no misconception leaves those
// slots too.
void draw_misconception(Exercise& x, Data& d, Draw& draw) {
  std::vector<const MisconceptionInfo*> shown;
  for (const MisconceptionInfo* m : misconceptions_of(x.info->method)) {
    if (m->shown_by_slots) shown.push_back(m);
  }
  const MisconceptionInfo& drawn =
      *shown[static_cast<std::size_t>(draw.below(static_cast<int>(shown.size())))];
  const bool none = draw.below(4) == 0;
  d.misconceptions = misconceptions_of(x.info->method);
  d.misconception = none ? nullptr : &drawn;
  for (int attempt = 0; attempt < kMostDraws; ++attempt) {
    x.keys = practice_keys_for(x.info->method, 1 + static_cast<unsigned>(draw.below(32768)));
    x.rank = static_cast<Indice>(x.keys.size() / 2);
    const std::optional<TellingStep> telling = first_telling_step(drawn.misconception, x.keys);
    if (!telling || (telling->step > kLatestStep && attempt < kDrawsForAnEarlyStep)) continue;
    if (!holds_the_records(telling->variant_slots, x.keys.size())) continue;
    if (another_leaves(drawn, x.keys, telling->step, telling->variant_slots)) continue;
    if (none && one_leaves_the_methods(x.info->method, x.keys, telling->step)) continue;
    d.step = telling->step;
    return;
  }
  throw std::logic_error("teaching: no keys show the misconception " + std::string(drawn.name));
}

// Once d.slots holds the method's slots after the step: the student's, and
// where the two differ.
void answer_misconception(const Exercise& x, Data& d, const Trace& trace) {
  d.written = d.slots;
  if (d.misconception != nullptr) {
    const std::vector<int> asked = answer_slots(*x.info, static_cast<int>(x.keys.size()));
    d.written.clear();
    for (const Item& slot :
         answer_after_step(run_variant(d.misconception->misconception, x.keys), d.step, asked)) {
      d.written.push_back(std::to_string(slot.clave) +
                          trace.tags[static_cast<std::size_t>(slot.valor)]);
    }
  }
  d.differing_slots.clear();
  for (std::size_t s = 0; s < d.slots.size() && s < d.written.size(); ++s) {
    if (d.slots[s] != d.written[s])
      d.differing_slots.push_back(x.info->first_record_slot() + static_cast<int>(s));
  }
}

// What the student wrote, before the slots: "Un alumno escribió ... :".
std::string written_intro(const Exercise& x) {
  return fill(tr("Un alumno escribió estas claves en %1 %2:"),
              {slots_named(x), step_when(x, data_of<Data>(x))});
}

std::string choices_asked(const Exercise& x) {
  std::vector<std::string> choices;
  for (const MisconceptionInfo* m : data_of<Data>(x).misconceptions)
    choices.push_back("«" + misconception_choice(*m) + "»");
  choices.emplace_back(tr("«ninguno»"));
  return fill(tr("¿Qué error cometió, si cometió alguno? Elija una respuesta: %1."),
              {listed(choices, " o ")});
}

class MisconceptionKind final : public Kind {
 public:
  Question question() const override { return Question::misconception; }
  const char* name() const override { return "concepcion"; }
  const char* english_name() const override { return "misconception"; }
  bool applies(const ordvect::MethodInfo& info) const override {
    const auto shown = misconceptions_of(info.method);
    return std::any_of(shown.begin(), shown.end(),
                       [](const MisconceptionInfo* m) { return m->shown_by_slots; });
  }
  // Added after the page's «todas» links were handed out.
  bool in_every_kind_practice() const override { return false; }

  void make(Exercise& x, const Methods&, Draw& draw) const override {
    Data& d = x.data.emplace<Data>();
    draw_misconception(x, d, draw);
    const Trace trace = record_input(x);
    answer_step(d, trace, trace.steps[static_cast<std::size_t>(d.step - 1)]);
    answer_misconception(x, d, trace);
  }

  std::string question_text(const Exercise& x) const override {
    const Data& d = data_of<Data>(x);
    return written_intro(x) + " " + spaced(d.written, "  ") + "." + step_bounds(x, d) + " " +
           choices_asked(x);
  }
  // The student's slots on a line of their own, as the sheet sets slots.
  std::vector<Paragraph> question_paragraphs(const Exercise& x) const override {
    const Data& d = data_of<Data>(x);
    std::vector<Paragraph> paragraphs = method_and_keys(x);
    paragraphs.push_back({written_intro(x)});
    paragraphs.push_back({spaced(d.written, "  "), Paragraph::slots});
    const std::string bounds = step_bounds(x, d);
    paragraphs.push_back(
        {bounds.empty() ? choices_asked(x) : bounds.substr(1) + " " + choices_asked(x)});
    return paragraphs;
  }
  int answer_lines() const override { return 2; }
  Methods methods_asked_about(const Exercise& x) const override { return {x.info}; }
  bool speaks_of_counts() const override { return false; }
  // The method's steps up to the one asked about, the student's slots beside
  // the method's, where they differ and the misconception they show.
  std::vector<Paragraph> solution(const Exercise& x) const override {
    const Data& d = data_of<Data>(x);
    std::vector<Paragraph> paragraphs;
    add_worked_steps(paragraphs, d.worked, false);
    paragraphs.push_back({tr("El alumno escribió:")});
    paragraphs.push_back({spaced(d.written, "  "), Paragraph::slots});
    if (d.misconception == nullptr) {
      paragraphs.push_back({fill(tr("Ningún error: son las casillas que deja %1 %2."),
                                 {x.info->name, step_when(x, d)})});
      return paragraphs;
    }
    std::vector<std::string> slots;
    for (int slot : d.differing_slots)
      slots.push_back(std::to_string(slot));
    // The sentence's part after the colon says what the method does instead.
    const std::string sentence = tr(d.misconception->sentence);
    std::string instead = sentence.substr(sentence.find(':') + 2);
    instead[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(instead[0])));
    paragraphs.push_back(
        {fill(trn("Difiere en la casilla %1. El error: «%2». %3",
                  "Difieren en las casillas %1. El error: «%2». %3",
                  static_cast<long long>(slots.size())),
              {listed(slots, " y "), misconception_choice(*d.misconception), instead})});
    return paragraphs;
  }
  std::string short_answer(const Exercise& x) const override {
    const Data& d = data_of<Data>(x);
    return d.misconception == nullptr ? tr("ninguno") : misconception_choice(*d.misconception);
  }

  std::vector<Paragraph> cloze_paragraphs(const Exercise& x) const override {
    return question_paragraphs(x);
  }
  std::vector<ClozeBox> cloze_boxes(const Exercise& x) const override {
    const Data& d = data_of<Data>(x);
    std::vector<std::pair<std::string, bool>> options;
    for (const MisconceptionInfo* m : d.misconceptions)
      options.emplace_back(misconception_choice(*m), m == d.misconception);
    options.emplace_back(tr("ninguno"), d.misconception == nullptr);
    return {{tr("el error"), choice_box(options)}};
  }

  bool letters_required(const Exercise&) const override { return false; }
  std::string answer_rule(const Exercise& x) const override {
    return fill(tr("Elija el error que muestran las casillas del alumno, o «ninguno» si son las "
                   "que deja %1."),
                {x.info->name});
  }
  // The misconception chosen by its name, or "ninguno" for slots without one.
  std::string what_to_write(const Exercise&) const override {
    return tr("Elija el error que muestran las casillas del alumno, o «ninguno».");
  }
  void grade(const Exercise& x, AnswerMembers& answer, Verdict& v) const override {
    const Data& d = data_of<Data>(x);
    const std::string typed = trimmed(answer.text("concepcion"));
    if (typed.empty()) return;
    // "none" as an English student may type it is the page's "ninguno".
    const std::string chosen = names_none(typed) ? "ninguno" : typed;
    std::vector<std::string> names;
    for (const MisconceptionInfo* m : d.misconceptions)
      names.emplace_back(m->name);
    if (std::find(names.begin(), names.end(), chosen) == names.end() && chosen != "ninguno") {
      names.emplace_back("ninguno");
      answer.refuse(fill(tr("%1 es %2"), {quoted("concepcion"), listed(names, " o ")}));
    }
    v.outcome = Outcome::wrong;
    const std::string right = d.misconception == nullptr ? "ninguno" : d.misconception->name;
    if (chosen == right) return;
    v.wrong.push_back(d.misconception == nullptr
                          ? fill(tr("no hay error: son las casillas que deja %1"), {x.info->name})
                          : fill(tr("el error es «%1»"), {misconception_choice(*d.misconception)}));
  }

  std::string page_opening(const Exercise& x) const override { return method_opening(x); }
  // The student's slots, the choices (the method's misconceptions by name,
  // then "ninguno"), the right one and the slots where the student's differ
  // from the method's.
  // The choices (the method's misconceptions by name, as the question words
  // them, then "ninguno"), and where «ver la traza» stops: the end of the
  // step asked.
  std::string page_fields(const Exercise& x) const override {
    const Data& d = data_of<Data>(x);
    std::string json = ",\"opciones\":[";
    for (const MisconceptionInfo* m : d.misconceptions) {
      json += "{\"id\":" + json_string(m->name) +
              ",\"texto\":" + json_string(misconception_choice(*m)) + "},";
    }
    return json + "{\"id\":\"ninguno\",\"texto\":\"ninguno\"}],\"fin_paso\":" +
           std::to_string(d.step_end_event);
  }
};

}  // namespace

const Kind& misconception_kind() {
  static const MisconceptionKind kind;
  return kind;
}

}  // namespace teaching
