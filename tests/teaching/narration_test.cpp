// The narration of a trace: each event in one line, named by its step, by
// the statement that made it, and a comparison by how it came out.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "ordvect/methods.h"
#include "stepper.h"
#include "teaching/code/method_code.h"
#include "teaching/code/source_lines.h"
#include "teaching/trace/narration.h"
#include "teaching/trace/step_view.h"
#include "teaching/trace/trace.h"

namespace {

using ordvect::Method;

std::vector<std::string> narration(Method method, const std::vector<Clave>& keys) {
  return teaching::narrate(teaching::record_trace(ordvect::method_info(method), keys));
}

TEST(Narration, NarratesPassesGapsAndBounds) {
  const auto comb = narration(Method::Peinado, {5, 3, 8, 1, 4});
  EXPECT_EQ(comb.front(),
            "pasada 1 con paso 3: compara la casilla 0 con la casilla 3: 5 es mayor que 1");
  EXPECT_EQ(comb.back(),
            "pasada 3 con paso 1: compara la casilla 3 con la casilla 4: 5 es menor que 8");
  const auto shaker = narration(Method::Sacudida, {5, 3, 8, 1, 4});
  EXPECT_EQ(shaker.front(),
            "ciclo 1, pasada hacia abajo (iz = 1, de = 4): compara la casilla 3 con la casilla 4: "
            "1 es menor que 4");
  EXPECT_NE(std::find_if(shaker.begin(), shaker.end(),
                         [](const std::string& line) {
                           return line.rfind("ciclo 1, pasada hacia arriba (iz = 2, de = 4)", 0) ==
                                  0;
                         }),
            shaker.end());
  EXPECT_EQ(shaker.back(),
            "ciclo 2, pasada hacia abajo (iz = 2, de = 3): compara la casilla 1 con la casilla 2: "
            "3 es menor que 4");
}

// Monticulo's exchange is written `aux = lower;` with its x as aux, and
// Encontrar's result is a return: the lines say so.
TEST(Narration, NamesThePlacesAsTheMarkedStatementDoes) {
  const auto heap = narration(Method::Monticulo, {2, 1});
  EXPECT_EQ(heap, (std::vector<std::string>{
                      "construye el montículo: criba desde la casilla 0: copia la casilla 0 en x",
                      "construye el montículo: criba desde la casilla 0: compara la casilla 1 "
                      "con x: 1 es menor que 2",
                      "construye el montículo: criba desde la casilla 0: copia x en la casilla 0",
                      "ordena: la raíz pasa a la casilla 1 y el montículo queda en 0 .. 0: copia "
                      "la casilla 0 en aux (que es x)",
                      "ordena: la raíz pasa a la casilla 1 y el montículo queda en 0 .. 0: copia "
                      "la casilla 1 en la casilla 0",
                      "ordena: la raíz pasa a la casilla 1 y el montículo queda en 0 .. 0: copia "
                      "aux (que es x) en la casilla 1",
                      "ordena: la raíz pasa a la casilla 1 y el montículo queda en 0 .. 0: copia "
                      "la casilla 0 en x",
                      "ordena: la raíz pasa a la casilla 1 y el montículo queda en 0 .. 0: copia "
                      "x en la casilla 0"}));
  EXPECT_EQ(narration(Method::Encontrar, {3, 3}).back(),
            "devuelve el registro de la casilla 1: devuelve una copia de la casilla 1");
}

// The identifiers of a line of code.
std::vector<std::string> identifiers(const std::string& text) {
  static const std::regex identifier("[A-Za-z_][A-Za-z0-9_]*");
  std::vector<std::string> found;
  for (auto m = std::sregex_iterator(text.begin(), text.end(), identifier);
       m != std::sregex_iterator(); ++m)
    found.push_back(m->str());
  return found;
}

// On every method and input, each line says how its comparison came out, by
// the stepper's keys, and names each local record by a name of the marked
// line, with the trace's name beside it where the line calls it otherwise;
// a return is said as one.
std::string check_narration(Method method, const std::vector<Clave>& keys, int rank) {
  const ordvect::MethodInfo& info = ordvect::method_info(method);
  const teaching::Trace trace = teaching::record_trace(info, keys, static_cast<Indice>(rank));
  const test::Stepper v = test::run_on(info, keys, rank);
  const std::vector<std::string> lines = teaching::narrate(trace);
  const std::vector<int> statements = teaching::source_lines(trace);
  const std::vector<teaching::SourceLine> code = teaching::method_source(method);
  const teaching::NarrationIndex index = teaching::narration_index(trace);
  if (lines.size() != v.events.size()) return std::string(info.name) + ": other events";
  for (std::size_t e = 0; e < lines.size(); ++e) {
    const std::string at =
        std::string(info.name) + " event " + std::to_string(e) + " «" + lines[e] + "»: ";
    if (teaching::narrate_event(trace, index, e) != lines[e]) return at + "told alone otherwise";
    const test::Event& want = v.events[e];
    if (!want.copy) {
      const std::string left = std::to_string(want.left_key);
      const std::string right = std::to_string(want.right_key);
      const std::string said = want.left_key == want.right_key
                                   ? left + " y " + right + " son iguales"
                               : want.left_key > want.right_key ? left + " es mayor que " + right
                                                                : left + " es menor que " + right;
      if (lines[e].size() < said.size() ||
          lines[e].compare(lines[e].size() - said.size(), said.size(), said) != 0)
        return at + "expected it to end «" + said + "»";
    }
    const std::string& marked = code[static_cast<std::size_t>(statements[e])].text;
    const std::vector<std::string> written = identifiers(marked);
    if (marked.find("return ") != std::string::npos) {
      if (lines[e].find("devuelve una copia de la casilla") == std::string::npos)
        return at + "the return not said";
      continue;
    }
    const teaching::TraceEvent& event = trace.events[e];
    for (const ordvect::Place* place : {&event.first, &event.second}) {
      if (place->is_slot) continue;
      const std::string name = place->name;
      const bool same = std::find(written.begin(), written.end(), name) != written.end();
      const bool both = std::any_of(written.begin(), written.end(), [&](const std::string& w) {
        return lines[e].find(w + " (que es " + name + ")") != std::string::npos;
      });
      if (!same && !both) return at + "names " + name + ", which «" + marked + "» does not";
    }
  }
  return "";
}

TEST(Narration, EveryEventAsItsStatementAndTheStepperSayIt) {
  const std::vector<std::vector<Clave>> inputs = {{},
                                                  {4},
                                                  {3, 3},
                                                  {5, 3, 8, 1, 4, 3},
                                                  {2, 2, 1, 1, 2, 1, 2},
                                                  {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1}};
  for (const std::vector<Clave>& keys : inputs) {
    for (const ordvect::MethodInfo& info : ordvect::all_methods()) {
      const int ranks = info.selects() ? static_cast<int>(keys.size()) : 1;
      for (int rank = 0; rank < ranks; ++rank)
        EXPECT_EQ(check_narration(info.method, keys, rank), "");
    }
  }
}

// What a screen reader is told of each event, worked by hand from the
// methods' descriptions: Burbuja compares a[j - 1] with a[j] and exchanges
// through aux; InsDirecta copies a[i] into x and x into the sentinel, then
// compares x with a[j] and shifts while x is less.
TEST(Narration, SaysTheKeysTheOutcomeAndTheSlotsFinal) {
  const auto said = [](ordvect::Method method, const std::vector<Clave>& keys) {
    const teaching::Trace trace = teaching::record_trace(ordvect::method_info(method), keys);
    const auto openings = teaching::step_openings(trace);
    const auto settled = teaching::settled_from(trace);
    std::vector<std::string> lines;
    for (std::size_t e = 0; e < trace.events.size(); ++e)
      lines.push_back(teaching::spoken_event(trace, openings, settled, e));
    return lines;
  };
  EXPECT_EQ(said(ordvect::Method::Burbuja, {5, 3, 8}),
            (std::vector<std::string>{
                "pasada 1: compara 3 (casilla 1) con 8 (casilla 2): 8 es mayor",
                "pasada 1: compara 5 (casilla 0) con 3 (casilla 1): 5 es mayor",
                "pasada 1: copia 5 de la casilla 0 en aux",
                "pasada 1: copia 3 de la casilla 1 en la casilla 0",
                "pasada 1: copia 5 de aux en la casilla 1; en su lugar final: la casilla 0",
                "pasada 2: compara 5 (casilla 1) con 8 (casilla 2): 8 es mayor; en su lugar "
                "final: las casillas 0 .. 2"}));
  EXPECT_EQ(said(ordvect::Method::Burbuja, {3, 3}),
            (std::vector<std::string>{"pasada 1: compara 3a (casilla 0) con 3b (casilla 1): son "
                                      "iguales; en su lugar final: las casillas 0 y 1"}));
  const std::string step = "inserta el registro de la casilla 2: ";
  EXPECT_EQ(said(ordvect::Method::InsDirecta, {2, 1}),
            (std::vector<std::string>{
                step + "copia 1 de la casilla 2 en x", step + "copia 1 de x en la casilla 0",
                step + "compara 1 (x) con 2 (casilla 1): 2 es mayor",
                step + "copia 2 de la casilla 1 en la casilla 2",
                step + "compara 1 (x) con 1 (casilla 0): son iguales",
                step + "copia 1 de x en la casilla 1; en su lugar final: las casillas 1 y 2"}));
}

}  // namespace
