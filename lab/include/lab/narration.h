// What a method is doing at each event of its trace, in one line of Spanish:
// the pass and gap of Peinado, the direction and bounds of Sacudida, the
// record being inserted, the pivot of a partition ... read off the slots that
// the events touch, as a student reading the trace would.
#ifndef ORDVECT_LAB_NARRATION_H
#define ORDVECT_LAB_NARRATION_H

#include <string>
#include <vector>

#include "lab/trace.h"

namespace lab {

// What the method does, in one line, for the page's heading.
const char* description_of(ordvect::Method method);

// The step that each event belongs to, as the narration names it ("pasada
// 2", "inserta el registro de la casilla 3" ...; "" before the first).
std::vector<std::string> contexts(const Trace& trace);

// One line per event of the trace.
std::vector<std::string> narrate(const Trace& trace);

}  // namespace lab

#endif  // ORDVECT_LAB_NARRATION_H
