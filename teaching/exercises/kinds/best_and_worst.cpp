// «ordenes»: the comparisons on three of the workbench's input orders, and
// which of them is the method's best case and which its worst (or that the
// count does not depend on the order).
#include <algorithm>

#include "exercises/kinds/kind_tools.h"
#include "grading/answer_reading.h"
#include "teaching/answers/typed_input.h"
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

// An order's name as the language chosen writes it: "ordenado", "ordered".
std::string shown(const std::string& order) {
  const OrderInfo* info = find_order(order);
  return info != nullptr ? shown_name(*info) : order;
}

std::vector<std::string> shown(const std::vector<std::string>& orders) {
  std::vector<std::string> names;
  names.reserve(orders.size());
  for (const std::string& order : orders)
    names.push_back(shown(order));
  return names;
}

// The orders' names as typed, in either language, as the workbench names
// them: a name that is none stays as typed.
std::vector<std::string> by_their_names(const std::vector<std::string>& typed) {
  std::vector<std::string> names;
  names.reserve(typed.size());
  for (const std::string& name : typed) {
    const OrderInfo* info = find_order_any_case(trimmed(name));
    names.push_back(info != nullptr ? info->name : name);
  }
  return names;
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

// Every set of orders that can be a case, one choice each: one order, two
// of them ("ordenado y casi"), or all three, which is «no depende del
// orden»; the one right is the set that ties for the case.
std::vector<std::pair<std::string, bool>> order_choices(const Data& d,
                                                        const std::vector<std::string>& right) {
  const std::size_t n = d.order_counts.size();
  std::vector<std::pair<std::string, bool>> options;
  for (std::size_t size = 1; size < n; ++size) {
    for (std::size_t mask = 1; mask < (std::size_t{1} << n); ++mask) {
      std::vector<std::string> set;
      for (std::size_t o = 0; o < n; ++o) {
        if ((mask & (std::size_t{1} << o)) != 0) set.push_back(d.order_counts[o].order);
      }
      if (set.size() == size)
        options.push_back({listed(shown(set), " y "), !kinds::orders_tie(d) && set == right});
    }
  }
  options.push_back({tr("no depende del orden"), kinds::orders_tie(d)});
  return options;
}

// The orders chosen as one case, against every order that ties for it:
// "el mejor caso son ordenado y casi, no ordenado".
void grade_one_case(std::vector<std::string> chosen, const std::vector<std::string>& right,
                    const char* which, Verdict& v) {
  std::vector<std::string> sorted = right;
  std::sort(chosen.begin(), chosen.end());
  std::sort(sorted.begin(), sorted.end());
  if (chosen == sorted) return;
  const std::string cases = listed(shown(right), " y ");
  const auto count = static_cast<long long>(right.size());
  v.wrong.push_back(
      chosen.empty() ? fill(trn("falta %1: es %2", "falta %1: son %2", count), {tr(which), cases})
                     : fill(trn("%1 es %2, no %3", "%1 son %2, no %3", count),
                            {tr(which), cases, listed(shown(chosen), " y ")}));
}

// The count typed for each order shown, in the question's order.
void grade_order_counts(const Data& d, const std::vector<std::string>& typed, Verdict& v) {
  for (std::size_t o = 0; o < d.order_counts.size(); ++o) {
    const OrderCount& order = d.order_counts[o];
    grade_count(o < typed.size() ? trimmed(typed[o]) : "", order.comparisons,
                fill(tr("comparaciones sobre %1"), {shown(order.order)}), v);
  }
}

bool every_order(const Data& d, std::vector<std::string> names) {
  std::vector<std::string> all;
  for (const OrderCount& order : d.order_counts)
    all.push_back(order.order);
  std::sort(all.begin(), all.end());
  std::sort(names.begin(), names.end());
  return names == all;
}

class BestAndWorstKind final : public Kind {
 public:
  Question question() const override { return Question::best_and_worst; }
  const char* name() const override { return "ordenes"; }
  const char* english_name() const override { return "orders"; }
  bool applies(const ordvect::MethodInfo&) const override { return true; }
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
      inputs.push_back(shown(order.order) + ": " + keys_text(order.keys, " "));
    return fill(tr("Estas son tres entradas de %1, cada una con su nombre en el banco de trabajo: "
                   "%2. ¿Cuántas comparaciones de claves hace %3 sobre cada una? ¿Cuál es su "
                   "mejor caso y cuál su peor caso entre ellas? Si el número no depende del "
                   "orden de la entrada, dígalo; si empatan dos, nómbrelas a las dos."),
                {counted(d.order_size, "registro", "registros"), spaced(inputs, "; "),
                 method_named(x, *x.info)});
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
      rows.push_back(shown(count.order) + ": " +
                     counted(count.comparisons, "comparación", "comparaciones"));
    std::vector<Paragraph> paragraphs = {
        {fill(tr("Comparaciones sobre cada entrada: %1."), {spaced(rows, "; ")})}};
    if (d.same_for_every_order) {
      const ClosedForm& form = *facts_of(x.info->method).comparisons;
      paragraphs.push_back(
          {fill(tr("No depende del orden: %1 hace siempre %2 = %3 sobre %4, cualquiera sea la "
                   "entrada."),
                {x.info->name, tr(form.text),
                 counted(form.value(d.order_size, 0), "comparación", "comparaciones"),
                 counted(d.order_size, "registro", "registros")})});
      return paragraphs;
    }
    if (kinds::orders_tie(d)) {
      paragraphs.push_back(
          {fill(tr("No depende del orden entre estas entradas: %1 hace el mismo número de "
                   "comparaciones sobre las tres, así que cada una es a la vez el mejor y el peor "
                   "caso."),
                {x.info->name})});
      return paragraphs;
    }
    paragraphs.push_back(
        {fill(tr("Mejor caso: %1. Peor caso: %2."),
              {listed(shown(d.best_orders), " y "), listed(shown(d.worst_orders), " y ")})});
    return paragraphs;
  }
  std::string short_answer(const Exercise& x) const override {
    const Data& d = data_of<Data>(x);
    std::vector<std::string> rows;
    for (const OrderCount& count : d.order_counts)
      rows.push_back(shown(count.order) + " " + std::to_string(count.comparisons));
    const std::string counts = spaced(rows, ", ");
    if (d.same_for_every_order || kinds::orders_tie(d))
      return fill(tr("%1: no depende del orden"), {counts});
    return fill(tr("%1; mejor %2, peor %3"), {counts, listed(shown(d.best_orders), " y "),
                                              listed(shown(d.worst_orders), " y ")});
  }

  std::vector<Paragraph> cloze_paragraphs(const Exercise& x) const override {
    return question_paragraphs(x);
  }
  std::vector<ClozeBox> cloze_boxes(const Exercise& x) const override {
    const Data& d = data_of<Data>(x);
    std::vector<ClozeBox> boxes;
    for (const OrderCount& count : d.order_counts)
      boxes.push_back({fill(tr("comparaciones sobre %1"), {shown(count.order)}),
                       number_box(count.comparisons)});
    boxes.push_back({tr("mejor caso"), choice_box(order_choices(d, d.best_orders))});
    boxes.push_back({tr("peor caso"), choice_box(order_choices(d, d.worst_orders))});
    return boxes;
  }

  bool letters_required(const Exercise&) const override { return false; }
  std::string answer_rule(const Exercise&) const override { return ""; }
  std::string what_to_write(const Exercise&) const override {
    return tr(
        "Escriba las comparaciones sobre cada entrada y marque sus mejores y peores casos, "
        "o «no depende del orden».");
  }
  // Where the three orders tie, «no depende del orden» is the answer, and so
  // is every order named as both the best and the worst case.
  void grade(const Exercise& x, AnswerMembers& answer, Verdict& v) const override {
    const Data& d = data_of<Data>(x);
    const std::vector<std::string> counts = answer.texts("comparaciones");
    const std::vector<std::string> best = by_their_names(answer.choices("mejor"));
    const std::vector<std::string> worst = by_their_names(answer.choices("peor"));
    const bool same = answer.yes_or_no("no_depende").value_or(false);
    const bool counts_typed = std::any_of(counts.begin(), counts.end(),
                                          [](const std::string& c) { return !trimmed(c).empty(); });
    if (!counts_typed && best.empty() && worst.empty() && !same) return;
    for (const std::vector<std::string>& names : {best, worst}) {
      for (const std::string& name : names) {
        if (find_order(name) == nullptr)
          answer.refuse(fill(tr("orden desconocido: %1"), {quoted(name)}));
      }
    }
    if (counts.size() > d.order_counts.size())
      answer.refuse(fill(tr("%1 lleva un número por entrada"), {quoted("comparaciones")}));
    v.outcome = Outcome::wrong;
    grade_order_counts(d, counts, v);
    if (kinds::orders_tie(d)) {
      if (same || (every_order(d, best) && every_order(d, worst))) return;
      v.wrong.push_back(
          fill(tr("no depende del orden: las tres entradas dan %1"),
               {counted(d.order_counts.front().comparisons, "comparación", "comparaciones")}));
      return;
    }
    if (same) {
      v.wrong.push_back(
          fill(tr("depende del orden: el mejor caso es %1 y el peor, %2"),
               {listed(shown(d.best_orders), " y "), listed(shown(d.worst_orders), " y ")}));
      return;
    }
    grade_one_case(best, d.best_orders, tr_noop("el mejor caso"), v);
    grade_one_case(worst, d.worst_orders, tr_noop("el peor caso"), v);
  }

  std::string page_opening(const Exercise&) const override { return ""; }
  // The worst orders, whose first «ver la traza» plays, and the orders
  // shown, each a row of the page's form.
  std::string page_fields(const Exercise& x) const override {
    const Data& d = data_of<Data>(x);
    std::string json = ",\"peores\":" + json_strings(d.worst_orders) + ",\"ordenes\":[";
    for (std::size_t o = 0; o < d.order_counts.size(); ++o)
      json += (o > 0 ? "," : "") + json_string(d.order_counts[o].order);
    return json + "]";
  }
};

}  // namespace

bool kinds::orders_tie(const Data& d) {
  return !d.order_counts.empty() && d.best_orders.size() == d.order_counts.size();
}

const Kind& best_and_worst_kind() {
  static const BestAndWorstKind kind;
  return kind;
}

}  // namespace teaching
