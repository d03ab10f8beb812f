// The page that the trace command writes with --html: the traces' data as
// the player reads it, embedded with the player, nothing from elsewhere.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "lab/process.h"
#include "ordvect/methods.h"
#include "teaching/code/method_code.h"
#include "teaching/json/json.h"
#include "teaching/methods/order_names.h"
#include "teaching/page/player_data.h"
#include "teaching/trace/trace.h"
#include "workbench.h"

namespace {

using test::lab_run;

// A page of the given traces, written by the program; returns its path.
std::string make_page(const std::vector<std::string>& arguments, const std::string& folder) {
  const std::string path = folder + "/traza.html";
  std::vector<std::string> all = arguments;
  all.push_back("--html");
  all.push_back(path);
  const auto run = lab_run(all);
  EXPECT_EQ(run.exit_status, 0) << run.err;
  return path;
}

class TracePage : public testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/ordvect-page-test-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    folder_ = name;
  }
  void TearDown() override { std::system(("rm -rf '" + folder_ + "'").c_str()); }
  std::string folder_;
};

TEST_F(TracePage, EmbedsTheWorkbenchTrace) {
  const auto& bubble = ordvect::method_info(ordvect::Method::Burbuja);
  const std::string json = teaching::trace_json({teaching::record_trace(bubble, {2, 1})});
  // The code as the family files hold it (checked in source_lines_test), and
  // with each event the index of its statement's line in that code.
  const std::vector<teaching::SourceLine> code = teaching::method_source(bubble.method);
  const auto line_of = [&](const std::string& text) {
    std::size_t i = 0;
    while (i < code.size() && code[i].text.find(text) == std::string::npos)
      ++i;
    return std::to_string(i);
  };
  EXPECT_EQ(json,
            "[{\"nombre\":\"Burbuja\",\"descripcion\":\"burbuja: pasadas de arriba abajo que bajan "
            "la clave "
            "menor\",\"estable\":true,\"arbol\":false,\"centinelas\":0,\"registros\":2,\"zona\":0,"
            "\"inicial\":[2,1],\"registros_iniciales\":[1,2],\"claves\":[2,1],\"rango\":null,"
            "\"temporales\":[\"aux\"],"
            "\"etiquetas\":[\"\",\"\",\"\"],\"textos\":[\"pasada 1: "
            "compara la casilla 0 con la casilla 1: 2 es mayor que 1\",\"pasada 1: copia la "
            "casilla 0 en aux\","
            "\"pasada 1: copia la casilla 1 en la casilla 0\",\"pasada 1: copia aux en la casilla "
            "1\"],\"pasos\":[\n{\"numero\":1,\"tipo\":\"pasada\",\"nombre\":\"pasada 1\",\"iz\":0,"
            "\"de\":1,\"casilla\":null,\"valor\":1,\"desde\":0,\"hasta\":4,\"asentadas\":[{"
            "\"primera\":0,\"ultima\":0,\"suceso\":4},{\"primera\":1,\"ultima\":1,\"suceso\":4}],"
            "\"zona_del_paso\":{\"desde\":0,\"hasta\":1,\"cada\":1}}],\"etapas\":[4],\"codigo\":" +
                teaching::source_json(bubble.method) +
                // Slots 0 and 1 final after pass 1, as it settles them; the
                // method's i and j at every event.
                ",\"fija_desde\":[4,4],\"variables\":[{\"nombre\":\"i\",\"papel\":\"casilla\"},{"
                "\"nombre\":\"j\",\"papel\":\"casilla\"}],\"sucesos\":[[0,0,1,0,1,0,0," +
                line_of("if (a[j - 1].clave > a[j].clave)") + ",0],[1,-1,0,2,1,1,1," +
                line_of("aux = lower;") + ",1],[1,0,1,1,1,2,2," + line_of("lower = higher;") +
                ",2],[1,1,-1,2,1,3,1," + line_of("higher = aux;") +
                ",3]],\"valores\":[[1,1],[1,1],[1,1],[1,1]]}]");

  const std::string page = lab::read_file(make_page({"traza", "Burbuja", "-c", "2,1"}, folder_));
  EXPECT_NE(page.find(json), std::string::npos);
  EXPECT_EQ(page.find("http"), std::string::npos) << "nothing from the network";
  EXPECT_EQ(page.find("src="), std::string::npos) << "no external files";

  // Two methods: both traces, in the order named, on the same keys, the
  // merge's work area laid out behind its records.
  const std::string two =
      lab::read_file(make_page({"traza", "Sacudida", "MezclaDir", "-n", "16"}, folder_));
  const auto shaker = two.find("{\"nombre\":\"Sacudida\"");
  const auto merge = two.find("{\"nombre\":\"MezclaDir\"");
  ASSERT_NE(shaker, std::string::npos);
  ASSERT_NE(merge, std::string::npos);
  EXPECT_LT(shaker, merge);
  std::vector<Clave> slots = teaching::make_keys(teaching::Order::random, 16, 1);
  EXPECT_NE(
      two.find("\"registros\":16,\"zona\":0,\"inicial\":" + teaching::json_numbers(slots), shaker),
      std::string::npos);
  slots.resize(32, 0);
  EXPECT_NE(
      two.find("\"registros\":16,\"zona\":16,\"inicial\":" + teaching::json_numbers(slots), merge),
      std::string::npos);
}

// Under an English locale the page tells its scripts its language and
// holds the traces as the library gives them in English; the lines say
// where the files went.
TEST_F(TracePage, InEnglish) {
  const std::string page_path = folder_ + "/trace.html", data_path = folder_ + "/trace.json";
  const auto run = test::lab_run_in_english(
      {"trace", "Burbuja", "--keys", "2,1", "--html", page_path, "--json", data_path});
  ASSERT_EQ(run.exit_status, 0) << run.err;
  EXPECT_EQ(run.out,
            "Page written to " + page_path + "\nTrace in JSON written to " + data_path + "\n");
  const std::string page = lab::read_file(page_path);
  EXPECT_NE(page.find("<html lang=\"en\">"), std::string::npos);
  const auto& bubble = ordvect::method_info(ordvect::Method::Burbuja);
  const std::string spanish = teaching::trace_json({teaching::record_trace(bubble, {2, 1})});
  std::string english;
  {
    const test::EnglishInProcess in_english;
    english = teaching::trace_json({teaching::record_trace(bubble, {2, 1})});
  }
  ASSERT_NE(english, spanish);
  EXPECT_NE(page.find(english), std::string::npos);
}

}  // namespace
