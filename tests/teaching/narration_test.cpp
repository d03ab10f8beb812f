// The narration of a trace: each event in one line, named by its step.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ordvect/methods.h"
#include "teaching/trace/narration.h"
#include "teaching/trace/trace.h"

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

}  // namespace
