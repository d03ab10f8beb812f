#include "ordvect/methods.h"

#include <stdexcept>

namespace ordvect {
namespace {

Item plain(const Item& item) {
  return item;
}
Item plain(const CountedItem& item) {
  return item.plain();
}

template <class Record>
Item run_method(BasicOrdVect<Record>& v, Method method, Indice rank) {
  switch (method) {
    case Method::InsDirecta: v.InsDirecta(); break;
    case Method::InsDirecta2: v.InsDirecta2(); break;
    case Method::InsBinaria: v.InsBinaria(); break;
    case Method::SelDirecta: v.SelDirecta(); break;
    case Method::Burbuja: v.Burbuja(); break;
    case Method::Sacudida: v.Sacudida(); break;
    case Method::Peinado: v.Peinado(); break;
    case Method::Shell: v.Shell(); break;
    case Method::Monticulo: v.Monticulo(); break;
    case Method::Rapido: v.Rapido(); break;
    case Method::Encontrar: return plain(v.Encontrar(rank));
    case Method::MezclaDir: v.MezclaDir(); break;
  }
  return Item{};
}

}  // namespace

const std::vector<MethodInfo>& all_methods() {
  static const std::vector<MethodInfo> table = {
      {Method::Burbuja,
       "Burbuja",
       0,
       false,
       true,
       {"aux"},
       "burbuja: pasadas de arriba abajo que bajan la clave menor",
       true},
      {Method::Sacudida,
       "Sacudida",
       0,
       false,
       true,
       {"aux"},
       "sacudida: pasadas alternas entre los límites iz y de",
       true},
      {Method::Peinado,
       "Peinado",
       0,
       false,
       false,
       {"aux"},
       "peinado: intercambios a un paso que se divide por 1,3",
       false},
      {Method::InsDirecta,
       "InsDirecta",
       1,
       false,
       true,
       {"x"},
       "inserción directa con centinela en la casilla 0",
       true},
      {Method::InsDirecta2,
       "InsDirecta2",
       1,
       false,
       true,
       {},
       "inserción directa con punteros y la centinela como copia",
       true},
      {Method::InsBinaria,
       "InsBinaria",
       0,
       false,
       true,
       {"x"},
       "inserción binaria: búsqueda binaria y desplazamiento",
       true},
      {Method::Shell,
       "Shell",
       9,
       false,
       false,
       {"x"},
       "Shell: incrementos 9, 5, 3 y 1 con nueve centinelas",
       false},
      {Method::SelDirecta,
       "SelDirecta",
       0,
       false,
       false,
       {"min"},
       "selección directa: la clave menor al frente",
       true},
      {Method::Monticulo,
       "Monticulo",
       0,
       false,
       false,
       {"x"},
       "montículo: la raíz del montículo al fondo",
       false},
      {Method::Rapido,
       "Rapido",
       0,
       false,
       false,
       {"x", "aux"},
       "rápido: partición alrededor del registro central",
       false},
      {Method::Encontrar,
       "Encontrar",
       0,
       false,
       false,
       {"x", "aux", "resultado"},
       "encontrar: el registro del rango k, por particiones",
       false},
      {Method::MezclaDir,
       "MezclaDir",
       0,
       true,
       false,
       {},
       "mezcla directa: tramos que se duplican entre dos mitades",
       false},
  };
  return table;
}

const MethodInfo& method_info(Method method) {
  for (const MethodInfo& info : all_methods()) {
    if (info.method == method) return info;
  }
  throw std::logic_error("ordvect: method missing from the table");
}

const MethodInfo* find_method(std::string_view name) {
  for (const MethodInfo& info : all_methods()) {
    if (name == info.name) return &info;
  }
  return nullptr;
}

Indice extra_slots_needed(const MethodInfo& info, Indice n) {
  return info.work_area_above ? n : info.first_record_slot;
}

Indice max_records(const MethodInfo& info) {
  if (info.work_area_above) return static_cast<Indice>(kMaxSlots / 2);
  return static_cast<Indice>(kMaxSlots - info.first_record_slot);
}

namespace {
// The storage is one array, so slot 0's address reaches all of it.
template <class Record>
std::vector<Item> slots_of(const BasicOrdVect<Record>& v) {
  if (v.slot_count() == 0) return {};
  const Record* first = &v[0];
  std::vector<Item> slots(static_cast<std::size_t>(v.slot_count()));
  for (std::size_t s = 0; s < slots.size(); ++s)
    slots[s] = plain(first[s]);
  return slots;
}
}  // namespace

std::vector<Item> read_slots(const OrdVect& v) {
  return slots_of(v);
}
std::vector<Item> read_slots(const CountingOrdVect& v) {
  return slots_of(v);
}

Item run(OrdVect& v, Method method, Indice rank) {
  return run_method(v, method, rank);
}
Item run(CountingOrdVect& v, Method method, Indice rank) {
  return run_method(v, method, rank);
}

}  // namespace ordvect
