/*
 * Holds the table of what is told about each method: its family, its steps, its rule in words and,
 * where one exists, a closed form for its comparisons or copies. make_table starts each entry with
 * row, lets the with_ helpers complete it and puts the entries in the library's order;
 * all_method_facts builds the table once and keeps it. The rules are stored untranslated, and
 * rule_text translates them at each call. The closed forms depend on the number of inversions in
 * the keys, which inversions computes and ClosedForm::value takes as an argument.
 */
#include "teaching/methods/method_facts.h"

#include <algorithm>
#include <stdexcept>

#include "ordvect/shell_increments.h"
#include "teaching/text/catalogue.h"

namespace teaching {

// Adds three terms, each with its own coefficient: the N(N - 1)/2 pairs of records, the
// inversions, and the N - 1 steps after the first record. For n = 5 and 4 inversions, I + 3(N - 1)
// gives 0·10 + 1·4 + 3·4 = 16.
std::int64_t ClosedForm::value(std::int64_t n, std::int64_t inversion_count) const {
  // Clamped so that n = 0 gives 0 steps rather than -1, which would make the result negative.
  const std::int64_t after_first = std::max<std::int64_t>(0, n - 1);
  // The division is exact, because one of two consecutive numbers is even.
  return pairs * (n * after_first / 2) + inversions * inversion_count + steps * after_first;
}

namespace {

// Fills the part that every method has and leaves the heap mark, the values, the rule and the
// pivot blank for the with_ helpers. A closed form left out means that none is given for that
// count. The texts are kept as pointers, so they must last as long as the table; string literals
// do.
MethodFacts row(ordvect::Method method, const char* family, const char* description,
                const char* step, std::vector<ordvect::StepKind> step_kinds,
                StatementRule statement, std::optional<ClosedForm> comparisons = std::nullopt,
                std::optional<ClosedForm> copies = std::nullopt) {
  // Stores the address of the library's own entry, not a copy. make_table later matches rows to
  // methods by that address.
  return {&ordvect::method_info(method),
          family,
          description,
          step,
          std::move(step_kinds),
          statement,
          comparisons,
          copies,
          false,
          {},
          nullptr,
          nullptr};
}

// A partition of Rapido and of Encontrar's cycles, around the pivot that
// fills its %1.
constexpr const char* kPartitionRule = tr_noop(
    "la partición de las casillas iz .. de toma una copia x del registro de %1; i sube desde iz "
    "mientras la clave de la casilla i es menor que la de x, j baja desde de mientras la clave "
    "de la casilla j es mayor que la de x, y si i <= j se intercambian las casillas i y j "
    "(también si i = j), i sube uno, j baja uno y se sigue mientras i <= j");

// How the method works, with every rule that decides its slots and counts:
// the bounds of its loops, what stops them, what it does with equal keys.
// A partition's rule fills the rule's %1, around the pivot named.
MethodFacts with_rule(MethodFacts facts, const char* rule, const char* pivot = nullptr) {
  facts.rule = rule;
  // A null pivot tells rule_text that the rule has no %1 to fill. A rule that contains %1
  // therefore needs its pivot here, or the mark would stay in the text.
  facts.pivot = pivot;
  return facts;
}

MethodFacts with_heap_tree(MethodFacts facts) {
  facts.heap_tree = true;
  return facts;
}

// The constants of Shell's code, from the library's own: the increments,
// their count, and the slot of the first record, below which lies a
// sentinel for each chain of the first pass.
MethodFacts with_shell_values(MethodFacts facts) {
  // Builds the list as it would be written in code: increments 9, 5, 3 and 1 give {9, 5, 3, 1},
  // the closing brace being added below.
  std::string increments;
  for (int m = 0; m < ordvect::kShellIncrementCount; ++m)
    increments += (m == 0 ? "{" : ", ") + std::to_string(ordvect::kShellIncrements[m]);
  // Reads facts.info, so the row must already have its method set. These values follow the library
  // by themselves, but the description and the rule of Shell spell out 9, 5, 3 and 1 and the slots
  // k + 9 .. N + 8 by hand, and have to be changed along with the increments.
  facts.values = {{"kShellIncrements", increments + "}"},
                  {"kShellIncrementCount", std::to_string(ordvect::kShellIncrementCount)},
                  {"kFirstRecordSlot", std::to_string(facts.info->first_record_slot())}};
  return facts;
}

// Builds the whole table anew at each call, which is why all_method_facts keeps one result. The
// helpers take a row by value and return it, so they can be nested in one expression around row.
std::vector<MethodFacts> make_table() {
  using ordvect::Method;
  using K = ordvect::StepKind;
  // The numbers after the text are the coefficients of pairs, inversions and steps, in that order,
  // and must say the same as the text. This form fits Burbuja and SelDirecta, whose loops compare
  // every pair of positions once, whatever the keys.
  const ClosedForm all_pairs{"N(N−1)/2", 1, 0, 0};
  // An exchange of neighbours in the wrong order removes exactly one inversion and costs three
  // copies. That holds for Burbuja and Sacudida; Peinado exchanges slots further apart, which can
  // remove several inversions at once, so it has no such form.
  const ClosedForm three_per_inversion{tr_noop("3·I (a lo sumo 3N(N−1)/2)"), 0, 3, 0};
  // Each insertion compares once for every greater key it passes and once more to stop, at the
  // sentinel at the latest. For the keys 3, 1, 2 there are 2 inversions, so 2 + 2 = 4 comparisons:
  // two to insert the 1 and two to insert the 2.
  const ClosedForm one_per_inversion_and_step{"I + N − 1", 0, 1, 1};
  // One copy for each record moved up, plus two for each insertion: the record taken out and put
  // back. InsDirecta2 takes it out to the sentinel, InsBinaria to x.
  const ClosedForm two_per_step{"I + 2(N − 1)", 0, 1, 2};
  // InsDirecta copies the record both to x and to the sentinel, hence one more per insertion than
  // the form above. The keys 3, 1, 2 cost 2 + 3·2 = 8 copies, against 6.
  const ClosedForm three_per_step{"I + 3(N − 1)", 0, 1, 3};
  // clang-format off
  std::vector<MethodFacts> table = {
      with_rule(row(Method::Burbuja, tr_noop("intercambio"), tr_noop("burbuja: pasadas de arriba abajo que bajan la clave menor"),
          tr_noop("una pasada"), {K::pass}, bubble_statement,
          all_pairs, three_per_inversion),
          tr_noop("Burbuja hace las pasadas i = 1 .. N - 1, sin terminar antes; la pasada i recorre "
          "de arriba abajo j = N - 1, N - 2 ... i, e intercambia las casillas j - 1 y j "
          "cuando la clave de j - 1 es mayor que la de j.")),
      with_rule(row(Method::Sacudida, tr_noop("intercambio"), tr_noop("sacudida: pasadas alternas entre los límites iz y de"),
          tr_noop("un ciclo, una pasada hacia abajo y otra hacia arriba"),
          {K::cycle, K::sweep_down, K::sweep_up}, shaker_statement,
          std::nullopt, three_per_inversion),
          tr_noop("Sacudida empieza con iz = 1, de = N - 1 y k = N - 1. Cada ciclo hace una pasada "
          "hacia abajo, j = de, de - 1 ... iz, y pone iz = k + 1; luego una pasada hacia "
          "arriba, j = iz .. de, y pone de = k - 1. Cada pasada intercambia las casillas "
          "j - 1 y j cuando la clave de j - 1 es mayor que la de j, y k es la j del último "
          "intercambio hecho, en esa pasada o antes. Termina tras el ciclo en que iz > de.")),
      with_rule(row(Method::Peinado, tr_noop("intercambio"), tr_noop("peinado: intercambios a un paso que se divide por 1,3"),
          tr_noop("una pasada con un valor de paso"), {K::gap_pass}, comb_statement),
          tr_noop("Peinado empieza con paso = N; antes de cada pasada, paso pasa a ser la parte "
          "entera de paso / 1,3, o 1 si es menor. La pasada compara las casillas i e "
          "i + paso, para i = 0, 1 ... mientras i + paso < N, y las intercambia cuando la "
          "clave de i es mayor. Termina tras una pasada con paso 1 que no intercambia nada.")),
      with_rule(row(Method::InsDirecta, tr_noop("inserción"), tr_noop("inserción directa con centinela en la casilla 0"),
          tr_noop("la inserción de un registro"), {K::insertion}, straight_insertion_statement,
          one_per_inversion_and_step, three_per_step),
          tr_noop("InsDirecta inserta uno a uno los registros de las casillas i = 2 .. N: copia el "
          "de la casilla i en x y x en la centinela (la casilla 0); desde la casilla i - 1 "
          "hacia abajo, corre una casilla arriba cada registro cuya clave es mayor que la de "
          "x, y copia x en la casilla que queda libre.")),
      with_rule(row(Method::InsDirecta2, tr_noop("inserción"), tr_noop("inserción directa con punteros y la centinela como copia"),
          tr_noop("la inserción de un registro"), {K::insertion}, pointer_insertion_statement,
          one_per_inversion_and_step, two_per_step),
          tr_noop("InsDirecta2 inserta uno a uno los registros de las casillas i = 2 .. N: copia el "
          "de la casilla i en la centinela (la casilla 0), sin otra copia; desde la casilla "
          "i - 1 hacia abajo, corre una casilla arriba cada registro cuya clave es mayor que "
          "la de la centinela, y copia la centinela en la casilla que queda libre.")),
      with_rule(row(Method::InsBinaria, tr_noop("inserción"), tr_noop("inserción binaria: búsqueda binaria y desplazamiento"),
          tr_noop("la inserción de un registro"), {K::insertion}, binary_insertion_statement,
          std::nullopt, two_per_step),
          tr_noop("InsBinaria inserta uno a uno los registros de las casillas i = 1 .. N - 1: copia "
          "el de la casilla i en x y busca su lugar entre las casillas 0 .. i - 1 con "
          "iz = 0 y de = i - 1: mientras iz <= de, mira la casilla m = (iz + de) / 2, "
          "redondeado hacia abajo; si su clave es mayor que la de x, de = m - 1, y si no, "
          "iz = m + 1. Luego corre una casilla arriba los registros de las casillas "
          "iz .. i - 1, de arriba abajo, y copia x en la casilla iz.")),
      with_rule(with_shell_values(row(Method::Shell, tr_noop("Shell"), tr_noop("Shell: incrementos 9, 5, 3 y 1 con nueve centinelas"),
          tr_noop("la pasada con uno de los incrementos"),
          {K::increment_pass, K::chain_insertion}, shell_statement)),
          tr_noop("Shell hace una pasada por cada incremento k = 9, 5, 3 y 1, en ese orden; la "
          "pasada inserta uno a uno los registros de las casillas i = k + 9 .. N + 8, cada "
          "uno en su cadena (las casillas i - k, i - 2k ...): copia el de la casilla i en x "
          "y x en la centinela de la cadena, k casillas por debajo de su primera casilla de "
          "registros; corre k casillas arriba cada registro de la cadena cuya clave es "
          "mayor que la de x, y copia x en la casilla que queda libre.")),
      with_rule(row(Method::SelDirecta, tr_noop("selección"), tr_noop("selección directa: la clave menor al frente"),
          tr_noop("la selección de la clave menor de las que quedan"), {K::selection}, selection_statement,
          all_pairs),
          tr_noop("SelDirecta, para i = 0 .. N - 2, copia el registro de la casilla i en min (con "
          "k = i) y recorre las casillas j = i + 1 .. N - 1: cada una cuya clave es menor "
          "que la de min pasa a min, y k = j. Luego copia el registro de la casilla i en la "
          "casilla k y min en la casilla i, también si k = i.")),
      with_rule(with_heap_tree(row(Method::Monticulo, tr_noop("selección"), tr_noop("montículo: la raíz del montículo al fondo"),
          tr_noop("una criba; en la fase de orden, el intercambio de la raíz con la última casilla del "
          "montículo y la criba que le sigue"), {K::build_sift, K::sort_sift},
          heap_statement)),
          tr_noop("Monticulo usa un montículo de máximos: los hijos de la casilla s son las "
          "casillas 2s + 1 y 2s + 2 del montículo. Lo construye cribando las casillas "
          "N / 2 - 1 .. 0 (división entera) en el montículo de las casillas 0 .. N - 1; "
          "luego, para de = N - 1 .. 1, intercambia las casillas 0 y de y criba la casilla 0 "
          "en el montículo de las casillas 0 .. de - 1. Cribar: el registro se copia en x; "
          "mientras tenga hijos, se elige el de clave mayor, el izquierdo si son iguales, y "
          "si su clave es mayor que la de x, sube a la casilla libre y x sigue bajando; si "
          "no, x se queda. Al final x se copia en la casilla libre.")),
      with_rule(row(Method::Rapido, tr_noop("partición"), tr_noop("rápido: partición alrededor del registro central"),
          tr_noop("una partición"), {K::partition}, quick_statement),
          tr_noop("Rapido parte primero las casillas 0 .. N - 1; %1. Después de cada partición "
          "ordena primero la parte izquierda, iz .. j, y luego la derecha, i .. de; una parte de "
          "una sola casilla no se parte."),
          tr_noop("la casilla central, (iz + de) / 2 redondeado hacia abajo")),
      with_rule(row(Method::Encontrar, tr_noop("partición"), tr_noop("encontrar: el registro del rango k, por particiones"),
          tr_noop("una partición"), {K::rank_cycle, K::result}, find_statement),
          tr_noop("Encontrar(k) empieza con iz = 0 y de = N - 1, y mientras iz < de hace un ciclo: "
          "%1; luego, si j < k, iz = i, y si k < i, de = j. Devuelve una copia del registro "
          "de la casilla k."),
          tr_noop("la casilla k (el que está allí al empezar el ciclo)")),
      with_rule(row(Method::MezclaDir, tr_noop("mezcla"), tr_noop("mezcla directa: tramos que se duplican entre dos mitades"),
          tr_noop("una pasada de mezcla, o la copia final a la mitad inferior"),
          {K::merge_pass, K::copy_back}, merge_statement),
          tr_noop("MezclaDir mezcla tramos de p = 1, 2, 4 ... registros, en una pasada por cada "
          "p < N (y al menos una): la primera lee la mitad inferior (casillas 0 .. N - 1) "
          "y escribe la superior (N .. 2N - 1), la siguiente al revés, y así. Cada pasada "
          "toma, de a pares, un tramo de hasta p registros que lee hacia arriba desde el "
          "fondo de la mitad leída y otro que lee hacia abajo desde su tope, y los mezcla "
          "(con claves iguales, primero el del tramo que baja); escribe los tramos mezclados "
          "por turno desde el fondo de la otra mitad hacia arriba y desde su tope hacia "
          "abajo. Un tramo sin pareja se copia solo. Si la última pasada escribió la mitad "
          "superior, una última etapa copia las casillas N .. 2N - 1 en 0 .. N - 1.")),
  };
  // clang-format on
  // The library's order, so that a method's index is the same in both.
  std::vector<MethodFacts> ordered;
  // Walks the library's list, not the table, so a method added to the library without a row is
  // noticed. A second row for the same method would never be picked, since the search stops at the
  // first.
  for (const ordvect::MethodInfo& info : ordvect::all_methods()) {
    // Compares addresses, which works because row took its pointer from method_info; both that
    // function and all_methods must refer to the same objects.
    const auto at = std::find_if(table.begin(), table.end(),
                                 [&](const MethodFacts& f) { return f.info == &info; });
    // Thrown while the table is being built, so the first use of any facts fails, not just a
    // request for the method concerned.
    if (at == table.end()) throw std::logic_error("teaching: a method without its facts");
    ordered.push_back(*at);
  }
  return ordered;
}

}  // namespace

const std::vector<MethodFacts>& all_method_facts() {
  // A local static is initialised once, at the first call, even with several threads. If
  // make_table throws, the next call tries again. References into the table stay valid until the
  // program ends.
  static const std::vector<MethodFacts> table = make_table();
  return table;
}

// Translates at the time of the call, so the table, built only once, does not tie its rules to one
// language.
std::string rule_text(const MethodFacts& facts) {
  if (facts.pivot == nullptr) return tr(facts.rule);
  // Filled from the inside out: the pivot goes into the %1 of the partition rule, and the
  // resulting sentence into the %1 of the method's own rule. Each of the three texts is translated
  // before it is used, so a translation has to keep its %1.
  return fill(tr(facts.rule), {fill(tr(kPartitionRule), {tr(facts.pivot)})});
}

// The reference leads into the static table and needs no care about its lifetime. Since make_table
// demands a row for each of the library's methods, the throw is left for a value that the library
// does not list.
const MethodFacts& facts_of(ordvect::Method method) {
  for (const MethodFacts& facts : all_method_facts()) {
    if (facts.info->method == method) return facts;
  }
  throw std::logic_error("teaching: method missing from the facts");
}

// Counts the pairs in which a greater key stands before a smaller one, in about N log N steps
// instead of looking at every pair. The caller's keys are left as they are; an empty list or a
// single key gives 0.
std::int64_t inversions(const std::vector<Clave>& keys) {
  // Counted while merge-sorting a copy: each key taken from the right run
  // stands before every key left in the left run.
  std::vector<Clave> sorted = keys, work(keys.size());
  std::int64_t count = 0;
  // Runs of length width are already sorted when a pass begins: trivially for 1, and then through
  // the pass before.
  for (std::size_t width = 1; width < sorted.size(); width *= 2) {
    for (std::size_t lo = 0; lo < sorted.size(); lo += 2 * width) {
      // Both ends are cut to the size, since the last run may be short or have no partner. With 3
      // keys and width 1, the run at lo = 2 gets mid = hi = 3 and is just copied.
      const std::size_t mid = std::min(lo + width, sorted.size());
      const std::size_t hi = std::min(lo + 2 * width, sorted.size());
      std::size_t i = lo, j = mid, k = lo;
      while (i < mid && j < hi) {
        // Strictly less, so equal keys are taken from the left and do not count as an inversion.
        if (sorted[j] < sorted[i]) {
          // The left run is sorted, so every key from i to mid - 1 is greater than this one. For
          // 3, 1, 2 the first pass adds 1 when the 1 passes the 3, and the second adds 1 when the
          // 2 passes the 3: 2 in all.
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
    // The copying loops above have filled every slot of work, lone runs included, so it can take
    // the place of sorted; the old contents become the space for the next pass.
    sorted.swap(work);
  }
  return count;
}

}  // namespace teaching
