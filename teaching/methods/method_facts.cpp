#include "teaching/methods/method_facts.h"

#include <algorithm>
#include <stdexcept>

#include "ordvect/shell_increments.h"

namespace teaching {

std::int64_t ClosedForm::value(std::int64_t n, std::int64_t inversion_count) const {
  const std::int64_t after_first = std::max<std::int64_t>(0, n - 1);
  return pairs * (n * after_first / 2) + inversions * inversion_count + steps * after_first;
}

namespace {

MethodFacts row(ordvect::Method method, const char* family, const char* description,
                const char* step, std::vector<ordvect::StepKind> step_kinds,
                StatementRule statement, std::optional<ClosedForm> comparisons = std::nullopt,
                std::optional<ClosedForm> copies = std::nullopt) {
  return {&ordvect::method_info(method),
          family,
          description,
          step,
          std::move(step_kinds),
          statement,
          comparisons,
          copies,
          false,
          {}};
}

MethodFacts with_heap_tree(MethodFacts facts) {
  facts.heap_tree = true;
  return facts;
}

// The constants of Shell's code, from the library's own: the increments,
// their count, and the slot of the first record, below which lies a
// sentinel for each chain of the first pass.
MethodFacts with_shell_values(MethodFacts facts) {
  std::string increments;
  for (int m = 0; m < ordvect::kShellIncrementCount; ++m)
    increments += (m == 0 ? "{" : ", ") + std::to_string(ordvect::kShellIncrements[m]);
  facts.values = {{"kShellIncrements", increments + "}"},
                  {"kShellIncrementCount", std::to_string(ordvect::kShellIncrementCount)},
                  {"kFirstRecordSlot", std::to_string(facts.info->first_record_slot())}};
  return facts;
}

std::vector<MethodFacts> make_table() {
  using ordvect::Method;
  using K = ordvect::StepKind;
  const ClosedForm all_pairs{"N(N−1)/2", 1, 0, 0};
  const ClosedForm three_per_inversion{"3·I (a lo sumo 3N(N−1)/2)", 0, 3, 0};
  const ClosedForm one_per_inversion_and_step{"I + N − 1", 0, 1, 1};
  const ClosedForm two_per_step{"I + 2(N − 1)", 0, 1, 2};
  const ClosedForm three_per_step{"I + 3(N − 1)", 0, 1, 3};
  // clang-format off
  std::vector<MethodFacts> table = {
      row(Method::Burbuja, "intercambio", "burbuja: pasadas de arriba abajo que bajan la clave menor",
          "una pasada", {K::pass}, bubble_statement,
          all_pairs, three_per_inversion),
      row(Method::Sacudida, "intercambio", "sacudida: pasadas alternas entre los límites iz y de",
          "un ciclo, una pasada hacia abajo y otra hacia arriba",
          {K::cycle, K::sweep_down, K::sweep_up}, shaker_statement,
          std::nullopt, three_per_inversion),
      row(Method::Peinado, "intercambio", "peinado: intercambios a un paso que se divide por 1,3",
          "una pasada con un valor de paso", {K::gap_pass}, comb_statement),
      row(Method::InsDirecta, "inserción", "inserción directa con centinela en la casilla 0",
          "la inserción de un registro", {K::insertion}, straight_insertion_statement,
          one_per_inversion_and_step, three_per_step),
      row(Method::InsDirecta2, "inserción", "inserción directa con punteros y la centinela como copia",
          "la inserción de un registro", {K::insertion}, pointer_insertion_statement,
          one_per_inversion_and_step, two_per_step),
      row(Method::InsBinaria, "inserción", "inserción binaria: búsqueda binaria y desplazamiento",
          "la inserción de un registro", {K::insertion}, binary_insertion_statement,
          std::nullopt, two_per_step),
      with_shell_values(row(Method::Shell, "Shell", "Shell: incrementos 9, 5, 3 y 1 con nueve centinelas",
          "la pasada con uno de los incrementos",
          {K::increment_pass, K::chain_insertion}, shell_statement)),
      row(Method::SelDirecta, "selección", "selección directa: la clave menor al frente",
          "la selección de la clave menor de las que quedan", {K::selection}, selection_statement,
          all_pairs),
      with_heap_tree(row(Method::Monticulo, "selección", "montículo: la raíz del montículo al fondo",
          "una criba; en la fase de orden, el intercambio de la raíz con la última casilla del "
          "montículo y la criba que le sigue", {K::build_sift, K::sort_sift},
          heap_statement)),
      row(Method::Rapido, "partición", "rápido: partición alrededor del registro central",
          "una partición", {K::partition}, quick_statement),
      row(Method::Encontrar, "partición", "encontrar: el registro del rango k, por particiones",
          "una partición", {K::rank_cycle, K::result}, find_statement),
      row(Method::MezclaDir, "mezcla", "mezcla directa: tramos que se duplican entre dos mitades",
          "una pasada de mezcla, o la copia final a la mitad inferior",
          {K::merge_pass, K::copy_back}, merge_statement),
  };
  // clang-format on
  // The library's order, so that a method's index is the same in both.
  std::vector<MethodFacts> ordered;
  for (const ordvect::MethodInfo& info : ordvect::all_methods()) {
    const auto at = std::find_if(table.begin(), table.end(),
                                 [&](const MethodFacts& f) { return f.info == &info; });
    if (at == table.end()) throw std::logic_error("teaching: a method without its facts");
    ordered.push_back(*at);
  }
  return ordered;
}

}  // namespace

const std::vector<MethodFacts>& all_method_facts() {
  static const std::vector<MethodFacts> table = make_table();
  return table;
}

const MethodFacts& facts_of(ordvect::Method method) {
  for (const MethodFacts& facts : all_method_facts()) {
    if (facts.info->method == method) return facts;
  }
  throw std::logic_error("teaching: method missing from the facts");
}

std::int64_t inversions(const std::vector<Clave>& keys) {
  // Counted while merge-sorting a copy: each key taken from the right run
  // stands before every key left in the left run.
  std::vector<Clave> sorted = keys, work(keys.size());
  std::int64_t count = 0;
  for (std::size_t width = 1; width < sorted.size(); width *= 2) {
    for (std::size_t lo = 0; lo < sorted.size(); lo += 2 * width) {
      const std::size_t mid = std::min(lo + width, sorted.size());
      const std::size_t hi = std::min(lo + 2 * width, sorted.size());
      std::size_t i = lo, j = mid, k = lo;
      while (i < mid && j < hi) {
        if (sorted[j] < sorted[i]) {
          count += static_cast<std::int64_t>(mid - i);
          work[k++] = sorted[j++];
        } else {
          work[k++] = sorted[i++];
        }
      }
      while (i < mid)
        work[k++] = sorted[i++];
      while (j < hi)
        work[k++] = sorted[j++];
    }
    sorted.swap(work);
  }
  return count;
}

}  // namespace teaching
