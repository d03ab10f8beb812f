// The rules that name the statement of a method's code behind each event
// of its trace, one rule per method.
//
// The methods make no mark of their own for this; a rule reads what an
// event touches (a slot, or the local record x, aux, min ...), the step that
// holds it and its place in that step, and names one of the method's
// statements.  The build found every statement a rule names in the method's
// code (teaching/statements.cmake tells how), so a rule gives the index of
// its line in method_source(method), and a statement that is not there is a
// build that fails, not a program.
#ifndef ORDVECT_TEACHING_CODE_STATEMENT_RULES_H
#define ORDVECT_TEACHING_CODE_STATEMENT_RULES_H

#include <cstddef>

#include "teaching/trace/trace.h"

namespace teaching {

// An event with what the rules read about it.
struct EventInStep {
  const TraceEvent& event;
  const TraceStep& step;  // the innermost step or part that holds it
  std::size_t position;   // the events before it in that step
  bool after_comparison;  // the event just before it is a comparison
};

// Where MezclaDir's merge of two runs stands, counted as the method counts:
// q records left of the i-run, read upward from slot i, r of the j-run, and
// m not yet in a run of this pass.
class MergeCounters {
 public:
  int statement(const EventInStep& s);

 private:
  void start_pass(const ordvect::StepMark& mark);
  void next_runs();
  int take(bool from_i, int line);

  int i_ = 0, m_ = 0, run_ = 1, q_ = 0, r_ = 0;
};

// A method's rule: the index in method_source(method) of the line of the
// statement that made the event.  merge is what MezclaDir's rule keeps from
// one event to the next of a run, and the other rules leave it alone.
using StatementRule = int (*)(const EventInStep& s, MergeCounters& merge);

int bubble_statement(const EventInStep& s, MergeCounters& merge);
int shaker_statement(const EventInStep& s, MergeCounters& merge);
int comb_statement(const EventInStep& s, MergeCounters& merge);
int straight_insertion_statement(const EventInStep& s, MergeCounters& merge);
int pointer_insertion_statement(const EventInStep& s, MergeCounters& merge);
int binary_insertion_statement(const EventInStep& s, MergeCounters& merge);
int shell_statement(const EventInStep& s, MergeCounters& merge);
int selection_statement(const EventInStep& s, MergeCounters& merge);
int heap_statement(const EventInStep& s, MergeCounters& merge);
int quick_statement(const EventInStep& s, MergeCounters& merge);
int find_statement(const EventInStep& s, MergeCounters& merge);
int merge_statement(const EventInStep& s, MergeCounters& merge);

}  // namespace teaching

#endif  // ORDVECT_TEACHING_CODE_STATEMENT_RULES_H
