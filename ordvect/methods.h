// The methods of the vector as data: name, slot layout and stability, and a
// way to call any of them by its tag.  Tests, the workbench, the benchmarks
// and the fuzz target are all driven by this one table.
#ifndef ORDVECT_METHODS_H
#define ORDVECT_METHODS_H

#include <string_view>
#include <vector>

#include "ordvect/counting.h"
#include "ordvect/ordvect.h"

namespace ordvect {

enum class Method {
  InsDirecta,
  InsDirecta2,
  InsBinaria,
  SelDirecta,
  Burbuja,
  Sacudida,
  Peinado,
  Shell,
  Monticulo,
  Rapido,
  Encontrar,
  MezclaDir,
};

struct MethodInfo {
  Method method;
  const char* name;
  // The records to sort stand in slots first_record_slot .. first_record_slot
  // + N - 1; the slots below them are sentinels (1 for the straight
  // insertions, 9 for Shell).
  Indice first_record_slot;
  // MezclaDir: slots N .. 2N - 1 are its work area.
  bool work_area_above;
  bool stable;
  // The local records the method declares, in the order they come into
  // existence in a call (see Probe::watch).
  std::vector<const char*> temporaries;
  // One line, in Spanish, for people reading the workbench's output.
  const char* description;
  bool quadratic;
};

const std::vector<MethodInfo>& all_methods();
const MethodInfo& method_info(Method method);
const MethodInfo* find_method(std::string_view name);

// The extra slots that the method needs behind N records, and the largest N
// that fits in one vector with them.
Indice extra_slots_needed(const MethodInfo& info, Indice n);
Indice max_records(const MethodInfo& info);

// Every slot of the storage, as plain records.
std::vector<Item> read_slots(const OrdVect& v);
std::vector<Item> read_slots(const CountingOrdVect& v);

// Calls the method on v; rank is Encontrar's k and unused by the others.
// Returns Encontrar's result, or a zeroed record for the sorts.
Item run(OrdVect& v, Method method, Indice rank = 0);
Item run(CountingOrdVect& v, Method method, Indice rank = 0);

}  // namespace ordvect

#endif  // ORDVECT_METHODS_H
