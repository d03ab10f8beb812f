/*
 * Runs a sorting method and its wrong variants on the same keys, records what each does, and
 * compares the recordings to find where they part and which mistake a student's answer shows.
 * Every run goes through run_laid_out, so a method and its variant start from the same slots and
 * their events can be compared index by index. The recognisers rule out the method's own answer
 * first and then try its variants in table order. Runs are made anew for each question; the
 * constant table is the one thing kept between calls. The practice keys are found by drawing
 * candidates and measuring how soon each variant parts from the method.
 */
#include "teaching/misconceptions/misconceptions.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

#include "teaching/trace/trace.h"
#include "variants.h"

namespace teaching {

using ordvect::Method;
using ordvect::Place;
using ordvect::RecordedEvent;

// Built once, at the first call, and never changed, so a Recognition can carry a pointer to a row
// without owning it. Rows are filled in by position, so the order of the fields in
// MisconceptionInfo must match.
const std::vector<MisconceptionInfo>& all_misconceptions() {
  using M = Misconception;
  static const std::vector<MisconceptionInfo> table = {
      {M::sift_stops_after_one_move,
       Method::Monticulo,
       "criba-un-paso",
       "Criba se detiene tras el primer intercambio: el registro debe seguir bajando mientras "
       "un hijo tenga una clave mayor.",
       {"x"},
       true},
      {M::sift_to_first_larger_child,
       Method::Monticulo,
       "criba-primer-hijo",
       "Criba baja el registro al primer hijo con una clave mayor que la suya: antes hay que "
       "comparar los dos hijos entre sí, y sube el mayor de ellos.",
       {"x"},
       true},
      {M::insertion_by_exchanges,
       Method::InsDirecta,
       "insercion-por-intercambios",
       "La inserción se hace a base de intercambios: el registro que se inserta espera en x, "
       "cada clave mayor sube una casilla con una sola copia y al final x se copia en el hueco "
       "que queda.",
       {"x", "aux"},
       false},
      {M::selection_exchanges_at_every_minimum,
       Method::SelDirecta,
       "seleccion-intercambia-cada-minimo",
       "La selección intercambia cada vez que encuentra una clave menor: el método solo anota "
       "el nuevo mínimo en min (y su casilla en k), y al final del recorrido hace un único "
       "intercambio.",
       {"min"},
       true},
      {M::scans_pass_keys_equal_to_pivot,
       Method::Rapido,
       "particion-pasa-iguales",
       "Los recorridos de la partición pasan de largo las claves iguales a la del pivote: cada "
       "recorrido se detiene en una clave igual, y esa clave también se intercambia; sin esa "
       "parada un recorrido puede salirse del tramo.",
       {"x", "aux"},
       true},
      {M::bubble_pass_not_shortened,
       Method::Burbuja,
       "burbuja-sin-acortar",
       "La pasada no se acorta: tras la pasada i las casillas 0 .. i - 1 ya tienen sus claves "
       "definitivas, y la pasada i + 1 termina en el par de casillas i, i + 1.",
       {"aux"},
       false},
      {M::merge_takes_i_run_on_equal_keys,
       Method::MezclaDir,
       "mezcla-toma-de-i",
       "Con claves iguales la mezcla toma primero el registro del tramo i: el método solo toma "
       "del tramo i una clave estrictamente menor, y con claves iguales copia antes el registro "
       "del tramo j.",
       {},
       true},
      {M::shell_chain_of_neighbours,
       Method::Shell,
       "shell-vecinos",
       "La pasada compara cada registro con su vecino: con el incremento k, el registro se "
       "compara y se desplaza dentro de su cadena, con la casilla que está k posiciones más "
       "abajo (j = i - k).",
       {"x"},
       true},
  };
  return table;
}

// Throws rather than returning a default row, since run_variant and parting take the method to run
// from the row found here.
const MisconceptionInfo& misconception_info(Misconception misconception) {
  for (const MisconceptionInfo& info : all_misconceptions()) {
    if (info.misconception == misconception) return info;
  }
  throw std::logic_error("teaching: misconception missing from the table");
}

// The order of the rows decides which mistake is reported when two variants of one method would
// both explain an answer, because the recognisers return at the first match.
std::vector<const MisconceptionInfo*> misconceptions_of(Method method) {
  std::vector<const MisconceptionInfo*> found;
  for (const MisconceptionInfo& info : all_misconceptions()) {
    if (info.method == method) found.push_back(&info);
  }
  return found;
}

// --- runs ---------------------------------------------------------------------

namespace {

using VariantCode = void (*)(variants::Slots a);

// The switch has no default, so a compiler that checks enum switches can warn of a value left out.
// A new misconception needs a case here as well as a row in the table.
VariantCode code_of(Misconception misconception) {
  using M = Misconception;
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
  // Keeps a reference, so the vector must outlive the recorder; run_laid_out declares the vector
  // first for that reason.
  explicit StepRecorder(const ordvect::CountingOrdVect& v) : v_(v) {}
  void step_began(const ordvect::StepMark& mark, Clave key) override {
    ordvect::EventRecorder::step_began(mark, key);
    // slots_after_step picks a snapshot by the index of a mark in Run::steps, so each mark needs
    // exactly one snapshot, including marks that are only part of a step.
    slots_at_steps.push_back(ordvect::read_slots(v_));
  }
  std::vector<std::vector<Item>> slots_at_steps;

 private:
  const ordvect::CountingOrdVect& v_;
};

// Lays out the keys, runs the call under the probe and gathers what was recorded. The caller
// passes the names of the local records that its code uses, since a variant may have others than
// its method.
template <class Call>
Run run_laid_out(Method method, const std::vector<Clave>& keys,
                 const std::vector<const char*>& temporaries, Call call) {
  const ordvect::MethodInfo& info = ordvect::method_info(method);
  const auto n = static_cast<Indice>(keys.size());
  ordvect::CountingOrdVect v(n, ordvect::extra_slots_needed(info, n));
  // Slots that receive no record, such as a work area, get a known value too. They show up in the
  // snapshots, which are compared between runs.
  for (Indice s = 0; s < v.slot_count(); ++s)
    v[s] = Item{};
  std::vector<Item> records;
  for (std::size_t r = 0; r < keys.size(); ++r) {
    // Records are numbered from 1 in input order, which leaves 0 free to mean "no record named" in
    // a WrittenSlot. The remainder keeps the last field within a signed char: r = 127 gives 127
    // and r = 128 gives 0 again.
    records.push_back(
        Item{keys[r], static_cast<std::int16_t>(r + 1), static_cast<signed char>(r % 128)});
  }
  ordvect::place_records(v, info, records);

  Run run;
  run.initial_slots = ordvect::read_slots(v);
  StepRecorder recorder(v);
  ordvect::Probe probe(&recorder);
  // A variant that leaves the storage or never ends stops by throwing. The events up to that point
  // are kept, so it can still be compared with the method. After a normal end nothing is assigned
  // to run.ending, which keeps the value that Run starts with.
  try {
    probe.watch(
        v, [&] { call(v); }, temporaries);
  } catch (const variants::LeftTheStorage& left) {
    run.ending = Ending::left_the_storage;
    run.outside_slot = left.slot;
  } catch (const variants::NeverEnds&) {
    run.ending = Ending::never_ends;
  }
  run.events = std::move(recorder.events);
  run.steps = std::move(recorder.steps);
  run.slots_at_steps = std::move(recorder.slots_at_steps);
  // After a run cut short these are the slots as they stood at the stop, in the middle of a step;
  // slots_after_step does not give them out in that case.
  run.final_slots = ordvect::read_slots(v);
  return run;
}

}  // namespace

Run run_method(Method method, const std::vector<Clave>& keys) {
  const ordvect::MethodInfo& info = ordvect::method_info(method);
  // Half the number of keys, rounded down: 7 keys give 3. It depends on the keys alone, so
  // repeated runs do the same work and their event indices stay comparable.
  const auto rank = static_cast<Indice>(keys.size() / 2);
  return run_laid_out(method, keys, info.temporaries,
                      [&](ordvect::CountingOrdVect& v) { ordvect::run(v, method, rank); });
}

Run run_variant(Misconception misconception, const std::vector<Clave>& keys) {
  const MisconceptionInfo& info = misconception_info(misconception);
  const VariantCode code = code_of(misconception);
  // The names are the variant's own, so that an aux which the method lacks is still recorded under
  // its name.
  return run_laid_out(info.method, keys, info.temporaries,
                      [&](ordvect::CountingOrdVect& v) { code(variants::Slots(v)); });
}

namespace {

// The marks that begin steps, by their index among all marks.
std::vector<std::size_t> step_marks(const Run& run) {
  std::vector<std::size_t> marks;
  for (std::size_t m = 0; m < run.steps.size(); ++m) {
    // Marks inside a step are passed over, but the indices stay those of the full list: if the
    // second of three marks is part of a step, the result is 0, 2.
    if (!ordvect::is_part_of_a_step(run.steps[m].mark.kind)) marks.push_back(m);
  }
  return marks;
}

}  // namespace

// Steps count from 1, and the slots after a step are those seen as the next one begins. With step
// marks at 0, 2 and 5, step 1 gives snapshot 2, step 2 gives snapshot 5, and step 3, the last,
// gives the final slots.
std::optional<std::vector<Item>> slots_after_step(const Run& run, int step) {
  const std::vector<std::size_t> marks = step_marks(run);
  if (step < 1 || step > static_cast<int>(marks.size())) return std::nullopt;
  if (step < static_cast<int>(marks.size()))
    return run.slots_at_steps[marks[static_cast<std::size_t>(step)]];
  // In a run that was cut short the last step was never completed, so there are no slots after it
  // to give.
  if (run.ending != Ending::finished) return std::nullopt;
  return run.final_slots;
}

// Counts the steps that began at or before the event, relying on marks in rising order of
// first_event. If steps begin at events 0, 4 and 9, event 3 is in step 1 and event 4 in step 2. An
// event before the first step gives 0.
int step_of_event(const Run& run, std::size_t event) {
  int step = 0;
  for (std::size_t m : step_marks(run)) {
    if (run.steps[m].first_event > event) break;
    ++step;
  }
  return step;
}

// --- actions ------------------------------------------------------------------

Place slot_place(int slot) {
  Place place;
  place.is_slot = true;
  place.slot = static_cast<Indice>(slot);
  return place;
}

Place local_place(const char* name) {
  Place place;
  place.name = name;
  return place;
}

Action compare_action(const Place& one, const Place& other) {
  return Action{Action::Kind::compare, one, other};
}
Action copy_action(const Place& destination, const Place& source) {
  return Action{Action::Kind::copy, destination, source};
}
Action exchange_action(int slot, int other_slot) {
  return Action{Action::Kind::exchange, slot_place(slot), slot_place(other_slot)};
}

namespace {

bool same_place(const Place& a, const Place& b) {
  if (a.is_slot != b.is_slot) return false;
  // Compares the text of the names, as the method and the variant may spell the same local through
  // different pointers.
  return a.is_slot ? a.slot == b.slot : std::string_view(a.name) == b.name;
}

// Stricter than same_action: the two places must be in the same order even for a comparison.
bool same_event(const RecordedEvent& a, const RecordedEvent& b) {
  return a.is_copy == b.is_copy && same_place(a.first, b.first) && same_place(a.second, b.second);
}

Action single_action(const RecordedEvent& event) {
  return event.is_copy ? copy_action(event.first, event.second)
                       : compare_action(event.first, event.second);
}

}  // namespace

bool same_action(const Action& a, const Action& b) {
  if (a.kind != b.kind) return false;
  const bool in_order = same_place(a.first, b.first) && same_place(a.second, b.second);
  // For a copy the first place is the one written, so swapping the places would describe another
  // action.
  if (a.kind == Action::Kind::copy) return in_order;
  return in_order || (same_place(a.first, b.second) && same_place(a.second, b.first));
}

std::optional<Place> place_from_text(Method method, std::string_view text) {
  // At most five digits are taken as a slot, which std::stoi can always convert to a 32-bit int.
  // Whether the array has such a slot is not checked here.
  const bool digits =
      !text.empty() && text.size() <= 5 && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
      });
  if (digits) return slot_place(std::stoi(std::string(text)));
  // The names the place keeps must outlive it: the tables' own.
  std::vector<const char*> names = ordvect::method_info(method).temporaries;
  // The variants' names are accepted too, so a student can name a local that appears only in a
  // wrong variant.
  for (const MisconceptionInfo* info : misconceptions_of(method))
    names.insert(names.end(), info->temporaries.begin(), info->temporaries.end());
  for (const char* name : names)
    if (text == name) return local_place(name);
  return std::nullopt;
}

std::optional<Action> action_at(const std::vector<RecordedEvent>& events, std::size_t event,
                                std::size_t* event_count) {
  if (event >= events.size()) return std::nullopt;
  std::size_t count = 1;
  Action action = single_action(events[event]);
  // Three events must remain for an exchange, so one cut off by the end of the list reads as
  // single copies.
  if (event + 2 < events.size()) {
    const RecordedEvent& into_local = events[event];
    const RecordedEvent& across = events[event + 1];
    const RecordedEvent& back = events[event + 2];
    // The three copies must form a chain: a slot into a local, a second slot into the first, and
    // the same local into the second. Any break, such as another local in the last copy, leaves
    // the first copy as a single action.
    const bool exchanges = into_local.is_copy && across.is_copy && back.is_copy &&
                           into_local.first.is_local() && into_local.second.is_slot &&
                           same_place(across.first, into_local.second) && across.second.is_slot &&
                           same_place(back.first, across.second) &&
                           same_place(back.second, into_local.first);
    if (exchanges) {
      action = exchange_action(into_local.second.slot, across.second.slot);
      count = 3;
    }
  }
  // Callers that walk the list add this count to step over a whole exchange; with a count of 1
  // they would land inside it and read its later copies as actions.
  if (event_count != nullptr) *event_count = count;
  return action;
}

namespace {

// The first event of the first action in which the two sequences differ, as
// a student tells actions apart; none when they are the same all through.
std::optional<std::size_t> first_other_action(const std::vector<RecordedEvent>& a,
                                              const std::vector<RecordedEvent>& b) {
  std::size_t event = 0;
  // Goes on while either list has events. When one runs out first, action_at gives nothing for it
  // and the end of the shorter list is returned as the difference.
  while (event < a.size() || event < b.size()) {
    std::size_t count = 0;
    const std::optional<Action> in_a = action_at(a, event, &count);
    const std::optional<Action> in_b = action_at(b, event);
    if (!in_a || !in_b || !same_action(*in_a, *in_b)) return event;
    // One count serves both lists: equal actions are of the same kind, and an exchange covers
    // three events while a comparison or a copy covers one.
    event += count;
  }
  return std::nullopt;
}

// Works on raw events, so it can differ from first_other_action in both directions. If both runs
// begin with x from slot 2 but only the variant completes an exchange, the actions differ at event
// 0 and the events at 1. A comparison with its places swapped differs here but not there.
std::size_t first_other_event(const std::vector<RecordedEvent>& a,
                              const std::vector<RecordedEvent>& b) {
  std::size_t event = 0;
  while (event < a.size() && event < b.size() && same_event(a[event], b[event]))
    ++event;
  return event;
}

std::optional<Parting> parting_of(const Run& method, const Run& variant) {
  const std::optional<std::size_t> event = first_other_action(method.events, variant.events);
  if (!event) return std::nullopt;
  // The step is counted in the variant's run, not the method's. The third value is false when the
  // variant has already run out of events there, so it has no action to show.
  return Parting{*event, step_of_event(variant, *event), *event < variant.events.size(),
                 first_other_event(method.events, variant.events)};
}

}  // namespace

std::optional<Parting> parting(Misconception misconception, const std::vector<Clave>& keys) {
  return parting_of(run_method(misconception_info(misconception).method, keys),
                    run_variant(misconception, keys));
}

// --- recognising ----------------------------------------------------------------

std::optional<Recognition> recognise_action(Method method, const std::vector<Clave>& keys,
                                            std::size_t at_event, const Action& action) {
  const Run method_run = run_method(method, keys);
  const std::optional<Action> methods_own = action_at(method_run.events, at_event);
  // The method's own action is never reported as a mistake, even if a variant does the same. Past
  // the method's last event there is no such action, and the variants are still tried.
  if (methods_own && same_action(*methods_own, action)) return std::nullopt;
  for (const MisconceptionInfo* info : misconceptions_of(method)) {
    const Run variant = run_variant(info->misconception, keys);
    const std::optional<Parting> part = parting_of(method_run, variant);
    // A variant counts only at the point where it parts from the method, either at the start of
    // the differing action or at its first differing event. The second case catches a student who
    // is asked in the middle of an exchange. Later actions follow from slots that are already
    // wrong.
    if (!part || (at_event != part->event && at_event != part->differing_event)) continue;
    const std::optional<Action> variants_own = action_at(variant.events, at_event);
    if (variants_own && same_action(*variants_own, action)) return Recognition{info, at_event};
  }
  return std::nullopt;
}

std::optional<Recognition> recognise_events(Method method, const std::vector<Clave>& keys,
                                            const std::vector<RecordedEvent>& student) {
  const Run method_run = run_method(method, keys);
  const std::optional<std::size_t> event = first_other_action(method_run.events, student);
  // A student who stops early without a wrong action differs only at the end of their own list,
  // which shows no mistake. The check also ensures that action_at has a value to dereference
  // below.
  if (!event || *event >= student.size()) return std::nullopt;
  return recognise_action(method, keys, *event, *action_at(student, *event));
}

// --- slots after a step -----------------------------------------------------------

std::vector<int> answer_slots(const ordvect::MethodInfo& info, int n) {
  std::vector<int> slots;
  // With a work area the answer covers both halves: 8 keys ask for 16 slots.
  const int count = info.layout.work_area ? 2 * n : n;
  // A negative count would turn into a huge size in the cast; as 0 it gives an empty list.
  slots.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int s = 0; s < count; ++s)
    slots.push_back(info.first_record_slot() + s);
  return slots;
}

namespace {

std::optional<WrittenSlot> written_slot(const std::vector<Clave>& keys,
                                        const std::vector<std::string>& tags,
                                        std::string_view word) {
  std::size_t digits = word.size();
  // Splits the word from its end: "12b" becomes the number "12" and the tag "b". Without
  // lower-case letters at the end the tag is empty.
  while (digits > 0 && std::islower(static_cast<unsigned char>(word[digits - 1])))
    --digits;
  const std::string_view number = word.substr(0, digits), letters = word.substr(digits);
  const std::size_t sign = !number.empty() && number[0] == '-' ? 1 : 0;
  // Needs one to five digits after an optional minus sign, so "-", "b" and "1-2" are refused
  // before std::stoi sees them.
  const bool is_number =
      number.size() > sign && number.size() <= sign + 5 &&
      std::all_of(number.begin() + static_cast<std::ptrdiff_t>(sign), number.end(),
                  [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
  if (!is_number) return std::nullopt;
  const int key = std::stoi(std::string(number));
  // Five digits can still exceed a short: 99999 is refused instead of being cut down to some other
  // key.
  if (key < SHRT_MIN || key > SHRT_MAX) return std::nullopt;
  WrittenSlot slot{static_cast<Clave>(key), 0};
  // Without a tag the record stays 0, and written_as then accepts any record with that key.
  if (letters.empty()) return slot;
  // Tags are indexed from 1 like the record numbers, keys from 0. A tag that no record of this key
  // bears makes the word invalid.
  for (std::size_t r = 1; r <= keys.size(); ++r) {
    if (keys[r - 1] == slot.key && tags[r] == letters) {
      slot.record = static_cast<int>(r);
      return slot;
    }
  }
  return std::nullopt;
}

}  // namespace

// One unreadable word makes the whole answer unreadable. An empty text, or one of separators
// alone, gives an empty list instead, which is not the same as no result.
std::optional<std::vector<WrittenSlot>> written_slots(const std::vector<Clave>& keys,
                                                      std::string_view text) {
  const std::vector<std::string> tags = tags_by_input_order(keys);
  std::vector<WrittenSlot> written;
  std::size_t at = 0;
  while (at < text.size()) {
    // At the last word the search finds nothing and returns npos, which std::min turns into the
    // end of the text.
    const std::size_t end = std::min(text.find_first_of(" ,\t\n", at), text.size());
    // Neighbouring separators, as in "5, 3", leave an empty word between them, which is skipped.
    if (end > at) {
      const std::optional<WrittenSlot> slot = written_slot(keys, tags, text.substr(at, end - at));
      if (!slot) return std::nullopt;
      written.push_back(*slot);
    }
    at = end + 1;
  }
  return written;
}

namespace {

// Puts the slots in the order of the question; each asked index must exist in the snapshot.
std::vector<Item> answer_of(const std::vector<Item>& slots, const std::vector<int>& asked) {
  std::vector<Item> answer;
  answer.reserve(asked.size());
  for (int s : asked)
    answer.push_back(slots[static_cast<std::size_t>(s)]);
  return answer;
}

bool written_as(const std::vector<WrittenSlot>& written, const std::vector<Item>& slots) {
  if (written.size() != slots.size()) return false;
  for (std::size_t s = 0; s < slots.size(); ++s) {
    if (written[s].key != slots[s].clave) return false;
    // A written "5" fits any record with key 5, while a tagged one must be that very record.
    if (written[s].record != 0 && written[s].record != slots[s].valor) return false;
  }
  return true;
}

}  // namespace

std::optional<Recognition> recognise_slots(Method method, const std::vector<Clave>& keys, int step,
                                           const std::vector<WrittenSlot>& written) {
  const std::vector<int> asked =
      answer_slots(ordvect::method_info(method), static_cast<int>(keys.size()));
  const Run method_run = run_method(method, keys);
  const std::optional<std::vector<Item>> methods_own = slots_after_step(method_run, step);
  if (!methods_own) return std::nullopt;
  const std::vector<Item> right = answer_of(*methods_own, asked);
  // Tested before the variants because an answer without tags may fit both: for two equal keys, "5
  // 5" hides which record came first, and it counts as right.
  if (written_as(written, right)) return std::nullopt;
  for (const MisconceptionInfo* info : misconceptions_of(method)) {
    const Run variant = run_variant(info->misconception, keys);
    const std::optional<std::vector<Item>> variants_own = slots_after_step(variant, step);
    // A variant that was cut short or has fewer steps may have no slots for this step, while a
    // later variant still can.
    if (!variants_own) continue;
    const std::vector<Item> wrong = answer_of(*variants_own, asked);
    if (!written_as(written, wrong)) continue;  // and so not the method's
    const std::optional<Parting> part = parting_of(method_run, variant);
    return Recognition{info, part ? part->event : 0};
  }
  return std::nullopt;
}

// Some mistakes never show in the slots: insertion_by_exchanges copies more but leaves the same
// slots after each insertion, so it gives no step.
std::optional<TellingStep> first_telling_step(Misconception misconception,
                                              const std::vector<Clave>& keys) {
  const Method method = misconception_info(misconception).method;
  const std::vector<int> asked =
      answer_slots(ordvect::method_info(method), static_cast<int>(keys.size()));
  const Run method_run = run_method(method, keys);
  const Run variant = run_variant(misconception, keys);
  for (int step = 1;; ++step) {
    const std::optional<std::vector<Item>> right = slots_after_step(method_run, step);
    const std::optional<std::vector<Item>> wrong = slots_after_step(variant, step);
    // Ends the loop, which has no bound of its own: sooner or later one of the runs has no such
    // step.
    if (!right || !wrong) return std::nullopt;
    TellingStep telling{step, answer_of(*right, asked), answer_of(*wrong, asked)};
    if (telling.method_slots != telling.variant_slots) return telling;
  }
}

// --- practice keys ------------------------------------------------------------------

namespace {

// Drawn with the standard's minimal generator, whose sequence every library
// gives alike.
std::vector<Clave> candidate_keys(std::minstd_rand& draw) {
  // Gives 5 to 8 keys, each from 1 to 9, so equal keys are common, and the merge variant needs
  // them to part from its method. The length is drawn before the keys; changing the order of the
  // draws would change the keys for every seed.
  const auto n = static_cast<std::size_t>(5 + draw() % 4);
  std::vector<Clave> keys;
  for (std::size_t k = 0; k < n; ++k)
    keys.push_back(static_cast<Clave>(1 + draw() % 9));
  return keys;
}

// The latest step in which one of the method's variants parts from it
// with an action of its own; past every step when one does not.
int latest_parting_step(Method method, const std::vector<Clave>& keys) {
  int latest = 0;
  const Run method_run = run_method(method, keys);
  for (const MisconceptionInfo* info : misconceptions_of(method)) {
    const std::optional<Parting> part =
        parting_of(method_run, run_variant(info->misconception, keys));
    // The worst variant decides: partings at steps 2 and 4 give 4. One that does not part, or
    // merely stops early, gives INT_MAX, so any keys that show all variants are better. A method
    // without variants gives 0.
    latest = std::max(latest, part && part->variant_acts ? part->step : INT_MAX);
  }
  return latest;
}

// Enough draws that every method with variants has met its keys long before.
constexpr int kMostDraws = 1000;

}  // namespace

// The same seed gives the same keys. Seeds 0 and 1 agree, because std::minstd_rand replaces a seed
// of 0 by 1.
std::vector<Clave> practice_keys_for(Method method, unsigned seed) {
  std::minstd_rand draw(seed);
  std::vector<Clave> best = candidate_keys(draw);
  int best_step = latest_parting_step(method, best);
  // Counting starts at 1 because the first candidate is already drawn. The search stops at the
  // first keys that part early enough; if none do, the best ones seen are returned.
  for (int d = 1; d < kMostDraws && best_step > kEarlySteps; ++d) {
    std::vector<Clave> keys = candidate_keys(draw);
    const int step = latest_parting_step(method, keys);
    // On a tie the earlier draw stays.
    if (step < best_step) {
      best = std::move(keys);
      best_step = step;
    }
  }
  return best;
}

}  // namespace teaching
