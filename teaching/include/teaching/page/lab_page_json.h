// The JSON texts that the lab page's module answers with: the method table,
// the input orders, a measurement, the growth of the counts, an exercise, a
// step's prediction, a misconception recognised and the page's input checked.
// A trace's JSON is in player_data.h.
#ifndef ORDVECT_TEACHING_PAGE_LAB_PAGE_JSON_H
#define ORDVECT_TEACHING_PAGE_LAB_PAGE_JSON_H

#include <optional>
#include <string>
#include <vector>

#include "ordvect/methods.h"
#include "teaching/exercises/exercises.h"
#include "teaching/methods/order_names.h"
#include "teaching/misconceptions/misconceptions.h"
#include "teaching/trace/predictions.h"

namespace teaching {

// The method table: name, the name a reader first meets it by
// ("presentado"), description, stability, layout, largest N, whether its
// heap is drawn ("arbol") and the closed forms of its counts ("formulas":
// texts and coefficients, or null).
std::string methods_json();

// The workbench's input orders, by their command-line names.
std::string orders_json();

// Counts (counting vector), median time (plain vector), the contract check,
// the slots the plain vector leaves, the input's inversions and the closed
// forms' values on it; runs timed runs.
std::string measurement_json(const ordvect::MethodInfo& info, const std::vector<Clave>& keys,
                             Indice rank, int runs);

// Comparisons and copies for the sizes of a sweep up to limit (at most the
// method's largest N), on one order ("puntos": [{n, comparaciones, copias}]),
// and the growth exponent of each ("exponentes").
std::string growth_json(const ordvect::MethodInfo& info, Order order, unsigned seed, int limit);

// An exercise as the page's practice shows it: its method, kind, keys (as
// the question labels them) and rank, its question and how to answer, the
// library's worked solution, and what its kind's form and «ver la traza»
// need (each kind's file in teaching/exercises/kinds/ says which).
std::string exercise_json(const Exercise& x);

// {"paso", "casillas", "comparaciones", "pivote" (a slot or null),
// "cambian", "regla" (what the question on the slots says of letters, or
// "")}: what a prediction of the step expects.
std::string step_prediction_json(const StepPrediction& prediction);
// {"veredicto" (the outcome's name), "texto", "mal" (the wrong parts),
// "marcas" ([{"texto", "bien", "titulo"}], one per slot)}: a prediction
// graded.
std::string prediction_verdict_json(const PredictionVerdict& verdict);

// null, or the misconception that a student's action or slots show:
// {"nombre", "frase" (what goes wrong, for the student), "suceso" (where the
// student parts from the method), "paso" (the method's step that holds that
// event, from 1)}; keys are those the method ran on.
std::string recognition_json(ordvect::Method method, const std::vector<Clave>& keys,
                             const std::optional<Recognition>& recognition);
// The page's input from its fields (a JSON object of texts by the address's
// names, as read_page_input in typed_input.h takes them): {"metodos",
// "claves", "orden", "talle", "semilla" (the last three when the keys are an
// order's), "rango" (when asked), "rango_de_encontrar", "tiempos", "paso" (a
// number or "fin", when asked)}, or {"mensaje", "campo"}: what is wrong, and
// the field it is about (no field when the object itself is malformed).
std::string page_input_json(const std::string& fields_json);

// A seed typed for the practice or a run carried out: {"valor"}, or
// {"mensaje"} naming it as what.
std::string seed_json(const std::string& text, const std::string& what);

}  // namespace teaching

#endif  // ORDVECT_TEACHING_PAGE_LAB_PAGE_JSON_H
