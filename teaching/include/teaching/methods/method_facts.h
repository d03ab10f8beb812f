// What the teaching code says about each method, one row per method: its
// family, its description in one line, what one of its steps is and the
// marks its steps make, the rule that names the statement behind each event,
// the closed forms of its counts, and the values of the constants its code
// names.  Its layout, stability and cost are
// the library's own row (ordvect/methods.h), and its code is the family
// file's (method_code.h); everything else that a page, a sheet or the
// narration says of a method comes from here.
#ifndef ORDVECT_TEACHING_METHODS_METHOD_FACTS_H
#define ORDVECT_TEACHING_METHODS_METHOD_FACTS_H

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ordvect/methods.h"
#include "ordvect/steps.h"
#include "teaching/code/statement_rules.h"

namespace teaching {

// A count that holds exactly on every input, as a formula in N and the
// input's inversions I (the pairs of records whose keys stand in the wrong
// order): pairs · N(N − 1)/2 + inversions · I + steps · (N − 1).
struct ClosedForm {
  const char* text;  // as a page shows it: "I + 3(N − 1)"
  int pairs;
  int inversions;
  int steps;

  std::int64_t value(std::int64_t n, std::int64_t inversion_count) const;
};

// A constant that the method's code names, with its value as the library
// holds it, shown beside the code: {"kShellIncrements", "{9, 5, 3, 1}"}.
struct CodeValue {
  const char* name;
  std::string value;
};

struct MethodFacts {
  const ordvect::MethodInfo* info;
  const char* family;                         // "intercambio", "inserción" ...
  const char* description;                    // one line, lower case, as a page heads a trace
  const char* step;                           // what one step (an "etapa") is, as an exercise asks
                                              // about it: "paso" is Peinado's gap
  std::vector<ordvect::StepKind> step_kinds;  // the marks of its steps and their parts
  StatementRule statement;
  std::optional<ClosedForm> comparisons;  // none where no formula in N and I holds
  std::optional<ClosedForm> copies;
  bool heap_tree;                 // its slots are drawn as a heap too
  std::vector<CodeValue> values;  // every constant its code names
  // How it works, with every rule that decides its slots and counts (the
  // bounds of its loops, what stops them, what it does with equal keys), as
  // the sheets print it through rule_text(); for a partition, its %1 is the
  // partition's rule around the pivot named.
  const char* rule;
  const char* pivot;
};

// The family, the description, the step and the counts' closed forms above
// are written in Spanish, marked for the catalogues: shown through tr().

// The method's rule in the language chosen.
std::string rule_text(const MethodFacts& facts);

// In the order of ordvect::all_methods().
const std::vector<MethodFacts>& all_method_facts();
const MethodFacts& facts_of(ordvect::Method method);

// The inversions of the keys: the pairs i < j with keys[i] > keys[j].
std::int64_t inversions(const std::vector<Clave>& keys);

}  // namespace teaching

#endif  // ORDVECT_TEACHING_METHODS_METHOD_FACTS_H
