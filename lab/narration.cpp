#include "lab/narration.h"

#include "ordvect/contract.h"

#include <string>

namespace lab {
namespace {

using ordvect::Method;
using ordvect::Place;

// "la casilla 3", or the local record's name.
std::string spoken(const Place& place) {
  return place.is_slot ? "la casilla " + place_text(place) : place_text(place);
}

std::string action(const TraceEvent& event) {
  if (event.is_copy) return "copia " + spoken(event.second) + " en " + spoken(event.first);
  return "compara " + spoken(event.first) + " con " + spoken(event.second);
}

bool copy_from_slot_into_temporary(const TraceEvent& event) {
  return event.is_copy && event.second.is_slot && !event.first.is_slot;
}

// Sacudida's passes: each comparison's upper slot j; a downward pass runs
// j = de, de - 1 ... iz and an upward one j = iz ... de, in turn, the first
// downward.  A pass ends where j stops moving by one in its direction.
std::vector<std::string> shaker_context(const Trace& trace) {
  std::vector<std::string> context(trace.events.size());
  std::vector<std::size_t> comparisons;
  for (std::size_t e = 0; e < trace.events.size(); ++e) {
    if (!trace.events[e].is_copy) comparisons.push_back(e);
  }
  bool downward = true;
  int cycle = 1;
  std::size_t start = 0;
  while (start < comparisons.size()) {
    const int step = downward ? -1 : 1;
    std::size_t end = start + 1;
    while (end < comparisons.size() && trace.events[comparisons[end]].second.slot ==
                                           trace.events[comparisons[end - 1]].second.slot + step) {
      ++end;
    }
    const int first = trace.events[comparisons[start]].second.slot;
    const int last = trace.events[comparisons[end - 1]].second.slot;
    const std::string text = "ciclo " + std::to_string(cycle) + ", pasada hacia " +
                             (downward ? "abajo" : "arriba") +
                             " (iz = " + std::to_string(downward ? last : first) +
                             ", de = " + std::to_string(downward ? first : last) + ")";
    const std::size_t stop = end < comparisons.size() ? comparisons[end] : trace.events.size();
    for (std::size_t e = comparisons[start]; e < stop; ++e)
      context[e] = text;
    if (!downward) ++cycle;
    downward = !downward;
    start = end;
  }
  return context;
}

// The context that each event opens or carries on, method by method.
class Narrator {
 public:
  explicit Narrator(const Trace& trace) : trace_(trace) {
    if (trace.info->method == Method::Sacudida) shaker_ = shaker_context(trace);
  }

  std::string context(std::size_t e) {
    const TraceEvent& event = trace_.events[e];
    const int n = trace_.groups.records;
    switch (trace_.info->method) {
      case Method::Burbuja:
        if (!event.is_copy && event.second.slot == n - 1) ++pass_;
        return "pasada " + std::to_string(pass_);
      case Method::Sacudida: return shaker_[e];
      case Method::Peinado:
        if (!event.is_copy && event.first.slot == 0) {
          ++pass_;
          gap_ = event.second.slot - event.first.slot;
        }
        return "pasada " + std::to_string(pass_) + " con paso " + std::to_string(gap_);
      case Method::InsDirecta:
      case Method::InsBinaria:
        if (copy_from_slot_into_temporary(event))
          current_ = "inserta el registro de la casilla " + std::to_string(event.second.slot);
        return current_;
      case Method::InsDirecta2:
        if (event.is_copy && event.first.is_slot && event.first.slot == 0) {
          current_ = "inserta el registro de la casilla " + std::to_string(event.second.slot) +
                     " (copiado en la centinela)";
        }
        return current_;
      case Method::Shell: return shell_context(e);
      case Method::SelDirecta:
        if (copy_from_slot_into_temporary(event) && !selecting_) {
          selecting_ = true;
          current_ = "llena la casilla " + std::to_string(event.second.slot) +
                     " con la clave menor de las restantes";
        }
        if (event.is_copy && !event.second.is_slot) selecting_ = false;
        return current_;
      case Method::Monticulo: return heap_context(e);
      case Method::Rapido:
      case Method::Encontrar:
        if (copy_from_slot_into_temporary(event) && event.first.is_local("x")) {
          current_ = "partición alrededor de la clave " + std::to_string(event.second.key) +
                     " (copiada de la casilla " + std::to_string(event.second.slot) + ")";
          if (trace_.info->method == Method::Encontrar) {
            current_ = "busca el rango " + std::to_string(trace_.rank) + ": " + current_;
          }
        }
        if (copy_from_slot_into_temporary(event) && event.first.is_local("resultado")) {
          current_ = "devuelve el registro de la casilla " + std::to_string(trace_.rank);
        }
        return current_;
      case Method::MezclaDir: return merge_context(event);
    }
    return "";
  }

 private:
  std::string shell_context(std::size_t e) {
    const TraceEvent& event = trace_.events[e];
    if (copy_from_slot_into_temporary(event)) {
      // The step's first comparison is x with slot i - k.
      int increment = 0;
      for (std::size_t next = e + 1; next < trace_.events.size(); ++next) {
        if (!trace_.events[next].is_copy) {
          increment = event.second.slot - trace_.events[next].second.slot;
          break;
        }
      }
      current_ = "incremento " + std::to_string(increment) +
                 ": inserta el registro de la casilla " + std::to_string(event.second.slot);
    }
    return current_;
  }

  // The sort phase begins with the first exchange of slot 0 with the last
  // slot of the heap: x taken from slot 0 and slot 0 at once overwritten from
  // another slot, with no comparison between.
  std::string heap_context(std::size_t e) {
    const TraceEvent& event = trace_.events[e];
    if (copy_from_slot_into_temporary(event) && event.second.slot == 0 &&
        e + 1 < trace_.events.size()) {
      const TraceEvent& next = trace_.events[e + 1];
      if (next.is_copy && next.first.is_slot && next.first.slot == 0 && next.second.is_slot) {
        current_ = "ordena: la raíz pasa a la casilla " + std::to_string(next.second.slot) +
                   " y el montículo queda en 0 .. " + std::to_string(next.second.slot - 1);
      }
    }
    return current_.empty() ? "construye el montículo" : current_;
  }

  std::string merge_context(const TraceEvent& event) {
    const int n = trace_.groups.records;
    if (!event.is_copy || n == 0) return current_;
    const int passes = ordvect::merge_passes(n);
    const int pass = static_cast<int>(event.counts.copies - 1) / n + 1;
    if (pass > passes) {
      current_ = "copia el resultado de vuelta a la mitad inferior";
    } else {
      const bool upward = pass % 2 == 1;
      current_ = "pasada " + std::to_string(pass) + ": tramos de " +
                 std::to_string(1 << (pass - 1)) +
                 (upward ? ", de la mitad inferior a la superior"
                         : ", de la mitad superior a la inferior");
    }
    return current_;
  }

  const Trace& trace_;
  std::vector<std::string> shaker_;
  std::string current_;
  int pass_ = 0;
  int gap_ = 0;
  bool selecting_ = false;
};

}  // namespace

std::vector<std::string> contexts(const Trace& trace) {
  std::vector<std::string> all;
  Narrator narrator(trace);
  for (std::size_t e = 0; e < trace.events.size(); ++e)
    all.push_back(narrator.context(e));
  return all;
}

std::vector<std::string> narrate(const Trace& trace) {
  std::vector<std::string> lines;
  Narrator narrator(trace);
  for (std::size_t e = 0; e < trace.events.size(); ++e) {
    const std::string context = narrator.context(e);
    lines.push_back(context.empty() ? action(trace.events[e])
                                    : context + ": " + action(trace.events[e]));
  }
  return lines;
}

const char* description_of(ordvect::Method method) {
  using ordvect::Method;
  switch (method) {
    case Method::Burbuja: return "burbuja: pasadas de arriba abajo que bajan la clave menor";
    case Method::Sacudida: return "sacudida: pasadas alternas entre los límites iz y de";
    case Method::Peinado: return "peinado: intercambios a un paso que se divide por 1,3";
    case Method::InsDirecta: return "inserción directa con centinela en la casilla 0";
    case Method::InsDirecta2: return "inserción directa con punteros y la centinela como copia";
    case Method::InsBinaria: return "inserción binaria: búsqueda binaria y desplazamiento";
    case Method::Shell: return "Shell: incrementos 9, 5, 3 y 1 con nueve centinelas";
    case Method::SelDirecta: return "selección directa: la clave menor al frente";
    case Method::Monticulo: return "montículo: la raíz del montículo al fondo";
    case Method::Rapido: return "rápido: partición alrededor del registro central";
    case Method::Encontrar: return "encontrar: el registro del rango k, por particiones";
    case Method::MezclaDir: return "mezcla directa: tramos que se duplican entre dos mitades";
  }
  return "";
}

}  // namespace lab
