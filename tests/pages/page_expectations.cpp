// What the native library gives for what the pages' tests do in the browser,
// as JSON on standard output, so that the tests compare the pages with the
// native build and not with themselves:
//   tabla CLAVES             every method's counts and the slots it leaves
//   claves ORDEN N SEMILLA   the keys of a workbench order
//   traza METODO CLAVES      the final counts, the narration of each event and what a
//                            screen reader is told of it
//   practica SEMILLA [TIPO]  the practice exercise of that seed (of that kind, or of
//                            any with TIPO todas), with its answer: the fields of its
//                            kind that the tests read
//   contar METODO CLAVES     the counts of one run (Encontrar at the median rank)
//   pasos METODO CLAVES      each step's bounds in the trace, the slots after it, its
//                            comparisons and, for a partition, where its pivot ends; and
//                            what the independent stepper expects of it ("esperado": the
//                            slots after it, where a partition's pivot ends, the slots
//                            that change)
//   calificar SEMILLA CODIGO RESPUESTA  the verdict on an answer to the practice exercise
//                            of that seed and kind code (as ov_calificar takes them)
//   variables METODO CLAVES  for each event, the method's locals in use there, as the
//                            independent stepper has them, each as [name, text]: a
//                            local record by its label, with its letter ("3b")
//   hacer METODO SEMILLA     the keys of that seed for the method (as being the method
//                            draws them), every event of the run on them and where each
//                            step ends; and what the independent stepper
//                            (tests/stepper.*) expects of that run: the slots after
//                            each step and each exchange
//   concepcion NOMBRE SEMILLA  where the misconception of that name parts from its method
//                            on the method's keys of that seed: the event, the variant's
//                            action there [action, place, place] as the student makes it,
//                            the sentence, and the first step after which the two leave
//                            other slots, with the slots each leaves
// CLAVES is a comma-separated list.
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ordvect/methods.h"
#include "parting.h"
#include "stepper.h"
#include "teaching/exercises/exercise_text.h"
#include "teaching/exercises/exercises.h"
#include "teaching/grading/grading.h"
#include "teaching/json/json.h"
#include "teaching/methods/measure.h"
#include "teaching/methods/order_names.h"
#include "teaching/misconceptions/misconceptions.h"
#include "teaching/trace/narration.h"
#include "teaching/trace/step_view.h"
#include "teaching/trace/trace.h"

#include <algorithm>

namespace {

std::vector<Clave> keys_from(const std::string& text) {
  std::vector<Clave> keys;
  std::istringstream in(text);
  for (std::string word; std::getline(in, word, ',');)
    keys.push_back(static_cast<Clave>(std::stoi(word)));
  return keys;
}

std::string json_strings(const std::vector<std::string>& texts) {
  std::string json = "[";
  for (const std::string& text : texts)
    json += (json.size() > 1 ? "," : "") + teaching::json_string(text);
  return json + "]";
}

void print_table(const std::vector<Clave>& keys) {
  const Indice rank = teaching::median_rank(static_cast<int>(keys.size()));
  std::cout << "[";
  for (const ordvect::MethodInfo& info : ordvect::all_methods()) {
    const teaching::Measurement m = teaching::measure(info, keys, 0, rank);
    std::cout << (&info == &ordvect::all_methods().front() ? "" : ",")
              << "{\"nombre\":" << teaching::json_string(info.name)
              << ",\"comparaciones\":" << m.counts.comparisons << ",\"copias\":" << m.counts.copies
              << ",\"casillas\":"
              << teaching::json_numbers(
                     teaching::keys_of(teaching::plain_run(info, keys, rank).slots))
              << "}";
  }
  std::cout << "]\n";
}

void print_trace(const ordvect::MethodInfo& info, const std::vector<Clave>& keys) {
  const teaching::Trace trace = teaching::record_trace(info, keys);
  const ordvect::Counts last =
      trace.events.empty() ? ordvect::Counts{} : trace.events.back().counts;
  const std::vector<teaching::StepOpening> openings = teaching::step_openings(trace);
  const std::vector<std::optional<std::size_t>> settled = teaching::settled_from(trace);
  std::vector<std::string> said;
  for (std::size_t e = 0; e < trace.events.size(); ++e)
    said.push_back(teaching::spoken_event(trace, openings, settled, e));
  std::cout << "{\"comparaciones\":" << last.comparisons << ",\"copias\":" << last.copies
            << ",\"textos\":" << json_strings(teaching::narrate(trace))
            << ",\"dichos\":" << json_strings(said) << "}\n";
}

// The fields of the exercise's kind that the tests read.
std::string kind_fields(const teaching::Exercise& x) {
  namespace kinds = teaching::kinds;
  std::ostringstream out;
  if (const auto* d = std::get_if<kinds::SlotsAfterStep>(&x.data)) {
    out << ",\"casillas\":" << json_strings(d->slots) << ",\"paso\":" << d->step
        << ",\"fin_paso\":" << d->step_end_event;
  }
  if (const auto* d = std::get_if<kinds::Counts>(&x.data))
    out << ",\"comparaciones\":" << d->counts.comparisons << ",\"copias\":" << d->counts.copies;
  if (const auto* d = std::get_if<kinds::Stability>(&x.data))
    out << ",\"mantiene_orden\":" << (d->kept_order ? "true" : "false");
  if (const auto* d = std::get_if<kinds::RankCycles>(&x.data)) {
    std::string cycles = "[";
    for (const auto& cycle : d->cycles)
      cycles += (cycles.size() > 1 ? "," : "") + json_strings(cycle);
    out << ",\"ciclos\":" << cycles << "],\"devuelto\":" << teaching::json_string(d->returned);
  }
  if (const auto* d = std::get_if<kinds::WhichMethod>(&x.data)) {
    std::vector<std::string> producers, candidates;
    std::vector<int> first_steps;
    std::string stages = "{";
    for (const teaching::Producer& producer : d->producers) {
      producers.emplace_back(producer.info->name);
      first_steps.push_back(producer.step);
      stages += (stages.size() > 1 ? "," : "") + teaching::json_string(producer.info->name) + ":" +
                teaching::json_numbers(producer.steps);
    }
    for (const ordvect::MethodInfo* info : d->candidates)
      candidates.emplace_back(info->name);
    out << ",\"productores\":" << json_strings(producers)
        << ",\"primeros_pasos\":" << teaching::json_numbers(first_steps) << ",\"etapas\":" << stages
        << "},\"candidatos\":" << json_strings(candidates);
  }
  if (const auto* d = std::get_if<kinds::MisconceptionShown>(&x.data)) {
    std::vector<std::string> choices;
    for (const teaching::MisconceptionInfo* m : d->misconceptions)
      choices.emplace_back(m->name);
    out << ",\"concepcion\":"
        << teaching::json_string(d->misconception ? d->misconception->name : "ninguno")
        << ",\"opciones\":" << json_strings(choices) << ",\"paso\":" << d->step;
  }
  if (const auto* d = std::get_if<kinds::KeysForCount>(&x.data)) {
    out << ",\"objetivo\":" << static_cast<int>(d->target)
        << ",\"objetivo_comparaciones\":" << d->target_comparisons
        << ",\"ejemplo\":" << teaching::json_numbers(d->example) << ",\"menos\":" << d->fewest
        << ",\"mas\":" << d->most;
  }
  if (const auto* d = std::get_if<kinds::BestAndWorst>(&x.data)) {
    std::vector<std::string> orders;
    std::vector<std::int64_t> counts;
    for (const teaching::OrderCount& order : d->order_counts) {
      orders.push_back(order.order);
      counts.push_back(order.comparisons);
    }
    out << ",\"mejores\":" << json_strings(d->best_orders)
        << ",\"peores\":" << json_strings(d->worst_orders)
        << ",\"ordenes\":" << json_strings(orders)
        << ",\"cuentas_ordenes\":" << teaching::json_numbers(counts);
  }
  if (const auto* d = std::get_if<kinds::FewerCopies>(&x.data)) {
    out << ",\"otro\":" << teaching::json_string(d->other->name)
        << ",\"copias_metodo\":" << d->copies << ",\"copias_otro\":" << d->other_copies;
  }
  return out.str();
}

void print_exercise(unsigned seed) {
  const teaching::Exercise x = teaching::practice_exercise(seed);
  std::cout << "{\"pregunta\":" << static_cast<int>(x.question) << kind_fields(x)
            << ",\"enunciado\":" << teaching::json_string(teaching::question_asked(x)) << "}\n";
}

void print_exercise_of_kind(unsigned seed, const std::string& kind) {
  std::vector<teaching::Question> kinds;
  for (teaching::Question question : teaching::all_questions())
    if (kind == teaching::question_name(question)) kinds.push_back(question);
  const teaching::Exercise x = teaching::practice_exercise(seed, kinds);
  std::cout << "{\"pregunta\":" << static_cast<int>(x.question)
            << ",\"metodo\":" << teaching::json_string(x.info->name)
            << ",\"claves\":" << teaching::json_numbers(x.keys) << ",\"rango\":" << x.rank
            << ",\"primera_casilla\":" << x.info->layout.sentinels << kind_fields(x)
            << ",\"enunciado\":" << teaching::json_string(teaching::question_asked(x)) << "}\n";
}

const ordvect::MethodInfo* method_named(const std::string& name) {
  for (const ordvect::MethodInfo& info : ordvect::all_methods())
    if (name == info.name) return &info;
  return nullptr;
}

void print_counts(const ordvect::MethodInfo& info, const std::vector<Clave>& keys) {
  const teaching::Measurement m =
      teaching::measure(info, keys, 0, teaching::median_rank(static_cast<int>(keys.size())));
  std::cout << "{\"comparaciones\":" << m.counts.comparisons << ",\"copias\":" << m.counts.copies
            << "}\n";
}

// The slot that holds a record after the first `events` events.
int slot_of(const teaching::Trace& trace, int record, std::size_t events) {
  const std::vector<int> records = teaching::records_after(trace, events);
  return static_cast<int>(std::find(records.begin(), records.end(), record) - records.begin());
}

// What the stepper expects of a step: {"casillas": the labels after it from
// the first record slot, "pivote": where a partition's pivot ends or null,
// "cambian": the slots that hold another record after it}.
std::string expected_prediction(const std::vector<Clave>& keys, const ordvect::MethodInfo& info,
                                const test::ExpectedStep& step);
// The stepper's: the variables in use after each event, in the order of the
// method's table, each [name, text], a local record by its label ("3b").
void print_variables(const ordvect::MethodInfo& info, const std::vector<Clave>& keys) {
  const test::Stepper v =
      test::run_on(info, keys, teaching::median_rank(static_cast<int>(keys.size())));
  const std::vector<std::string> tags = teaching::tags_by_input_order(keys);
  std::cout << "[";
  for (std::size_t e = 0; e < v.events.size(); ++e) {
    std::cout << (e > 0 ? ",[" : "[");
    bool first = true;
    for (const ordvect::MethodLocal& local : ordvect::method_locals(info.method)) {
      const std::optional<Indice> value = v.events[e].locals[local.local];
      if (!value) continue;
      std::string text = std::to_string(*value);
      if (local.role == ordvect::LocalRole::key) {
        const auto record = static_cast<std::size_t>(v.events[e].records[local.local].value_or(0));
        text += tags[record];
      }
      std::cout << (first ? "[" : ",[") << teaching::json_string(ordvect::local_name(local.local))
                << "," << teaching::json_string(text) << "]";
      first = false;
    }
    std::cout << "]";
  }
  std::cout << "]\n";
}

void print_steps(const ordvect::MethodInfo& info, const std::vector<Clave>& keys) {
  const teaching::Trace trace = teaching::record_trace(info, keys);
  const std::vector<test::ExpectedStep> expected =
      test::steps_on(info, keys, teaching::median_rank(static_cast<int>(keys.size())));
  std::cout << "[";
  for (const teaching::TraceStep& step : trace.steps) {
    const auto before =
        step.first_event == 0 ? 0 : trace.events[step.first_event - 1].counts.comparisons;
    const auto after =
        step.end_event == 0 ? 0 : trace.events[step.end_event - 1].counts.comparisons;
    const bool partition =
        step.kind() == ordvect::StepKind::partition || step.kind() == ordvect::StepKind::rank_cycle;
    std::cout << (&step == &trace.steps.front() ? "" : ",")
              << "{\"nombre\":" << teaching::json_string(teaching::step_name(trace, step))
              << ",\"desde\":" << step.first_event << ",\"hasta\":" << step.end_event
              << ",\"casillas\":" << json_strings(teaching::labels_after(trace, step.end_event))
              << ",\"comparaciones\":" << after - before << ",\"pivote\":"
              << (partition ? std::to_string(slot_of(trace, step.record, step.end_event)) : "null")
              << ",\"esperado\":"
              << (static_cast<std::size_t>(step.number) <= expected.size()
                      ? expected_prediction(keys, info,
                                            expected[static_cast<std::size_t>(step.number - 1)])
                      : "null")
              << "}";
  }
  std::cout << "]\n";
}

// How the page labels a slot that holds no record (a sentinel or the work
// area before the method writes it), where it draws the slots as bars.
const char* const empty_slot = "vac\u00eda";

// The labels of slots that hold the stepper's records (numbered from 1 by
// their place in the input, 0 for none); a slot with none as `none` says,
// when it is given.
std::string stepper_labels(const std::vector<Clave>& keys, const std::vector<int>& slots,
                           const char* none = nullptr) {
  const std::vector<std::string> tags = teaching::tags_by_input_order(keys);
  std::vector<std::string> labels;
  for (int record : slots) {
    if (record == 0 && none != nullptr) {
      labels.emplace_back(none);
      continue;
    }
    labels.push_back(std::to_string(record == 0 ? 0 : keys[static_cast<std::size_t>(record - 1)]) +
                     tags[static_cast<std::size_t>(record)]);
  }
  return json_strings(labels);
}

std::string expected_prediction(const std::vector<Clave>& keys, const ordvect::MethodInfo& info,
                                const test::ExpectedStep& step) {
  const std::vector<int> from_first_record(step.after.begin() + info.layout.sentinels,
                                           step.after.end());
  std::vector<int> changed;
  for (std::size_t s = 0; s < step.after.size(); ++s)
    if (step.after[s] != step.mark.slots[s]) changed.push_back(static_cast<int>(s));
  std::string pivot = "null";
  if (step.mark.kind == ordvect::StepKind::partition ||
      step.mark.kind == ordvect::StepKind::rank_cycle) {
    const int record = step.mark.slots[static_cast<std::size_t>(step.mark.at)];
    pivot = std::to_string(std::find(step.after.begin(), step.after.end(), record) -
                           step.after.begin());
  }
  return "{\"casillas\":" + stepper_labels(keys, from_first_record) + ",\"pivote\":" + pivot +
         ",\"cambian\":" + teaching::json_numbers(changed) + "}";
}

// Every slot's label, from its key and record in the library's trace, as
// the page draws it: a slot without a record as empty.
std::string slot_labels(const teaching::Trace& trace, const std::vector<Clave>& keys,
                        const std::vector<int>& records) {
  std::vector<std::string> labels;
  for (std::size_t s = 0; s < keys.size(); ++s)
    labels.push_back(records[s] == 0 ? empty_slot
                                     : std::to_string(keys[s]) +
                                           trace.tags[static_cast<std::size_t>(records[s])]);
  return json_strings(labels);
}

// [{"hasta", "partes"}] of the library's steps.
std::string step_ends(const std::vector<teaching::TraceStep>& steps) {
  std::string json = "[";
  for (const teaching::TraceStep& step : steps)
    json += (json.size() > 1 ? "," : "") + std::string("{\"hasta\":") +
            std::to_string(step.end_event) + ",\"partes\":" + step_ends(step.parts) + "}";
  return json + "]";
}

// [{"casillas", "partes"}] of the stepper's steps: the slots after each.
std::string expected_steps(const std::vector<Clave>& keys,
                           const std::vector<test::ExpectedStep>& steps) {
  std::string json = "[";
  for (const test::ExpectedStep& step : steps)
    json += (json.size() > 1 ? "," : "") + std::string("{\"casillas\":") +
            stepper_labels(keys, step.after, empty_slot) +
            ",\"partes\":" + expected_steps(keys, step.parts) + "}";
  return json + "]";
}

// The slots' labels before the run; each event as [1 for a copy, where to,
// where from] or [0, one place, the other], with every slot's label after it
// (sentinels too); the library's steps; the stepper's steps and exchanges,
// [p, q, the slots after it].
void print_run(const ordvect::MethodInfo& info, unsigned seed) {
  const std::vector<Clave> keys = teaching::practice_keys_for(info.method, seed);
  const Indice rank = teaching::median_rank(static_cast<int>(keys.size()));
  const teaching::Trace trace = teaching::record_trace(info, keys, rank);
  std::cout << "{\"claves\":" << teaching::json_numbers(keys)
            << ",\"inicial\":" << slot_labels(trace, trace.initial, trace.initial_records)
            << ",\"sucesos\":[";
  for (std::size_t e = 0; e < trace.events.size(); ++e) {
    const teaching::TraceEvent& event = trace.events[e];
    std::cout << (e > 0 ? "," : "") << "[" << (event.is_copy ? 1 : 0) << ","
              << teaching::json_string(teaching::place_text(event.first)) << ","
              << teaching::json_string(teaching::place_text(event.second)) << ","
              << slot_labels(trace, event.slots, teaching::records_after(trace, e + 1)) << "]";
  }
  const test::Stepper stepper = test::run_on(info, keys, rank);
  std::cout << "],\"pasos\":" << step_ends(trace.steps)
            << ",\"pasos_esperados\":" << expected_steps(keys, test::expected_steps(stepper))
            << ",\"intercambios_esperados\":[";
  for (const test::Exchange& exchange : stepper.exchanges)
    std::cout << (&exchange == &stepper.exchanges.front() ? "" : ",") << "[" << exchange.p << ","
              << exchange.q << "," << stepper_labels(keys, exchange.slots, empty_slot) << "]";
  std::cout << "]}\n";
}

// An action as the student makes it on the page: [action, place, place],
// a copy from its source into its destination.
std::string student_action(const teaching::Action& action) {
  using Kind = teaching::Action::Kind;
  const std::string first = teaching::place_text(action.first);
  const std::string second = teaching::place_text(action.second);
  if (action.kind == Kind::copy) return json_strings({"copiar", second, first});
  return json_strings({action.kind == Kind::compare ? "comparar" : "intercambiar", first, second});
}

// The first step after which the variant leaves other slots than its
// method: {"paso", "metodo", "variante"}, the slots typed as a student types
// them ("1 2a 2b"); null when none does.
std::string telling_slots(teaching::Misconception misconception, const std::vector<Clave>& keys) {
  const auto telling = teaching::first_telling_step(misconception, keys);
  if (!telling) return "null";
  const std::vector<std::string> tags = teaching::tags_by_input_order(keys);
  const auto typed = [&](const std::vector<Item>& slots) {
    std::string text;
    for (const Item& slot : slots)
      text += (text.empty() ? "" : " ") + std::to_string(slot.clave) +
              tags[static_cast<std::size_t>(slot.valor)];
    return teaching::json_string(text);
  };
  return "{\"paso\":" + std::to_string(telling->step) +
         ",\"metodo\":" + typed(telling->method_slots) +
         ",\"variante\":" + typed(telling->variant_slots) + "}";
}

int print_parting(const std::string& name, unsigned seed) {
  for (const teaching::MisconceptionInfo& info : teaching::all_misconceptions()) {
    if (name != info.name) continue;
    const std::vector<Clave> keys = teaching::practice_keys_for(info.method, seed);
    const auto part = teaching::parting(info.misconception, keys);
    const auto action =
        part ? teaching::action_at(teaching::run_variant(info.misconception, keys).events,
                                   part->event)
             : std::nullopt;
    std::cout << "{\"metodo\":" << teaching::json_string(ordvect::method_info(info.method).name)
              << ",\"claves\":" << teaching::json_numbers(keys)
              << ",\"suceso\":" << (part ? std::to_string(part->event) : "null")
              << ",\"accion\":" << (action ? student_action(*action) : "null")
              << ",\"frase\":" << teaching::json_string(info.sentence)
              << ",\"casillas\":" << telling_slots(info.misconception, keys) << "}\n";
    return 0;
  }
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const std::string command = args.empty() ? "" : args[0];
  if (command == "tabla" && args.size() == 2) {
    print_table(keys_from(args[1]));
  } else if (command == "claves" && args.size() == 4) {
    const teaching::OrderInfo* order = teaching::find_order(args[1]);
    if (order == nullptr) return 2;
    std::cout << teaching::json_numbers(teaching::make_keys(
                     order->order, std::stoi(args[2]), static_cast<unsigned>(std::stoul(args[3]))))
              << "\n";
  } else if (command == "practica" && args.size() == 2) {
    print_exercise(static_cast<unsigned>(std::stoul(args[1])));
  } else if (command == "calificar" && args.size() == 4) {
    const auto x =
        teaching::practice_for(static_cast<unsigned>(std::stoul(args[1])), std::stoi(args[2]));
    std::cout << (x ? teaching::verdict_json(teaching::grade_text(*x, args[3])) : "null") << "\n";
  } else if (command == "practica" && args.size() == 3) {
    print_exercise_of_kind(static_cast<unsigned>(std::stoul(args[1])), args[2]);
  } else if (command == "concepcion" && args.size() == 3) {
    return print_parting(args[1], static_cast<unsigned>(std::stoul(args[2])));
  } else if (args.size() == 3 && method_named(args[1]) != nullptr) {
    const ordvect::MethodInfo& info = *method_named(args[1]);
    if (command == "traza")
      print_trace(info, keys_from(args[2]));
    else if (command == "contar")
      print_counts(info, keys_from(args[2]));
    else if (command == "pasos")
      print_steps(info, keys_from(args[2]));
    else if (command == "variables")
      print_variables(info, keys_from(args[2]));
    else if (command == "hacer")
      print_run(info, static_cast<unsigned>(std::stoul(args[2])));
    else
      return 2;
  } else {
    std::cerr << "uso: ordvect-page-expectations "
                 "tabla|claves|traza|practica|contar|pasos|variables|hacer|concepcion ...\n";
    return 2;
  }
  return 0;
}
