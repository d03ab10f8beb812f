/*
 * Turns methods, measurements, exercises, predictions and recognitions into JSON texts for the
 * page, and reads the page's own fields back into checked input. The JSON is put together by hand,
 * piece by piece, so commas and brackets are kept right by the order of the writes, and free text
 * goes through json_string. The Spanish field names are what the page reads, so a name changed
 * here must change there too. Input that cannot be used comes back as an object with "mensaje" in
 * place of the usual fields.
 */
#include "teaching/page/lab_page_json.h"

#include <algorithm>
#include <sstream>

#include "exercises/kinds/kind.h"
#include "ordvect/contract.h"
#include "teaching/answers/typed_input.h"
#include "teaching/exercises/exercise_text.h"
#include "teaching/grading/grading.h"
#include "teaching/json/json.h"
#include "teaching/json/json_reader.h"
#include "teaching/methods/measure.h"
#include "teaching/methods/method_facts.h"
#include "teaching/methods/order_names.h"
#include "teaching/text/catalogue.h"
#include "teaching/trace/narration.h"

namespace teaching {

namespace {

// A closed form as its text and its coefficients, for the page to work out.
std::string form_json(const std::optional<ClosedForm>& form) {
  // A method without a closed form gets null, so the field is present either way and the page can
  // test its value.
  if (!form) return "null";
  return "{\"texto\":" + json_string(form->text) + ",\"pares\":" + std::to_string(form->pairs) +
         ",\"inversiones\":" + std::to_string(form->inversions) +
         ",\"pasos\":" + std::to_string(form->steps) + "}";
}

// A closed form as its text and its value on an input.
std::string form_value_json(const std::optional<ClosedForm>& form, std::int64_t n,
                            std::int64_t inversion_count) {
  if (!form) return "null";
  return "{\"texto\":" + json_string(form->text) +
         ",\"valor\":" + std::to_string(form->value(n, inversion_count)) + "}";
}

}  // namespace

std::string methods_json() {
  std::ostringstream json;
  json << '[';
  for (const MethodFacts& facts : all_method_facts()) {
    const ordvect::MethodInfo& info = *facts.info;
    // The first entry is known by its address, so that no comma goes before it. This needs the
    // loop to bind by reference and all_method_facts to give the same container at each call; with
    // a copy in `facts` the list would begin with a comma.
    json << (&facts == &all_method_facts().front() ? "" : ",")
         << "{\"nombre\":" << json_string(info.name)
         << ",\"presentado\":" << json_string(introduced_name(info))
         << ",\"descripcion\":" << json_string(tr(facts.description))
         << ",\"estable\":" << (info.is_stable() ? "true" : "false")
         << ",\"cuadratico\":" << (info.is_quadratic() ? "true" : "false")
         << ",\"selecciona\":" << (info.selects() ? "true" : "false")
         << ",\"centinelas\":" << info.layout.sentinels
         << ",\"zona\":" << (info.layout.work_area ? "true" : "false")
         << ",\"maximo\":" << ordvect::max_records(info)
         << ",\"arbol\":" << (facts.heap_tree ? "true" : "false")
         << ",\"formulas\":{\"comparaciones\":" << form_json(facts.comparisons)
         << ",\"copias\":" << form_json(facts.copies) << "}}";
  }
  json << ']';
  return json.str();
}

std::string orders_json() {
  std::ostringstream json;
  json << '[';
  for (const OrderInfo& order : all_orders()) {
    // The comma rests on the entry's address here too, so `order` must stay a reference into
    // all_orders.
    json << (&order == &all_orders().front() ? "" : ",")
         << "{\"nombre\":" << json_string(order.name)
         << ",\"mostrado\":" << json_string(shown_name(order))
         << ",\"descripcion\":" << json_string(tr(order.description)) << '}';
  }
  json << ']';
  return json.str();
}

std::string measurement_json(const ordvect::MethodInfo& info, const std::vector<Clave>& keys,
                             Indice rank, int runs) {
  const Measurement m = measure(info, keys, runs, rank);
  // The timed calls leave the plain vector's slots: with none, one more call.
  const PlainRun plain = runs > 0 ? m.left : plain_run(info, keys, rank);
  std::ostringstream json;
  // "verificado" and "fallo" both come from m.fault: an empty fault means verified. "resultado" is
  // the key found by a method that selects, and null for one that sorts.
  json << "{\"comparaciones\":" << m.counts.comparisons << ",\"copias\":" << m.counts.copies
       << ",\"tiempo_us\":" << m.median_microseconds
       << ",\"resolucion_us\":" << m.resolution_microseconds
       << ",\"repeticiones\":" << m.calls_per_run
       << ",\"verificado\":" << (m.fault.empty() ? "true" : "false")
       << ",\"fallo\":" << json_string(m.fault)
       << ",\"casillas\":" << json_numbers(keys_of(plain.slots))
       << ",\"resultado\":" << (info.selects() ? std::to_string(plain.result.clave) : "null");
  const MethodFacts& facts = facts_of(info.method);
  // Counted in 64 bits because inversions grow with the square of the keys: n keys in strictly
  // descending order have n(n - 1) / 2 of them, 4950 for 100.
  const auto n = static_cast<std::int64_t>(keys.size());
  const std::int64_t inversion_count = inversions(keys);
  // The closed forms are worked out for these very keys, so that the page can set them beside the
  // counts measured above.
  json << ",\"inversiones\":" << inversion_count << ",\"formulas\":{\"comparaciones\":"
       << form_value_json(facts.comparisons, n, inversion_count)
       << ",\"copias\":" << form_value_json(facts.copies, n, inversion_count) << "}}";
  return json.str();
}

std::string growth_json(const ordvect::MethodInfo& info, Order order, unsigned seed, int limit) {
  // The three vectors run in parallel, one entry for each size, and feed the exponents once the
  // sweep is over. The points have a stream of their own because they are written during it.
  std::vector<double> sizes, comparisons, copies;
  std::ostringstream points;
  // The sizes are bounded by the method's largest vector as well as by the caller's limit.
  for (int n : sweep_sizes(limit, static_cast<int>(ordvect::max_records(info)))) {
    const auto keys = make_keys(order, n, seed);
    // No timed run: the chart shows counts only.
    const Measurement m = measure(info, keys, 0, median_rank(n));
    // An empty `sizes` marks the first point, so the sizes must be added after this write, not
    // before it.
    points << (sizes.empty() ? "" : ",") << "{\"n\":" << n
           << ",\"comparaciones\":" << m.counts.comparisons << ",\"copias\":" << m.counts.copies
           << '}';
    sizes.push_back(n);
    comparisons.push_back(static_cast<double>(m.counts.comparisons));
    copies.push_back(static_cast<double>(m.counts.copies));
  }
  std::ostringstream json;
  json << "{\"puntos\":[" << points.str()
       << "],\"exponentes\":{\"comparaciones\":" << growth_exponent(sizes, comparisons)
       << ",\"copias\":" << growth_exponent(sizes, copies) << "}}";
  return json.str();
}

std::string exercise_json(const Exercise& x) {
  std::ostringstream json;
  // The text from the kind's page_fields goes in as it is, right after the number of "rango" and
  // before another comma. It must therefore be empty or begin with a comma of its own, and not end
  // with one.
  json << "{\"metodo\":" << json_string(x.info->name)
       << ",\"tipo\":" << json_string(question_name(x.question))
       << ",\"claves\":" << json_numbers(x.keys) << ",\"entrada\":" << json_strings(x.input)
       << ",\"rango\":" << x.rank << kind_of(x.question).page_fields(x);
  json << ",\"presentacion\":" << json_string(kind_of(x.question).page_opening(x))
       << ",\"enunciado\":" << json_string(question_asked(x))
       << ",\"reglas\":" << json_string(counting_rules_text())
       << ",\"como_responder\":" << json_string(answer_rule(x))
       << ",\"habla_de_cuentas\":" << (speaks_of_counts(x) ? "true" : "false") << ",\"solucion\":[";
  bool first = true;
  // Here "casillas" is a flag that tells a paragraph of slots from one of prose, not the list of
  // slots that measurement_json and step_prediction_json write under the same name.
  for (const Paragraph& paragraph : solution_of(x).paragraphs) {
    json << (first ? "" : ",") << "{\"texto\":" << json_string(paragraph.text)
         << ",\"casillas\":" << (paragraph.kind == Paragraph::slots ? "true" : "false") << '}';
    first = false;
  }
  json << "]}";
  return json.str();
}

std::string step_prediction_json(const StepPrediction& prediction) {
  // A step without a pivot gives null for "pivote", not a slot number, since 0 could be a slot.
  return "{\"paso\":" + std::to_string(prediction.step) +
         ",\"casillas\":" + json_strings(prediction.slots) +
         ",\"comparaciones\":" + std::to_string(prediction.comparisons) + ",\"pivote\":" +
         (prediction.pivot_slot ? std::to_string(*prediction.pivot_slot) : "null") +
         ",\"cambian\":" + json_numbers(prediction.changed_slots) +
         ",\"regla\":" + json_string(prediction.rule) + "}";
}

std::string prediction_verdict_json(const PredictionVerdict& verdict) {
  std::string marks = "[";
  for (const PredictionMark& m : verdict.marks) {
    // `marks` begins as the bracket alone, so a length above 1 means that a mark is already there.
    // The std::string in the middle is needed: two character pointers cannot be joined with a
    // plus.
    marks += (marks.size() > 1 ? "," : "") + std::string("{\"texto\":") + json_string(m.text) +
             ",\"bien\":" + (m.right ? "true" : "false") + ",\"titulo\":" + json_string(m.title) +
             "}";
  }
  // The outcome's name is put between quotes without json_string, so it must hold no quote,
  // backslash or control character.
  return "{\"veredicto\":\"" + std::string(outcome_name(verdict.outcome)) +
         "\",\"texto\":" + json_string(prediction_verdict_text(verdict)) +
         ",\"mal\":" + json_strings(verdict.wrong) + ",\"marcas\":" + marks + "]}";
}

std::string recognition_json(ordvect::Method method, const std::vector<Clave>& keys,
                             const std::optional<Recognition>& recognition) {
  if (!recognition) return "null";
  // The step is counted in the method's run, made again here, not in the variant's, whose steps
  // may differ after the parting. An event past the method's last one gives its last step.
  const int step = step_of_event(run_method(method, keys), recognition->event);
  return "{\"nombre\":" + json_string(recognition->misconception->name) +
         ",\"frase\":" + json_string(tr(recognition->misconception->sentence)) +
         ",\"suceso\":" + std::to_string(recognition->event) + ",\"paso\":" + std::to_string(step) +
         "}";
}

namespace {

// "campo" is left out when no field is to blame, as for input that could not be read.
std::string message_json(const std::string& problem, const std::string& field = "") {
  return "{\"mensaje\":" + json_string(problem) +
         (field.empty() ? "" : ",\"campo\":" + json_string(field)) + "}";
}

// The fields of the page's JSON object of texts; false for another value.
bool page_fields(const JsonValue& object, PageFields& fields) {
  if (!object.is(JsonValue::Type::object)) return false;
  // Each name is tied to the member that takes its text, so a new field needs one more line here.
  // Names outside the table are ignored.
  const std::pair<const char*, std::optional<std::string> PageFields::*> names[] = {
      {"metodo", &PageFields::metodo},   {"claves", &PageFields::claves},
      {"orden", &PageFields::orden},     {"talle", &PageFields::talle},
      {"semilla", &PageFields::semilla}, {"k", &PageFields::k},
      {"tiempos", &PageFields::tiempos}, {"paso", &PageFields::paso}};
  for (const auto& [name, field] : names) {
    const JsonValue* value = object.member(name);
    // A missing field leaves its member as it was, which is not an error here. Another type is:
    // "k" must come as the text "3", not as the number 3. On false the earlier fields may be
    // filled already, and the caller drops them.
    if (value == nullptr) continue;
    if (!value->is(JsonValue::Type::string)) return false;
    fields.*field = value->text();
  }
  return true;
}

}  // namespace

std::string page_input_json(const std::string& fields_json) {
  std::string unreadable;
  const std::optional<JsonValue> object = parse_json(fields_json, unreadable);
  PageFields fields;
  // Unreadable JSON and a value of the wrong shape get the same general message; the parser's own
  // explanation is not passed on.
  if (!object || !page_fields(*object, fields)) return message_json(tr("entrada mal formada"));
  InputProblem problem;
  const std::optional<PageInput> input = read_page_input(fields, problem);
  // A problem with the contents names its field, so that the page can point to it.
  if (!input) return message_json(problem.message, problem.field);
  std::vector<std::string> names;
  for (const ordvect::MethodInfo* info : input->methods)
    names.emplace_back(info->name);
  std::ostringstream json;
  json << "{\"metodos\":" << json_strings(names) << ",\"claves\":" << json_numbers(input->keys);
  // The order, size and seed go together and are left out when the input has no order; the keys
  // are written in both cases.
  if (input->order != nullptr) {
    json << ",\"orden\":" << json_string(input->order->name) << ",\"talle\":" << input->size
         << ",\"semilla\":" << input->seed;
  }
  if (input->rank) json << ",\"rango\":" << *input->rank;
  // Unlike "rango", which appears only when the input has one, this rank is written for every
  // accepted input.
  json << ",\"rango_de_encontrar\":" << input->rank_to_find;
  if (input->runs) json << ",\"tiempos\":" << *input->runs;
  // "paso" is the text "fin" or a number, so the page must look at its type. The two tests are
  // separate and rely on at most one being set, or the name would appear twice.
  if (input->step_at_end) json << ",\"paso\":\"fin\"";
  if (input->step) json << ",\"paso\":" << *input->step;
  json << '}';
  return json.str();
}

std::string seed_json(const std::string& text, const std::string& what) {
  std::string problem;
  // `what` goes to read_seed along with the text, and the message carries no "campo", unlike a
  // problem found by read_page_input.
  const std::optional<unsigned> seed = read_seed(text, what, problem);
  if (!seed) return message_json(problem);
  return "{\"valor\":" + std::to_string(*seed) + "}";
}

}  // namespace teaching
