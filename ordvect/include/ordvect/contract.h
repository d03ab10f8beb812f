// What a method promises, checked on the slots before and after a call.
#ifndef ORDVECT_CONTRACT_H
#define ORDVECT_CONTRACT_H

#include <string>
#include <vector>

#include "ordvect/methods.h"
#include "ordvect/ordvect.h"

namespace ordvect {

// Checks one call of the method on a vector of n records, whose slots held
// `before` and hold `after` (all slots of the storage).
//
// Within the method's limits (its sentinel slots and work area there, at
// least one record where it needs one, a rank within 0 .. n - 1 for
// Encontrar): the sorted slots hold the same records in nondecreasing key
// order (in their earlier order among equal keys for a stable method);
// sentinel slots and the work area hold what the method leaves there; every
// other slot is as it was; Encontrar's result is the record of rank k, in
// slot k, with no greater key below it and no smaller one above.  Outside the
// limits: nothing changed and Encontrar returned a zeroed record.
//
// Returns "" when the call kept its contract, else what it broke.
std::string check_contract(const MethodInfo& info, Indice n, Indice rank,
                           const std::vector<Item>& before, const std::vector<Item>& after,
                           const Item& result);

// The number of passes of MezclaDir on n records: the smallest e >= 1 with
// 2^e >= n.
int merge_passes(int n);

}  // namespace ordvect

#endif  // ORDVECT_CONTRACT_H
