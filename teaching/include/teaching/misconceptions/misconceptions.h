// Misconceptions about the methods, each as a wrong variant of a method that
// can be run, and the recognising of a student's actions or answers that
// follow one.  The catalogue is in catalogue.cpp, the runs in runs.cpp, a
// student's actions in actions.cpp, the recognising in recognising.cpp and
// the practice keys in practice_keys.cpp.
//
// Each variant is the method's own code, slot layout and local records, with
// the one change that the misconception makes, run on a counting vector
// under a probe: up to the point of the misconception its events are the
// method's, event for event and place for place, so the first action in
// which the two part is where a student who holds the misconception goes
// astray.  The variants are teaching material and nothing else: no program
// sorts with them.
#ifndef ORDVECT_TEACHING_MISCONCEPTIONS_H
#define ORDVECT_TEACHING_MISCONCEPTIONS_H

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "ordvect/counting.h"
#include "ordvect/methods.h"

namespace teaching {

enum class Misconception {
  sift_stops_after_one_move,             // Monticulo
  sift_to_first_larger_child,            // Monticulo
  insertion_by_exchanges,                // InsDirecta
  selection_exchanges_at_every_minimum,  // SelDirecta
  scans_pass_keys_equal_to_pivot,        // Rapido
  bubble_pass_not_shortened,             // Burbuja
  merge_takes_i_run_on_equal_keys,       // MezclaDir
  shell_chain_of_neighbours,             // Shell
};

struct MisconceptionInfo {
  Misconception misconception;
  ordvect::Method method;
  const char* name;  // for addresses and sheets: "criba-un-paso"
  // For the student: what goes wrong, and what the method does; in Spanish,
  // marked for the catalogues: shown through tr().
  const char* sentence;
  // The variant's local records, in the order they come into existence in
  // a call (see ordvect::Probe::watch): the method's, and any the
  // misconception adds.
  std::vector<const char*> temporaries;
  // Whether the slots after some step can show it (see first_telling_step):
  // not where the variant only moves the method's records by other actions.
  bool shown_by_slots;
};

const std::vector<MisconceptionInfo>& all_misconceptions();
const MisconceptionInfo& misconception_info(Misconception misconception);
// In the order of all_misconceptions(); none for most methods.
std::vector<const MisconceptionInfo*> misconceptions_of(ordvect::Method method);

// How a run ended.  A variant stops where its wrong code could not go on:
// before it reads or writes a slot outside the vector's storage, or when it
// would partition the same range again and again.
enum class Ending { finished, left_the_storage, never_ends };

// One run on a counting vector laid out for the method: the input's records
// (valor numbering them from 1, by their place in the input) in the method's
// record slots, zeroed records in its sentinel slots and work area.
struct Run {
  std::vector<ordvect::RecordedEvent> events;     // without the slots after each
  std::vector<ordvect::RecordedStep> steps;       // every mark, parts of steps included
  std::vector<std::vector<Item>> slots_at_steps;  // every slot as each mark was made
  std::vector<Item> initial_slots;
  std::vector<Item> final_slots;  // when the run ended, however it ended
  Ending ending = Ending::finished;
  int outside_slot = 0;  // with left_the_storage: the slot it would have reached
  // A variant's: the chances it met where it may go wrong (a pass, an
  // insertion, a new minimum, a sift, a partition, a merge of equal keys),
  // and the events made before the one where it went wrong first (all of
  // them when it met fewer chances than its onset).
  int chances = 0;
  std::size_t onset_event = 0;
};

// Encontrar is asked for the median rank, as the workbench asks it.
Run run_method(ordvect::Method method, const std::vector<Clave>& keys);
// The variant follows the method at its chances before the onset-th, from
// 1, and goes wrong at that one and every one after it.
Run run_variant(Misconception misconception, const std::vector<Clave>& keys, int onset = 1);

// The steps of a run are its marks that are not parts of a step, numbered
// from 1.  Every slot after step `step`: at the next such mark, or at the
// end of a finished run; none when the run stopped first.
std::optional<std::vector<Item>> slots_after_step(const Run& run, int step);
// The number of the step that holds the event (0 before the first step).
int step_of_event(const Run& run, std::size_t event);

// What a student does when carrying a method out: compare two places, copy
// one place into another, or exchange two slots (the three copies of an
// exchange through a local record).  Places are slots or local records by
// name; their keys do not matter.
struct Action {
  enum class Kind { compare, copy, exchange };
  Kind kind;
  ordvect::Place first;   // compare: one place; copy: the destination; exchange: one slot
  ordvect::Place second;  // compare: the other; copy: the source; exchange: the other slot
};

ordvect::Place slot_place(int slot);
ordvect::Place local_place(const char* name);  // the name must outlive the place
Action compare_action(const ordvect::Place& one, const ordvect::Place& other);
Action copy_action(const ordvect::Place& destination, const ordvect::Place& source);
Action exchange_action(int slot, int other_slot);

// The same action as a student tells it: a comparison or an exchange by its
// two places in either order, a copy by its destination and its source.
bool same_action(const Action& a, const Action& b);
// A place as place_text (trace.h) writes it: a slot's number, or the name of
// one of the method's local records or of its variants'; none for another
// text.
std::optional<ordvect::Place> place_from_text(ordvect::Method method, std::string_view text);
// The action that begins at an event: three copies local <- p, p <- q,
// q <- local are the exchange of slots p and q, any other event is one
// comparison or copy.  How many events it takes goes to event_count.
std::optional<Action> action_at(const std::vector<ordvect::RecordedEvent>& events,
                                std::size_t event, std::size_t* event_count = nullptr);

struct Recognition {
  const MisconceptionInfo* misconception;
  std::size_t event;  // where the student's action parts from the method
};

// A student who has made the method's first at_event events (or was put
// back on them after a mistake) makes `action` instead of the method's next
// one.  It shows a misconception when its variant, going wrong from one of
// its chances, parts from the method right there (at the first action or
// the first event that is not the method's) and the variant's action there
// is the student's: a mistake at the second sift is named as one at the
// first.
std::optional<Recognition> recognise_action(ordvect::Method method, const std::vector<Clave>& keys,
                                            std::size_t at_event, const Action& action);
// A slot as a student writes it: its key and the record that holds it, by
// its place in the input from 1, or 0 when the student did not tell equal
// keys apart.
struct WrittenSlot {
  Clave key;
  int record = 0;
};
// The slots a student writes after a step: the method's record slots, and
// MezclaDir's work area after them.
std::vector<int> answer_slots(const ordvect::MethodInfo& info, int n);
// Slots as a student types them, read as every mode reads them
// (typed_answer.h): a key with the letter, in either case, that tells equal
// keys apart by their place in the input ("3b": the second 3), or a bare
// key.  None when a word is neither, or names a letter that no record of
// these keys has.
std::optional<std::vector<WrittenSlot>> written_slots(const std::vector<Clave>& keys,
                                                      std::string_view text);
// The slots a student wrote after step `step` (numbered as in
// slots_after_step, over answer_slots) show a misconception when they are
// what its variant, going wrong from one of its chances up to that step,
// leaves after its own step of that number, and not what the method leaves.
// The event of the recognition is that variant's parting.
std::optional<Recognition> recognise_slots(ordvect::Method method, const std::vector<Clave>& keys,
                                           int step, const std::vector<WrittenSlot>& written);

// For a sheet: the first step after which the variant leaves other records
// in the answer slots than the method, and both.  None when the two leave
// the same records after every step, as insertion by exchanges and the
// pass that does not shorten always do: only their actions tell them.
struct TellingStep {
  int step;
  std::vector<Item> method_slots;   // over answer_slots
  std::vector<Item> variant_slots;  // over answer_slots
};
std::optional<TellingStep> first_telling_step(Misconception misconception,
                                              const std::vector<Clave>& keys);

// Practice keys for a method, from a seed: five to eight keys from 1 to 9
// on which each of the method's variants parts from it, making an action of
// its own, within its first kEarlySteps steps.  The same seed gives the same
// keys on every machine.
constexpr int kEarlySteps = 3;
std::vector<Clave> practice_keys_for(ordvect::Method method, unsigned seed);

}  // namespace teaching

#endif  // ORDVECT_TEACHING_MISCONCEPTIONS_H
