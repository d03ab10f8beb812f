// The code shown beside a trace and the statement highlighted for each event.
//
// The code must be the family files' own lines.  The highlighted statement
// is judged by its text alone, read here with no knowledge of the rules that
// chose it: a comparison's line compares the keys of the places the event
// compared, in that order; a copy's line assigns a place of the kind it
// wrote from one of the kind it read (a slot expression, or the local record
// of that name), the sentinel written as the sentinel; and a few facts of
// the methods' structure tell apart the lines that read alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "ordvect/methods.h"
#include "teaching/code/method_code.h"
#include "teaching/code/source_lines.h"
#include "teaching/trace/trace.h"

namespace {

using ordvect::Method;
using ordvect::Place;
using ordvect::StepKind;

std::vector<std::string> file_lines(const std::string& file) {
  std::ifstream in(std::string(ORDVECT_FAMILY_DIR) + "/" + file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  const auto last = text.find_last_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

// The library's marks and the copy of its members into locals.
bool is_bookkeeping(const std::string& line) {
  return trimmed(line).rfind("ORDVECT_", 0) == 0;
}

// A line as the students see it: without the developers' comment.
std::string without_comment(const std::string& line) {
  const auto comment = line.find("//");
  if (comment == std::string::npos) return line;
  const auto end = line.find_last_not_of(' ', comment == 0 ? 0 : comment - 1);
  return comment == 0 || end == std::string::npos ? "" : line.substr(0, end + 1);
}

TEST(MethodSource, IsEachFunctionWholeAsWrittenButTheBookkeepingAndTheComments) {
  for (const ordvect::MethodInfo& info : ordvect::all_methods()) {
    SCOPED_TRACE(info.name);
    const std::vector<teaching::SourceLine> code = teaching::method_source(info.method);
    ASSERT_FALSE(code.empty());
    EXPECT_TRUE(std::any_of(code.begin(), code.end(), [&](const teaching::SourceLine& line) {
      return line.text.find(std::string("::") + info.name + "(") != std::string::npos;
    })) << "its own function";
    for (std::size_t i = 0; i < code.size(); ++i) {
      const std::vector<std::string> file = file_lines(code[i].file);
      ASSERT_LE(code[i].number, static_cast<int>(file.size())) << code[i].file;
      EXPECT_EQ(code[i].text, without_comment(file[static_cast<std::size_t>(code[i].number - 1)]));
      EXPECT_EQ(code[i].text.find("//"), std::string::npos) << code[i].text;
      EXPECT_FALSE(is_bookkeeping(code[i].text)) << code[i].text;
      if (i + 1 == code.size()) continue;
      // Each file's lines as written, from top to bottom.
      if (code[i + 1].file == code[i].file) {
        EXPECT_GT(code[i + 1].number, code[i].number);
      }
      // Within a function, only bookkeeping and comments are left out.
      const bool same_function = code[i + 1].text[0] == ' ';
      for (int n = code[i].number + 1; same_function && n < code[i + 1].number; ++n) {
        const std::string& left_out = file[static_cast<std::size_t>(n - 1)];
        EXPECT_TRUE(is_bookkeeping(left_out) || trimmed(left_out).rfind("//", 0) == 0) << left_out;
      }
    }
    EXPECT_EQ(code.back().text, "}");
  }
  // Rapido's functions as partition.h has them, then the exchange it calls.
  const std::vector<teaching::SourceLine> quick = teaching::method_source(Method::Rapido);
  std::vector<std::string> functions;
  for (const teaching::SourceLine& line : quick) {
    if (line.text[0] != ' ' && line.text != "}") functions.push_back(line.text);
  }
  EXPECT_EQ(functions, (std::vector<std::string>{
                           "void BasicOrdVect<Record>::partition(Record*& i, Record*& j, const "
                           "Record& x, Record& aux) {",
                           "void BasicOrdVect<Record>::Rapid(Indice iz, Indice de) {",
                           "void BasicOrdVect<Record>::Rapido() {",
                           "inline void exchange(Record& lower, Record& higher, Record& aux) {"}));
}

// Every function of the library that a method's code calls is shown with it,
// so that nothing the method does is hidden in a name: Peinado's gap, for one.
TEST(MethodSource, ShowsEveryLibraryFunctionItCalls) {
  const std::regex call("ordvect::(detail::)?([a-z_]+)\\(");
  for (const ordvect::MethodInfo& info : ordvect::all_methods()) {
    SCOPED_TRACE(info.name);
    const std::vector<teaching::SourceLine> code = teaching::method_source(info.method);
    for (const teaching::SourceLine& line : code) {
      for (auto m = std::sregex_iterator(line.text.begin(), line.text.end(), call);
           m != std::sregex_iterator(); ++m) {
        const std::string name = (*m)[2];
        const bool defined = std::any_of(code.begin(), code.end(), [&](const auto& shown) {
          return shown.text[0] != ' ' && shown.text.find(" " + name + "(") != std::string::npos;
        });
        EXPECT_TRUE(defined) << name << ", called in " << line.text;
      }
    }
  }
  const std::vector<teaching::SourceLine> comb = teaching::method_source(Method::Peinado);
  EXPECT_TRUE(std::any_of(comb.begin(), comb.end(), [](const teaching::SourceLine& line) {
    return line.text.find("/ 13") != std::string::npos;
  })) << "the gap divided by 1.3";
}

// --- what a line of code says ------------------------------------------------

// What an operand written in the code stands for.
struct Operand {
  bool slot = false;
  std::string local;             // the local record's name, when not a slot
  bool slot_zero = false;        // a[0], *cent, cent->
  bool sentinel = false;         // a[s]: some sentinel slot
  bool step_slot_known = false;  // in a method whose steps work on slot i
  bool the_step_slot = false;    // a[i] there
  std::string text;
};

// A line of the method's code, read once.
struct Line {
  std::string function;  // the name of the function that holds it
  std::string text;
  std::string enclosing_loop;  // the nearest loop header above it, less indented
  std::optional<std::pair<Operand, Operand>> compared;
  std::optional<Operand> written;
  std::vector<Operand> read;  // one operand, or both choices of a ?:
};

class CodeReader {
 public:
  explicit CodeReader(Method method) : code_(teaching::method_source(method)) {
    step_slot_named_i_ = method == Method::InsDirecta || method == Method::InsBinaria ||
                         method == Method::SelDirecta || method == Method::Shell;
    read_exchange_arguments();
    std::string function;
    for (std::size_t i = 0; i < code_.size(); ++i) {
      if (code_[i].text[0] != ' ' && code_[i].text != "}") function = name_of(code_[i].text);
      lines_.push_back(read_line(function, i));
    }
  }
  const Line& operator[](int index) const { return lines_.at(static_cast<std::size_t>(index)); }
  int size() const { return static_cast<int>(lines_.size()); }

 private:
  static std::string name_of(const std::string& signature) {
    const std::smatch found = search(signature, R"((\w+)\()");
    return found[1];
  }
  static std::smatch search(const std::string& text, const std::string& pattern) {
    std::smatch found;
    std::regex_search(text, found, std::regex(pattern));
    return found;
  }

  // exchange's parameters stand for what the method passes it.
  void read_exchange_arguments() {
    for (const teaching::SourceLine& line : code_) {
      const std::smatch call = search(line.text, R"(exchange\(([^,]+), ([^,]+), (\w+)\);)");
      if (call.empty()) continue;
      arguments_ = {{"lower", call[1]}, {"higher", call[2]}, {"aux", call[3]}};
      return;
    }
  }

  Operand operand(std::string text, const std::string& function, bool pointer = false) const {
    text = trimmed(text);
    if (function == "exchange" && arguments_.count(text) != 0) text = arguments_.at(text);
    Operand o;
    o.text = text;
    o.slot = pointer || text[0] == '*' || text.rfind("a[", 0) == 0;
    o.slot_zero = text == "a[0]" || text == "*cent" || (pointer && text == "cent");
    o.sentinel = text == "a[s]";
    o.step_slot_known = step_slot_named_i_;
    o.the_step_slot = step_slot_named_i_ && text == "a[i]";
    if (!o.slot) o.local = text.rfind("Record ", 0) == 0 ? text.substr(7) : text;
    return o;
  }

  Line read_line(const std::string& function, std::size_t index) const {
    Line line{function, code_[index].text, loop_above(index), {}, {}, {}};
    const std::string code = trimmed(line.text.substr(0, line.text.find("//")));
    const std::string key = R"((a\[[^\]]*\]|\w+)(\.|->)clave)";
    const std::smatch c = search(code, key + R"(\s*(<|>|<=|>=)\s*)" + key);
    if (!c.empty()) {
      line.compared = {operand(c[1], function, c[2] == "->"),
                       operand(c[4], function, c[5] == "->")};
    }
    const std::smatch assignment = search(code, R"(^(?:return\s+(.+)|(.+?) = (.+));$)");
    if (assignment.empty() || code.rfind("if (", 0) == 0) return line;
    if (assignment[1].matched) {
      line.written = Operand{false, "resultado", false, false, false, false, "return"};
      line.read = {operand(assignment[1], function)};
      return line;
    }
    line.written = operand(assignment[2], function);
    // The match refers into the text it searched, which must outlive it.
    const std::string value = assignment[3].str();
    const std::smatch choice = search(value, R"(^\w+ \? (.+) : (.+)$)");
    if (choice.empty()) {
      line.read = {operand(assignment[3], function)};
    } else {
      line.read = {operand(choice[1], function), operand(choice[2], function)};
    }
    return line;
  }

  std::string loop_above(std::size_t index) const {
    const auto indent = [&](std::size_t i) { return code_[i].text.find_first_not_of(' '); };
    for (std::size_t i = index; i-- > 0;) {
      const std::string code = trimmed(code_[i].text);
      if (indent(i) < indent(index) && (code.rfind("for ", 0) == 0 || code.rfind("while ", 0) == 0))
        return code;
    }
    return "";
  }

  std::vector<teaching::SourceLine> code_;
  std::map<std::string, std::string> arguments_;
  bool step_slot_named_i_ = false;
  std::vector<Line> lines_;
};

// --- judging the highlighted line --------------------------------------------

struct Context {
  const teaching::Trace& trace;
  const teaching::TraceStep& step;
  std::size_t position;  // events before it in its step
};

std::string stands_for(const Operand& o, const Place& place, const Context& c, bool read) {
  if (o.slot != place.is_slot) return o.text + " is not " + teaching::place_text(place);
  if (!o.slot) return o.local == place.name ? "" : o.text + " is not " + place.name;
  const bool in_sentinels = place.slot < c.trace.groups.sentinels;
  if (o.slot_zero && place.slot != 0) return o.text + " is not slot " + teaching::place_text(place);
  if (o.sentinel && !in_sentinels) return o.text + " is not a sentinel";
  const bool at_step_slot = place.slot == c.step.mark.at;
  if (o.step_slot_known && o.the_step_slot != at_step_slot && (read || o.the_step_slot))
    return o.text + " against the step's slot " + std::to_string(c.step.mark.at);
  return "";
}

// A copy into or out of a sentinel slot is written as the sentinel.
std::string sentinel_written_as_such(const Operand& o, const Place& place, const Context& c) {
  const bool in_sentinels = place.is_slot && place.slot < c.trace.groups.sentinels;
  if (in_sentinels && !o.slot_zero && !o.sentinel) return o.text + " for a sentinel slot";
  return "";
}

std::string judge_comparison(const Line& line, const teaching::TraceEvent& e, const Context& c) {
  if (!line.compared) return "compares no keys";
  const std::string left = stands_for(line.compared->first, e.first, c, true);
  return left.empty() ? stands_for(line.compared->second, e.second, c, true) : left;
}

std::string judge_copy(const Line& line, const teaching::TraceEvent& e, const Context& c) {
  if (!line.written) return "assigns nothing";
  for (const std::string& fault : {stands_for(*line.written, e.first, c, false),
                                   sentinel_written_as_such(*line.written, e.first, c),
                                   sentinel_written_as_such(line.read.front(), e.second, c)}) {
    if (!fault.empty()) return fault;
  }
  std::string fault;
  for (const Operand& choice : line.read) {
    fault = stands_for(choice, e.second, c, true);
    if (fault.empty()) return "";
  }
  return fault;
}

// MezclaDir reads each pass's i-runs upward from the bottom of its half and
// its j-runs downward from the top: a line that reads a[i] takes the next
// record from below, one that reads a[j] the next from above.
class MergeReads {
 public:
  std::string judge(const Line& line, const teaching::TraceEvent& e, const Context& c) {
    if (c.step.kind() != StepKind::merge_pass || !e.is_copy) return "";
    if (c.step.first_event != pass_start_) {
      pass_start_ = c.step.first_event;
      below_ = c.step.mark.iz;
      above_ = c.step.mark.de;
    }
    const bool from_below = e.second.slot == below_, from_above = e.second.slot == above_;
    from_below ? ++below_ : --above_;
    if (!from_below && !from_above) return "reads neither run's next record";
    if (line.read.size() > 1) return "";
    const std::string& read = line.read[0].text;
    if ((read == "a[i]" || read == "*i") && !from_below) return read + " reads from above";
    if ((read == "a[j]" || read == "*j") && !from_above) return read + " reads from below";
    return "";
  }

 private:
  std::size_t pass_start_ = static_cast<std::size_t>(-1);
  int below_ = 0, above_ = 0;
};

// What the methods' structure says about where an event's statement is.
std::string judge_structure(Method method, const Line& line, const teaching::TraceEvent& e,
                            const Context& c) {
  const StepKind kind = c.step.kind();
  if (method == Method::Monticulo) {
    // A sort step exchanges the root with slot at, then sifts.
    const bool exchanging = kind == StepKind::sort_sift && c.position < 3;
    if (line.function != (exchanging ? "exchange" : "Criba"))
      return "in " + line.function + " at " + std::to_string(c.position) + " of its step";
  }
  if (method == Method::Sacudida && !e.is_copy) {
    const char* count = kind == StepKind::sweep_down ? "j--" : "j++";
    if (line.enclosing_loop.find(count) == std::string::npos)
      return "in the loop " + line.enclosing_loop;
  }
  if ((method == Method::Rapido || method == Method::Encontrar) && !e.is_copy &&
      line.function != "partition")
    return "a comparison outside partition";
  if (kind == StepKind::copy_back && !line.read.empty() &&
      line.read[0].text.find("N + ") == std::string::npos &&
      line.read[0].text.find("+ N") == std::string::npos)
    return "copies back from " + line.read[0].text;
  return "";
}

std::vector<const teaching::TraceStep*> holders(const teaching::Trace& trace) {
  std::vector<const teaching::TraceStep*> holder(trace.events.size(), nullptr);
  for (const teaching::TraceStep& step : trace.steps) {
    for (std::size_t e = step.first_event; e < step.end_event; ++e)
      holder[e] = &step;
    for (const teaching::TraceStep& part : step.parts) {
      for (std::size_t e = part.first_event; e < part.end_event; ++e)
        holder[e] = &part;
    }
  }
  return holder;
}

std::string keys_text(const std::vector<Clave>& keys) {
  std::string text;
  for (Clave key : keys)
    text += (text.empty() ? "" : " ") + std::to_string(key);
  return text;
}

// The first event whose highlighted line did not make it, told in words.
std::string first_wrong_line(const teaching::Trace& trace, const CodeReader& code) {
  const std::vector<int> lines = teaching::source_lines(trace);
  if (lines.size() != trace.events.size()) return "not one line per event";
  const std::vector<const teaching::TraceStep*> steps = holders(trace);
  MergeReads merge;
  for (std::size_t e = 0; e < lines.size(); ++e) {
    if (lines[e] < 0 || lines[e] >= code.size()) return "no line for event " + std::to_string(e);
    const teaching::TraceEvent& event = trace.events[e];
    const Line& line = code[lines[e]];
    const Context c{trace, *steps[e], e - steps[e]->first_event};
    std::string fault =
        event.is_copy ? judge_copy(line, event, c) : judge_comparison(line, event, c);
    if (fault.empty()) fault = judge_structure(trace.info->method, line, event, c);
    if (fault.empty()) fault = merge.judge(line, event, c);
    if (!fault.empty()) {
      return "event " + std::to_string(e) + " (" + (event.is_copy ? "copy " : "comparison ") +
             teaching::place_text(event.first) + ", " + teaching::place_text(event.second) +
             ") on keys " + keys_text(trace.keys) + ": \"" + trimmed(line.text) + "\" " + fault;
    }
  }
  return "";
}

// Every sequence of the keys 1 .. 3 up to five keys, and longer inputs:
// sorted, reversed, all equal, random with repeats.
std::vector<std::vector<Clave>> inputs() {
  std::vector<std::vector<Clave>> all{{}};
  for (std::size_t start = 0; all.back().size() < 5;) {
    const std::size_t end = all.size();
    for (std::size_t i = start; i < end; ++i) {
      for (Clave key = 1; key <= 3; ++key) {
        all.push_back(all[i]);
        all.back().push_back(key);
      }
    }
    start = end;
  }
  std::vector<Clave> sorted, reversed, equal(9, 4);
  for (Clave key = 1; key <= 16; ++key) {
    sorted.push_back(key);
    reversed.insert(reversed.begin(), key);
  }
  all.insert(all.end(), {sorted, reversed, equal});
  std::mt19937 random(23);
  for (int n : {7, 12, 17, 20, 20}) {
    std::vector<Clave> keys;
    for (int i = 0; i < n; ++i)
      keys.push_back(static_cast<Clave>(random() % 6));
    all.push_back(keys);
  }
  return all;
}

class HighlightedStatement : public testing::TestWithParam<Method> {};

TEST_P(HighlightedStatement, IsTheOneThatMadeEachEvent) {
  const ordvect::MethodInfo& info = ordvect::method_info(GetParam());
  const CodeReader code(info.method);
  for (const std::vector<Clave>& keys : inputs()) {
    std::vector<std::optional<Indice>> ranks{std::nullopt};
    for (Indice k = 0; info.selects() && k < static_cast<Indice>(keys.size()); ++k)
      ranks.push_back(k);
    for (const std::optional<Indice>& rank : ranks) {
      const teaching::Trace trace = teaching::record_trace(info, keys, rank);
      const std::string wrong = first_wrong_line(trace, code);
      ASSERT_EQ(wrong, "") << (rank ? "k = " + std::to_string(*rank) : "");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryMethod, HighlightedStatement, testing::ValuesIn([] {
                           std::vector<Method> methods;
                           for (const ordvect::MethodInfo& info : ordvect::all_methods())
                             methods.push_back(info.method);
                           return methods;
                         }()),
                         [](const testing::TestParamInfo<Method>& p) {
                           return std::string(ordvect::method_info(p.param).name);
                         });

// An exchange is the three lines of exchange, in their order, whichever
// method makes it.
TEST(HighlightedStatement, ExchangesAreTheThreeLinesOfExchange) {
  for (Method method : {Method::Burbuja, Method::Monticulo, Method::Rapido}) {
    const teaching::Trace trace = teaching::record_trace(ordvect::method_info(method), {2, 1});
    const std::vector<teaching::SourceLine> code = teaching::method_source(method);
    std::vector<std::string> copies;
    const std::vector<int> lines = teaching::source_lines(trace);
    for (std::size_t e = 0; e < lines.size() && copies.size() < 3; ++e) {
      if (trace.events[e].is_copy && code[lines[e]].file == "internal.h")
        copies.push_back(trimmed(code[lines[e]].text));
    }
    EXPECT_EQ(copies,
              (std::vector<std::string>{"aux = lower;", "lower = higher;", "higher = aux;"}))
        << ordvect::method_info(method).name;
  }
}

}  // namespace
