// The sweep: its CSV, its chart drawn by gnuplot and the fitted exponents.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "lab/process.h"
#include "lab/sweep.h"
#include "ordvect/methods.h"
#include "spanish_words.h"
#include "workbench.h"

namespace {

using test::lab_run;
using test::occurrences;
using test::split;

TEST(Sweep, SweepCsvAndSvgChart) {
  char folder[] = "/tmp/ordvect-lab-test-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string svg = std::string(folder) + "/crecimiento.svg";
  const auto run = lab_run(
      {"barrido", "-m", "InsBinaria,Rapido", "--hasta", "256", "-r", "1", "--csv", "--svg", svg});
  const bool have_gnuplot = std::system("command -v gnuplot >/dev/null 2>&1") == 0;
  const std::vector<std::string> lines = split(run.out, '\n');
  ASSERT_EQ(lines.size(), 1u + 2u * 5u) << run.out;
  EXPECT_EQ(lines[0], "metodo,orden,registros,comparaciones,copias,tiempo_us");
  EXPECT_EQ(lines[1].rfind("InsBinaria,aleatorio,16,", 0), 0u);
  EXPECT_EQ(lines.back().rfind("Rapido,aleatorio,256,", 0), 0u);
  if (have_gnuplot) {
    EXPECT_EQ(run.exit_status, 0) << run.err;
    const std::string chart = lab::read_file(svg);
    EXPECT_EQ(chart.find("<svg"), chart.find('<', chart.find("?>") + 1)) << "an SVG document";
    // One panel per quantity, each method and both reference curves in the
    // legend once.
    for (const char* text : {"comparaciones de claves", "copias de registros", "tiempo (µs",
                             ">InsBinaria</tspan>", ">Rapido</tspan>"}) {
      EXPECT_EQ(occurrences(chart, text), 1u) << text;
    }
    EXPECT_NE(chart.find(">N<"), std::string::npos) << "the reference curves' legend";
  } else {
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_NE(run.err.find("gnuplot-nox"), std::string::npos);
  }
  std::remove(svg.c_str());
  rmdir(folder);
}

// The chart's axes end where the data ends, and its reference curves start
// amid the values of the smallest size.
TEST(Sweep, ChartAxesFitTheData) {
  const auto& bubble = ordvect::method_info(ordvect::Method::Burbuja);
  lab::SweepSeries series{&bubble, {}};
  for (int n : {16, 32, 100})
    series.points.push_back({n, teaching::Measurement{{n * (n - 1) / 2, 0}, 2.0 * n, ""}});
  const std::string script = lab::chart_script({series}, "/tmp/datos", "aleatorio");
  EXPECT_NE(script.find("set xrange [16:100]"), std::string::npos) << script;
  EXPECT_NE(script.find("set yrange [80:7425]"), std::string::npos) << "120 / 1.5 .. 4950 * 1.5";
  EXPECT_NE(script.find("0.46875 * x**2"), std::string::npos) << "N^2 through 120 at N = 16";
  EXPECT_NE(script.find("1.875 * x * log(x) / log(2)"), std::string::npos) << script;
}

// The chart in English: its title, axes and panels, the order by its
// English name; a quote in a title is gnuplot's doubled quote.
TEST(Sweep, ChartInEnglish) {
  const auto& bubble = ordvect::method_info(ordvect::Method::Burbuja);
  lab::SweepSeries series{&bubble, {}};
  for (int n : {16, 32})
    series.points.push_back({n, teaching::Measurement{{n * (n - 1) / 2, 0}, 2.0 * n, ""}});
  EXPECT_NE(lab::chart_script({series}, "/tmp/datos", "it's").find("(orden it''s;"),
            std::string::npos);
  std::string script;
  {
    const test::EnglishInProcess english;
    script = lab::chart_script({series}, "/tmp/datos", "random");
  }
  for (const char* line :
       {"set multiplot title 'Growth of the cost with N (order random; logarithmic scales)'\n",
        "set xlabel 'records (N)'\n", "set title 'key comparisons'\n",
        "set title 'record copies'\n", "set title 'time (µs, median)'\n"})
    EXPECT_NE(script.find(line), std::string::npos) << line << script;

  const test::Folder folder("sweep");
  const auto run = test::lab_run_in_english(
      {"sweep", "-m", "Burbuja", "--up-to", "32", "-r", "1", "--svg", folder / "growth.svg"});
  if (std::system("command -v gnuplot >/dev/null 2>&1") == 0) {
    ASSERT_EQ(run.exit_status, 0) << run.err;
    const std::string chart = test::text_between_tags(lab::read_file(folder / "growth.svg"));
    EXPECT_NE(chart.find("(order random;"), std::string::npos) << chart;
    EXPECT_EQ(test::spanish_words_in(chart), std::vector<std::string>{}) << chart;
  } else {
    EXPECT_EQ(run.err,
              "ordvect-lab: gnuplot was not found: install the package gnuplot-nox to draw the "
              "chart\n");
  }
}

TEST(Sweep, GrowthExponentIsTheLogLogSlope) {
  EXPECT_NEAR(teaching::growth_exponent({16, 32, 64, 128}, {256, 1024, 4096, 16384}), 2.0, 1e-9);
  EXPECT_NEAR(teaching::growth_exponent({10, 100, 1000}, {30, 300, 3000}), 1.0, 1e-9);
  EXPECT_NEAR(teaching::growth_exponent({16, 32, 64, 128}, {256, 1024, 4096, 0}), 2.0, 1e-9)
      << "a count of 0 left out";
  EXPECT_EQ(teaching::growth_exponent({16}, {5}), 0) << "one point has no slope";
  EXPECT_EQ(teaching::sweep_sizes(100, 13107), (std::vector<int>{16, 32, 64, 100}));
  EXPECT_EQ(teaching::sweep_sizes(13107, 6553).back(), 6553);
}

}  // namespace
