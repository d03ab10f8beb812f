// The trace command: the trace as text, with its comparisons when asked,
// and as JSON.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "lab/process.h"
#include "ordvect/methods.h"
#include "teaching/trace/trace.h"
#include "workbench.h"

namespace {

using test::lab_run;
using test::occurrences;
using test::split;

// The states after each copy into the storage.
std::vector<std::vector<Clave>> states_of(const teaching::Trace& trace) {
  std::vector<std::vector<Clave>> states;
  for (const auto& event : trace.events) {
    if (event.is_copy && event.first.is_slot) states.push_back(event.slots);
  }
  return states;
}

TEST(TraceCommand, BubbleTracePassesThroughTheWorkedExample) {
  const auto& bubble = ordvect::method_info(ordvect::Method::Burbuja);
  const teaching::Trace trace = teaching::record_trace(bubble, {5, 3, 8, 1, 4});
  const std::vector<std::vector<Clave>> passes = {
      {1, 5, 3, 8, 4}, {1, 3, 5, 4, 8}, {1, 3, 4, 5, 8}};
  std::size_t next = 0;
  for (const auto& state : states_of(trace)) {
    if (next < passes.size() && state == passes[next]) ++next;
  }
  EXPECT_EQ(next, passes.size());
  EXPECT_EQ(trace.events.back().counts.comparisons, 10);
  EXPECT_EQ(trace.events.back().counts.copies, 18);

  const auto run = lab_run({"traza", "Burbuja", "-c", "5,3,8,1,4"});
  ASSERT_EQ(run.exit_status, 0) << run.err;
  EXPECT_NE(run.out.find("(1)[5] 3  8  4 "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("10 comparaciones y 18 copias"), std::string::npos);
}

// The last line of slots of a text trace, without brackets and parentheses.
std::string final_slots(const std::string& trace_text) {
  const std::vector<std::string> lines = split(trace_text, '\n');
  const auto last = std::find_if(lines.rbegin(), lines.rend(), [](const std::string& line) {
    return line.find("<-") != std::string::npos;
  });
  if (last == lines.rend()) return "";
  std::string slots = last->substr(last->find("<-") + 8);
  std::string words;
  std::istringstream in(std::regex_replace(slots, std::regex("[\\[\\]()]"), " "));
  for (std::string word; in >> word;)
    words += (words.empty() ? "" : " ") + word;
  return words;
}

// Equal keys carry a letter by input order, so that stability shows: a
// stable method keeps 1a before 1b, straight selection may not.
TEST(TraceCommand, TextTraceTagsEqualKeys) {
  const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
      {"Burbuja", "3,1,3,2,1", "1a 1b 2 3a 3b"},
      {"InsBinaria", "2,2,1,2", "1 2a 2b 2c"},
      {"SelDirecta", "2,2,1", "1 2b 2a"},
  };
  for (const auto& [method, keys, expected] : cases) {
    const auto run = lab_run({"traza", method, "-c", keys});
    ASSERT_EQ(run.exit_status, 0) << run.err;
    EXPECT_EQ(final_slots(run.out), expected) << method << "\n" << run.out;
    EXPECT_NE(run.out.find("(3a, 3b ...)"), std::string::npos) << "the tags are explained";
  }
  const auto distinct = lab_run({"traza", "Burbuja", "-c", "3,1,2"});
  EXPECT_EQ(final_slots(distinct.out), "1 2 3") << "no tag where no key repeats";
}

// With --comparaciones every comparison is a step too, even one that moves
// nothing.
TEST(TraceCommand, TraceShowsComparisonsWhenAsked) {
  const auto plain = lab_run({"traza", "Burbuja", "-c", "1,2,3,4"});
  const auto with = lab_run({"traza", "Burbuja", "-c", "1,2,3,4", "--comparaciones"});
  ASSERT_EQ(with.exit_status, 0) << with.err;
  EXPECT_EQ(occurrences(plain.out, "compara "), 0u);
  EXPECT_EQ(occurrences(with.out, "compara "), 6u) << with.out;
  EXPECT_NE(with.out.find("    6       6       0  compara 2 y 3      1  2 (3)(4)"),
            std::string::npos)
      << with.out;
}

// The data file holds every event with the running counts and the slots
// after it, as the library recorded them.
TEST(TraceCommand, TraceAsJson) {
  char folder[] = "/tmp/ordvect-json-test-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string path = std::string(folder) + "/traza.json";
  const auto run = lab_run({"traza", "Burbuja", "-c", "5,3,8,1,4", "--json", path});
  ASSERT_EQ(run.exit_status, 0) << run.err;
  EXPECT_EQ(run.out, "Traza en JSON escrita en " + path + "\n");
  const std::string json = lab::read_file(path);
  std::system(("rm -rf '" + std::string(folder) + "'").c_str());

  const teaching::Trace trace =
      teaching::record_trace(ordvect::method_info(ordvect::Method::Burbuja), {5, 3, 8, 1, 4});
  EXPECT_EQ(json.rfind("[{\"metodo\":\"Burbuja\",\"estable\":true,\"claves\":[5,3,8,1,4],", 0), 0u)
      << json;
  EXPECT_EQ(occurrences(json, "\"tipo\":\"comparacion\""), 10u);
  EXPECT_EQ(occurrences(json, "\"tipo\":\"copia\""), 18u);
  EXPECT_EQ(occurrences(json, "\"tipo\":\"pasada\""), 4u) << "Burbuja's four passes";
  EXPECT_NE(json.find("\"zona_de_trabajo\":0,\"variables\":[{\"nombre\":\"i\",\"papel\":"
                      "\"casilla\"},{\"nombre\":\"j\",\"papel\":\"casilla\"}],"),
            std::string::npos)
      << "the method's locals";
  EXPECT_NE(json.find("\"casillas\":[5,3,8,1,4],\"variables\":[1,4]}"), std::string::npos)
      << "the first comparison, of slots 3 and 4 in pass 1";
  EXPECT_NE(json.find("\"casillas\":[1,3,4,5,8],\"variables\":[4,4]}],\"pasos\":["),
            std::string::npos)
      << "the last event's slots and locals, then the steps";
  EXPECT_NE(json.find("{\"numero\":2,\"tipo\":\"pasada\",\"nombre\":\"pasada 2\",\"iz\":1,"
                      "\"de\":4,\"casilla\":null,\"valor\":2,\"desde\":13,\"hasta\":22,"
                      "\"asentadas\":[{\"primera\":1,\"ultima\":1,\"suceso\":22}],"
                      "\"zona_del_paso\":{\"desde\":1,\"hasta\":4,\"cada\":1}}"),
            std::string::npos)
      << "pass 1 makes 4 comparisons and 3 exchanges (13 events), pass 2 3 and 2, and settles "
         "slot 1";
  EXPECT_NE(json.find("],\"comparaciones\":10,\"copias\":18,"), std::string::npos) << "the totals";
  EXPECT_NE(json.find("{\"tipo\":\"copia\",\"destino\":{\"local\":\"aux\"},\"origen\":{"
                      "\"casilla\":2},\"clave\":8,\"registro\":3,"),
            std::string::npos)
      << "a copy into aux names the record it moved";
}

TEST(TraceCommand, MergeTraceShowsTheWorkAreaApart) {
  const auto run = lab_run({"traza", "MezclaDir", "-c", "4 1 5 2 3 6"});
  ASSERT_EQ(run.exit_status, 0) << run.err;
  EXPECT_NE(run.out.find("zona de trabajo en las casillas 6 .. 11"), std::string::npos);
  EXPECT_NE(run.out.find(" 4  1  5  2  3  6  | 0  0  0  0  0  0 "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("(4)(5)[6] | 1  2  3  4  5  6 "), std::string::npos) << run.out;
}

}  // namespace
