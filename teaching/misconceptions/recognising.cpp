// Recognising a misconception: in an action that a student makes instead
// of the method's, or in the slots a student writes after a step, judged
// against each variant going wrong from each of its chances, so that a
// departure at any step is named; and the first step whose slots tell a
// variant from its method.
#include <algorithm>
#include <string>
#include <string_view>

#include "parting.h"
#include "teaching/answers/typed_answer.h"
#include "teaching/misconceptions/misconceptions.h"
#include "teaching/trace/trace.h"

namespace teaching {

using ordvect::Method;
using ordvect::RecordedEvent;

namespace {

// The first event of the first action in which the two sequences differ, as
// a student tells actions apart; none when they are the same all through.
std::optional<std::size_t> first_other_action(const std::vector<RecordedEvent>& a,
                                              const std::vector<RecordedEvent>& b) {
  // One index walks both sequences, moved on by the length of a's action once the two actions are
  // found the same. The loop goes on while either has events left, so a sequence that merely stops
  // early differs where it stops: 4 events against 6 that begin with the same 4 give 4.
  std::size_t event = 0;
  while (event < a.size() || event < b.size()) {
    std::size_t count = 0;
    const std::optional<Action> in_a = action_at(a, event, &count);
    const std::optional<Action> in_b = action_at(b, event);
    if (!in_a || !in_b || !same_action(*in_a, *in_b)) return event;
    event += count;
  }
  return std::nullopt;
}

// Compares event by event, not action by action, so the result may fall inside an action: for two
// exchanges that begin with the same copy and then go apart, it is the second copy. When one
// sequence begins with the whole of the other, it is the shorter one's length.
std::size_t first_other_event(const std::vector<RecordedEvent>& a,
                              const std::vector<RecordedEvent>& b) {
  std::size_t event = 0;
  while (event < a.size() && event < b.size() && same_event(a[event], b[event]))
    ++event;
  return event;
}

}  // namespace

std::optional<Parting> parting_of(const Run& method, const Run& variant) {
  const std::optional<std::size_t> event = first_other_action(method.events, variant.events);
  if (!event) return std::nullopt;
  // The step is counted in the variant's run, whose marks may differ from the method's from here
  // on. An event equal to the variant's length means that it has no action left there.
  return Parting{*event, step_of_event(variant, *event), *event < variant.events.size(),
                 first_other_event(method.events, variant.events)};
}

std::optional<Parting> parting(Misconception misconception, const std::vector<Clave>& keys) {
  return parting_of(run_method(misconception_info(misconception).method, keys),
                    run_variant(misconception, keys));
}

namespace {

// Visits the variant gone wrong from each of its chances in turn, with where
// it parts from the method, while the onset comes no later than event
// `until`; stops at the first visit that returns true.
template <class Visit>
bool each_onset(const MisconceptionInfo& info, const std::vector<Clave>& keys,
                const Run& method_run, std::size_t until, Visit visit) {
  // The variant is run afresh for onsets 1, 2, 3 and so on. Before its onset it goes the method's
  // way, so a later onset cannot come at an earlier event, and the first one past `until` ends the
  // search. So does an onset beyond the chances met: with 3 chances, the run from 4 has not gone
  // wrong at all.
  for (int from = 1;; ++from) {
    const Run variant = run_variant(info.misconception, keys, from);
    if (variant.chances < from || variant.onset_event > until) return false;
    const std::optional<Parting> part = parting_of(method_run, variant);
    // Going wrong at a chance may still leave the same actions, so a run without a parting is
    // passed over and the next onset is tried.
    if (part && visit(variant, *part)) return true;
  }
}

}  // namespace

// --- recognising ----------------------------------------------------------------

std::optional<Recognition> recognise_action(Method method, const std::vector<Clave>& keys,
                                            std::size_t at_event, const Action& action) {
  const Run method_run = run_method(method, keys);
  const std::optional<Action> methods_own = action_at(method_run.events, at_event);
  // The method's own action is turned away first, since a variant may make it too at this event.
  if (methods_own && same_action(*methods_own, action)) return std::nullopt;
  for (const MisconceptionInfo* info : misconceptions_of(method)) {
    const bool shown =
        each_onset(*info, keys, method_run, at_event, [&](const Run& variant, const Parting& part) {
          // The student's action may be read from the start of the action that differs or from its
          // first differing event, so a parting counts at either. One elsewhere does not explain
          // this action, even if the variant makes the same one here.
          if (at_event != part.event && at_event != part.differing_event) return false;
          const std::optional<Action> variants_own = action_at(variant.events, at_event);
          return variants_own && same_action(*variants_own, action);
        });
    if (shown) return Recognition{info, at_event};
  }
  return std::nullopt;
}

std::optional<Recognition> recognise_events(Method method, const std::vector<Clave>& keys,
                                            const std::vector<RecordedEvent>& student) {
  const Run method_run = run_method(method, keys);
  const std::optional<std::size_t> event = first_other_action(method_run.events, student);
  // An event at the student's end means that the events so far are the method's and simply stop,
  // which shows no misconception.
  if (!event || *event >= student.size()) return std::nullopt;
  return recognise_action(method, keys, *event, *action_at(student, *event));
}

// --- slots after a step -----------------------------------------------------------

std::vector<int> answer_slots(const ordvect::MethodInfo& info, int n) {
  std::vector<int> slots;
  // A work area doubles the slots asked: with 3 keys and the first record slot 1, the slots are 1
  // to 6 with it and 1 to 3 without.
  const int count = info.layout.work_area ? 2 * n : n;
  slots.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int s = 0; s < count; ++s)
    slots.push_back(info.first_record_slot() + s);
  return slots;
}

namespace {

std::optional<WrittenSlot> written_slot(const std::vector<Clave>& keys,
                                        const std::vector<std::string>& tags,
                                        const std::string& word) {
  const std::optional<TypedKey> typed = typed_key(word);
  if (!typed) return std::nullopt;
  WrittenSlot slot{typed->key, 0};
  if (typed->letter.empty()) return slot;
  for (std::size_t r = 1; r <= keys.size(); ++r) {
    if (keys[r - 1] == slot.key && tags[r] == typed->letter) {
      slot.record = static_cast<int>(r);
      return slot;
    }
  }
  // A letter that no record with this key bears makes the word unreadable, and through
  // written_slots the whole answer.
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<WrittenSlot>> written_slots(const std::vector<Clave>& keys,
                                                      std::string_view text) {
  const std::vector<std::string> tags = tags_by_input_order(keys);
  std::vector<WrittenSlot> written;
  for (const std::string& word : answer_words(std::string(text))) {
    const std::optional<WrittenSlot> slot = written_slot(keys, tags, word);
    if (!slot) return std::nullopt;
    written.push_back(*slot);
  }
  return written;
}

namespace {

std::vector<Item> answer_of(const std::vector<Item>& slots, const std::vector<int>& asked) {
  std::vector<Item> answer;
  answer.reserve(asked.size());
  for (int s : asked)
    answer.push_back(slots[static_cast<std::size_t>(s)]);
  return answer;
}

// The events of a run up to the end of its step `step`.
std::size_t step_end_event(const Run& run, int step) {
  // The end of the run stands for the last step, after which no further step begins. For step 2
  // the loop stops at the third mark that begins a step and takes its first event, which is where
  // step 2 has ended.
  std::size_t end = run.events.size();
  for (std::size_t m = 0, seen = 0; m < run.steps.size(); ++m) {
    if (ordvect::is_part_of_a_step(run.steps[m].mark.kind)) continue;
    if (++seen == static_cast<std::size_t>(step) + 1) {
      end = run.steps[m].first_event;
      break;
    }
  }
  return end;
}

// The lengths are compared first, so that the loop can index both. A written record of 0 leaves
// the record open; otherwise it must equal valor, the record's number from 1. With two keys 5 as
// records 1 and 3, a plain 5 fits either, and one read as record 3 fits the third record alone.
bool written_as(const std::vector<WrittenSlot>& written, const std::vector<Item>& slots) {
  if (written.size() != slots.size()) return false;
  for (std::size_t s = 0; s < slots.size(); ++s) {
    if (written[s].key != slots[s].clave) return false;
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
  if (written_as(written, right)) return std::nullopt;
  // A chance after the step leaves its slots as the method does.
  const std::size_t step_end = step_end_event(method_run, step);
  for (const MisconceptionInfo* info : misconceptions_of(method)) {
    std::size_t event = 0;
    const bool shown =
        each_onset(*info, keys, method_run, step_end, [&](const Run& variant, const Parting& part) {
          // A variant that has stopped before the end of this step has no slots to compare.
          const std::optional<std::vector<Item>> variants_own = slots_after_step(variant, step);
          event = part.event;
          return variants_own && written_as(written, answer_of(*variants_own, asked));
        });
    if (shown) return Recognition{info, event};  // and so not the method's
  }
  return std::nullopt;
}

std::optional<TellingStep> first_telling_step(Misconception misconception,
                                              const std::vector<Clave>& keys) {
  const Method method = misconception_info(misconception).method;
  const std::vector<int> asked =
      answer_slots(ordvect::method_info(method), static_cast<int>(keys.size()));
  const Run method_run = run_method(method, keys);
  const Run variant = run_variant(misconception, keys);
  // Steps are tried from 1 until the slots differ or one of the runs has no such step. Different
  // actions alone do not count, since they may leave the same slots.
  for (int step = 1;; ++step) {
    const std::optional<std::vector<Item>> right = slots_after_step(method_run, step);
    const std::optional<std::vector<Item>> wrong = slots_after_step(variant, step);
    if (!right || !wrong) return std::nullopt;
    TellingStep telling{step, answer_of(*right, asked), answer_of(*wrong, asked)};
    if (telling.method_slots != telling.variant_slots) return telling;
  }
}

}  // namespace teaching
