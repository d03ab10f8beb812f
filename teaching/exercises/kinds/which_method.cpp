// «metodo»: after one of its steps, a method left the records in an order;
// which of a few methods (the exercise's and up to three more of the
// sheet's) leave them so, and after which steps.
#include <algorithm>

#include "exercises/kinds/kind_tools.h"
#include "grading/answer_reading.h"
#include "teaching/json/json.h"
#include "teaching/text/wording.h"
#include "teaching/trace/narration.h"

namespace teaching {
namespace {

using Data = kinds::WhichMethod;

// The records in the order a step left them: the record slots, or for a
// merge pass the half it wrote.
std::vector<std::string> records_after_step(const Trace& trace, const TraceStep& step) {
  const std::vector<std::string> all = labels_after(trace, step.end_event);
  const auto n = static_cast<std::ptrdiff_t>(trace.groups.records);
  const bool upper_half = step.kind() == ordvect::StepKind::merge_pass && step.mark.iz == 0;
  const auto first = all.begin() + (upper_half ? n : 0);
  return std::vector<std::string>(first, first + n);
}

// The state comes from one of the method's steps, neither the input nor the
// sorted records, which every method shows.  The methods asked about are
// the exercise's and up to three more of the sheet's.
void answer(const Exercise& x, Data& d, const Trace& trace, const Methods& methods, Draw& draw) {
  std::vector<std::string> sorted = x.input;
  std::stable_sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) {
    return std::stoi(a) < std::stoi(b);
  });
  std::vector<std::vector<std::string>> candidates;
  for (const TraceStep& step : trace.steps) {
    std::vector<std::string> state = records_after_step(trace, step);
    if (state != x.input && state != sorted) candidates.push_back(std::move(state));
  }
  if (candidates.empty()) return;
  d.state = candidates[static_cast<std::size_t>(draw.below(static_cast<int>(candidates.size())))];
  Methods others;
  for (const ordvect::MethodInfo* info : methods) {
    if (info != x.info) others.push_back(info);
  }
  d.candidates = {x.info};
  while (d.candidates.size() < 4 && !others.empty()) {
    const auto drawn = others.begin() + draw.below(static_cast<int>(others.size()));
    d.candidates.push_back(*drawn);
    others.erase(drawn);
  }
  // In the order of the method table, so that the list gives nothing away.
  std::sort(d.candidates.begin(), d.candidates.end());
  d.producers.clear();
  for (const ordvect::MethodInfo* info : d.candidates) {
    const Trace run = record_trace(*info, x.keys, x.rank);
    Producer producer{info, 0, "", {}, {}};
    for (const TraceStep& step : run.steps) {
      // Encontrar's copy of the record it returns is no stage of it.
      if (step.kind() == ordvect::StepKind::result) continue;
      if (records_after_step(run, step) != d.state) continue;
      producer.steps.push_back(step.number);
      producer.step_names.push_back(step_name(run, step));
    }
    if (producer.steps.empty()) continue;
    producer.step = producer.steps.front();
    producer.step_name = producer.step_names.front();
    d.producers.push_back(std::move(producer));
  }
}

// What MezclaDir's state is, wherever it is asked about: the records are in
// the half its pass wrote.
std::string merge_state_note(const Data& d) {
  const bool merge =
      std::find(d.candidates.begin(), d.candidates.end(),
                &ordvect::method_info(ordvect::Method::MezclaDir)) != d.candidates.end();
  return merge ? " " + std::string(tr("MezclaDir, tras una pasada, deja los registros en la mitad "
                                      "que escribió."))
               : "";
}

// Which methods left the state, without what is asked of it.
std::string state_text(const Exercise& x, const Data& d) {
  const std::string state = spaced(d.state, "  ");
  if (d.candidates.size() == 1) {
    return fill(tr("Al terminar una de sus etapas, %1 dejó los registros en este orden: %2."),
                {method_named(x, *x.info), state});
  }
  std::vector<std::string> names;
  for (const ordvect::MethodInfo* info : d.candidates)
    names.push_back(method_named(x, *info));
  return fill(tr("Al terminar una de sus etapas, uno de estos métodos, %1, dejó los registros en "
                 "este orden: %2."),
              {listed(names, " o "), state});
}

// "3, 5 y 7".
std::string steps_listed(const std::vector<int>& steps) {
  std::vector<std::string> numbers;
  numbers.reserve(steps.size());
  for (int step : steps)
    numbers.push_back(std::to_string(step));
  return listed(numbers, " y ");
}

// The stages typed for a method that leaves the state, against its own.
void grade_stages(const Producer& producer, const std::string& typed, AnswerMembers& answer,
                  Verdict& v) {
  std::vector<int> stages;
  for (const std::string& word : answer_words(typed)) {
    const std::optional<std::int64_t> number = typed_count(word);
    if (!number) {
      answer.refuse(
          fill(tr("las etapas de %1 son números, no %2"), {producer.info->name, quoted(word)}));
      return;
    }
    stages.push_back(static_cast<int>(*number));
  }
  std::sort(stages.begin(), stages.end());
  stages.erase(std::unique(stages.begin(), stages.end()), stages.end());
  if (stages == producer.steps) return;
  const std::string right = fill(
      trn("%1 los deja así al terminar la etapa %2", "%1 los deja así al terminar las etapas %2",
          static_cast<long long>(producer.steps.size())),
      {producer.info->name, steps_listed(producer.steps)});
  v.wrong.push_back(stages.empty() ? fill(tr("faltan las etapas: %1"), {right})
                                   : fill(tr("%1, no %2"), {right, steps_listed(stages)}));
}

class WhichMethodKind final : public Kind {
 public:
  Question question() const override { return Question::which_method; }
  const char* name() const override { return "metodo"; }
  const char* english_name() const override { return "method"; }
  bool applies(const ordvect::MethodInfo&) const override { return true; }
  bool in_every_kind_practice() const override { return true; }

  // Keys drawn again (a hundred times at most) while the method's steps
  // leave no state worth asking about.
  void make(Exercise& x, const Methods& sheet, Draw& draw) const override {
    Data& d = x.data.emplace<Data>();
    for (int attempt = 0;; ++attempt) {
      const Trace trace = draw_input(x, draw);
      answer(x, d, trace, sheet, draw);
      if (!d.state.empty() || attempt == 100) return;
    }
  }

  std::string question_text(const Exercise& x) const override {
    const Data& d = data_of<Data>(x);
    return state_text(x, d) +
           (d.candidates.size() == 1
                ? " " + std::string(tr("¿Al terminar qué etapas los deja así?"))
                : " " + std::string(tr("¿Cuáles de ellos pueden haberlos dejado así, y al "
                                       "terminar qué etapas?"))) +
           merge_state_note(d);
  }
  std::vector<Paragraph> question_paragraphs(const Exercise& x) const override {
    std::vector<Paragraph> paragraphs = keys_alone(x);
    paragraphs.push_back({question_text(x)});
    return paragraphs;
  }
  int answer_lines() const override { return 3; }
  Methods methods_asked_about(const Exercise& x) const override {
    return data_of<Data>(x).candidates;
  }
  bool speaks_of_counts() const override { return false; }
  // The methods that leave the state, and every step of theirs that does.
  std::vector<Paragraph> solution(const Exercise& x) const override {
    const Data& d = data_of<Data>(x);
    std::vector<Paragraph> paragraphs;
    std::vector<std::string> names;
    for (const Producer& producer : d.producers)
      names.push_back(method_named(x, *producer.info));
    const std::string who = listed(names, " y ");
    if (d.candidates.size() > 1) {
      std::string text = fill(tr("Los dejan así %1; los otros, no."), {who});
      if (d.producers.size() == 1) text = fill(tr("Solo %1 los deja así."), {who});
      if (d.producers.size() == d.candidates.size())
        text = fill(tr("Los dejan así todos: %1."), {who});
      paragraphs.push_back({text});
    }
    for (const Producer& producer : d.producers) {
      std::string text = std::string(producer.info->name) + ":";
      for (std::size_t s = 0; s < producer.steps.size(); ++s)
        text += (s == 0 ? " " : "; ") + fill(tr("etapa %1, %2"), {std::to_string(producer.steps[s]),
                                                                  producer.step_names[s]});
      paragraphs.push_back({text + "."});
    }
    return paragraphs;
  }
  std::string short_answer(const Exercise& x) const override {
    std::vector<std::string> who;
    for (const Producer& producer : data_of<Data>(x).producers) {
      std::vector<std::string> steps;
      for (int step : producer.steps)
        steps.push_back(std::to_string(step));
      who.push_back(fill(trn("%1, etapa %2", "%1, etapas %2", static_cast<long long>(steps.size())),
                         {producer.info->name, listed(steps, " y ")}));
    }
    return spaced(who, "; ");
  }

  // Boxes take one number a method: the first stage, not every one.
  std::vector<Paragraph> cloze_paragraphs(const Exercise& x) const override {
    std::vector<Paragraph> paragraphs = keys_alone(x);
    paragraphs.push_back(
        {state_text(x, data_of<Data>(x)) + merge_state_note(data_of<Data>(x)) + " " +
         tr("Escriba, para cada método, la primera etapa que deja los registros así, o 0 si "
            "ninguna los deja así.")});
    return paragraphs;
  }
  std::vector<ClozeBox> cloze_boxes(const Exercise& x) const override {
    const Data& d = data_of<Data>(x);
    std::vector<ClozeBox> boxes;
    for (const ordvect::MethodInfo* info : d.candidates) {
      int first = 0;
      for (const Producer& producer : d.producers) {
        if (producer.info == info) first = producer.step;
      }
      boxes.push_back({info->name, number_box(first)});
    }
    return boxes;
  }

  bool letters_required(const Exercise&) const override { return false; }
  std::string answer_rule(const Exercise&) const override { return ""; }
  std::string what_to_write(const Exercise&) const override {
    return tr("Marque los métodos que pueden haber dejado los registros así, con sus etapas.");
  }
  // The methods ticked, among those the question names, and for each one
  // that leaves the state the stages after which it does.
  void grade(const Exercise& x, AnswerMembers& answer, Verdict& v) const override {
    const Data& d = data_of<Data>(x);
    const std::vector<std::string> ticked = answer.texts("metodos");
    const std::vector<std::string> stages = answer.texts("etapas");
    if (ticked.empty()) return;
    std::vector<std::string> named;
    for (const ordvect::MethodInfo* info : d.candidates)
      named.emplace_back(info->name);
    for (std::size_t i = 0; i < ticked.size(); ++i) {
      if (std::find(named.begin(), named.end(), ticked[i]) == named.end())
        answer.refuse(fill(tr("%1 no es uno de los métodos de la pregunta, %2"),
                           {quoted(ticked[i]), listed(named, " o ")}));
      if (std::find(ticked.begin(), ticked.begin() + static_cast<std::ptrdiff_t>(i), ticked[i]) !=
          ticked.begin() + static_cast<std::ptrdiff_t>(i))
        answer.refuse(fill(tr("método repetido: %1"), {quoted(ticked[i])}));
    }
    if (stages.size() > ticked.size())
      answer.refuse(fill(tr("%1 lleva una línea por método marcado"), {quoted("etapas")}));
    v.outcome = Outcome::wrong;
    std::vector<std::string> right;
    for (const Producer& p : d.producers)
      right.emplace_back(p.info->name);
    for (const std::string& name : right) {
      if (std::find(ticked.begin(), ticked.end(), name) == ticked.end()) v.missing.push_back(name);
    }
    for (const std::string& name : ticked) {
      if (std::find(right.begin(), right.end(), name) == right.end()) v.extra.push_back(name);
    }
    if (!v.missing.empty())
      v.wrong.push_back(fill(trn("falta %1: una etapa suya deja los registros así",
                                 "faltan %1: una etapa suya deja los registros así",
                                 static_cast<long long>(v.missing.size())),
                             {listed(v.missing)}));
    if (!v.extra.empty())
      v.wrong.push_back(fill(trn("sobra %1: ninguna etapa suya deja los registros así",
                                 "sobran %1: ninguna etapa suya deja los registros así",
                                 static_cast<long long>(v.extra.size())),
                             {listed(v.extra)}));
    for (std::size_t i = 0; i < ticked.size(); ++i) {
      for (const Producer& p : d.producers) {
        if (ticked[i] == p.info->name)
          grade_stages(p, i < stages.size() ? stages[i] : "", answer, v);
      }
    }
  }
  std::string verdict_fields(const Verdict& v) const override {
    return ",\"faltan\":" + json_strings(v.missing) + ",\"sobran\":" + json_strings(v.extra);
  }

  std::string page_opening(const Exercise&) const override { return keys_opening(); }
  // Each method that leaves the state and its first step that does, for
  // «ver la traza» to play; the methods named, each a row of the form.
  std::string page_fields(const Exercise& x) const override {
    const Data& d = data_of<Data>(x);
    std::string json = ",\"productores\":[";
    for (std::size_t p = 0; p < d.producers.size(); ++p) {
      json += (p > 0 ? "," : "") + std::string("{\"metodo\":") +
              json_string(d.producers[p].info->name) +
              ",\"paso\":" + std::to_string(d.producers[p].step) + "}";
    }
    json += "],\"candidatos\":[";
    for (std::size_t c = 0; c < d.candidates.size(); ++c)
      json += (c > 0 ? "," : "") + json_string(d.candidates[c]->name);
    return json + "]";
  }
};

}  // namespace

const Kind& which_method_kind() {
  static const WhichMethodKind kind;
  return kind;
}

}  // namespace teaching
