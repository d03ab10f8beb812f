// «ordenes»: the comparisons on three of the workbench's input orders, and
// which of them is the method's best case and which its worst (or that the
// count does not depend on the order).
#include <algorithm>

#include "exercises/kinds/kind_tools.h"
#include "grading/answer_reading.h"
#include "teaching/json/json.h"
#include "teaching/methods/measure.h"
#include "teaching/methods/method_facts.h"
#include "teaching/methods/order_names.h"
#include "teaching/text/wording.h"

namespace teaching {
namespace {

using Data = kinds::BestAndWorst;

// Three of the workbench's orders (with the seed 1) on n records, no two
// with the same keys.
std::vector<OrderCount> three_orders(const ordvect::MethodInfo& info, int n, Indice rank,
                                     Draw& draw) {
  std::vector<OrderCount> orders;
  std::vector<const OrderInfo*> left;
  for (const OrderInfo& order : all_orders())
    left.push_back(&order);
  while (orders.size() < 3 && !left.empty()) {
    const auto drawn = left.begin() + draw.below(static_cast<int>(left.size()));
    std::vector<Clave> keys = make_keys((*drawn)->order, n, 1);
    const bool repeated = std::any_of(orders.begin(), orders.end(),
                                      [&](const OrderCount& other) { return other.keys == keys; });
    if (!repeated)
      orders.push_back({(*drawn)->name, measure(info, keys, 0, rank).counts.comparisons, keys});
    left.erase(drawn);
  }
  // In the order of the workbench's table.
  std::sort(orders.begin(), orders.end(), [](const OrderCount& a, const OrderCount& b) {
    return find_order(a.order) < find_order(b.order);
  });
  return orders;
}

// A closed form without the inversions holds for every order of N records.
bool same_comparisons_for_every_order(ordvect::Method method) {
  const std::optional<ClosedForm>& comparisons = facts_of(method).comparisons;
  return comparisons && comparisons->inversions == 0;
}

// Five to seven records, few enough to count by hand; drawn again (a few
// times) while the three orders tie on the method's best or worst case,
// unless no order could do otherwise.
void answer(Exercise& x, Data& d, Draw& draw) {
  d.same_for_every_order = same_comparisons_for_every_order(x.info->method);
  for (int attempt = 0; attempt < 8; ++attempt) {
    d.order_size = 5 + draw.below(3);
    x.rank = static_cast<Indice>(x.info->selects() ? draw.below(d.order_size) : d.order_size / 2);
    d.order_counts = three_orders(*x.info, d.order_size, x.rank, draw);
    const auto [least, greatest] = std::minmax_element(
        d.order_counts.begin(), d.order_counts.end(),
        [](const OrderCount& a, const OrderCount& b) { return a.comparisons < b.comparisons; });
    d.best_orders.clear();
    d.worst_orders.clear();
    for (const OrderCount& count : d.order_counts) {
      if (count.comparisons == least->comparisons) d.best_orders.push_back(count.order);
      if (count.comparisons == greatest->comparisons) d.worst_orders.push_back(count.order);
    }
    if (d.same_for_every_order || (d.best_orders.size() == 1 && d.worst_orders.size() == 1)) break;
  }
}

std::vector<std::pair<std::string, bool>> order_choices(const Data& d,
                                                        const std::vector<std::string>& right) {
  std::vector<std::pair<std::string, bool>> options;
  for (const OrderCount& count : d.order_counts) {
    options.push_back(
        {count.order, !d.same_for_every_order &&
                          std::find(right.begin(), right.end(), count.order) != right.end()});
  }
  options.push_back({"no depende del orden", d.same_for_every_order});
  return options;
}

// "el mejor caso es ordenado o casi, no inverso".
void grade_one_case(const std::string& chosen, const std::vector<std::string>& right,
                    const char* which, Verdict& v) {
  if (std::find(right.begin(), right.end(), chosen) != right.end()) return;
  const std::string cases = "es " + listed(right, " o ");
  v.wrong.push_back(chosen.empty() ? "falta " + std::string(which) + ": " + cases
                                   : std::string(which) + " " + cases + ", no " + chosen);
}

class BestAndWorstKind final : public Kind {
 public:
  Question question() const override { return Question::best_and_worst; }
  const char* name() const override { return "ordenes"; }
  bool applies(const ordvect::MethodInfo&) const override { return true; }
  bool applies_among(const ordvect::MethodInfo& info, const Methods&) const override {
    return applies(info);
  }
  bool in_every_kind_practice() const override { return true; }

  // The keys drawn first, as for every kind, make the sheet's draws the
  // same; the question gives its own inputs.
  void make(Exercise& x, const Methods&, Draw& draw) const override {
    Data& d = x.data.emplace<Data>();
    draw_input(x, draw);
    answer(x, d, draw);
  }

  std::string question_text(const Exercise& x) const override {
    const Data& d = data_of<Data>(x);
    std::vector<std::string> inputs;
    for (const OrderCount& order : d.order_counts)
      inputs.push_back(order.order + ": " + keys_text(order.keys, " "));
    return "Estas son tres entradas de " + counted(d.order_size, "registro", "registros") +
           ", cada una con su nombre en el banco de trabajo: " + spaced(inputs, "; ") +
           ". ¿Cuántas comparaciones de claves hace " + method_named(x, *x.info) +
           " sobre cada una? ¿Cuál es su mejor caso y cuál su peor caso entre ellas? Si el "
           "número no depende del orden de la entrada, dígalo.";
  }
  std::vector<Paragraph> question_paragraphs(const Exercise& x) const override {
    return {{question_text(x)}};
  }
  int answer_lines() const override { return 4; }
  Methods methods_asked_about(const Exercise& x) const override { return {x.info}; }
  bool speaks_of_counts() const override { return true; }
  std::vector<Paragraph> solution(const Exercise& x) const override {
    const Data& d = data_of<Data>(x);
    std::vector<std::string> rows;
    for (const OrderCount& count : d.order_counts)
      rows.push_back(count.order + ": " +
                     counted(count.comparisons, "comparación", "comparaciones"));
    std::vector<Paragraph> paragraphs = {
        {"Comparaciones sobre cada entrada: " + spaced(rows, "; ") + "."}};
    if (d.same_for_every_order) {
      const ClosedForm& form = *facts_of(x.info->method).comparisons;
      paragraphs.push_back({"No depende del orden: " + std::string(x.info->name) +
                            " hace siempre " + form.text + " = " +
                            counted(form.value(d.order_size, 0), "comparación", "comparaciones") +
                            " sobre " + counted(d.order_size, "registro", "registros") +
                            ", cualquiera sea la entrada."});
      return paragraphs;
    }
    paragraphs.push_back({"Mejor caso: " + listed(d.best_orders, " y ") +
                          ". Peor caso: " + listed(d.worst_orders, " y ") + "."});
    return paragraphs;
  }
  std::string short_answer(const Exercise& x) const override {
    const Data& d = data_of<Data>(x);
    std::vector<std::string> rows;
    for (const OrderCount& count : d.order_counts)
      rows.push_back(count.order + " " + std::to_string(count.comparisons));
    const std::string counts = spaced(rows, ", ");
    if (d.same_for_every_order) return counts + ": no depende del orden";
    return counts + "; mejor " + listed(d.best_orders, " y ") + ", peor " +
           listed(d.worst_orders, " y ");
  }

  std::vector<Paragraph> cloze_paragraphs(const Exercise& x) const override {
    return question_paragraphs(x);
  }
  std::vector<ClozeBox> cloze_boxes(const Exercise& x) const override {
    const Data& d = data_of<Data>(x);
    std::vector<ClozeBox> boxes;
    for (const OrderCount& count : d.order_counts)
      boxes.push_back({"comparaciones sobre " + count.order, number_box(count.comparisons)});
    boxes.push_back({"mejor caso", choice_box(order_choices(d, d.best_orders))});
    boxes.push_back({"peor caso", choice_box(order_choices(d, d.worst_orders))});
    return boxes;
  }

  bool letters_required(const Exercise&) const override { return false; }
  std::string answer_rule(const Exercise&) const override { return ""; }
  std::string left_out(const Exercise&) const override { return "Elija el mejor caso y el peor."; }
  void grade(const Exercise& x, AnswerMembers& answer, Verdict& v) const override {
    const Data& d = data_of<Data>(x);
    const std::string best = trimmed(answer.text("mejor")), worst = trimmed(answer.text("peor"));
    if (best.empty() && worst.empty()) return;
    for (const std::string& name : {best, worst}) {
      if (!name.empty() && find_order(name) == nullptr)
        answer.refuse("orden desconocido: " + quoted(name));
    }
    v.outcome = Outcome::wrong;
    grade_one_case(best, d.best_orders, "el mejor caso", v);
    grade_one_case(worst, d.worst_orders, "el peor caso", v);
  }
  std::string verdict_fields(const Verdict&) const override { return ""; }

  std::string page_opening(const Exercise&) const override { return ""; }
  // The orders' records and keys, as the question prints them.
  // The worst orders: «ver la traza» plays the first.
  std::string page_fields(const Exercise& x) const override {
    return ",\"peores\":" + json_strings(data_of<Data>(x).worst_orders);
  }
};

}  // namespace

const Kind& best_and_worst_kind() {
  static const BestAndWorstKind kind;
  return kind;
}

}  // namespace teaching
