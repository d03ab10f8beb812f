// The catalogue of misconceptions: each one's method, name and sentence for
// the student, and the local records of its variant.
#include <stdexcept>

#include "teaching/misconceptions/misconceptions.h"
#include "teaching/text/catalogue.h"

namespace teaching {

using ordvect::Method;

// The table is built at the first call and lives until the program ends, so references and
// pointers to its rows stay valid for callers to keep. The names listed in a row are the local
// records of the variant, not of the method: insertion_by_exchanges declares x and aux, while the
// merge variant declares no Record and has an empty list. A row that falls out of step with its
// variant gives the wrong names to the places in a run's events.
const std::vector<MisconceptionInfo>& all_misconceptions() {
  using M = Misconception;
  static const std::vector<MisconceptionInfo> table = {
      {M::sift_stops_after_one_move,
       Method::Monticulo,
       "criba-un-paso",
       tr_noop(
           "Criba se detiene tras el primer intercambio: el registro debe seguir bajando mientras "
           "un hijo tenga una clave mayor."),
       {"x"},
       true},
      {M::sift_to_first_larger_child,
       Method::Monticulo,
       "criba-primer-hijo",
       tr_noop(
           "Criba baja el registro al primer hijo con una clave mayor que la suya: antes hay que "
           "comparar los dos hijos entre sí, y sube el mayor de ellos."),
       {"x"},
       true},
      {M::insertion_by_exchanges,
       Method::InsDirecta,
       "insercion-por-intercambios",
       tr_noop(
           "La inserción se hace a base de intercambios: el registro que se inserta espera en x, "
           "cada clave mayor sube una casilla con una sola copia y al final x se copia en el hueco "
           "que queda."),
       {"x", "aux"},
       false},
      {M::selection_exchanges_at_every_minimum,
       Method::SelDirecta,
       "seleccion-intercambia-cada-minimo",
       tr_noop(
           "La selección intercambia cada vez que encuentra una clave menor: el método solo anota "
           "el nuevo mínimo en min (y su casilla en k), y al final del recorrido hace un único "
           "intercambio."),
       {"min"},
       true},
      {M::scans_pass_keys_equal_to_pivot,
       Method::Rapido,
       "particion-pasa-iguales",
       tr_noop(
           "Los recorridos de la partición pasan de largo las claves iguales a la del pivote: cada "
           "recorrido se detiene en una clave igual, y esa clave también se intercambia; sin esa "
           "parada un recorrido puede salirse del tramo."),
       {"x", "aux"},
       true},
      {M::bubble_pass_not_shortened,
       Method::Burbuja,
       "burbuja-sin-acortar",
       tr_noop(
           "La pasada no se acorta: tras la pasada i las casillas 0 .. i - 1 ya tienen sus claves "
           "definitivas, y la pasada i + 1 termina en el par de casillas i, i + 1."),
       {"aux"},
       false},
      {M::merge_takes_i_run_on_equal_keys,
       Method::MezclaDir,
       "mezcla-toma-de-i",
       tr_noop(
           "Con claves iguales la mezcla toma primero el registro del tramo i: el método solo toma "
           "del tramo i una clave estrictamente menor, y con claves iguales copia antes el "
           "registro "
           "del tramo j."),
       {},
       true},
      {M::shell_chain_of_neighbours,
       Method::Shell,
       "shell-vecinos",
       tr_noop(
           "La pasada compara cada registro con su vecino: con el incremento k, el registro se "
           "compara y se desplaza dentro de su cadena, con la casilla que está k posiciones más "
           "abajo (j = i - k)."),
       {"x"},
       true},
  };
  return table;
}

// Searches the rows one by one. A new Misconception value needs a row of its own, or this throws
// std::logic_error when asked for it.
const MisconceptionInfo& misconception_info(Misconception misconception) {
  for (const MisconceptionInfo& info : all_misconceptions()) {
    if (info.misconception == misconception) return info;
  }
  throw std::logic_error("teaching: misconception missing from the table");
}

// The pointers lead into the static table, so they outlast the returned vector. They come in table
// order, which matters to callers that stop at the first match: for Monticulo,
// sift_stops_after_one_move comes before sift_to_first_larger_child. A method that no row names
// gives an empty vector.
std::vector<const MisconceptionInfo*> misconceptions_of(Method method) {
  std::vector<const MisconceptionInfo*> found;
  for (const MisconceptionInfo& info : all_misconceptions()) {
    if (info.method == method) found.push_back(&info);
  }
  return found;
}

}  // namespace teaching
