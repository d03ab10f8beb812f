// The narration of a trace: each event in one line, named by its step.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ordvect/methods.h"
#include "teaching/narration.h"
#include "teaching/step_view.h"
#include "teaching/trace.h"

namespace {

TEST(Narration, NarratesPassesGapsAndBounds) {
  const auto narration = [](ordvect::Method method, const std::vector<Clave>& keys) {
    const teaching::Trace trace = teaching::record_trace(ordvect::method_info(method), keys);
    return teaching::narrate(trace);
  };
  const auto comb = narration(ordvect::Method::Peinado, {5, 3, 8, 1, 4});
  EXPECT_EQ(comb.front(), "pasada 1 con paso 3: compara la casilla 0 con la casilla 3");
  EXPECT_EQ(comb.back(), "pasada 3 con paso 1: compara la casilla 3 con la casilla 4");
  const auto shaker = narration(ordvect::Method::Sacudida, {5, 3, 8, 1, 4});
  EXPECT_EQ(shaker.front(),
            "ciclo 1, pasada hacia abajo (iz = 1, de = 4): compara la casilla 3 con la casilla 4");
  EXPECT_NE(std::find_if(shaker.begin(), shaker.end(),
                         [](const std::string& line) {
                           return line.rfind("ciclo 1, pasada hacia arriba (iz = 2, de = 4)", 0) ==
                                  0;
                         }),
            shaker.end());
  EXPECT_EQ(shaker.back(),
            "ciclo 2, pasada hacia abajo (iz = 2, de = 3): compara la casilla 1 con la casilla 2");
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
