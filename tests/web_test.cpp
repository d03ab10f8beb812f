// The lab page in headless Chromium, against the native library: the counts
// and final slots it reports, the keys it draws, its answer to bad input and
// to hostile addresses, loading from disk with the network off, and its
// layout at 1280 and 375 px (screenshots kept beside the build).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "browser.h"
#include "lab/exercises.h"
#include "lab/json.h"
#include "lab/measure.h"
#include "lab/orders.h"
#include "lab/process.h"
#include "ordvect/methods.h"

namespace {

class LabPage : public testing::Test {
 protected:
  void SetUp() override {
    chromium_ = test::find_chromium();
    if (chromium_.empty()) GTEST_SKIP() << "no chromium (Debian package chromium)";
    if (access(ORDVECT_LAB_PAGE, R_OK) != 0) {
      GTEST_SKIP() << "no lab page: it is built when em++ is found (Debian package emscripten)";
    }
    char name[] = "/tmp/ordvect-lab-page-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    folder_ = name;
  }
  void TearDown() override {
    if (!folder_.empty()) std::system(("rm -rf '" + folder_ + "'").c_str());
  }

  // Chromium with every network connection refused, started on the page
  // from disk; `what` is --dump-dom or --screenshot=FILE.
  lab::ProcessResult open(const std::string& query, const std::string& what,
                          const std::string& size = "1280,1000") {
    return test::run_chromium(
        chromium_, folder_ + "/perfil",
        {"--window-size=" + size, "--hide-scrollbars", "--virtual-time-budget=20000", what},
        std::string("file://") + ORDVECT_LAB_PAGE + query);
  }
  std::string dom(const std::string& query, const std::string& size = "1280,1000") {
    const auto run = open(query, "--dump-dom", size);
    EXPECT_EQ(run.exit_status, 0) << run.err;
    EXPECT_NE(run.out.find("data-listo=\"si\""), std::string::npos) << "the page became usable";
    return run.out;
  }

  std::string chromium_;
  std::string folder_;
};

// The value of attribute `name` in the element that opens at `at`.
std::string attribute(const std::string& dom, std::size_t at, const std::string& name) {
  const auto end = dom.find('>', at);
  const auto start = dom.find(" " + name + "=\"", at);
  if (start == std::string::npos || start > end) return "";
  const auto value = start + name.size() + 3;
  std::string text = dom.substr(value, dom.find('"', value) - value);
  for (std::string::size_type q; (q = text.find("&quot;")) != std::string::npos;)
    text.replace(q, 6, "\"");
  return text;
}

struct Row {
  std::string comparisons, copies, slots, verified;
};

// The table's row of a method, as the page left it.
Row row_of(const std::string& dom, const std::string& method) {
  const auto at = dom.find("<tr data-metodo=\"" + method + "\"");
  if (at == std::string::npos) return {};
  return {attribute(dom, at, "data-comparaciones"), attribute(dom, at, "data-copias"),
          attribute(dom, at, "data-casillas"), attribute(dom, at, "data-verificado")};
}

// What the native library gives for the method on the keys, laid out as the
// page lays them out.
Row native_row(const ordvect::MethodInfo& info, const std::vector<Clave>& keys) {
  const auto rank = lab::median_rank(static_cast<int>(keys.size()));
  const lab::Measurement m = lab::measure(info, keys, 0, rank);
  return {std::to_string(m.counts.comparisons), std::to_string(m.counts.copies),
          lab::json_numbers(lab::keys_of(lab::plain_run(info, keys, rank).slots)), "si"};
}

void expect_every_method_as_native(const std::string& dom, const std::vector<Clave>& keys) {
  for (const ordvect::MethodInfo& info : ordvect::all_methods()) {
    SCOPED_TRACE(info.name);
    const Row shown = row_of(dom, info.name);
    const Row native = native_row(info, keys);
    EXPECT_EQ(shown.comparisons, native.comparisons);
    EXPECT_EQ(shown.copies, native.copies);
    EXPECT_EQ(shown.slots, native.slots);
    EXPECT_EQ(shown.verified, "si");
  }
}

std::string keys_shown(const std::string& dom) {
  const auto at = dom.find("<output id=\"claves-usadas\"");
  return at == std::string::npos ? "" : attribute(dom, at, "data-claves");
}

TEST_F(LabPage, EveryMethodOnEveryOrderAsTheNativeLibrary) {
  for (const char* order : {"aleatorio", "inverso", "pocos"}) {
    for (int n : {20, 300}) {
      SCOPED_TRACE(std::string(order) + ", " + std::to_string(n));
      const std::string page = dom("?metodo=Rapido&orden=" + std::string(order) +
                                   "&talle=" + std::to_string(n) + "&semilla=3");
      const std::vector<Clave> keys = lab::make_keys(lab::find_order(order)->order, n, 3);
      EXPECT_EQ(keys_shown(page), lab::json_numbers(keys)) << "the workbench's keys";
      expect_every_method_as_native(page, keys);
    }
  }
}

TEST_F(LabPage, TypedKeysWithEqualKeysAsTheNativeLibrary) {
  const std::string page = dom("?metodo=InsDirecta,SelDirecta&claves=3,1,3,-2,1,2,32767,-32768");
  const std::vector<Clave> keys = {3, 1, 3, -2, 1, 2, 32767, -32768};
  EXPECT_EQ(keys_shown(page), lab::json_numbers(keys));
  expect_every_method_as_native(page, keys);
  EXPECT_NE(page.find("id=\"comparaciones-1\""), std::string::npos) << "two panels";
  // The closed forms beside the counts agree with them.
  EXPECT_NE(page.find("= N(N−1)/2 ✓"), std::string::npos);
  EXPECT_NE(page.find("= I + 3(N − 1) ✓"), std::string::npos);
  const auto table = page.find("<tbody id=\"tabla-cuerpo\">");
  const std::string rows = page.substr(table, page.find("</tbody>", table) - table);
  EXPECT_EQ(rows.find("✗"), std::string::npos) << "no formula disagrees, no check fails";
}

// 500 records are still animated: a quadratic method's trace then has some
// 300,000 events.
TEST_F(LabPage, AnimatesFiveHundredRecords) {
  const std::string page = dom("?metodo=Burbuja&orden=aleatorio&talle=500&semilla=1&paso=fin");
  const auto& bubble = ordvect::method_info(ordvect::Method::Burbuja);
  const lab::Measurement m =
      lab::measure(bubble, lab::make_keys(lab::Order::random, 500, 1), 0, 250);
  EXPECT_NE(page.find("id=\"comparaciones-0\">" + std::to_string(m.counts.comparisons) + "<"),
            std::string::npos)
      << "played to the end";
  EXPECT_NE(page.find("id=\"copias-0\">" + std::to_string(m.counts.copies) + "<"),
            std::string::npos);
}

TEST_F(LabPage, GrowthChartHasEveryMethodInItsLegend) {
  const std::string page = dom("?metodo=Burbuja&claves=3,1&crecimiento");
  std::size_t methods = 0;
  for (auto at = page.find("<li data-metodo="); at != std::string::npos;
       at = page.find("<li data-metodo=", at + 1))
    ++methods;
  EXPECT_EQ(methods, ordvect::all_methods().size());
  EXPECT_NE(page.find("Burbuja (exponente 2.0"), std::string::npos) << "its fitted exponent";
}

std::string many_keys(int n) {
  std::string keys = "1";
  for (int i = 1; i < n; ++i)
    keys += ",1";
  return keys;
}

// Bad input, typed or in the address, and markup or script in any parameter:
// an inline message that names the value, nothing run, nothing injected.
TEST_F(LabPage, BadAndHostileInputGetsTheMessageAndRunsNothing) {
  const std::string script = "<script>document.title='inyectado'</script>";
  const std::string image = "<img src=x onerror=\"document.title='inyectado'\">";
  const std::vector<std::pair<std::string, std::string>> addresses = {
      {"?probar_claves=5,x,3", "«x»"},
      {"?probar_claves=1,40000", "-32768 .. 32767"},
      {"?probar_claves=%20,%20", "vacía"},
      {"?metodo=Burbujo&claves=3,1", "Burbujo"},
      {"?metodo=" + image + "&claves=3,1", "método desconocido"},
      {"?metodo=Burbuja&claves=" + script, "la clave"},
      {"?metodo=Burbuja&orden=" + image, "orden desconocido"},
      {"?metodo=Burbuja&orden=aleatorio&talle=" + script, "el talle"},
      {"?metodo=Burbuja&orden=aleatorio&talle=20&semilla=" + image, "la semilla"},
      {"?metodo=Encontrar&claves=3,1,2&k=" + script, "el rango k"},
      {"?metodo=Encontrar&claves=3,1,2&k=3", "0 .. 2"},
      {"?metodo=Burbuja&claves=3,1&paso=" + image, "el paso"},
      {"?metodo=Burbuja&claves=3,1&paso=99", "pasa del final"},
      {"?metodo=MezclaDir&orden=aleatorio&talle=6554", "6553"},
      {"?metodo=MezclaDir&probar_claves=" + many_keys(6554), "6553"},
  };
  for (const auto& [query, named] : addresses) {
    SCOPED_TRACE(query);
    std::string encoded;
    for (char c : query) {
      static const std::string plain = "?=&,%-_.";
      if (std::isalnum(static_cast<unsigned char>(c)) || plain.find(c) != std::string::npos) {
        encoded += c;
      } else {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
        encoded += hex;
      }
    }
    const std::string page = dom(encoded);
    const auto message = page.find("<p id=\"mensaje\"");
    ASSERT_NE(message, std::string::npos);
    const std::string shown = page.substr(message, page.find("</p>", message) - message);
    EXPECT_EQ(shown.find("hidden"), std::string::npos) << "the message is shown";
    EXPECT_NE(shown.find(named), std::string::npos) << shown;
    EXPECT_EQ(shown.find("<img"), std::string::npos) << "no markup inserted";
    EXPECT_EQ(shown.find("<script"), std::string::npos) << "no script inserted";
    EXPECT_NE(page.find("<title>OrdVect: laboratorio"), std::string::npos) << "no script ran";
    EXPECT_NE(page.find("<tbody id=\"tabla-cuerpo\"></tbody>"), std::string::npos) << "nothing ran";
    EXPECT_EQ(page.find("id=\"comparaciones-0\""), std::string::npos) << "no trace";
  }
}

// The page is one file that needs nothing else, and fits both widths; the
// screenshots go beside the build, for the README.
TEST_F(LabPage, OneFileThatFitsAPhoneAndADesk) {
  const std::string file = lab::read_file(ORDVECT_LAB_PAGE);
  EXPECT_EQ(file.find("http"), std::string::npos) << "nothing from the network";
  EXPECT_EQ(file.find("src="), std::string::npos) << "no other file";
  for (const std::string size : {"1280,1000", "375,800"}) {
    SCOPED_TRACE(size);
    const std::string page =
        dom("?metodo=Burbuja,Sacudida&claves=5,3,8,1,4,3,9,2,7,3&paso=40", size);
    EXPECT_NE(page.find("data-desborde=\"no\""), std::string::npos) << "no sideways scrolling";
    const std::string width = size.substr(0, size.find(','));
    const std::string shot = std::string(ORDVECT_SCREENSHOTS) + "/lab-" + width + ".png";
    const auto run = open("?metodo=Burbuja,Sacudida&claves=5,3,8,1,4,3,9,2,7,3&paso=40",
                          "--screenshot=" + shot, width == "375" ? "375,1400" : "1280,1400");
    EXPECT_EQ(run.exit_status, 0) << run.err;
    EXPECT_EQ(access(shot.c_str(), R_OK), 0) << shot;
  }
}

// The practice mode: a right answer is marked right, a wrong one wrong with
// its wrong slots, and the trace plays up to the exercise's moment.
TEST_F(LabPage, PracticeChecksTheAnswer) {
  unsigned slots_seed = 0, counts_seed = 0;
  for (unsigned seed = 1; slots_seed == 0 || counts_seed == 0; ++seed) {
    const lab::Exercise x = lab::practice_exercise(seed);
    if (x.question == lab::Question::slots_after_step && slots_seed == 0) slots_seed = seed;
    if (x.question == lab::Question::counts && counts_seed == 0) counts_seed = seed;
  }
  const lab::Exercise slots = lab::practice_exercise(slots_seed);
  std::string right, wrong;
  for (std::size_t i = 0; i < slots.slots.size(); ++i) {
    right += (i ? "%20" : "") + slots.slots[i];
    wrong += (i ? "%20" : "") + (i == 0 ? std::string("99") : slots.slots[i]);
  }
  const lab::Exercise counts = lab::practice_exercise(counts_seed);
  const std::string c = std::to_string(counts.counts.comparisons);
  const std::string k = std::to_string(counts.counts.copies);
  const std::string plus_one = std::to_string(counts.counts.comparisons + 1);
  const std::vector<std::tuple<unsigned, std::string, std::string>> cases = {
      {slots_seed, right, "correcta"},
      {slots_seed, wrong, "incorrecta"},
      {counts_seed, c + "," + k, "correcta"},
      {counts_seed, plus_one + "," + k, "incorrecta"},
  };
  for (const auto& [seed, given, verdict] : cases) {
    SCOPED_TRACE(given);
    const std::string page =
        dom("?practica=" + std::to_string(seed) + "&probar_respuesta=" + given);
    EXPECT_NE(page.find("data-practica=\"" + verdict + "\""), std::string::npos);
    if (given == wrong) {
      EXPECT_NE(page.find("data-incorrectas=\"1\""), std::string::npos) << "one slot marked";
    }
  }
  const std::string played = dom("?practica=" + std::to_string(slots_seed) + "&probar_traza");
  EXPECT_NE(played.find("suceso " + std::to_string(slots.step_end_event) + " de "),
            std::string::npos)
      << "the trace stands where the exercise asks";
}

}  // namespace
