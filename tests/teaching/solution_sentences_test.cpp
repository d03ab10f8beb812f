// The solutions read back as a student reads them: every sentence of every
// exercise's worked solution and of the teacher's short key, parsed from
// the Markdown sheet, checked against the question the same sheet prints
// (its keys, its slots, its step), against the numbers and slots the
// solution itself states, and against the independent stepper and the
// counting probe run on the keys the question prints.  A sentence that no
// reader below recognises is a failure too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ordvect/counting.h"
#include "spanish_words.h"
#include "stepper.h"
#include "support.h"
#include "teaching/exercises/exercises.h"
#include "teaching/misconceptions/misconceptions.h"
#include "teaching/sheets/exercise_sheet.h"
#include "teaching/text/catalogue.h"

namespace {

using ordvect::Method;
using ordvect::MethodInfo;
using ordvect::StepKind;
using teaching::MisconceptionInfo;

// --- the sheet as text ---------------------------------------------------------

struct Paragraph {
  std::string text;
  bool slots = false;  // a line of slots, set apart by its indent
};

// A "## " section: its heading and paragraphs.
struct Section {
  std::string heading;
  std::vector<Paragraph> paragraphs;
};

// The two parts of a sheet with its solutions: before and after the
// solutions' "# " title.
struct SheetText {
  std::vector<Section> questions, solutions;
};

SheetText read_sheet(const std::string& markdown) {
  SheetText sheet;
  std::vector<Section>* part = nullptr;
  std::istringstream in(markdown);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("# ", 0) == 0) {
      part = part == nullptr ? &sheet.questions : &sheet.solutions;
      part->push_back({"", {}});
    } else if (line.rfind("## ", 0) == 0 && part != nullptr) {
      part->push_back({line.substr(3), {}});
    } else if (!line.empty() && part != nullptr && line.rfind("<div", 0) != 0) {
      const bool slots = line.rfind("    ", 0) == 0;
      part->back().paragraphs.push_back({slots ? line.substr(4) : line, slots});
    }
  }
  return sheet;
}

// The exercise sections by number, "Ejercicio 3" or "Ejercicio 3 (2 puntos)".
std::map<int, const Section*> exercises_in(const std::vector<Section>& sections) {
  std::map<int, const Section*> found;
  const std::regex heading("Ejercicio (\\d+)( \\(.*\\))?");
  std::smatch m;
  for (const Section& section : sections) {
    if (std::regex_match(section.heading, m, heading)) found[std::stoi(m[1])] = &section;
  }
  return found;
}

std::vector<std::string> split(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;)
    words.push_back(word);
  return words;
}

// "a, b y c" (or "a, b o c") as its items.
std::vector<std::string> items_of(const std::string& text, const std::string& last) {
  std::vector<std::string> items;
  std::string rest = text;
  const std::size_t joint = rest.rfind(last);
  std::string final_item;
  if (joint != std::string::npos) {
    final_item = rest.substr(joint + last.size());
    rest = rest.substr(0, joint);
  }
  for (std::size_t at = 0;;) {
    const std::size_t comma = rest.find(", ", at);
    items.push_back(rest.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
    if (comma == std::string::npos) break;
    at = comma + 2;
  }
  if (joint != std::string::npos) items.push_back(final_item);
  return items;
}

// A count with its noun, which must agree with it: "1 comparación", "2 copias".
std::int64_t count_with_noun(const std::string& number, const std::string& noun, const char* one) {
  const std::int64_t count = std::stoll(number);
  EXPECT_EQ(count == 1, noun == one) << number << " " << noun;
  return count;
}

// The solution's paragraphs, read in order; what is left unread at the end
// is a sentence no reader knows.
class Reader {
 public:
  explicit Reader(const Section& section) : paragraphs_(section.paragraphs) {}

  bool at_prose(const std::regex& pattern, std::smatch& m) {
    if (at_ >= paragraphs_.size() || paragraphs_[at_].slots) return false;
    if (!std::regex_match(paragraphs_[at_].text, m, pattern)) return false;
    ++at_;
    return true;
  }
  // A line of slots, which must come next.
  std::vector<std::string> slots() {
    if (at_ >= paragraphs_.size() || !paragraphs_[at_].slots) {
      ADD_FAILURE() << "a line of slots expected after «" << last_text() << "»";
      return {};
    }
    return split(paragraphs_[at_++].text);
  }
  void expect_all_read() {
    for (; at_ < paragraphs_.size(); ++at_)
      ADD_FAILURE() << "a sentence no reader knows: «" << paragraphs_[at_].text << "»";
  }

 private:
  std::string last_text() const { return at_ == 0 ? "" : paragraphs_[at_ - 1].text; }

  const std::vector<Paragraph>& paragraphs_;
  std::size_t at_ = 0;
};

// --- the methods, independently ------------------------------------------------

const MethodInfo* method_named(const std::string& name) {
  for (const MethodInfo& info : ordvect::all_methods()) {
    if (name == info.name) return &info;
  }
  ADD_FAILURE() << "no method named «" << name << "»";
  return nullptr;
}

// A label by the input's order of equal keys: "3" for a key met once, "3a",
// "3b" ... for a repeated key; record 0 (no record) is its key, 0.
class Labels {
 public:
  explicit Labels(const std::vector<Clave>& keys) : keys_(keys) {}
  std::string of(int record) const { return record == 0 ? "0" : test::record_label(keys_, record); }
  std::vector<std::string> of_slots(const std::vector<int>& records, int first, int last) const {
    std::vector<std::string> labels;
    for (int s = first; s <= last; ++s)
      labels.push_back(of(records[static_cast<std::size_t>(s)]));
    return labels;
  }
  std::vector<std::string> input() const {
    std::vector<std::string> labels;
    for (std::size_t r = 1; r <= keys_.size(); ++r)
      labels.push_back(of(static_cast<int>(r)));
    return labels;
  }

 private:
  std::vector<Clave> keys_;
};

// The keys of labels "3a 12 3b".
std::vector<Clave> keys_of(const std::vector<std::string>& labels) {
  std::vector<Clave> keys;
  for (const std::string& label : labels)
    keys.push_back(static_cast<Clave>(std::stoi(label)));
  return keys;
}

// One run of a method on the keys a question prints: the stepper's steps
// and the probe's events, cut where the method marks its steps.
struct Reference {
  const MethodInfo* info;
  std::vector<Clave> keys;
  int rank;
  test::Stepper stepper;
  std::vector<test::ExpectedStep> steps;
  ordvect::EventRecorder probe;
  Labels labels;

  Reference(const MethodInfo& method, const std::vector<Clave>& input, int k)
      : info(&method),
        keys(input),
        rank(k),
        stepper(test::run_on(method, input, k)),
        steps(test::expected_steps(stepper)),
        labels(input) {
    test::run_watched(method.method, test::with_keys(std::vector<int>(input.begin(), input.end())),
                      probe, static_cast<Indice>(k));
    EXPECT_EQ(step_starts().size(), steps.size()) << method.name << ": the probe's steps";
  }

  int n() const { return static_cast<int>(keys.size()); }
  int first_slot() const { return info->layout.sentinels; }
  // The slots a solution lists: the records', and the work area after them.
  int last_slot() const { return info->layout.work_area ? 2 * n() - 1 : first_slot() + n() - 1; }

  // The probe's events of step s (from 1): [first, end).
  std::pair<std::size_t, std::size_t> events_of(int s) const {
    const std::vector<std::size_t> starts = step_starts();
    const auto at = static_cast<std::size_t>(s - 1);
    return {starts[at], at + 1 < starts.size() ? starts[at + 1] : probe.events.size()};
  }
  ordvect::Counts counts_after(int s) const {
    const std::size_t end = events_of(s).second;
    return end == 0 ? ordvect::Counts{} : probe.events[end - 1].counts;
  }
  ordvect::Counts total() const {
    return probe.events.empty() ? ordvect::Counts{} : probe.events.back().counts;
  }
  std::vector<std::string> after(int s) const {
    return labels.of_slots(steps[static_cast<std::size_t>(s - 1)].after, first_slot(), last_slot());
  }
  std::vector<std::string> final_slots() const {
    return labels.of_slots(stepper.slots(), first_slot(), last_slot());
  }
  // The records in the order step s left them: the record slots, or the
  // half a merge pass wrote.
  std::vector<std::string> records_after(int s) const {
    const test::ExpectedStep& step = steps[static_cast<std::size_t>(s - 1)];
    const bool upper = step.mark.kind == StepKind::merge_pass && step.mark.iz == 0;
    const int first = upper ? n() : first_slot();
    return labels.of_slots(step.after, first, first + n() - 1);
  }

  // Step s's name as the solutions give it, from what the stepper marked.
  std::string step_name(int s) const {
    const test::Mark& m = steps[static_cast<std::size_t>(s - 1)].mark;
    const std::string number = std::to_string(s),
                      bounds = std::to_string(m.iz) + " .. " + std::to_string(m.de);
    const std::string at = "la casilla " + std::to_string(m.at);
    const auto pivot = [&] {
      return "de las casillas " + bounds + " alrededor de la clave " +
             labels.of(m.slots[static_cast<std::size_t>(m.at)]) + " (copiada de " + at + ")";
    };
    switch (m.kind) {
      case StepKind::pass: return "pasada " + std::to_string(m.value);
      case StepKind::cycle: return "ciclo " + number;
      case StepKind::gap_pass: return "pasada " + number + " con paso " + std::to_string(m.value);
      case StepKind::insertion:
        return "inserta el registro de " + at +
               (info->method == Method::InsDirecta2 ? " (copiado en la centinela)" : "");
      case StepKind::increment_pass: return "incremento " + std::to_string(m.value);
      case StepKind::selection:
        return "llena " + at + " con la clave menor de las casillas " + bounds;
      case StepKind::build_sift: return "construye el montículo: criba desde " + at;
      case StepKind::sort_sift:
        return "ordena: la raíz pasa a " + at + " y el montículo queda en " + bounds;
      case StepKind::partition: return "partición " + number + " " + pivot();
      case StepKind::rank_cycle:
        return "busca el rango " + std::to_string(m.at) + ", ciclo " + number + ": partición " +
               pivot();
      case StepKind::result: return "devuelve el registro de " + at;
      case StepKind::merge_pass:
        return "pasada " + number + ": tramos de " + std::to_string(m.value) +
               (m.iz == 0 ? ", de la mitad inferior a la superior"
                          : ", de la mitad superior a la inferior");
      case StepKind::copy_back: return "copia el resultado de vuelta a la mitad inferior";
      default: return "(a part of a step)";
    }
  }

 private:
  std::vector<std::size_t> step_starts() const {
    std::vector<std::size_t> starts;
    for (const ordvect::RecordedStep& step : probe.steps) {
      if (!ordvect::is_part_of_a_step(step.mark.kind)) starts.push_back(step.first_event);
    }
    return starts;
  }
};

ordvect::Counts counts_of(const MethodInfo& info, const std::vector<Clave>& keys, int rank) {
  return test::run_counted(info.method, test::with_keys(std::vector<int>(keys.begin(), keys.end())),
                           static_cast<Indice>(rank))
      .counts;
}

// The fewest and most comparisons over every order of the keys 1 .. n.
std::pair<std::int64_t, std::int64_t> comparison_range(const MethodInfo& info, int n, int rank) {
  static std::map<std::tuple<Method, int, int>, std::pair<std::int64_t, std::int64_t>> known;
  const auto key = std::make_tuple(info.method, n, rank);
  const auto found = known.find(key);
  if (found != known.end()) return found->second;
  std::vector<Clave> keys(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k)
    keys[static_cast<std::size_t>(k)] = static_cast<Clave>(k + 1);
  std::int64_t fewest = INT64_MAX, most = 0;
  do {
    const std::int64_t c = counts_of(info, keys, rank).comparisons;
    fewest = std::min(fewest, c);
    most = std::max(most, c);
  } while (std::next_permutation(keys.begin(), keys.end()));
  return known[key] = {fewest, most};
}

// --- the questions ---------------------------------------------------------------

// A method as questions name it: "Burbuja", "Encontrar(k = 3)".
const std::string kMethod = "(\\w+(?:\\(k = \\d+\\))?)";

// What a question asks, as its text says it.
struct Asked {
  std::string kind;  // as --tipos names it
  const MethodInfo* info = nullptr;
  std::vector<std::string> input;  // the labels of the keys printed
  int rank = -1;                   // Encontrar's k, where it is asked about
  int first_slot = -1, last_slot = -1;
  int step = 0, increment = 0;  // the step asked about, or Shell's increment
  int part_iz = -1, part_de = -1;
  std::string first_equal, second_equal;
  std::vector<const MethodInfo*> candidates;
  std::vector<int> candidate_ranks;
  std::vector<std::string> state;
  int order_n = 0;                 // claves: the keys 1 .. n
  std::string target;              // claves: "exactamente", "mas", "menos"
  std::int64_t target_count = -1;  // claves, exactamente
  std::vector<std::pair<std::string, std::vector<Clave>>> orders;  // ordenes
  const MethodInfo* other = nullptr;                               // copias
  std::vector<std::string> written;  // concepcion: the student's slots
  std::vector<std::string> choices;  // concepcion: what the student may answer

  std::vector<Clave> keys() const { return keys_of(input); }
};

// "Encontrar(k = 3)" or "Burbuja": the method and its rank (-1: none).
std::pair<const MethodInfo*, int> method_and_rank(const std::string& text) {
  static const std::regex with_rank("(\\w+)\\(k = (\\d+)\\)");
  std::smatch m;
  if (std::regex_match(text, m, with_rank)) return {method_named(m[1]), std::stoi(m[2])};
  return {method_named(text), -1};
}

// The layout sentence: the method's record slots, sentinels and work area,
// as its description lays them out.
void read_layout(Asked& asked, const std::string& text) {
  static const std::regex layout(
      "Método (\\w+); los registros ocupan las casillas (\\d+) \\.\\. (\\d+)(.*)\\. Las claves, "
      "en el orden de las casillas \\(las repetidas llevan una letra por su orden\\):");
  std::smatch m;
  ASSERT_TRUE(std::regex_match(text, m, layout)) << text;
  asked.info = method_named(m[1]);
  ASSERT_NE(asked.info, nullptr);
  const int first = std::stoi(m[2]), last = std::stoi(m[3]);
  const int sentinels = asked.info->layout.sentinels;
  EXPECT_EQ(first, sentinels) << text;
  std::string rest = m[4];
  if (sentinels == 1) {
    EXPECT_EQ(rest.rfind("; la casilla 0 es la centinela", 0), 0u) << text;
  }
  if (sentinels > 1) {
    EXPECT_EQ(
        rest.rfind("; las casillas 0 .. " + std::to_string(sentinels - 1) + " son centinelas", 0),
        0u)
        << text;
  }
  asked.last_slot = last;  // checked against the keys printed
  const bool work_area = rest.find("zona de trabajo") != std::string::npos;
  EXPECT_EQ(work_area, asked.info->layout.work_area) << text;
}

void read_input(Asked& asked, const Section& question) {
  const std::vector<Paragraph>& p = question.paragraphs;
  ASSERT_GE(p.size(), 2u);
  if (p[0].text.rfind("Método ", 0) == 0) {
    read_layout(asked, p[0].text);
    const int layout_last = asked.last_slot;
    asked.input = split(p[1].text);
    EXPECT_EQ(layout_last, asked.info->layout.sentinels + static_cast<int>(asked.input.size()) - 1)
        << "the record slots are the keys'";
    asked.last_slot = -1;
  } else {
    ASSERT_EQ(p[0].text,
              "Las claves, en el orden de entrada (las repetidas llevan una letra por su orden):");
    asked.input = split(p[1].text);
  }
  ASSERT_TRUE(p[1].slots);
  // Every label its key with the letter of its place among equal keys.
  EXPECT_EQ(asked.input, Labels(asked.keys()).input());
  EXPECT_GE(asked.input.size(), 5u);
  EXPECT_LE(asked.input.size(), 12u);
}

// The question's own sentence: the paragraph after the input, or the first.
Asked read_question(const Section& question) {
  Asked asked;
  const std::vector<Paragraph>& p = question.paragraphs;
  const bool with_input = p.size() > 1 && p[1].slots;
  if (with_input) read_input(asked, question);
  const std::string text = p[with_input ? 2 : 0].text;
  static const std::regex slots_asked(
      "Escriba las claves de las casillas (\\d+) \\.\\. (\\d+) al terminar (?:la etapa (\\d+)\\.( "
      "La etapa \\d+ parte las casillas (\\d+) \\.\\. (\\d+)\\.)?|la pasada con incremento "
      "(\\d+)\\.)");
  static const std::regex counts_asked(
      "¿Cuántas comparaciones de claves y cuántas copias de registros hace " + kMethod +
      " en total\\?");
  static const std::regex stability_asked(
      "Al terminar, ¿quedan (\\S+) y (\\S+) en el orden en que entraron\\?");
  static const std::regex cycles_asked(
      "Encontrar\\(k = (\\d+)\\): escriba las claves de las casillas (\\d+) \\.\\. (\\d+) al "
      "terminar cada ciclo, y el registro que devuelve\\.");
  static const std::regex method_asked(
      "Al terminar una de sus etapas, (?:uno de estos métodos, (.*), |" + kMethod +
      " )dejó los registros "
      "en este orden: ([^.]*)\\. (?:¿Al terminar qué etapas los deja así\\?|¿Cuáles de ellos "
      "pueden haberlos dejado así, y al terminar qué etapas\\?)( MezclaDir, tras una pasada, deja "
      "los registros en la mitad que escribió\\.)?");
  static const std::regex keys_asked(
      "Escriba un orden de las claves 1 \\.\\. (\\d+) sobre el que " + kMethod +
      " hace (?:exactamente "
      "(\\d+) (comparación|comparaciones) de claves\\.|el (mayor|menor) número posible de "
      "comparaciones de claves, y diga cuántas son\\.)");
  static const std::regex orders_asked(
      "Estas son tres entradas de (\\d+) (registro|registros), cada una con su nombre en el "
      "banco de trabajo: (.*)\\. ¿Cuántas comparaciones de claves hace " +
      kMethod +
      " sobre cada una\\? "
      "¿Cuál es su mejor caso y cuál su peor caso entre ellas\\? Si el número no depende del "
      "orden de la entrada, dígalo; si empatan dos, nómbrelas a las dos\\.");
  static const std::regex copies_asked(
      "Sobre estas claves, ¿cuál hace menos copias de registros, (\\w+) o (\\w+)\\? ¿O hacen las "
      "mismas\\?");
  static const std::regex misconception_written(
      "Un alumno escribió estas claves en las casillas (\\d+) \\.\\. (\\d+) al terminar (?:la "
      "etapa (\\d+)|la pasada con incremento (\\d+)):");
  static const std::regex misconception_asked(
      "((?:La etapa \\d+ parte las casillas (\\d+) \\.\\. (\\d+)\\. )?)¿Qué error cometió, si "
      "cometió alguno\\? Elija una respuesta: (.*)\\.");
  std::smatch m;
  if (std::regex_match(text, m, slots_asked)) {
    asked.kind = "casillas";
    asked.first_slot = std::stoi(m[1]);
    asked.last_slot = std::stoi(m[2]);
    if (m[3].matched) asked.step = std::stoi(m[3]);
    if (m[4].matched) asked.part_iz = std::stoi(m[5]), asked.part_de = std::stoi(m[6]);
    if (m[7].matched) asked.increment = std::stoi(m[7]);
  } else if (std::regex_match(text, m, counts_asked)) {
    asked.kind = "cuentas";
    const auto [info, rank] = method_and_rank(m[1]);
    EXPECT_EQ(info, asked.info) << text;
    asked.rank = rank;
  } else if (std::regex_match(text, m, stability_asked)) {
    asked.kind = "estabilidad";
    asked.first_equal = m[1];
    asked.second_equal = m[2];
  } else if (std::regex_match(text, m, cycles_asked)) {
    asked.kind = "ciclos";
    asked.rank = std::stoi(m[1]);
    asked.first_slot = std::stoi(m[2]);
    asked.last_slot = std::stoi(m[3]);
  } else if (std::regex_match(text, m, method_asked)) {
    asked.kind = "metodo";
    for (const std::string& name :
         m[1].matched ? items_of(m[1], " o ") : std::vector<std::string>{m[2]}) {
      const auto [info, rank] = method_and_rank(name);
      asked.candidates.push_back(info);
      asked.candidate_ranks.push_back(rank);
    }
    asked.state = split(m[3]);
    const bool merge_named =
        std::find(asked.candidates.begin(), asked.candidates.end(),
                  &ordvect::method_info(Method::MezclaDir)) != asked.candidates.end();
    EXPECT_EQ(m[4].matched, merge_named) << "what MezclaDir's state means, said: " << text;
  } else if (std::regex_match(text, m, keys_asked)) {
    asked.kind = "claves";
    asked.order_n = std::stoi(m[1]);
    std::tie(asked.info, asked.rank) = method_and_rank(m[2]);
    if (m[3].matched) {
      asked.target = "exactamente";
      asked.target_count = count_with_noun(m[3], m[4], "comparación");
    } else {
      asked.target = m[5] == "mayor" ? "mas" : "menos";
    }
  } else if (std::regex_match(text, m, orders_asked)) {
    asked.kind = "ordenes";
    asked.order_n = static_cast<int>(count_with_noun(m[1], m[2], "registro"));
    std::tie(asked.info, asked.rank) = method_and_rank(m[4]);
    const std::string listed = m[3];
    static const std::regex order("(\\w+): ([0-9 ]+)");
    for (auto it = std::sregex_iterator(listed.begin(), listed.end(), order);
         it != std::sregex_iterator(); ++it)
      asked.orders.emplace_back((*it)[1], keys_of(split((*it)[2])));
  } else if (std::regex_match(text, m, copies_asked)) {
    asked.kind = "copias";
    asked.info = method_named(m[1]);
    asked.other = method_named(m[2]);
  } else if (std::regex_match(text, m, misconception_written)) {
    asked.kind = "concepcion";
    asked.first_slot = std::stoi(m[1]);
    asked.last_slot = std::stoi(m[2]);
    if (m[3].matched) asked.step = std::stoi(m[3]);
    if (m[4].matched) asked.increment = std::stoi(m[4]);
    EXPECT_GE(p.size(), 5u) << "the student's slots and the question after them";
    if (p.size() < 5) return asked;
    EXPECT_TRUE(p[3].slots);
    asked.written = split(p[3].text);
    std::smatch q;
    if (!std::regex_match(p[4].text, q, misconception_asked)) {
      ADD_FAILURE() << "a question no reader knows: «" << p[4].text << "»";
      return asked;
    }
    if (q[2].matched) asked.part_iz = std::stoi(q[2]), asked.part_de = std::stoi(q[3]);
    for (const std::string& choice : items_of(q[4], " o ")) {
      EXPECT_EQ(choice.rfind("«", 0), 0u) << choice;
      asked.choices.push_back(choice.substr(2, choice.size() - 4));  // without « and »
    }
  } else {
    ADD_FAILURE() << "a question no reader knows: «" << text << "»";
  }
  return asked;
}

// --- the solutions ---------------------------------------------------------------

// The worked steps "Etapa s, NAME[; hasta aquí, C comparaciones y K copias]:"
// and the slots after each, numbered 1, 2 ... as the method's steps, each
// named and listed as the stepper leaves it, with the probe's counts so
// far; returns the numbers read and the slots of each.
struct Worked {
  std::vector<int> numbers;
  std::vector<std::vector<std::string>> slots;
};

Worked read_worked_steps(Reader& reader, const Reference& ref, bool with_counts) {
  // Encontrar's return, which the sheet does not call a stage, «Al final».
  static const std::regex plain("(?:Etapa (\\d+)|Al final), (.*):");
  static const std::regex counted(
      "(?:Etapa (\\d+)|Al final), (.*); hasta aquí, (\\d+) (comparación|comparaciones) y "
      "(\\d+) (copia|copias):");
  Worked worked;
  std::vector<int>& numbers = worked.numbers;
  std::smatch m;
  while (reader.at_prose(with_counts ? counted : plain, m)) {
    const int s = m[1].matched ? std::stoi(m[1]) : static_cast<int>(numbers.size()) + 1;
    const std::vector<std::string> slots = reader.slots();
    SCOPED_TRACE("etapa " + std::to_string(s));
    EXPECT_EQ(s, static_cast<int>(numbers.size()) + 1) << "steps numbered 1, 2 ...";
    numbers.push_back(s);
    worked.slots.push_back(slots);
    if (s < 1 || s > static_cast<int>(ref.steps.size())) {
      ADD_FAILURE() << "no step " << s << " in " << ref.steps.size();
      continue;
    }
    EXPECT_EQ(m[1].matched,
              ref.steps[static_cast<std::size_t>(s - 1)].mark.kind != StepKind::result)
        << "a stage numbered, and only a stage";
    EXPECT_EQ(m[2].str(), ref.step_name(s));
    EXPECT_EQ(slots, ref.after(s));
    if (with_counts) {
      EXPECT_EQ(count_with_noun(m[3], m[4], "comparación"), ref.counts_after(s).comparisons);
      EXPECT_EQ(count_with_noun(m[5], m[6], "copia"), ref.counts_after(s).copies);
    }
  }
  return worked;
}

void read_final_slots(Reader& reader, const Reference& ref) {
  static const std::regex final_heading("Casillas al final:");
  std::smatch m;
  ASSERT_TRUE(reader.at_prose(final_heading, m)) << "the slots at the end";
  EXPECT_EQ(reader.slots(), ref.final_slots());
}

// What a short key says, for the reader of each kind to check.
struct Key {
  std::string text;
};

void expect_key(const Key& key, const std::regex& pattern, std::smatch& m) {
  EXPECT_TRUE(std::regex_match(key.text, m, pattern)) << "short key «" << key.text << "»";
}

// How Rapido's rule on the sheet orders the parts of a partition.
enum class PartsFirst { left, shorter, unsaid };

PartsFirst parts_first(const std::vector<Section>& questions) {
  for (const Section& section : questions) {
    for (const Paragraph& p : section.paragraphs) {
      if (p.text.rfind("Una etapa de Rapido es", 0) != 0) continue;
      if (p.text.find("ordena primero la parte izquierda") != std::string::npos)
        return PartsFirst::left;
      if (p.text.find("ordena primero la parte más corta (la izquierda si las dos son igual de "
                      "largas)") != std::string::npos)
        return PartsFirst::shorter;
    }
  }
  return PartsFirst::unsaid;
}

// Rapido's partitions, as the stepper makes them, in the order the rule on
// the sheet gives: each range before its parts, and of the two parts the
// one the rule says first.  The ranges are nested or apart, so sorting
// them by where they begin, the longer first, puts each before its parts.
void expect_parts_in_the_printed_order(PartsFirst rule, const std::vector<Clave>& keys) {
  ASSERT_NE(rule, PartsFirst::unsaid) << "Rapido's rule says which part it sorts first";
  const Reference ref(ordvect::method_info(Method::Rapido), keys, 0);
  struct Range {
    int iz, de;
    std::vector<std::size_t> parts;
  };
  std::vector<Range> ranges;
  for (const test::ExpectedStep& step : ref.steps)
    ranges.push_back({step.mark.iz, step.mark.de, {}});
  const std::vector<Range> made = ranges;
  std::sort(ranges.begin(), ranges.end(), [](const Range& a, const Range& b) {
    return a.iz < b.iz || (a.iz == b.iz && a.de > b.de);
  });
  std::vector<std::size_t> open;  // the ranges that hold the next one
  for (std::size_t r = 0; r < ranges.size(); ++r) {
    while (!open.empty() && ranges[open.back()].de < ranges[r].iz)
      open.pop_back();
    if (!open.empty()) ranges[open.back()].parts.push_back(r);
    open.push_back(r);
  }
  std::vector<std::pair<int, int>> expected, got;
  const auto visit = [&](const auto& self, std::size_t r) -> void {
    expected.emplace_back(ranges[r].iz, ranges[r].de);
    std::vector<std::size_t> parts = ranges[r].parts;
    if (rule == PartsFirst::shorter) {
      std::stable_sort(parts.begin(), parts.end(), [&](std::size_t a, std::size_t b) {
        return ranges[a].de - ranges[a].iz < ranges[b].de - ranges[b].iz;
      });
    }
    for (std::size_t part : parts)
      self(self, part);
  };
  if (!ranges.empty()) visit(visit, 0);
  for (const Range& range : made)
    got.emplace_back(range.iz, range.de);
  EXPECT_EQ(got, expected) << "Rapido's partitions in the order its rule on the sheet gives";
}

void read_slots_solution(Reader& reader, const Asked& asked, const Key& key) {
  const Reference ref(*asked.info, asked.keys(), asked.info->selects() ? asked.rank : 0);
  // The slots asked for are the slots a solution lists.
  EXPECT_EQ(asked.first_slot, ref.first_slot());
  EXPECT_EQ(asked.last_slot, ref.last_slot());
  const Worked worked = read_worked_steps(reader, ref, false);
  reader.expect_all_read();
  ASSERT_FALSE(worked.numbers.empty()) << "no step worked";
  const int last = worked.numbers.back();
  // The question and the answer agree on the slots, whichever they are.
  EXPECT_EQ(static_cast<int>(worked.slots.back().size()), asked.last_slot - asked.first_slot + 1)
      << "the slots asked for are the slots answered";
  ASSERT_LE(last, static_cast<int>(ref.steps.size()));
  // The last step worked is the one asked about, and it has events.
  if (asked.increment > 0) {
    EXPECT_EQ(ref.steps[static_cast<std::size_t>(last - 1)].mark.value, asked.increment);
    EXPECT_EQ(asked.info->method, Method::Shell);
  } else {
    EXPECT_EQ(last, asked.step) << "the step asked about";
  }
  if (asked.part_iz >= 0) {
    const test::Mark& mark = ref.steps[static_cast<std::size_t>(last - 1)].mark;
    EXPECT_EQ(std::make_pair(asked.part_iz, asked.part_de), std::make_pair(mark.iz, mark.de));
  }
  const auto [first_event, end_event] = ref.events_of(last);
  EXPECT_LT(first_event, end_event) << "a step with no event asked about";
  // The key: the slots asked for and the step's slots.
  std::smatch m;
  expect_key(key, std::regex("las casillas (\\d+) \\.\\. (\\d+): (.*)"), m);
  if (m.empty()) return;
  EXPECT_EQ(std::stoi(m[1]), asked.first_slot);
  EXPECT_EQ(std::stoi(m[2]), asked.last_slot);
  EXPECT_EQ(split(m[3]), worked.slots.back()) << "the key's slots are the solution's";
}

void read_counts_solution(Reader& reader, const Asked& asked, const Key& key) {
  const Reference ref(*asked.info, asked.keys(), asked.info->selects() ? asked.rank : 0);
  EXPECT_EQ(asked.info->selects(), asked.rank >= 0) << "Encontrar's k is said";
  const Worked worked = read_worked_steps(reader, ref, true);
  EXPECT_EQ(worked.numbers.size(), ref.steps.size()) << "every step worked";
  static const std::regex total(
      "En total, (\\d+) (comparación|comparaciones) y (\\d+) (copia|copias) de registros\\.");
  std::smatch m;
  ASSERT_TRUE(reader.at_prose(total, m)) << "the total";
  const ordvect::Counts counted = counts_of(*asked.info, asked.keys(), std::max(asked.rank, 0));
  const std::int64_t comparisons = count_with_noun(m[1], m[2], "comparación");
  const std::int64_t copies = count_with_noun(m[3], m[4], "copia");
  EXPECT_EQ(comparisons, counted.comparisons);
  EXPECT_EQ(copies, counted.copies);
  EXPECT_EQ(comparisons, ref.total().comparisons);
  read_final_slots(reader, ref);
  reader.expect_all_read();
  expect_key(key, std::regex("(\\d+) (comparación|comparaciones) y (\\d+) (copia|copias)"), m);
  if (m.empty()) return;
  EXPECT_EQ(count_with_noun(m[1], m[2], "comparación"), counted.comparisons);
  EXPECT_EQ(count_with_noun(m[3], m[4], "copia"), counted.copies);
}

void read_stability_solution(Reader& reader, const Asked& asked, const Key& key) {
  const Reference ref(*asked.info, asked.keys(), 0);
  // The two records asked about: equal keys of the input, in its order.
  const auto in_input = [&](const std::string& label) {
    return std::find(asked.input.begin(), asked.input.end(), label) - asked.input.begin();
  };
  EXPECT_EQ(std::stoi(asked.first_equal), std::stoi(asked.second_equal));
  EXPECT_LT(in_input(asked.first_equal), in_input(asked.second_equal));
  EXPECT_LT(in_input(asked.second_equal), static_cast<std::ptrdiff_t>(asked.input.size()));
  // Where each ends, by the stepper.
  const std::vector<std::string> final_slots = ref.final_slots();
  const auto at_end = [&](const std::string& label) {
    return std::find(final_slots.begin(), final_slots.end(), label) - final_slots.begin();
  };
  const bool kept = at_end(asked.first_equal) < at_end(asked.second_equal);
  static const std::regex yes("Sí: (\\S+) sigue antes que (\\S+)\\.");
  static const std::regex no("No: (\\S+) queda antes que (\\S+)\\.");
  std::smatch m;
  const bool said_yes = reader.at_prose(yes, m);
  ASSERT_TRUE(said_yes || reader.at_prose(no, m)) << "Sí or No";
  EXPECT_EQ(said_yes, kept) << "the stepper's answer";
  // The two named in the order they end in, the one that ends first first.
  const std::string ends_first = kept ? asked.first_equal : asked.second_equal;
  const std::string ends_second = kept ? asked.second_equal : asked.first_equal;
  EXPECT_EQ(m[1].str(), ends_first);
  EXPECT_EQ(m[2].str(), ends_second);
  read_final_slots(reader, ref);
  reader.expect_all_read();
  EXPECT_EQ(key.text, kept ? "Sí" : "No") << "short key";
}

void read_cycles_solution(Reader& reader, const Asked& asked, const Key& key) {
  ASSERT_EQ(asked.info, &ordvect::method_info(Method::Encontrar));
  const Reference ref(*asked.info, asked.keys(), asked.rank);
  EXPECT_LT(asked.rank, ref.n());
  EXPECT_EQ(asked.first_slot, ref.first_slot());
  EXPECT_EQ(asked.last_slot, ref.last_slot());
  std::vector<int> cycles;  // the stepper's cycles, by step number
  for (std::size_t s = 0; s < ref.steps.size(); ++s) {
    if (ref.steps[s].mark.kind == StepKind::rank_cycle) cycles.push_back(static_cast<int>(s) + 1);
  }
  static const std::regex cycle("Ciclo (\\d+):");
  std::smatch m;
  std::vector<std::vector<std::string>> lines;
  while (reader.at_prose(cycle, m)) {
    EXPECT_EQ(std::stoi(m[1]), static_cast<int>(lines.size()) + 1) << "cycles numbered 1, 2 ...";
    lines.push_back(reader.slots());
  }
  ASSERT_EQ(lines.size(), cycles.size()) << "every cycle";
  for (std::size_t c = 0; c < cycles.size(); ++c)
    EXPECT_EQ(lines[c], ref.after(cycles[c])) << "ciclo " << c + 1;
  static const std::regex returned("Devuelve (\\S+), el registro de la casilla (\\d+)\\.");
  ASSERT_TRUE(reader.at_prose(returned, m)) << "what it returns";
  EXPECT_EQ(std::stoi(m[2]), asked.rank);
  const std::string record = ref.final_slots()[static_cast<std::size_t>(asked.rank)];
  EXPECT_EQ(m[1].str(), record);
  reader.expect_all_read();
  std::string expected;
  for (std::size_t c = 0; c < lines.size(); ++c) {
    std::string line;
    for (const std::string& label : lines[c])
      line += (line.empty() ? "" : " ") + label;
    expected += "ciclo " + std::to_string(c + 1) + ": " + line + "; ";
  }
  EXPECT_EQ(key.text, expected + "devuelve " + record) << "short key";
}

void read_method_solution(Reader& reader, const Asked& asked, const Key& key) {
  ASSERT_FALSE(asked.candidates.empty());
  // Each candidate's steps that leave the state, by the stepper.
  std::vector<std::pair<const MethodInfo*, std::vector<int>>> leaving;
  std::vector<Reference> refs;
  refs.reserve(asked.candidates.size());
  for (std::size_t c = 0; c < asked.candidates.size(); ++c) {
    const MethodInfo* info = asked.candidates[c];
    EXPECT_EQ(info->selects(), asked.candidate_ranks[c] >= 0) << "Encontrar's k is said";
    refs.emplace_back(*info, asked.keys(), std::max(asked.candidate_ranks[c], 0));
    std::vector<int> steps;
    for (int s = 1; s <= static_cast<int>(refs.back().steps.size()); ++s) {
      // The sheet calls a stage of Encontrar a partition: the copy of the
      // record it returns is none.
      if (refs.back().steps[static_cast<std::size_t>(s - 1)].mark.kind == StepKind::result)
        continue;
      if (refs.back().records_after(s) == asked.state) steps.push_back(s);
    }
    if (!steps.empty()) leaving.emplace_back(info, steps);
  }
  ASSERT_FALSE(leaving.empty()) << "no method asked about leaves the state";
  EXPECT_NE(asked.state, asked.input) << "the input is no step's";
  std::smatch m;
  std::vector<std::string> who;
  if (asked.candidates.size() > 1) {
    static const std::regex some("Los dejan así (.*); los otros, no\\.");
    static const std::regex only("Solo " + kMethod + " los deja así\\.");
    static const std::regex all("Los dejan así todos: (.*)\\.");
    if (reader.at_prose(only, m)) {
      who = {m[1]};
      EXPECT_EQ(leaving.size(), 1u) << "«Solo» for one method";
    } else if (reader.at_prose(all, m)) {
      who = items_of(m[1], " y ");
      EXPECT_EQ(leaving.size(), asked.candidates.size()) << "«todos» for all";
    } else if (reader.at_prose(some, m)) {
      who = items_of(m[1], " y ");
      EXPECT_GT(leaving.size(), 1u);
      EXPECT_LT(leaving.size(), asked.candidates.size());
    } else {
      ADD_FAILURE() << "which of them leave it";
    }
    std::vector<const MethodInfo*> named;
    for (const std::string& name : who)
      named.push_back(method_and_rank(name).first);
    std::vector<const MethodInfo*> expected;
    for (const auto& [info, steps] : leaving)
      expected.push_back(info);
    EXPECT_EQ(named, expected);
  }
  static const std::regex producer("(\\w+): (etapa .*)\\.");
  static const std::regex step("etapa (\\d+), (.*)");
  std::string short_key;
  for (const auto& [info, steps] : leaving) {
    ASSERT_TRUE(reader.at_prose(producer, m)) << info->name << "'s steps";
    EXPECT_EQ(m[1].str(), info->name);
    const std::string listed = m[2];
    std::vector<std::string> items;
    for (std::size_t at = 0;;) {
      const std::size_t next = listed.find("; etapa ", at);
      items.push_back(listed.substr(at, next == std::string::npos ? next : next - at));
      if (next == std::string::npos) break;
      at = next + 2;
    }
    const std::size_t c =
        static_cast<std::size_t>(std::find(asked.candidates.begin(), asked.candidates.end(), info) -
                                 asked.candidates.begin());
    std::vector<int> read;
    for (const std::string& item : items) {
      std::smatch one;
      if (!std::regex_match(item, one, step)) {
        ADD_FAILURE() << "a step no reader knows: «" << item << "»";
        continue;
      }
      read.push_back(std::stoi(one[1]));
      if (read.back() >= 1 && read.back() <= static_cast<int>(refs[c].steps.size())) {
        EXPECT_EQ(one[2].str(), refs[c].step_name(read.back()));
      }
    }
    EXPECT_EQ(read, steps) << info->name << ": every step that leaves the state, from 1";
    std::string numbers;
    for (std::size_t s = 0; s < steps.size(); ++s)
      numbers += (s == 0 ? "" : s + 1 == steps.size() ? " y " : ", ") + std::to_string(steps[s]);
    short_key += std::string(short_key.empty() ? "" : "; ") + info->name +
                 (steps.size() == 1 ? ", etapa " : ", etapas ") + numbers;
  }
  reader.expect_all_read();
  EXPECT_EQ(key.text, short_key) << "short key";
}

void read_keys_solution(Reader& reader, const Asked& asked, const Key& key) {
  ASSERT_NE(asked.info, nullptr);
  EXPECT_EQ(asked.info->selects(), asked.rank >= 0) << "Encontrar's k is said";
  const int rank = std::max(asked.rank, 0);
  const auto [fewest, most] = comparison_range(*asked.info, asked.order_n, rank);
  static const std::regex example(
      "Por ejemplo ([0-9 ]+), con (\\d+) (comparación|comparaciones)\\. (?:Sobre los órdenes de "
      "estas claves hace de (\\d+) a (\\d+) (comparación|comparaciones)\\.|Cualquier orden vale: "
      "sobre estas claves " +
      kMethod +
      " hace siempre (\\d+) (comparación|comparaciones), no depende del "
      "orden\\.)");
  std::smatch m;
  ASSERT_TRUE(reader.at_prose(example, m)) << "an example";
  reader.expect_all_read();
  const std::vector<Clave> order = keys_of(split(m[1]));
  std::vector<Clave> sorted = order;
  std::sort(sorted.begin(), sorted.end());
  for (std::size_t k = 0; k < sorted.size(); ++k)
    EXPECT_EQ(sorted[k], static_cast<Clave>(k + 1)) << "each key of 1 .. n once";
  EXPECT_EQ(static_cast<int>(order.size()), asked.order_n);
  const std::int64_t said = count_with_noun(m[2], m[3], "comparación");
  EXPECT_EQ(said, counts_of(*asked.info, order, rank).comparisons) << "the example's count";
  const std::int64_t wanted = asked.target == "exactamente" ? asked.target_count
                              : asked.target == "mas"       ? most
                                                            : fewest;
  EXPECT_EQ(said, wanted) << "the count asked for";
  if (m[4].matched) {
    EXPECT_LT(fewest, most) << "«de ... a» where the count depends on the order";
    EXPECT_EQ(std::stoll(m[4]), fewest);
    EXPECT_EQ(count_with_noun(m[5], m[6], "comparación"), most);
  } else {
    EXPECT_EQ(fewest, most) << "«cualquier orden vale»";
    EXPECT_EQ(method_and_rank(m[7]).first, asked.info);
    EXPECT_EQ(count_with_noun(m[8], m[9], "comparación"), most);
  }
  std::string keys;
  for (Clave k : order)
    keys += (keys.empty() ? "" : " ") + std::to_string(k);
  const std::string count = std::to_string(said) + (said == 1 ? " comparación" : " comparaciones");
  EXPECT_EQ(key.text, (asked.target == "exactamente" ? "" : count + ", ") + "por ejemplo " + keys)
      << "short key";
}

// The cases of the orders' solutions read so far, so that a test can tell
// that its sheets held each: a method whose count never depends on the
// order, three inputs that tie, and orders that tie for one case.
struct OrdersSeen {
  int never_depends = 0, three_tie = 0, case_tie = 0;
};
OrdersSeen orders_seen;

void read_orders_solution(Reader& reader, const Asked& asked, const Key& key) {
  ASSERT_NE(asked.info, nullptr);
  ASSERT_EQ(asked.orders.size(), 3u) << "three inputs";
  const int rank = std::max(asked.rank, 0);
  EXPECT_EQ(asked.info->selects(), asked.rank >= 0) << "Encontrar's k is said";
  std::vector<std::int64_t> counts;
  for (const auto& [name, keys] : asked.orders) {
    EXPECT_EQ(static_cast<int>(keys.size()), asked.order_n) << name;
    counts.push_back(counts_of(*asked.info, keys, rank).comparisons);
  }
  static const std::regex per_order("Comparaciones sobre cada entrada: (.*)\\.");
  std::smatch m;
  ASSERT_TRUE(reader.at_prose(per_order, m));
  std::vector<std::string> rows;
  {
    const std::string listed = m[1];
    for (std::size_t at = 0;;) {
      const std::size_t next = listed.find("; ", at);
      rows.push_back(listed.substr(at, next == std::string::npos ? next : next - at));
      if (next == std::string::npos) break;
      at = next + 2;
    }
  }
  ASSERT_EQ(rows.size(), 3u);
  static const std::regex row("(\\w+): (\\d+) (comparación|comparaciones)");
  for (std::size_t o = 0; o < rows.size(); ++o) {
    std::smatch r;
    ASSERT_TRUE(std::regex_match(rows[o], r, row)) << rows[o];
    EXPECT_EQ(r[1].str(), asked.orders[o].first) << "the question's orders, in its order";
    EXPECT_EQ(count_with_noun(r[2], r[3], "comparación"), counts[o]) << rows[o];
  }
  const auto [fewest, most] = comparison_range(*asked.info, asked.order_n, rank);
  static const std::regex same(
      "No depende del orden: (\\w+) hace siempre (.+) = (\\d+) (comparación|comparaciones) sobre "
      "(\\d+) (registro|registros), cualquiera sea la entrada\\.");
  static const std::regex tie(
      "No depende del orden entre estas entradas: (\\w+) hace el mismo número de comparaciones "
      "sobre las tres, así que cada una es a la vez el mejor y el peor caso\\.");
  static const std::regex cases("Mejor caso: (.*)\\. Peor caso: (.*)\\.");
  std::string short_key;
  for (std::size_t o = 0; o < rows.size(); ++o)
    short_key += (o == 0 ? "" : ", ") + asked.orders[o].first + " " + std::to_string(counts[o]);
  if (reader.at_prose(same, m)) {
    EXPECT_EQ(fewest, most) << "«no depende del orden» over every order";
    EXPECT_EQ(m[1].str(), asked.info->name);
    EXPECT_EQ(count_with_noun(m[3], m[4], "comparación"), most);
    EXPECT_EQ(count_with_noun(m[5], m[6], "registro"), asked.order_n);
    short_key += ": no depende del orden";
    ++orders_seen.never_depends;
  } else if (reader.at_prose(tie, m)) {
    // The one answer: «no depende del orden» among these three.
    EXPECT_LT(fewest, most) << "«entre estas entradas» only where other orders differ";
    EXPECT_EQ(m[1].str(), asked.info->name);
    EXPECT_EQ(std::set(counts.begin(), counts.end()).size(), 1u) << "the three tie";
    short_key += ": no depende del orden";
    ++orders_seen.three_tie;
  } else if (reader.at_prose(cases, m)) {
    EXPECT_LT(fewest, most) << "the count depends on the order";
    const auto least = *std::min_element(counts.begin(), counts.end());
    const auto greatest = *std::max_element(counts.begin(), counts.end());
    std::vector<std::string> best, worst;
    for (std::size_t o = 0; o < counts.size(); ++o) {
      if (counts[o] == least) best.push_back(asked.orders[o].first);
      if (counts[o] == greatest) worst.push_back(asked.orders[o].first);
    }
    EXPECT_EQ(items_of(m[1], " y "), best) << "every order that ties for the best";
    EXPECT_EQ(items_of(m[2], " y "), worst) << "every order that ties for the worst";
    EXPECT_LT(best.size(), counts.size()) << "three that tie are «no depende del orden»";
    if (best.size() > 1 || worst.size() > 1) ++orders_seen.case_tie;
    short_key += "; mejor " + m[1].str() + ", peor " + m[2].str();
  } else {
    ADD_FAILURE() << "the best and worst cases";
  }
  reader.expect_all_read();
  EXPECT_EQ(key.text, short_key) << "short key";
}

void read_copies_solution(Reader& reader, const Asked& asked, const Key& key) {
  ASSERT_NE(asked.info, nullptr);
  ASSERT_NE(asked.other, nullptr);
  const std::int64_t copies = counts_of(*asked.info, asked.keys(), 0).copies;
  const std::int64_t other = counts_of(*asked.other, asked.keys(), 0).copies;
  static const std::regex both(
      "(\\w+) hace (\\d+) (copia|copias) y (\\w+) (\\d+): (?:hace menos (\\w+)|hacen las "
      "mismas)\\.");
  std::smatch m;
  ASSERT_TRUE(reader.at_prose(both, m)) << "both counts";
  reader.expect_all_read();
  EXPECT_EQ(m[1].str(), asked.info->name);
  EXPECT_EQ(count_with_noun(m[2], m[3], "copia"), copies);
  EXPECT_EQ(m[4].str(), asked.other->name);
  EXPECT_EQ(std::stoll(m[5]), other);
  if (copies == other) {
    EXPECT_FALSE(m[6].matched) << "a tie said as a tie";
    EXPECT_EQ(key.text,
              "las mismas, " + std::to_string(copies) + (copies == 1 ? " copia" : " copias"))
        << "short key";
    return;
  }
  const MethodInfo* fewer = copies < other ? asked.info : asked.other;
  EXPECT_EQ(m[6].str(), fewer->name) << "the one named copies less";
  const std::int64_t most = std::max(copies, other);
  EXPECT_EQ(key.text, std::string(fewer->name) + ", " + std::to_string(std::min(copies, other)) +
                          " contra " + std::to_string(most) + (most == 1 ? " copia" : " copias"))
      << "short key";
}

// --- the misconceptions, worked from their sentences ------------------------

// Each misconception as the stepper's method with the one change its
// sentence names.  Where the wrong code would leave the storage, or
// partition one range for ever, the run stops.
struct Stopped {};

int inside(const test::Stepper& v, int slot) {
  if (slot < 0 || slot >= static_cast<int>(v.slots().size())) throw Stopped{};
  return slot;
}

// "Criba se detiene tras el primer intercambio": the larger child rises at
// most once.  "Criba baja el registro al primer hijo con una clave mayor
// que la suya": the left child rises when its key is greater than the
// record's, else the right one when its key is, without comparing the
// children.
void wrong_sift(test::Stepper& v, int i, int de, bool one_level) {
  const int x = v[i];
  for (int j = 2 * i + 1; j <= de; j = 2 * i + 1) {
    if (one_level) {
      if (j < de && v.key(j) < v.key(j + 1)) ++j;
      if (v.key(j) > v.key_of(x)) {
        v[i] = v[j];
        i = j;
      }
      break;
    }
    if (!(v.key(j) > v.key_of(x))) {
      if (!(j < de && v.key(j + 1) > v.key_of(x))) break;
      ++j;
    }
    v[i] = v[j];
    i = j;
  }
  v[i] = x;
}

void wrong_heap(test::Stepper& v, int n, bool one_level) {
  for (int iz = n / 2 - 1; iz >= 0; --iz) {
    v.mark(StepKind::build_sift, iz, n - 1, iz);
    wrong_sift(v, iz, n - 1, one_level);
  }
  for (int de = n - 1; de > 0; --de) {
    v.mark(StepKind::sort_sift, 0, de - 1, de);
    v.exchange(0, de);
    wrong_sift(v, 0, de - 1, one_level);
  }
}

// "La selección intercambia cada vez que encuentra una clave menor".
void wrong_selection(test::Stepper& v, int n) {
  for (int i = 0; i < n - 1; ++i) {
    v.mark(StepKind::selection, i, n - 1, i);
    for (int j = i + 1; j < n; ++j) {
      if (v.key(j) < v.key(i)) v.exchange(i, j);
    }
  }
}

// "Los recorridos de la partición pasan de largo las claves iguales a la
// del pivote"; the parts in the order of the rule the sheet prints.
void wrong_quick(test::Stepper& v, int iz, int de, PartsFirst rule) {
  const int middle = (iz + de) / 2;
  v.mark(StepKind::partition, iz, de, middle);
  const int pivot = v.key(middle);
  int i = iz, j = de;
  do {
    while (v.key(inside(v, i)) <= pivot)
      ++i;
    while (pivot <= v.key(inside(v, j)))
      --j;
    if (i <= j) v.exchange(i++, j--);
  } while (i <= j);
  const auto sort_part = [&](int first, int last) {
    if (first >= last) return;
    if (first == iz && last == de) throw Stopped{};
    wrong_quick(v, first, last, rule);
  };
  if (rule == PartsFirst::left || j - iz <= de - i) {
    sort_part(iz, j);
    sort_part(i, de);
  } else {
    sort_part(i, de);
    sort_part(iz, j);
  }
}

// "Con claves iguales la mezcla toma primero el registro del tramo i".
void wrong_merge(test::Stepper& v, int n) {
  bool upward = true;
  int p = 1;
  do {
    const int from = upward ? 0 : n, to = upward ? n : 0;
    v.mark(StepKind::merge_pass, from, from + n - 1, -1, p);
    int i = from, j = from + n - 1, k = to, l = to + n - 1, h = 1, m = n;
    do {
      int q = std::min(p, m);
      m -= q;
      int r = std::min(p, m);
      m -= r;
      while (q != 0 || r != 0) {
        const bool from_i = r == 0 || (q != 0 && v.key(i) <= v.key(j));
        v[k] = from_i ? v[i++] : v[j--];
        (from_i ? q : r)--;
        k += h;
      }
      h = -h;
      std::swap(k, l);
    } while (m != 0);
    upward = !upward;
    p *= 2;
  } while (p < n);
  if (!upward) {
    v.mark(StepKind::copy_back, n, 2 * n - 1);
    for (int i = 0; i < n; ++i)
      v[i] = v[n + i];
  }
}

// "La pasada compara cada registro con su vecino": the record goes down one
// slot at a time, its chain's sentinel set as the method sets it.
void wrong_shell(test::Stepper& v, int n) {
  for (int k : {9, 5, 3, 1}) {
    v.mark(StepKind::increment_pass, 9, n + 8, -1, k);
    for (int i = k + 9; i < n + 9; ++i) {
      const int lowest = 9 + (i - 9) % k;
      v.mark(StepKind::chain_insertion, lowest, i, i, k);
      const int x = v[i];
      v[lowest - k] = x;
      int j = i - 1;
      while (v.key_of(x) < v.key(j)) {
        v[j + 1] = v[j];
        --j;
      }
      v[j + 1] = x;
    }
  }
}

// The slots (the solution's) after step s of the misconception's run, by
// its sentence; none where the run stopped before the step ended.
std::optional<std::vector<std::string>> wrong_slots_after(const MisconceptionInfo& m,
                                                          const Reference& ref, int s,
                                                          PartsFirst rule) {
  std::vector<int> slots(ref.stepper.slots().size(), 0);
  for (int r = 0; r < ref.n(); ++r)
    slots[static_cast<std::size_t>(ref.first_slot() + r)] = r + 1;
  test::Stepper v(ref.keys, slots);
  bool finished = true;
  try {
    const std::string name = m.name;
    if (name == "criba-un-paso" || name == "criba-primer-hijo")
      wrong_heap(v, ref.n(), name == "criba-un-paso");
    else if (name == "seleccion-intercambia-cada-minimo")
      wrong_selection(v, ref.n());
    else if (name == "particion-pasa-iguales")
      wrong_quick(v, 0, ref.n() - 1, rule);
    else if (name == "mezcla-toma-de-i")
      wrong_merge(v, ref.n());
    else if (name == "shell-vecinos")
      wrong_shell(v, ref.n());
    else
      ADD_FAILURE() << "no sentence worked for " << m.name;
  } catch (const Stopped&) {
    finished = false;
  }
  const std::vector<test::ExpectedStep> steps = test::expected_steps(v);
  const bool ended =
      s < static_cast<int>(steps.size()) || (finished && s == static_cast<int>(steps.size()));
  if (s < 1 || !ended) return std::nullopt;
  return ref.labels.of_slots(steps[static_cast<std::size_t>(s - 1)].after, ref.first_slot(),
                             ref.last_slot());
}

const MisconceptionInfo* misconception_chosen(Method method, const std::string& choice) {
  for (const MisconceptionInfo* m : teaching::misconceptions_of(method)) {
    const std::string sentence = m->sentence;
    if (sentence.substr(0, sentence.find(':')) == choice) return m;
  }
  return nullptr;
}

void read_misconception_solution(Reader& reader, const Asked& asked, const Key& key,
                                 PartsFirst rule) {
  const Reference ref(*asked.info, asked.keys(), 0);
  EXPECT_EQ(asked.first_slot, ref.first_slot());
  EXPECT_EQ(asked.last_slot, ref.last_slot());
  EXPECT_EQ(static_cast<int>(asked.written.size()), asked.last_slot - asked.first_slot + 1)
      << "the slots asked about are the slots written";
  // The choices: each of the method's misconceptions, then none.
  std::vector<std::string> choices;
  for (const MisconceptionInfo* m : teaching::misconceptions_of(asked.info->method)) {
    const std::string sentence = m->sentence;
    choices.push_back(sentence.substr(0, sentence.find(':')));
  }
  choices.emplace_back("ninguno");
  EXPECT_EQ(asked.choices, choices);
  // The method's steps up to the one asked about, as the stepper makes them.
  const Worked worked = read_worked_steps(reader, ref, false);
  ASSERT_FALSE(worked.numbers.empty()) << "no step worked";
  const int last = worked.numbers.back();
  if (asked.increment > 0) {
    EXPECT_EQ(ref.steps[static_cast<std::size_t>(last - 1)].mark.value, asked.increment);
  } else {
    EXPECT_EQ(last, asked.step) << "the step asked about";
  }
  if (asked.part_iz >= 0) {
    const test::Mark& mark = ref.steps[static_cast<std::size_t>(last - 1)].mark;
    EXPECT_EQ(std::make_pair(asked.part_iz, asked.part_de), std::make_pair(mark.iz, mark.de));
  }
  const auto [first_event, end_event] = ref.events_of(last);
  EXPECT_LT(first_event, end_event) << "a step with no event asked about";
  static const std::regex wrote("El alumno escribió:");
  std::smatch m;
  ASSERT_TRUE(reader.at_prose(wrote, m)) << "the student's slots beside the method's";
  EXPECT_EQ(reader.slots(), asked.written) << "the slots the question shows";
  const std::vector<std::string> methods_own = ref.after(last);
  static const std::regex none(
      "Ningún error: son las casillas que deja (\\w+) al terminar (?:la "
      "etapa (\\d+)|la pasada con incremento (\\d+))\\.");
  static const std::regex shown(
      "(?:Difiere en la casilla|Difieren en las casillas) (.*)\\. El error: «([^»]*)»\\. (.*)");
  if (reader.at_prose(none, m)) {
    EXPECT_EQ(asked.written, methods_own) << "«Ningún error» on the method's own slots";
    EXPECT_EQ(m[1].str(), asked.info->name);
    EXPECT_EQ(key.text, "ninguno") << "short key";
    // No misconception leaves the same slots: «ninguno» is the one answer.
    for (const MisconceptionInfo* other : teaching::misconceptions_of(asked.info->method)) {
      EXPECT_NE(wrong_slots_after(*other, ref, last, rule), std::optional(asked.written))
          << "the method's own slots are " << other->name << "'s too";
    }
  } else if (reader.at_prose(shown, m)) {
    EXPECT_NE(asked.written, methods_own) << "an error on the method's own slots";
    std::vector<std::string> differing;
    for (std::size_t s = 0; s < methods_own.size() && s < asked.written.size(); ++s) {
      if (methods_own[s] != asked.written[s])
        differing.push_back(std::to_string(asked.first_slot + static_cast<int>(s)));
    }
    EXPECT_EQ(items_of(m[1], " y "), differing) << "the slots where the two differ";
    EXPECT_EQ(m[1].str().find(' ') == std::string::npos, differing.size() == 1)
        << "«la casilla» for one";
    const MisconceptionInfo* named = misconception_chosen(asked.info->method, m[2]);
    ASSERT_NE(named, nullptr) << "no misconception of " << asked.info->name << ": " << m[2];
    const std::string sentence = named->sentence;
    std::string instead = sentence.substr(sentence.find(':') + 2);
    instead[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(instead[0])));
    EXPECT_EQ(m[3].str(), instead) << "what the method does instead";
    EXPECT_EQ(key.text, m[2].str()) << "short key";
    // The student's slots are the misconception's, and no other's.
    for (const MisconceptionInfo* other : teaching::misconceptions_of(asked.info->method)) {
      const auto slots = wrong_slots_after(*other, ref, last, rule);
      if (other == named) {
        EXPECT_EQ(slots, std::optional(asked.written)) << "the slots of " << other->name;
      } else {
        EXPECT_NE(slots, std::optional(asked.written)) << "the slots of " << other->name << " too";
      }
    }
  } else {
    ADD_FAILURE() << "which misconception the slots show";
  }
  reader.expect_all_read();
}

// The teacher's short key of each exercise, by number, and its kind and
// method as the key names them.
struct KeyLine {
  std::string kind, method, text;
};

std::map<int, KeyLine> short_keys(const std::string& teacher_markdown) {
  std::map<int, KeyLine> keys;
  const std::regex line("(\\d+), (\\w+), (\\w+)(?: \\([^)]*\\))?: (.*)\\.");
  std::istringstream in(teacher_markdown);
  std::smatch m;
  for (std::string text; std::getline(in, text);) {
    if (text.rfind("# Soluciones", 0) == 0) break;
    if (std::regex_match(text, m, line)) keys[std::stoi(m[1])] = {m[2], m[3], m[4]};
  }
  return keys;
}

// Reads every exercise of a sheet in Markdown: the question, then its
// solution and its short key (from the teacher's file), each against the
// other and against the independent runs.
void read_back(const std::string& sheet_markdown, const std::string& teacher_markdown,
               const teaching::SheetRequest& request) {
  const SheetText sheet = read_sheet(sheet_markdown);
  const std::map<int, KeyLine> keys = short_keys(teacher_markdown);
  const std::map<int, const Section*> questions = exercises_in(sheet.questions);
  const std::map<int, const Section*> solutions = exercises_in(sheet.solutions);
  ASSERT_EQ(static_cast<int>(questions.size()), request.count);
  ASSERT_EQ(solutions.size(), questions.size());
  ASSERT_EQ(keys.size(), questions.size());
  const PartsFirst rule = parts_first(sheet.questions);
  int number = 0;
  for (const auto& [n, question] : questions) {
    SCOPED_TRACE("ejercicio " + std::to_string(n));
    EXPECT_EQ(n, ++number) << "exercises numbered 1, 2 ...";
    const Asked asked = read_question(*question);
    if (asked.kind.empty()) continue;
    ASSERT_EQ(solutions.count(n), 1u);
    const KeyLine& key = keys.at(n);
    EXPECT_EQ(key.kind, asked.kind);
    if (asked.info != nullptr) {
      EXPECT_EQ(key.method, asked.info->name);
    }
    Reader reader(*solutions.at(n));
    const Key short_key{key.text};
    SCOPED_TRACE(asked.kind);
    if (asked.kind == "casillas") read_slots_solution(reader, asked, short_key);
    if (asked.kind == "cuentas") read_counts_solution(reader, asked, short_key);
    if (asked.kind == "estabilidad") read_stability_solution(reader, asked, short_key);
    if (asked.kind == "ciclos") read_cycles_solution(reader, asked, short_key);
    if (asked.kind == "metodo") read_method_solution(reader, asked, short_key);
    if (asked.kind == "claves") read_keys_solution(reader, asked, short_key);
    if (asked.kind == "ordenes") read_orders_solution(reader, asked, short_key);
    if (asked.kind == "copias") read_copies_solution(reader, asked, short_key);
    if (asked.kind == "concepcion") read_misconception_solution(reader, asked, short_key, rule);
    // The solutions that list Rapido's steps list them in the rule's order.
    const Method rapido = Method::Rapido;
    const bool lists_rapidos_steps =
        (asked.info != nullptr && asked.info->method == rapido &&
         (asked.kind == "casillas" || asked.kind == "cuentas" || asked.kind == "concepcion")) ||
        std::find(asked.candidates.begin(), asked.candidates.end(),
                  &ordvect::method_info(rapido)) != asked.candidates.end();
    if (lists_rapidos_steps) expect_parts_in_the_printed_order(rule, asked.keys());
  }
}

void read_back(const teaching::SheetRequest& request) {
  const std::vector<teaching::Exercise> exercises = teaching::make_exercises(request);
  read_back(teaching::sheet_with_solutions(exercises, request, teaching::SheetFormat::markdown),
            teaching::teacher_file({{1, request, exercises}}, request.seed, "",
                                   teaching::SheetFormat::markdown),
            request);
}

// --- the sheets in English ------------------------------------------------------

// An English sheet as the readers above read it: each sentence, as an
// English reader reads it, said again in the Spanish the readers know; the
// slots, numbers and names as they are.  A sentence said otherwise stays
// English, and no reader knows it.
std::string read_as_spanish(const std::string& english) {
  static const std::vector<std::pair<std::regex, std::string>> sentences = [] {
    const std::vector<std::pair<const char*, const char*>> table = {
        // the headings, and the key's kinds
        {"^# Internal sorting solutions \\(seed (\\d+)\\)$",
         "# Soluciones de ordenamiento interno (semilla $1)"},
        {"^## Exercise (\\d+)$", "## Ejercicio $1"},
        {"^# Solutions of sheet (.*)$", "# Soluciones de la hoja $1"},
        {"^(\\d+), stability, ", "$1, estabilidad, "},
        {"^(\\d+), cycles, ", "$1, ciclos, "},
        {"^(\\d+), keys, ", "$1, claves, "},
        {"^(\\d+), orders, ", "$1, ordenes, "},
        {"^(\\d+), copies, ", "$1, copias, "},
        // the misconceptions: the question, the solution, the key and each
        // misconception's name and what the method does instead
        {"^(\\d+), misconception, ", "$1, concepcion, "},
        {"^A student wrote these keys in slots (\\d+) \\.\\. (\\d+) ",
         "Un alumno escribió estas claves en las casillas $1 .. $2 "},
        {"What mistake did the student make, if any\\? Choose one answer: (.*)\\.$",
         "¿Qué error cometió, si cometió alguno? Elija una respuesta: $1."},
        {"^Step (\\d+) partitions slots (\\d+) \\.\\. (\\d+)\\. ",
         "La etapa $1 parte las casillas $2 .. $3. "},
        {"^The student wrote:$", "El alumno escribió:"},
        {"^No mistake: these are the slots that (\\w+) leaves (.*)\\.$",
         "Ningún error: son las casillas que deja $1 $2."},
        {"^It differs in slot (\\d+)\\. The mistake: ", "Difiere en la casilla $1. El error: "},
        {"^It differs in slots (.*)\\. The mistake: ", "Difieren en las casillas $1. El error: "},
        {"«none»", "«ninguno»"},
        {": none\\.$", ": ninguno."},
        {"Criba stops after the first exchange", "Criba se detiene tras el primer intercambio"},
        {"Criba moves the record down to the first child with a larger key than its own",
         "Criba baja el registro al primer hijo con una clave mayor que la suya"},
        {"The insertion is done by exchanges", "La inserción se hace a base de intercambios"},
        {"The selection exchanges every time it finds a smaller key",
         "La selección intercambia cada vez que encuentra una clave menor"},
        {"The partition's sweeps go past the keys equal to the pivot's",
         "Los recorridos de la partición pasan de largo las claves iguales a la del pivote"},
        {"The pass is not shortened", "La pasada no se acorta"},
        {"With equal keys the merge takes the record of run i first",
         "Con claves iguales la mezcla toma primero el registro del tramo i"},
        {"The pass compares each record with its neighbour",
         "La pasada compara cada registro con su vecino"},
        {"The record must go on moving down while a child has a larger key\\.",
         "El registro debe seguir bajando mientras un hijo tenga una clave mayor."},
        {"The two children must first be compared with each other, and the larger of them goes "
         "up\\.",
         "Antes hay que comparar los dos hijos entre sí, y sube el mayor de ellos."},
        {"The record being inserted waits in x, each larger key moves up one slot with a single "
         "copy, and at the end x is copied into the gap left\\.",
         "El registro que se inserta espera en x, cada clave mayor sube una casilla con una sola "
         "copia y al final x se copia en el hueco que queda."},
        {"The method only notes the new minimum in min \\(and its slot in k\\), and at the end of "
         "the sweep makes a single exchange\\.",
         "El método solo anota el nuevo mínimo en min (y su casilla en k), y al final del "
         "recorrido hace un único intercambio."},
        {"Each sweep stops at an equal key, and that key is exchanged too; without that stop a "
         "sweep can run out of the range\\.",
         "Cada recorrido se detiene en una clave igual, y esa clave también se intercambia; sin "
         "esa parada un recorrido puede salirse del tramo."},
        {"After pass i, slots 0 \\.\\. i - 1 already hold their final keys, and pass i \\+ 1 ends "
         "at the pair of slots i, i \\+ 1\\.",
         "Tras la pasada i las casillas 0 .. i - 1 ya tienen sus claves definitivas, y la pasada i "
         "+ 1 termina en el par de casillas i, i + 1."},
        {"The method takes from run i only a strictly smaller key, and with equal keys copies the "
         "record of run j first\\.",
         "El método solo toma del tramo i una clave estrictamente menor, y con claves iguales "
         "copia antes el registro del tramo j."},
        {"With increment k, the record is compared and moved within its chain, with the slot k "
         "places further down \\(j = i - k\\)\\.",
         "Con el incremento k, el registro se compara y se desplaza dentro de su cadena, con la "
         "casilla que está k posiciones más abajo (j = i - k)."},
        // the input
        {"^Method (\\w+); the records take slots (\\d+) \\.\\. (\\d+)",
         "Método $1; los registros ocupan las casillas $2 .. $3"},
        {"; slot 0 is the sentinel", "; la casilla 0 es la centinela"},
        {"; slots 0 \\.\\. (\\d+) are sentinels", "; las casillas 0 .. $1 son centinelas"},
        {"; slots (\\d+) \\.\\. (\\d+) are the work area, which starts with keys 0",
         "; las casillas $1 .. $2 son la zona de trabajo, que empieza con claves 0"},
        {"\\. The keys, in the order of the slots \\(repeated ones carry a letter for their "
         "order\\):$",
         ". Las claves, en el orden de las casillas (las repetidas llevan una letra por su "
         "orden):"},
        {"^The keys, in the order of input \\(repeated ones carry a letter for their order\\):$",
         "Las claves, en el orden de entrada (las repetidas llevan una letra por su orden):"},
        // the questions
        {"^At the end, are (\\S+) and (\\S+) in the order in which they came in\\?$",
         "Al terminar, ¿quedan $1 y $2 en el orden en que entraron?"},
        {"^Encontrar\\(k = (\\d+)\\): write the keys of slots (\\d+) \\.\\. (\\d+) at the end "
         "of each cycle, and the record it returns\\.$",
         "Encontrar(k = $1): escriba las claves de las casillas $2 .. $3 al terminar cada ciclo, "
         "y el registro que devuelve."},
        {"^Write an order of the keys 1 \\.\\. (\\d+) on which (.+) makes exactly (\\d+ "
         "comparisons?) of keys\\.$",
         "Escriba un orden de las claves 1 .. $1 sobre el que $2 hace exactamente $3 de claves."},
        {"^Write an order of the keys 1 \\.\\. (\\d+) on which (.+) makes the greatest "
         "possible number of comparisons of keys, and say how many they are\\.$",
         "Escriba un orden de las claves 1 .. $1 sobre el que $2 hace el mayor número posible de "
         "comparaciones de claves, y diga cuántas son."},
        {"^Write an order of the keys 1 \\.\\. (\\d+) on which (.+) makes the least possible "
         "number of comparisons of keys, and say how many they are\\.$",
         "Escriba un orden de las claves 1 .. $1 sobre el que $2 hace el menor número posible de "
         "comparaciones de claves, y diga cuántas son."},
        {"^These are three inputs of (\\d+ records?), each with its name in the workbench: "
         "(.*)\\. How many comparisons of keys does (.+) make on each\\? Which is its best case "
         "and which its worst case among them\\? If the number does not depend on the order of "
         "the input, say so; if two tie, name both\\.$",
         "Estas son tres entradas de $1, cada una con su nombre en el banco de trabajo: $2. "
         "¿Cuántas comparaciones de claves hace $3 sobre cada una? ¿Cuál es su mejor caso y cuál "
         "su peor caso entre ellas? Si el número no depende del orden de la entrada, dígalo; si "
         "empatan dos, nómbrelas a las dos."},
        {"^On these keys, which makes fewer copies of records, (\\w+) or (\\w+)\\? Or do they "
         "make the same number\\?$",
         "Sobre estas claves, ¿cuál hace menos copias de registros, $1 o $2? ¿O hacen las "
         "mismas?"},
        // the solutions
        {"^Yes: (\\S+) is still before (\\S+)\\.$", "Sí: $1 sigue antes que $2."},
        {"^No: (\\S+) ends before (\\S+)\\.$", "No: $1 queda antes que $2."},
        {"^Slots at the end:$", "Casillas al final:"},
        {"^Cycle (\\d+):$", "Ciclo $1:"},
        {"^It returns (\\S+), the record of slot (\\d+)\\.$",
         "Devuelve $1, el registro de la casilla $2."},
        {"^For example ([0-9 ]+), with (\\d+ comparisons?)\\. ", "Por ejemplo $1, con $2. "},
        {"Any order will do: on these keys (.+) always makes (\\d+ comparisons?), whatever their "
         "order\\.$",
         "Cualquier orden vale: sobre estas claves $1 hace siempre $2, no depende del orden."},
        {"On the orders of these keys it makes from (\\d+) to (\\d+ comparisons?)\\.$",
         "Sobre los órdenes de estas claves hace de $1 a $2."},
        {"^Comparisons on each input: (.*)\\.$", "Comparaciones sobre cada entrada: $1."},
        {"^It does not depend on the order: (\\w+) always makes (.*) = (\\d+ comparisons?) on "
         "(\\d+ records?), whatever the input\\.$",
         "No depende del orden: $1 hace siempre $2 = $3 sobre $4, cualquiera sea la entrada."},
        {"^It does not depend on the order among these inputs: (\\w+) makes the same number of "
         "comparisons on all three, so each is both the best and the worst case\\.$",
         "No depende del orden entre estas entradas: $1 hace el mismo número de comparaciones "
         "sobre las tres, así que cada una es a la vez el mejor y el peor caso."},
        {"^Best case: (.*)\\. Worst case: (.*)\\.$", "Mejor caso: $1. Peor caso: $2."},
        {"^(\\w+) makes (\\d+ cop(?:y|ies)) and (\\w+) (\\d+): (\\w+) makes fewer\\.$",
         "$1 hace $2 y $3 $4: hace menos $5."},
        {"^(\\w+) makes (\\d+ cop(?:y|ies)) and (\\w+) (\\d+): they make the same number\\.$",
         "$1 hace $2 y $3 $4: hacen las mismas."},
        // the short keys
        {"^(\\d+, estabilidad, [^:]*): Yes\\.$", "$1: Sí."},
        {"(^\\d+, ciclos, [^:]*: |; )cycle (\\d+): ", "$1ciclo $2: "},
        {"; returns (\\S+)\\.$", "; devuelve $1."},
        {"for example ", "por ejemplo "},
        {"; best (.*), worst (.*)\\.$", "; mejor $1, peor $2."},
        {": it does not depend on the order\\.$", ": no depende del orden."},
        {": the same, (\\d+ cop(?:y|ies))\\.$", ": las mismas, $1."},
        {"^(\\d+, copias, [^:]*: \\w+, \\d+) against ", "$1 contra "},
        // the kinds whose solutions name steps: their questions and solutions
        {"^(\\d+), slots, ", "$1, casillas, "},
        {"^(\\d+), counts, ", "$1, cuentas, "},
        {"^(\\d+), method, ", "$1, metodo, "},
        {"^Write the keys of slots (\\d+) \\.\\. (\\d+) ",
         "Escriba las claves de las casillas $1 .. $2 "},
        {"at the end of the pass with increment (\\d+)", "al terminar la pasada con incremento $1"},
        {"at the end of step (\\d+)", "al terminar la etapa $1"},
        {" Step (\\d+) partitions slots (\\d+) \\.\\. (\\d+)\\.",
         " La etapa $1 parte las casillas $2 .. $3."},
        {"^How many comparisons of keys and how many copies of records does (.+) make in all\\?$",
         "¿Cuántas comparaciones de claves y cuántas copias de registros hace $1 en total?"},
        {"^In all, (.*) of records\\.$", "En total, $1 de registros."},
        {"^At the end of one of its steps, one of these methods, (.*), left the records in this "
         "order: ([^.]*)\\.",
         "Al terminar una de sus etapas, uno de estos métodos, $1, dejó los registros en este "
         "orden: $2."},
        {"^At the end of one of its steps, (.+?) left the records in this order: ([^.]*)\\.",
         "Al terminar una de sus etapas, $1 dejó los registros en este orden: $2."},
        {" At the end of which steps does it leave them so\\?",
         " ¿Al terminar qué etapas los deja así?"},
        {" Which of them can have left them so, and at the end of which steps\\?",
         " ¿Cuáles de ellos pueden haberlos dejado así, y al terminar qué etapas?"},
        {" MezclaDir, after a pass, leaves the records in the half it wrote\\.",
         " MezclaDir, tras una pasada, deja los registros en la mitad que escribió."},
        {"^(.+) leave them so; the others do not\\.$", "Los dejan así $1; los otros, no."},
        {"^Only (.+) leaves them so\\.$", "Solo $1 los deja así."},
        {"^All of them leave them so: (.*)\\.$", "Los dejan así todos: $1."},
        {"(^\\w+: |; )step (\\d+), ", "$1etapa $2, "},
        {"(\\w), step (\\d+)", "$1, etapa $2"},
        {"(\\w), steps (\\d+)", "$1, etapas $2"},
        {"^(\\d+, casillas, [^:]*: )slots (\\d+) \\.\\. (\\d+): ", "$1las casillas $2 .. $3: "},
        {"^Step (\\d+), ", "Etapa $1, "},
        {"^At the end, ", "Al final, "},
        {"; so far, ", "; hasta aquí, "},
        // Rapido's rule, which says which part it sorts first
        {"^A step of Rapido \\(quicksort\\) is ", "Una etapa de Rapido es "},
        {"After each partition it sorts first the left part,",
         "Después de cada partición ordena primero la parte izquierda,"},
        // the steps' names
        {"inserts the record of slot (\\d+) \\(copied into the sentinel\\)",
         "inserta el registro de la casilla $1 (copiado en la centinela)"},
        {"inserts the record of slot (\\d+)", "inserta el registro de la casilla $1"},
        {"sorts: the root goes to slot (\\d+) and the heap is left in (\\d+ \\.\\. \\d+)",
         "ordena: la raíz pasa a la casilla $1 y el montículo queda en $2"},
        {"fills slot (\\d+) with the least key of slots (\\d+ \\.\\. \\d+)",
         "llena la casilla $1 con la clave menor de las casillas $2"},
        {"finds rank (\\d+), cycle (\\d+): partition of slots (\\d+ \\.\\. \\d+) around the key "
         "(\\S+) \\(copied from slot (\\d+)\\)",
         "busca el rango $1, ciclo $2: partición de las casillas $3 alrededor de la clave $4 "
         "(copiada de la casilla $5)"},
        {"partition (\\d+) of slots (\\d+ \\.\\. \\d+) around the key (\\S+) \\(copied from "
         "slot (\\d+)\\)",
         "partición $1 de las casillas $2 alrededor de la clave $3 (copiada de la casilla $4)"},
        {"builds the heap: sifts from slot (\\d+)",
         "construye el montículo: criba desde la casilla $1"},
        {"pass (\\d+) with gap (\\d+)", "pasada $1 con paso $2"},
        {"pass (\\d+): runs of (\\d+), from the lower half to the upper",
         "pasada $1: tramos de $2, de la mitad inferior a la superior"},
        {"pass (\\d+): runs of (\\d+), from the upper half to the lower",
         "pasada $1: tramos de $2, de la mitad superior a la inferior"},
        {"pass (\\d+)", "pasada $1"},
        {"increment (\\d+)", "incremento $1"},
        {"cycle (\\d+)", "ciclo $1"},
        {"returns the record of slot (\\d+)", "devuelve el registro de la casilla $1"},
        {"copies the result back to the lower half",
         "copia el resultado de vuelta a la mitad inferior"},
        // the nouns after their counts, the lists' last joint and the orders' names
        {"(\\d) comparisons\\b", "$1 comparaciones"},
        {"(\\d) comparison\\b", "$1 comparación"},
        {"(\\d) copies\\b", "$1 copias"},
        {"(\\d) copy\\b", "$1 copia"},
        {"(\\d) records\\b", "$1 registros"},
        {"(\\d) record\\b", "$1 registro"},
        {" and ", " y "},
        {" or ", " o "},
        {"\\bordered\\b", "ordenado"},
        {"\\brandom\\b", "aleatorio"},
        {"\\breversed\\b", "inverso"},
        {"\\bequal\\b", "iguales"},
        {"\\bfew\\b", "pocos"},
        {"\\borgan\\b", "organo"},
        {"\\bsawtooth\\b", "sierra"},
        {"\\badversary\\b", "adverso"},
    };
    std::vector<std::pair<std::regex, std::string>> compiled;
    for (const auto& [english, spanish] : table)
      compiled.emplace_back(std::regex(english), spanish);
    return compiled;
  }();
  std::string spanish;
  std::istringstream in(english);
  for (std::string line; std::getline(in, line);) {
    for (const auto& [pattern, said] : sentences)
      line = std::regex_replace(line, pattern, said);
    spanish += line + "\n";
  }
  return spanish;
}

constexpr unsigned kSeeds = 300;

void read_back_seeds(teaching::SheetRequest request, const std::string& what) {
  for (unsigned seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE(what + ", semilla " + std::to_string(seed));
    request.seed = seed;
    read_back(request);
    // The first sheet that fails says enough.
    if (::testing::Test::HasFailure()) return;
  }
}

TEST(SolutionsReadBack, MixedSheets) {
  teaching::SheetRequest request;
  request.count = 9;
  read_back_seeds(request, "todos los tipos");
}

TEST(SolutionsReadBack, EachKindAlone) {
  for (teaching::Question kind : teaching::all_questions()) {
    teaching::SheetRequest request;
    request.count = 4;
    request.kinds = {kind};
    orders_seen = {};
    read_back_seeds(request, teaching::question_name(kind));
    if (HasFailure()) return;
    if (kind != teaching::Question::best_and_worst) continue;
    // The cases where a second answer could have crept in were read.
    EXPECT_GT(orders_seen.never_depends, 0) << "an order-independent method";
    EXPECT_GT(orders_seen.three_tie, 0) << "three inputs that tie";
    EXPECT_GT(orders_seen.case_tie, 0) << "orders that tie for the best or the worst";
  }
}

// Every kind in English: the sheet and the teacher's file hold no Spanish
// word, and read as their Spanish reader reads them they say what the runs
// do.
TEST(SolutionsReadBack, InEnglish) {
  for (teaching::Question kind : teaching::all_questions()) {
    teaching::SheetRequest request;
    request.count = 4;
    request.kinds = {kind};
    for (unsigned seed = 1; seed <= kSeeds / 6; ++seed) {
      SCOPED_TRACE(std::string(teaching::question_name(kind)) + ", seed " + std::to_string(seed));
      request.seed = seed;
      teaching::set_language(teaching::Language::english);
      const std::vector<teaching::Exercise> exercises = teaching::make_exercises(request);
      const std::string sheet =
          teaching::sheet_with_solutions(exercises, request, teaching::SheetFormat::markdown);
      const std::string teacher = teaching::teacher_file({{1, request, exercises}}, request.seed,
                                                         "", teaching::SheetFormat::markdown);
      teaching::set_language(teaching::Language::spanish);
      EXPECT_EQ(test::spanish_words_in(sheet + teacher), std::vector<std::string>{});
      read_back(read_as_spanish(sheet), read_as_spanish(teacher), request);
      if (HasFailure()) return;
    }
  }
}

TEST(SolutionsReadBack, EachMethodAlone) {
  for (const MethodInfo& info : ordvect::all_methods()) {
    teaching::SheetRequest request;
    request.count = 4;
    request.methods = {&info};
    read_back_seeds(request, info.name);
    if (HasFailure()) return;
  }
}

}  // namespace
