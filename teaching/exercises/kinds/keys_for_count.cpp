// «claves»: an order of the keys 1 .. n on which the method makes a given
// count of comparisons, or the most, or the fewest (and how many those are).
// Every order is run, so that the answer is the library's.
#include <algorithm>
#include <numeric>

#include "exercises/kinds/kind_tools.h"
#include "grading/answer_reading.h"
#include "teaching/json/json.h"
#include "teaching/methods/measure.h"
#include "teaching/text/wording.h"

namespace teaching {
namespace {

using Data = kinds::KeysForCount;

// Used both for the table of all orders and for the order a student types, with the same rank, so
// the two counts can be compared.
std::int64_t comparisons_of(const ordvect::MethodInfo& info, const std::vector<Clave>& keys,
                            Indice rank) {
  return measure(info, keys, 0, rank).counts.comparisons;
}

// Every order of the keys 1 .. n: its comparisons give the fewest and the
// most, and a target that some order meets.
void answer(Exercise& x, Data& d, Draw& draw) {
  // below(3) gives 0 to 2, so n is 4, 5 or 6 and the loop below measures 24, 120 or 720 orders.
  // The work grows as a factorial: 7 keys would already take 5040 runs.
  const int n = 4 + draw.below(3);
  x.keys.resize(static_cast<std::size_t>(n));
  std::iota(x.keys.begin(), x.keys.end(), Clave{1});
  // Integer division gives rank 2 for 4 or 5 keys and 3 for 6. grade passes this same rank, so it
  // has to stay in x.
  x.rank = static_cast<Indice>(n / 2);
  std::vector<std::vector<Clave>> orders;
  std::vector<std::int64_t> counts;
  std::vector<Clave> keys = x.keys;
  // next_permutation walks the orders in lexicographic sequence and returns false once it wraps
  // round, so starting from the sorted keys visits each order once. Measuring before stepping is
  // what includes the sorted order itself. orders and counts grow together, so one index serves
  // both.
  do {
    orders.push_back(keys);
    counts.push_back(comparisons_of(*x.info, keys, x.rank));
  } while (std::next_permutation(keys.begin(), keys.end()));
  d.fewest = *std::min_element(counts.begin(), counts.end());
  d.most = *std::max_element(counts.begin(), counts.end());
  d.target = static_cast<CountTarget>(draw.below(3));
  // Drawn for every target, even where the lines below replace it, so the number of draws taken
  // here does not depend on the target. For an exact count it picks the order whose count is asked
  // for, so the target can be met: with 4 keys, index 5 is the order 1 4 3 2.
  std::size_t chosen = static_cast<std::size_t>(draw.below(static_cast<int>(orders.size())));
  // max_element returns the first of equal counts, so the example is the lexicographically
  // smallest order that reaches the most. The fewest is handled the same way.
  if (d.target == CountTarget::most)
    chosen =
        static_cast<std::size_t>(std::max_element(counts.begin(), counts.end()) - counts.begin());
  if (d.target == CountTarget::fewest)
    chosen =
        static_cast<std::size_t>(std::min_element(counts.begin(), counts.end()) - counts.begin());
  // Taken from the same index, so the example makes exactly the target count. This also makes
  // target_comparisons equal to most or fewest when one of those is the target.
  d.target_comparisons = counts[chosen];
  d.example = orders[chosen];
}

// Tells only the most from the fewest, so a caller must have dealt with an exact target first, as
// grade does by returning early.
const char* target_words(CountTarget target) {
  return target == CountTarget::most ? tr("el mayor número posible de comparaciones")
                                     : tr("el menor número posible de comparaciones");
}

// As the page names the target.
const char* target_name(CountTarget target) {
  // These words are data for the page, not text to read, so they do not go through tr and stay the
  // same in every language.
  switch (target) {
    case CountTarget::exactly: return "exactamente";
    case CountTarget::most: return "mayor";
    case CountTarget::fewest: return "menor";
  }
  return "";
}

// The count an order must reach to be accepted. After answer has run, each case gives the same
// number as target_comparisons.
std::int64_t wanted_comparisons(const Data& d) {
  switch (d.target) {
    case CountTarget::exactly: return d.target_comparisons;
    case CountTarget::most: return d.most;
    case CountTarget::fewest: return d.fewest;
  }
  return d.target_comparisons;
}

// The keys 1 .. n, each once, or nothing.
std::optional<std::vector<Clave>> order_typed(const std::vector<std::string>& typed, int n) {
  // With n = 4, the words 2 4 1 3 come back as those keys in that order. A 5 fails the range
  // check, 1 2 3 fails on length, and 2 4 4 1 fails because sorting puts the equal keys side by
  // side. No words at all also give nothing, since n is at least 4.
  std::vector<Clave> keys;
  for (const std::string& word : typed) {
    const std::optional<std::int64_t> key = typed_count(word);
    // The range is checked before the cast, so only values from 1 to n are converted to Clave.
    if (!key || *key < 1 || *key > n) return std::nullopt;
    keys.push_back(static_cast<Clave>(*key));
  }
  // The check sorts a copy because the typed order is the answer itself and must be returned
  // unchanged. With n keys in range and no two equal, each of 1 to n is there once.
  std::vector<Clave> sorted = keys;
  std::sort(sorted.begin(), sorted.end());
  if (static_cast<int>(sorted.size()) != n ||
      std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
    return std::nullopt;
  return keys;
}

// Asks the student to build an input instead of reading one. make tries every order of a few keys
// and stores the extremes, the target and one order that meets it; the texts quote these, while
// grade runs the typed order and looks only at its count, so any order that reaches the target is
// accepted. In x.keys the keys stay sorted, and their number gives n to the texts and to grade.
class KeysForCountKind final : public Kind {
 public:
  Question question() const override { return Question::keys_for_count; }
  const char* name() const override { return "claves"; }
  const char* english_name() const override { return "keys"; }
  bool applies(const ordvect::MethodInfo&) const override { return true; }
  bool in_every_kind_practice() const override { return true; }

  // The keys drawn first, as for every kind, make the sheet's draws the
  // same; the question gives the keys 1 .. n and asks for their order.
  void make(Exercise& x, const Methods&, Draw& draw) const override {
    Data& d = x.data.emplace<Data>();
    draw_input(x, draw);
    answer(x, d, draw);
    // answer has replaced the keys drawn first, so an input description left from that draw would
    // no longer match x.keys.
    x.input.clear();
  }

  std::string question_text(const Exercise& x) const override {
    const Data& d = data_of<Data>(x);
    const std::string n = std::to_string(x.keys.size()), method = method_named(x, *x.info);
    // An exact target shows its count in the question. The other two keep the number out and ask
    // for it, which is why grade reads a count for them alone.
    switch (d.target) {
      case CountTarget::exactly:
        return fill(tr("Escriba un orden de las claves 1 .. %1 sobre el que %2 hace exactamente %3 "
                       "de claves."),
                    {n, method, counted(d.target_comparisons, "comparación", "comparaciones")});
      case CountTarget::most:
        return fill(tr("Escriba un orden de las claves 1 .. %1 sobre el que %2 hace el mayor "
                       "número posible de comparaciones de claves, y diga cuántas son."),
                    {n, method});
      case CountTarget::fewest:
        return fill(tr("Escriba un orden de las claves 1 .. %1 sobre el que %2 hace el menor "
                       "número posible de comparaciones de claves, y diga cuántas son."),
                    {n, method});
    }
    return "";
  }
  std::vector<Paragraph> question_paragraphs(const Exercise& x) const override {
    return {{question_text(x)}};
  }
  int answer_lines() const override { return 3; }
  Methods methods_asked_about(const Exercise& x) const override { return {x.info}; }
  bool speaks_of_counts() const override { return true; }
  std::vector<Paragraph> solution(const Exercise& x) const override {
    const Data& d = data_of<Data>(x);
    std::string text = fill(tr("Por ejemplo %1, con %2."),
                            {keys_text(d.example, "  "),
                             counted(d.target_comparisons, "comparación", "comparaciones")}) +
                       " ";
    // When the extremes meet, each order makes the same count, so the solution says that any order
    // will do instead of giving a range from a number to itself.
    if (d.fewest == d.most) {
      return {{text +
               fill(tr("Cualquier orden vale: sobre estas claves %1 hace siempre %2, no "
                       "depende del orden."),
                    {method_named(x, *x.info), counted(d.most, "comparación", "comparaciones")})}};
    }
    return {
        {text + fill(tr("Sobre los órdenes de estas claves hace de %1 a %2."),
                     {std::to_string(d.fewest), counted(d.most, "comparación", "comparaciones")})}};
  }
  std::string short_answer(const Exercise& x) const override {
    const Data& d = data_of<Data>(x);
    // The count is left out for an exact target, since the question already states it; for the
    // most or the fewest it is part of the answer.
    return (d.target == CountTarget::exactly
                ? std::string()
                : counted(d.target_comparisons, "comparación", "comparaciones") + ", ") +
           fill(tr("por ejemplo %1"), {keys_text(d.example, " ")});
  }

  // The sheet's order with a given count is one answer of many: the boxes
  // ask for the fewest and the most instead.
  std::vector<Paragraph> cloze_paragraphs(const Exercise& x) const override {
    return {{fill(tr("Sobre los órdenes de las claves 1 .. %1, ¿cuántas comparaciones de claves "
                     "hace %2 como mínimo y como máximo?"),
                  {std::to_string(x.keys.size()), method_named(x, *x.info)})}};
  }
  // Both extremes are stored whatever the target, so these boxes can be filled for each exercise
  // of this kind.
  std::vector<ClozeBox> cloze_boxes(const Exercise& x) const override {
    const Data& d = data_of<Data>(x);
    return {{tr("como mínimo"), number_box(d.fewest)}, {tr("como máximo"), number_box(d.most)}};
  }

  bool letters_required(const Exercise&) const override { return false; }
  std::string answer_rule(const Exercise& x) const override {
    return fill(tr("Escriba cada clave de 1 a %1 una vez, separadas por espacios."),
                {std::to_string(x.keys.size())});
  }
  // The order typed is run by the library: its count decides.
  std::string what_to_write(const Exercise& x) const override {
    return fill(data_of<Data>(x).target == CountTarget::exactly
                    ? tr("Escriba un orden de las claves 1 .. %1.")
                    : tr("Escriba un orden de las claves 1 .. %1 y cuántas comparaciones hace."),
                {std::to_string(x.keys.size())});
  }
  // The order and the count are judged separately, so one answer can collect a message for each.
  // Only when both are blank is v left untouched; a count without an order is still graded and is
  // told how to write the order.
  void grade(const Exercise& x, AnswerMembers& answer, Verdict& v) const override {
    const Data& d = data_of<Data>(x);
    const std::vector<std::string> typed = answer_words(answer.text("orden"));
    const std::string told = trimmed(answer.text("comparaciones"));
    if (typed.empty() && told.empty()) return;
    v.outcome = Outcome::wrong;
    const int n = static_cast<int>(x.keys.size());
    const std::int64_t wanted = wanted_comparisons(d);
    const std::optional<std::vector<Clave>> order = order_typed(typed, n);
    // An order that cannot be read is not run. The message repeats the rule and gives the stored
    // example with its count, and v.order_comparisons stays unset.
    if (!order) {
      v.wrong.push_back(fill(tr("escriba cada clave de 1 a %1 una vez; por ejemplo %2, con %3 "
                                "comparaciones"),
                             {std::to_string(n), keys_text(d.example), std::to_string(wanted)}));
    } else {
      // Kept with its count even when the count is wrong, so that verdict_fields can hand the page
      // the order the student wrote.
      v.order = *order;
      v.order_comparisons = comparisons_of(*x.info, *order, x.rank);
      if (*v.order_comparisons != wanted) {
        v.wrong.push_back(fill(tr("sobre ese orden %1 hace %2 comparaciones, no %3; por ejemplo "
                                  "%4 tiene %3"),
                               {x.info->name, std::to_string(*v.order_comparisons),
                                std::to_string(wanted), keys_text(d.example)}));
      }
    }
    // For an exact target the order is the whole answer, so a typed count is ignored.
    if (d.target == CountTarget::exactly) return;
    // Compared with the target and not with what the typed order makes. If the most is 6, a 6 is
    // accepted beside an order that makes 5, and only the order gets a message.
    const std::optional<std::int64_t> number = typed_count(told);
    if (number && *number == wanted) return;
    const std::string expected =
        fill(tr("%1 es %2"), {target_words(d.target), std::to_string(wanted)});
    // Text that is no number gets the second message, which quotes it as typed; only a blank count
    // is reported as missing.
    if (told.empty())
      v.wrong.push_back(fill(tr("falta cuántas son: %1"), {expected}));
    else
      v.wrong.push_back(fill(tr("%1, no %2"), {expected, told}));
  }
  std::string verdict_fields(const Verdict& v) const override {
    // An unset count means no valid order was read, so both members are written as null and the
    // page finds them there in either case.
    if (!v.order_comparisons) return ",\"orden_escrito\":null,\"comparaciones_del_orden\":null";
    return ",\"orden_escrito\":" + json_numbers(v.order) +
           ",\"comparaciones_del_orden\":" + std::to_string(*v.order_comparisons);
  }

  std::string page_opening(const Exercise&) const override { return ""; }
  // The target, which the form asks a count for (the most and the fewest),
  // and an order that meets it, which «ver la traza» plays.
  std::string page_fields(const Exercise& x) const override {
    const Data& d = data_of<Data>(x);
    // The quotes are written by hand because target_name returns only plain fixed words, with
    // nothing to escape.
    return ",\"objetivo\":\"" + std::string(target_name(d.target)) +
           "\",\"ejemplo\":" + json_numbers(d.example);
  }
};

}  // namespace

const Kind& keys_for_count_kind() {
  static const KeysForCountKind kind;
  return kind;
}

}  // namespace teaching
