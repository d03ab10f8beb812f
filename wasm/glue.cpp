// The lab page's WebAssembly module: the library's own methods, counting
// vector, observer, method table, contract check and input orders, compiled
// with em++.  This file only hands their results to JavaScript, each as one
// JSON text that stays valid until the next call.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ordvect/contract.h"
#include "ordvect/methods.h"
#include "ordvect/orders.h"
#include "teaching/exercises/exercises.h"
#include "teaching/grading/grading.h"
#include "teaching/json/json.h"
#include "teaching/methods/measure.h"
#include "teaching/methods/order_names.h"
#include "teaching/misconceptions/misconceptions.h"
#include "teaching/page/lab_page_json.h"
#include "teaching/page/player_data.h"
#include "teaching/text/catalogue.h"
#include "teaching/trace/narration.h"
#include "teaching/trace/predictions.h"
#include "teaching/trace/step_view.h"
#include "teaching/trace/trace.h"

namespace {

std::string reply;

const char* answer(std::string text) {
  reply = std::move(text);
  return reply.c_str();
}

std::vector<Clave> keys_from(const std::int16_t* keys, int n) {
  return std::vector<Clave>(keys, keys + (n > 0 ? n : 0));
}

const ordvect::MethodInfo* method_at(int index) {
  const auto& methods = ordvect::all_methods();
  if (index < 0 || index >= static_cast<int>(methods.size())) return nullptr;
  return &methods[static_cast<std::size_t>(index)];
}

// The traces that the player shows, kept for their events and lines.
struct Prepared {
  teaching::Trace trace;
  teaching::NarrationIndex narration;
  std::vector<std::optional<std::size_t>> settled;  // teaching::settled_from
  teaching::PackedTrace packed;
};
std::vector<Prepared> prepared(2);

bool fits(const ordvect::MethodInfo& info, int n, int rank) {
  if (n < 0 || n > ordvect::max_records(info)) return false;
  return !info.selects() || (rank >= 0 && rank < n);
}

}  // namespace

extern "C" {

// The language of every sentence the module writes from now on ("es",
// "en"); Spanish for a code without a catalogue.  The page and its workers
// call it before anything else.
EMSCRIPTEN_KEEPALIVE void ov_idioma(const char* code) {
  teaching::set_language(
      teaching::language_named(code == nullptr ? "" : code).value_or(teaching::Language::spanish));
}

// The method table: name, description, stability, layout and largest N.
EMSCRIPTEN_KEEPALIVE const char* ov_metodos() {
  return answer(teaching::methods_json());
}

// The workbench's input orders, by their command-line names.
EMSCRIPTEN_KEEPALIVE const char* ov_ordenes() {
  return answer(teaching::orders_json());
}

// Every comparison and copy of one call, as the animated player reads them.
EMSCRIPTEN_KEEPALIVE const char* ov_traza(int method, const std::int16_t* keys, int n, int rank) {
  const ordvect::MethodInfo* info = method_at(method);
  if (info == nullptr || !fits(*info, n, rank)) return answer("null");
  return answer(teaching::trace_json(
      {teaching::record_trace(*info, keys_from(keys, n), static_cast<Indice>(rank),
                              teaching::SlotsAfterEvents::left_out)}));
}

// The trace of one panel (0 or 1) for the player: the JSON of ov_traza
// without its events, lines and values, with "memoria", the address of the
// events as teaching::kEventFields 32-bit numbers each in the module's
// memory, "cuantos", their count, and "memoria_valores", the address of the
// values of its "variables", as many 32-bit numbers per event.  They stay
// there until the panel's next trace.
EMSCRIPTEN_KEEPALIVE const char* ov_preparar(int panel, int method, const std::int16_t* keys, int n,
                                             int rank) {
  const ordvect::MethodInfo* info = method_at(method);
  if (info == nullptr || !fits(*info, n, rank) || panel < 0 ||
      panel >= static_cast<int>(prepared.size()))
    return answer("null");
  Prepared& p = prepared[static_cast<std::size_t>(panel)];
  p.trace = teaching::record_trace(*info, keys_from(keys, n), static_cast<Indice>(rank),
                                   teaching::SlotsAfterEvents::left_out);
  p.narration = teaching::narration_index(p.trace);
  p.settled = teaching::settled_from(p.trace);
  p.packed = teaching::packed_trace(p.trace);
  std::string json = p.packed.json;
  json.pop_back();
  json +=
      ",\"memoria\":" + std::to_string(reinterpret_cast<std::uintptr_t>(p.packed.events.data())) +
      ",\"cuantos\":" + std::to_string(p.trace.events.size()) + ",\"memoria_valores\":" +
      std::to_string(reinterpret_cast<std::uintptr_t>(p.packed.locals.data())) + "}";
  return answer(json);
}

// The narration line of one event of a panel's trace.
EMSCRIPTEN_KEEPALIVE const char* ov_texto(int panel, int event) {
  if (panel < 0 || panel >= static_cast<int>(prepared.size())) return answer("");
  const Prepared& p = prepared[static_cast<std::size_t>(panel)];
  if (event < 0 || static_cast<std::size_t>(event) >= p.trace.events.size()) return answer("");
  return answer(teaching::narrate_event(p.trace, p.narration, static_cast<std::size_t>(event)));
}

// What a screen reader is told of an event of a prepared trace: its step,
// the keys it compared and which is larger or the record it copied, and the
// slots final by then.
EMSCRIPTEN_KEEPALIVE const char* ov_dicho(int panel, int event) {
  if (panel < 0 || panel >= static_cast<int>(prepared.size())) return answer("");
  const Prepared& p = prepared[static_cast<std::size_t>(panel)];
  if (event < 0 || static_cast<std::size_t>(event) >= p.trace.events.size()) return answer("");
  return answer(teaching::spoken_event(p.trace, p.narration.openings, p.settled,
                                       static_cast<std::size_t>(event)));
}

// Counts (counting vector), median time (plain vector), the contract check,
// and the slots the plain vector leaves.
EMSCRIPTEN_KEEPALIVE const char* ov_medir(int method, const std::int16_t* keys, int n, int rank,
                                          int runs) {
  const ordvect::MethodInfo* info = method_at(method);
  if (info == nullptr || !fits(*info, n, rank) || runs < 1) return answer("null");
  return answer(
      teaching::measurement_json(*info, keys_from(keys, n), static_cast<Indice>(rank), runs));
}

// Comparisons and copies for the sizes of a sweep up to limit (at most the
// method's largest N), on one order, with their growth exponents.
EMSCRIPTEN_KEEPALIVE const char* ov_crecimiento(int method, int order, unsigned seed, int limit) {
  const ordvect::MethodInfo* info = method_at(method);
  const auto& orders = teaching::all_orders();
  if (info == nullptr || order < 0 || order >= static_cast<int>(orders.size()))
    return answer("null");
  return answer(
      teaching::growth_json(*info, orders[static_cast<std::size_t>(order)].order, seed, limit));
}

// An exercise for the practice: with kind -1 of the first two kinds (as
// the links ?practica=SEED without a kind were made), with 0 of any kind,
// else of that kind; with its answer and the library's worked solution.
EMSCRIPTEN_KEEPALIVE const char* ov_practica(unsigned seed, int kind) {
  const std::optional<teaching::Exercise> x = teaching::practice_for(seed, kind);
  return answer(x ? exercise_json(*x) : "null");
}

// The verdict on an answer to the exercise that ov_practica gives for the
// same seed and kind; the answer is the JSON object that
// teaching/grading/grading.h describes.  A verdict "no_valida" says in "texto" why
// the answer could not be read.
EMSCRIPTEN_KEEPALIVE const char* ov_calificar(unsigned seed, int kind, const char* answer_json) {
  const std::optional<teaching::Exercise> x = teaching::practice_for(seed, kind);
  if (!x) return answer("null");
  const teaching::Verdict verdict =
      teaching::grade_text(*x, answer_json == nullptr ? "" : answer_json);
  return answer(teaching::verdict_json(verdict));
}

// The page's input checked, from its fields as a JSON object of texts (see
// teaching::page_input_json).
EMSCRIPTEN_KEEPALIVE const char* ov_entrada(const char* fields_json) {
  return answer(teaching::page_input_json(fields_json == nullptr ? "" : fields_json));
}

// A seed typed for the practice or a run carried out, what naming it.
EMSCRIPTEN_KEEPALIVE const char* ov_semilla(const char* text, const char* what) {
  return answer(teaching::seed_json(text == nullptr ? "" : text, what == nullptr ? "" : what));
}

// What a prediction of step `number` (from 1) of a panel's trace expects:
// the slots after it, its comparisons, where a partition's pivot ends and
// the slots it changes.
EMSCRIPTEN_KEEPALIVE const char* ov_paso(int panel, int number) {
  if (panel < 0 || panel >= static_cast<int>(prepared.size())) return answer("null");
  const teaching::Trace& trace = prepared[static_cast<std::size_t>(panel)].trace;
  const teaching::TraceStep* step = teaching::step_numbered(trace, number);
  if (step == nullptr) return answer("null");
  return answer(teaching::step_prediction_json(teaching::predict_step(trace, *step)));
}

// The verdict on a prediction typed about step `number` of a panel's
// trace: what ("casillas", "comparaciones", "pivote", "cambian") asks, as
// teaching::grade_prediction reads it.
EMSCRIPTEN_KEEPALIVE const char* ov_predecir(int panel, int number, const char* what,
                                             const char* typed) {
  if (panel < 0 || panel >= static_cast<int>(prepared.size()) || what == nullptr ||
      typed == nullptr)
    return answer("null");
  const teaching::Trace& trace = prepared[static_cast<std::size_t>(panel)].trace;
  const teaching::TraceStep* step = teaching::step_numbered(trace, number);
  const std::optional<teaching::Predicted> asked = teaching::predicted_named(what);
  if (step == nullptr || !asked) return answer("null");
  return answer(teaching::prediction_verdict_json(
      teaching::grade_prediction(trace, teaching::predict_step(trace, *step), *asked, typed)));
}

// The keys of a run that the student carries out, chosen so that each of
// the method's misconceptions parts from it early.
EMSCRIPTEN_KEEPALIVE const char* ov_claves_metodo(int method, unsigned seed) {
  const ordvect::MethodInfo* info = method_at(method);
  if (info == nullptr) return answer("null");
  return answer(teaching::json_numbers(teaching::practice_keys_for(info->method, seed)));
}

// The misconception, if any, that a student shows who has made the method's
// first `done` events on the keys and then makes an action of its own: kind
// 0 compares places first and second, 1 copies second into first, 2
// exchanges two slots; places as the trace writes them ("3", "x").
EMSCRIPTEN_KEEPALIVE const char* ov_concepcion(int method, const std::int16_t* keys, int n,
                                               int done, int kind, const char* first,
                                               const char* second) {
  const ordvect::MethodInfo* info = method_at(method);
  if (info == nullptr || n < 1 || n > ordvect::max_records(*info) || done < 0 || first == nullptr ||
      second == nullptr)
    return answer("null");
  const auto one = teaching::place_from_text(info->method, first);
  const auto other = teaching::place_from_text(info->method, second);
  if (!one || !other) return answer("null");
  std::optional<teaching::Action> action;
  if (kind == 0) action = teaching::compare_action(*one, *other);
  if (kind == 1) action = teaching::copy_action(*one, *other);
  if (kind == 2 && one->is_slot && other->is_slot)
    action = teaching::exchange_action(one->slot, other->slot);
  if (!action) return answer("null");
  const std::vector<Clave> run_keys = keys_from(keys, n);
  return answer(teaching::recognition_json(
      info->method, run_keys,
      teaching::recognise_action(info->method, run_keys, static_cast<std::size_t>(done), *action)));
}

}  // extern "C"
