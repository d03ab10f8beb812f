// The method's run and its variants' runs on a counting vector, and the
// steps of a run.
#include <stdexcept>

#include "teaching/misconceptions/misconceptions.h"
#include "variants.h"

namespace teaching {

using ordvect::Method;

namespace {

using VariantCode = void (*)(variants::Slots a);

VariantCode code_of(Misconception misconception) {
  using M = Misconception;
  // There is no default label, so that a compiler can warn of an enumerator left out; a value that
  // is none of them reaches the throw.
  switch (misconception) {
    case M::sift_stops_after_one_move: return variants::sift_stops_after_one_move;
    case M::sift_to_first_larger_child: return variants::sift_to_first_larger_child;
    case M::insertion_by_exchanges: return variants::insertion_by_exchanges;
    case M::selection_exchanges_at_every_minimum:
      return variants::selection_exchanges_at_every_minimum;
    case M::scans_pass_keys_equal_to_pivot: return variants::scans_pass_keys_equal_to_pivot;
    case M::bubble_pass_not_shortened: return variants::bubble_pass_not_shortened;
    case M::merge_takes_i_run_on_equal_keys: return variants::merge_takes_i_run_on_equal_keys;
    case M::shell_chain_of_neighbours: return variants::shell_chain_of_neighbours;
  }
  throw std::logic_error("teaching: misconception without a variant");
}

// Every event, and every slot's record as each step begins.
class StepRecorder : public ordvect::EventRecorder {
 public:
  explicit StepRecorder(const ordvect::CountingOrdVect& v) : v_(v) {}
  void step_began(const ordvect::StepMark& mark, Clave key) override {
    ordvect::EventRecorder::step_began(mark, key);
    // One copy of the slots is kept for each mark, parts of steps included, so slots_at_steps and
    // steps share their index. slots_after_step relies on that.
    slots_at_steps.push_back(ordvect::read_slots(v_));
  }
  std::vector<std::vector<Item>> slots_at_steps;

 private:
  const ordvect::CountingOrdVect& v_;
};

template <class Call>
Run run_laid_out(Method method, const std::vector<Clave>& keys,
                 const std::vector<const char*>& temporaries, int onset, Call call) {
  const ordvect::MethodInfo& info = ordvect::method_info(method);
  const auto n = static_cast<Indice>(keys.size());
  ordvect::CountingOrdVect v(n, ordvect::extra_slots_needed(info, n));
  // Slots that place_records leaves alone thus begin alike in each run, and two runs on the same
  // keys can be compared.
  for (Indice s = 0; s < v.slot_count(); ++s)
    v[s] = Item{};
  std::vector<Item> records;
  // Records are numbered from 1 in valor, so 0 can stand for none. The remainder keeps the last
  // field in a signed char's range: for r = 130, valor is 131 and the last field 2.
  for (std::size_t r = 0; r < keys.size(); ++r) {
    records.push_back(
        Item{keys[r], static_cast<std::int16_t>(r + 1), static_cast<signed char>(r % 128)});
  }
  ordvect::place_records(v, info, records);

  Run run;
  run.initial_slots = ordvect::read_slots(v);
  StepRecorder recorder(v);
  // Set before the call, since goes_wrong counts in this variable and reads the recorder's length
  // through the pointer. It is reset below, before the recorder goes away.
  variants::onset = variants::Onset{onset, 0, &recorder.events, 0};
  ordvect::Probe probe(&recorder);
  try {
    probe.watch(
        v, [&] { call(v); }, temporaries);
  } catch (const variants::LeftTheStorage& left) {
    run.ending = Ending::left_the_storage;
    run.outside_slot = left.slot;
  } catch (const variants::NeverEnds&) {
    run.ending = Ending::never_ends;
  }
  run.chances = variants::onset.chances;
  // Taken before the events are moved out below. An onset that was not met is put at the run's
  // end.
  run.onset_event = run.chances >= onset ? variants::onset.event : recorder.events.size();
  variants::onset = variants::Onset{};
  run.events = std::move(recorder.events);
  run.steps = std::move(recorder.steps);
  run.slots_at_steps = std::move(recorder.slots_at_steps);
  run.final_slots = ordvect::read_slots(v);
  return run;
}

}  // namespace

Run run_method(Method method, const std::vector<Clave>& keys) {
  const ordvect::MethodInfo& info = ordvect::method_info(method);
  // The middle rank, with the division rounding down: 7 keys give 3.
  const auto rank = static_cast<Indice>(keys.size() / 2);
  return run_laid_out(method, keys, info.temporaries, 1,
                      [&](ordvect::CountingOrdVect& v) { ordvect::run(v, method, rank); });
}

Run run_variant(Misconception misconception, const std::vector<Clave>& keys, int onset) {
  const MisconceptionInfo& info = misconception_info(misconception);
  const VariantCode code = code_of(misconception);
  return run_laid_out(info.method, keys, info.temporaries, onset,
                      [&](ordvect::CountingOrdVect& v) { code(variants::Slots(v)); });
}

namespace {

// The marks that begin steps, by their index among all marks.
std::vector<std::size_t> step_marks(const Run& run) {
  std::vector<std::size_t> marks;
  for (std::size_t m = 0; m < run.steps.size(); ++m) {
    if (!ordvect::is_part_of_a_step(run.steps[m].mark.kind)) marks.push_back(m);
  }
  return marks;
}

}  // namespace

std::optional<std::vector<Item>> slots_after_step(const Run& run, int step) {
  const std::vector<std::size_t> marks = step_marks(run);
  if (step < 1 || step > static_cast<int>(marks.size())) return std::nullopt;
  // The slots after a step are those at the start of the next one, and marks counts from 0: after
  // step 2 of 3, marks[2] is the third step's. The last step has no next, so it takes the final
  // slots, and those only if the run finished.
  if (step < static_cast<int>(marks.size()))
    return run.slots_at_steps[marks[static_cast<std::size_t>(step)]];
  if (run.ending != Ending::finished) return std::nullopt;
  return run.final_slots;
}

int step_of_event(const Run& run, std::size_t event) {
  // Step 0 is the time before the first step. An event at a step's first_event belongs to that
  // step: with steps from events 0, 4 and 9, event 4 is in step 2 and event 20 in step 3.
  int step = 0;
  for (std::size_t m : step_marks(run)) {
    if (run.steps[m].first_event > event) break;
    ++step;
  }
  return step;
}

}  // namespace teaching
