// The class report: every file graded again by teaching::regrade, the
// tallies read off its summaries (the file's attempts of one method at a
// time for the kinds by method), and the misconceptions by
// teaching::recognise_slots.
#include "class_report.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "report.h"
#include "teaching/exercises/kinds/slots_after_step.h"
#include "teaching/grading/grading.h"
#include "teaching/text/catalogue.h"
#include "teaching/text/wording.h"

namespace lab {
namespace {

using teaching::counted;
using teaching::fill;
using teaching::Question;
using teaching::tr;
using teaching::tr_noop;
using teaching::trn;

Tally tally_of(const teaching::Regrading& r) {
  return {r.exercises, r.right_first, r.tries};
}

// Sums counts, not rates, so a total weighs every exercise alike: 1 right of 1 and 1 of 3 make 2
// of 4, which percent shows as 50.
void add(Tally& to, const Tally& from) {
  to.exercises += from.exercises;
  to.right_first += from.right_first;
  to.tries += from.tries;
}

// The index of a kind in all_questions(), used as its sorting key. A kind that is not in the list
// gets the list's size and so sorts after the others.
int position_of(Question question) {
  const auto& all = teaching::all_questions();
  return static_cast<int>(std::find(all.begin(), all.end(), question) - all.begin());
}

// The file's attempts of each method, graded again apart: an exercise's
// attempts are all of the method its seed gives, so each exercise falls
// whole into one of them.
void add_kinds_by_method(const std::vector<teaching::Attempt>& attempts,
                         std::vector<KindAndMethod>& kinds) {
  std::set<std::string> methods;
  for (const teaching::Attempt& attempt : attempts)
    methods.insert(attempt.method);
  for (const std::string& method : methods) {
    // regrade's results point into the vector it is given, and this one dies with each turn of the
    // loop, so only values copied out of r may be kept.
    std::vector<teaching::Attempt> of_method;
    for (const teaching::Attempt& attempt : attempts) {
      if (attempt.method == method) of_method.push_back(attempt);
    }
    std::string problem;
    const auto r = teaching::regrade(of_method, problem);
    if (!r) continue;  // cannot be: the whole file was graded
    for (const teaching::KindSummary& k : r->kinds) {
      auto found = std::find_if(kinds.begin(), kinds.end(), [&](const KindAndMethod& row) {
        return row.question == k.question && row.method == method;
      });
      // insert may move the rows, so found must be taken anew from its result. The new row starts
      // with a zero tally, and the add below then serves both cases.
      if (found == kinds.end()) found = kinds.insert(kinds.end(), {k.question, method, {}});
      add(found->tally, {k.exercises, k.right_first, k.tries});
    }
  }
}

// Every wrong answer of slots whose slots are a misconception's, as the
// re-grading's verdict names it.
void add_misconceptions(const std::string& student, const teaching::Regrading& r,
                        ClassReport& report) {
  for (const teaching::RegradedAttempt& a : r.attempts) {
    // A wrong answer that matches no misconception has a null pointer here and is left out, though
    // it still counts in the tallies.
    if (a.attempt->mode != teaching::Mode::practice || a.question != Question::slots_after_step ||
        a.verdict.outcome != teaching::Outcome::wrong || a.verdict.misconception == nullptr)
      continue;
    const teaching::Attempt& attempt = *a.attempt;
    const teaching::JsonValue* typed = attempt.answer.member("casillas");
    if (typed == nullptr || !typed->is(teaching::JsonValue::Type::string)) continue;
    // The exercise is built again from the seed and choice stored with the attempt, since the
    // example needs its keys and its right slots. Both results are dereferenced at once, so this
    // belongs after a regrade that has judged the attempt.
    auto x = std::make_unique<teaching::Exercise>(
        *teaching::practice_for(attempt.seed, *teaching::practice_kind_code(attempt.choice)));
    // x.get() has to be read before the move leaves x null. The exercise stays where it is on the
    // heap when the vector of owners grows or the report is moved, so the pointer in shown holds
    // as long as the report keeps its exercises.
    report.shown.push_back({a.verdict.misconception, student, x.get(), typed->text()});
    report.exercises.push_back(std::move(x));
  }
}

void add_seen(const teaching::Regrading& r, StudentResult& student) {
  // An exercise is told by its seed and choice together, so several tries at it after a look count
  // once. Three such tries, two of them at one exercise, give seen_exercises 2 and two entries in
  // seen_methods.
  std::set<std::pair<unsigned, std::string>> seen;
  for (const teaching::RegradedAttempt& a : r.attempts) {
    if (!a.attempt->seen) continue;
    if (!seen.insert({a.attempt->seed, a.attempt->choice}).second) continue;
    student.seen_methods.push_back(a.attempt->method + " (" + kind_name(a.question) + ")");
  }
  student.seen_exercises = static_cast<int>(seen.size());
}

// The first thing that the file's record says against itself, "" when it
// holds together.
std::string record_fault(const teaching::Regrading& r) {
  // Listed by precedence: only the first kind of fault found is told. tr_noop leaves the text as
  // it is, and tr translates it below once one is chosen.
  const std::pair<const std::vector<std::size_t>*, const char*> faults[] = {
      {&r.record.out_of_order,
       tr_noop("su registro no es coherente (el intento %1 tiene una hora anterior a la del "
               "intento de arriba)")},
      {&r.record.repeated_first,
       tr_noop("su registro no es coherente (el intento %1 es un segundo primer intento de su "
               "ejercicio)")},
      {&r.record.missing_first,
       tr_noop("su registro no es coherente (el intento %1 es el primero de su ejercicio, pero "
               "la página lo guardó como posterior)")},
  };
  for (const auto& [found, what] : faults) {
    // The record holds indices from 0 and the message numbers attempts from 1, so index 4 is shown
    // as attempt 5.
    if (!found->empty()) return fill(tr(what), {std::to_string(found->front() + 1)});
  }
  return "";
}

// The file graded again, or why it is set apart.
std::string add_file(const AttemptsFile& file, ClassReport& report) {
  // Every way of setting a file apart returns before the report is first changed, further down, so
  // a refused file leaves no partial count behind. A new check belongs above that point.
  if (!file.unreadable.empty()) return file.unreadable;
  std::string problem;
  const auto attempts = teaching::read_attempts(file.text, problem);
  if (!attempts) return problem;
  // r points into attempts, so attempts must live as long as r is in use.
  const auto r = teaching::regrade(*attempts, problem);
  if (!r) return problem;
  if (r->disagreements > 0) {
    for (const teaching::RegradedAttempt& a : r->attempts) {
      if (a.disagreement.empty()) continue;
      // a.attempt points into the vector read above, so the subtraction gives its index, and 1
      // more gives the number people count by.
      const std::size_t number = static_cast<std::size_t>(a.attempt - attempts->data()) + 1;
      return fill(tr("su veredicto guardado no es el de la biblioteca (intento %1: %2)"),
                  {std::to_string(number), a.disagreement});
    }
  }
  std::string fault = record_fault(*r);
  if (!fault.empty()) return fault;
  // Filled by position; the 0 and the empty list are seen_exercises and seen_methods, which
  // add_seen sets next.
  StudentResult student{student_name(file.path), file.path, tally_of(*r), r->kinds, 0, {}};
  add_seen(*r, student);
  add(report.all, student.tally);
  add_kinds_by_method(*attempts, report.kinds);
  add_misconceptions(student.name, *r, report);
  report.students.push_back(std::move(student));
  return "";
}

// --- writing ----------------------------------------------------------------

std::string percent(const Tally& t) {
  if (t.exercises == 0) return "-";
  // Rounds to the nearest in integers, halves up, by adding half of the divisor before dividing: 2
  // of 3 is (400 + 3) / 6 = 67 and 1 of 8 is (200 + 8) / 16 = 13.
  return fill(tr("%1 %%"),
              {std::to_string((200 * t.right_first + t.exercises) / (2 * t.exercises))});
}

// Goes through the text once, so the & of an entity just written is not escaped again; a second
// call on the same text would do that. Double quotes are covered for use inside attributes.
std::string html_text(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// Markdown's own characters taken as themselves, and HTML's as text.
std::string md_text(const std::string& text) {
  std::string out;
  for (char c : text) {
    // The bar matters in tables, where it would end the cell: a_b|c becomes a\_b\|c.
    if (std::string("\\`*_[]|~").find(c) != std::string::npos) {
      out += '\\';
      out += c;
    } else if (c == '<' || c == '>' || c == '&') {
      out += html_text(std::string(1, c));
    } else {
      out += c;
    }
  }
  return out;
}

// Quotes a field only when a comma, a quote or a line break would split it, and doubles the quotes
// inside: a,"b becomes "a,""b".
std::string csv_field(const std::string& text) {
  if (text.find_first_of(",\"\n") == std::string::npos) return text;
  std::string out = "\"";
  for (char c : text)
    out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

std::string tally_text(const Tally& t) {
  return fill(tr("%1 de %2 (%3)"),
              {std::to_string(t.right_first), std::to_string(t.exercises), percent(t)});
}

std::string joined_keys(const std::vector<std::string>& labels) {
  std::string text;
  for (const std::string& label : labels)
    text += (text.empty() ? "" : " ") + label;
  return text;
}

// data_of reads the exercise as one of slots after a step, which holds because add_misconceptions
// puts no other kind in shown. The text sets what the student typed beside the slots stored in the
// exercise.
std::string example_text(const ShownMisconception& shown) {
  const teaching::Exercise& x = *shown.exercise;
  const auto& asked = teaching::data_of<teaching::kinds::SlotsAfterStep>(x);
  return fill(tr("%1, %2 sobre las claves %3, tras el paso %4 (%5): escribió «%6»; el método "
                 "deja «%7»"),
              {shown.student, x.info->name, joined_keys(x.input), std::to_string(asked.step),
               asked.step_name, shown.written, joined_keys(asked.slots)});
}

struct Bar {
  std::string label;
  Tally tally;
};

// Horizontal bars of first-try rates, one per row, with no script.
std::string rate_chart(const std::string& title, const std::vector<Bar>& bars) {
  // Pixels: 40 at the top for the title, 26 for each bar and 30 below for the scale, so three bars
  // make 40 + 78 + 30 = 148. The bars run from 210 to 570 and leave the rest of the 740 for the
  // tally text.
  const int row = 26, left = 210, width = 360, top = 40;
  const int height = top + row * static_cast<int>(bars.size()) + 30;
  std::ostringstream svg;
  svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"740\" height=\"" << height
      << "\" viewBox=\"0 0 740 " << height << "\" font-family=\"sans-serif\" font-size=\"13\">\n"
      << "<title>" << html_text(title) << "</title>\n"
      << "<text x=\"10\" y=\"22\" font-size=\"15\" font-weight=\"bold\">" << html_text(title)
      << "</text>\n";
  for (std::size_t i = 0; i < bars.size(); ++i) {
    const Tally& t = bars[i].tally;
    const int y = top + row * static_cast<int>(i);
    // Multiplied before it is divided, as right_first / exercises alone would be 0 in integers for
    // a rate below 1: 3 of 4 gives 360 * 3 / 4 = 270. No exercises gives a bar of no length.
    const int length = t.exercises == 0 ? 0 : width * t.right_first / t.exercises;
    // SVG paints in the order written, so the pale bar of full width comes first and the coloured
    // one covers its left part.
    svg << "<text x=\"" << left - 8 << "\" y=\"" << y + 16 << "\" text-anchor=\"end\">"
        << html_text(bars[i].label) << "</text>\n"
        << "<rect x=\"" << left << "\" y=\"" << y + 4 << "\" width=\"" << width
        << "\" height=\"16\" fill=\"#eef3f8\"/>\n"
        << "<rect x=\"" << left << "\" y=\"" << y + 4 << "\" width=\"" << length
        << "\" height=\"16\" fill=\"#0072B2\"/>\n"
        << "<text x=\"" << left + width + 8 << "\" y=\"" << y + 16 << "\">" << tally_text(t)
        << "</text>\n";
  }
  const int axis = top + row * static_cast<int>(bars.size()) + 4;
  // Marks at 0, 25, 50, 75 and 100 fall at x = 210, 300, 390, 480 and 570, the two ends being
  // those of the full bar.
  for (int p = 0; p <= 100; p += 25) {
    svg << "<text x=\"" << left + width * p / 100 << "\" y=\"" << axis + 14
        << "\" text-anchor=\"middle\" fill=\"#555\">" << fill(tr("%1 %%"), {std::to_string(p)})
        << "</text>\n";
  }
  svg << "</svg>\n";
  return svg.str();
}

std::vector<Bar> kind_bars(const ClassReport& report) {
  std::vector<Bar> bars;
  for (const KindAndMethod& k : report.kinds)
    bars.push_back({std::string(kind_name(k.question)) + ", " + k.method, k.tally});
  return bars;
}

// The report's parts as rows of cells, for the Markdown and the HTML alike.
using Table = std::vector<std::vector<std::string>>;

// The first row is the heading, which md_table and html_table treat apart. Cells hold plain text,
// since each writer escapes them in its own way; escaping them here as well would do it twice.
Table students_table(const ClassReport& report) {
  Table rows = {{tr("alumno"), tr("ejercicios"), tr("correctos al primer intento"), tr("intentos"),
                 tr("vistos antes de responder")}};
  for (const StudentResult& s : report.students) {
    rows.push_back({s.name, std::to_string(s.tally.exercises), tally_text(s.tally),
                    std::to_string(s.tally.tries), std::to_string(s.seen_exercises)});
  }
  return rows;
}

Table kinds_table(const ClassReport& report) {
  Table rows = {{tr("tipo"), tr("método"), tr("ejercicios"), tr("correctos al primer intento"),
                 tr("intentos")}};
  for (const KindAndMethod& k : report.kinds) {
    rows.push_back({kind_name(k.question), k.method, std::to_string(k.tally.exercises),
                    tally_text(k.tally), std::to_string(k.tally.tries)});
  }
  return rows;
}

Table misconceptions_table(const ClassReport& report) {
  Table rows = {
      {tr("concepción errónea"), tr("alumnos"), tr("respuestas"), tr("qué pasa"), tr("ejemplo")}};
  // Each count's example points into report.shown, which the report keeps alive while the rows are
  // made. The sentence is stored untranslated and goes through tr here.
  for (const MisconceptionCount& m : misconceptions_shown(report)) {
    rows.push_back({m.misconception->name, std::to_string(m.students), std::to_string(m.answers),
                    tr(m.misconception->sentence), example_text(*m.example)});
  }
  return rows;
}

std::vector<std::string> seen_lines(const ClassReport& report) {
  std::vector<std::string> lines;
  for (const StudentResult& s : report.students) {
    // Students who looked at nothing get no line, so an empty list means that nobody did, and the
    // writers then print their sentence for that.
    if (s.seen_exercises == 0) continue;
    std::string methods;
    for (const std::string& m : s.seen_methods)
      methods += (methods.empty() ? "" : ", ") + m;
    lines.push_back(s.name + ": " + counted(s.seen_exercises, "ejercicio", "ejercicios") + ", " +
                    methods);
  }
  return lines;
}

std::vector<std::string> apart_lines(const ClassReport& report) {
  std::vector<std::string> lines;
  for (const SetApart& a : report.set_apart)
    lines.push_back(a.path + ": " + a.reason);
  return lines;
}

// Each noun takes its singular or plural from its own count before it goes into the whole: 1
// alumno, 3 ejercicios, 5 intentos.
std::string summary_sentence(const ClassReport& report) {
  const auto n = static_cast<std::int64_t>(report.students.size());
  return fill(
      tr("%1, %2, %3; correctos al primer intento: %4."),
      {fill(trn("%1 alumno", "%1 alumnos", n), {std::to_string(n)}),
       fill(trn("%1 ejercicio", "%1 ejercicios", report.all.exercises),
            {std::to_string(report.all.exercises)}),
       fill(trn("%1 intento", "%1 intentos", report.all.tries), {std::to_string(report.all.tries)}),
       tally_text(report.all)});
}

void md_table(std::ostringstream& md, const Table& rows) {
  for (std::size_t r = 0; r < rows.size(); ++r) {
    md << "|";
    for (const std::string& cell : rows[r])
      md << " " << md_text(cell) << " |";
    md << "\n";
    // Markdown takes the rows for a table only with this line of dashes under the heading, with as
    // many cells as the heading has.
    if (r == 0) {
      md << "|";
      for (std::size_t c = 0; c < rows[r].size(); ++c)
        md << " --- |";
      md << "\n";
    }
  }
  md << "\n";
}

void html_table(std::ostringstream& html, const Table& rows) {
  html << "<table>\n";
  for (std::size_t r = 0; r < rows.size(); ++r) {
    html << "<tr>";
    for (const std::string& cell : rows[r])
      html << (r == 0 ? "<th>" : "<td>") << html_text(cell) << (r == 0 ? "</th>" : "</td>");
    html << "</tr>\n";
  }
  html << "</table>\n";
}

// The lines are escaped here, but none is written as given, so it must already be fit for
// Markdown; html_list escapes both.
void md_list(std::ostringstream& md, const std::vector<std::string>& lines,
             const std::string& none) {
  if (lines.empty()) md << none << "\n";
  for (const std::string& line : lines)
    md << "- " << md_text(line) << "\n";
  md << "\n";
}

void html_list(std::ostringstream& html, const std::vector<std::string>& lines,
               const std::string& none) {
  if (lines.empty()) {
    html << "<p>" << html_text(none) << "</p>\n";
    return;
  }
  html << "<ul>\n";
  for (const std::string& line : lines)
    html << "<li>" << html_text(line) << "</li>\n";
  html << "</ul>\n";
}

// The constants keep the source text, and each use passes them through tr, so the language is the
// one in force when the report is written.
constexpr const char* kNoMisconception =
    tr_noop("Ninguna respuesta de casillas muestra una concepción errónea conocida.");
constexpr const char* kNobodySaw =
    tr_noop("Nadie miró la traza ni la solución antes de responder.");
constexpr const char* kNoneApart = tr_noop("Ninguno: todos se calificaron de nuevo.");
constexpr const char* kApartNote = tr_noop(
    "Estos archivos no cuentan en nada de lo anterior: no se pudieron leer, no son de intentos o "
    "algún veredicto guardado no es el que da la biblioteca (ordvect-lab calificar ARCHIVO lo "
    "detalla).");
// The charts' titles, which the Markdown repeats as their alternative text.
constexpr const char* kStudentsTitle = tr_noop("Correctos al primer intento, por alumno");
constexpr const char* kKindsTitle = tr_noop("Correctos al primer intento, por tipo y método");

}  // namespace

// Only the last extension goes: clase/ana.perez.json gives ana.perez. misconceptions_shown tells
// students apart by this name.
std::string student_name(const std::string& path) {
  return std::filesystem::path(path).stem().string();
}

ClassReport class_report(const std::vector<AttemptsFile>& files) {
  ClassReport report;
  for (const AttemptsFile& file : files) {
    const std::string reason = add_file(file, report);
    if (!reason.empty()) report.set_apart.push_back({file.path, reason});
  }
  // Rows were added in the order in which the files first showed them, so they are sorted once all
  // are in.
  std::stable_sort(report.kinds.begin(), report.kinds.end(),
                   [](const KindAndMethod& a, const KindAndMethod& b) {
                     return position_of(a.question) != position_of(b.question)
                                ? position_of(a.question) < position_of(b.question)
                                : a.method < b.method;
                   });
  return report;
}

// The example pointers lead into report.shown, so the result must not outlive the report or a
// change to that list.
std::vector<MisconceptionCount> misconceptions_shown(const ClassReport& report) {
  std::vector<MisconceptionCount> counts;
  // Names in a set, so that a student who showed the misconception in three answers counts as one
  // student and three answers.
  std::map<const teaching::MisconceptionInfo*, std::set<std::string>> students;
  for (const ShownMisconception& shown : report.shown) {
    auto found = std::find_if(counts.begin(), counts.end(), [&](const MisconceptionCount& c) {
      return c.misconception == shown.misconception;
    });
    if (found == counts.end())
      found = counts.insert(counts.end(), {shown.misconception, 0, 0, &shown});
    ++found->answers;
    students[shown.misconception].insert(shown.student);
  }
  for (MisconceptionCount& c : counts)
    c.students = static_cast<int>(students[c.misconception].size());
  // 3 students with 4 answers go before 2 students with 9. When both counts tie, the stable sort
  // keeps the order in which the class first showed them.
  std::stable_sort(
      counts.begin(), counts.end(), [](const MisconceptionCount& a, const MisconceptionCount& b) {
        return a.students != b.students ? a.students > b.students : a.answers > b.answers;
      });
  return counts;
}

std::string students_chart_svg(const ClassReport& report) {
  std::vector<Bar> bars;
  for (const StudentResult& s : report.students)
    bars.push_back({s.name, s.tally});
  return rate_chart(tr(kStudentsTitle), bars);
}

std::string kinds_chart_svg(const ClassReport& report) {
  return rate_chart(tr(kKindsTitle), kind_bars(report));
}

std::string class_markdown(const ClassReport& report) {
  const std::string title = tr("Informe de la clase");
  std::ostringstream md;
  // The images are linked by bare file name and not written here, so they show only if the two SVG
  // texts are saved under those names in the Markdown's folder.
  md << "# " << title << "\n\n"
     << md_text(summary_sentence(report)) << "\n\n"
     << "## " << tr("Por alumno") << "\n\n![" << tr(kStudentsTitle) << "](" << kStudentChart
     << ")\n\n";
  md_table(md, students_table(report));
  md << "## " << tr("Por tipo de pregunta y método") << "\n\n![" << tr(kKindsTitle) << "]("
     << kKindChart << ")\n\n";
  md_table(md, kinds_table(report));
  md << "## " << tr("Concepciones erróneas más vistas") << "\n\n";
  if (report.shown.empty()) {
    md << tr(kNoMisconception) << "\n\n";
  } else {
    md_table(md, misconceptions_table(report));
  }
  md << "## " << tr("Miraron la traza o la solución antes de responder") << "\n\n";
  md_list(md, seen_lines(report), tr(kNobodySaw));
  md << "## " << tr("Archivos apartados") << "\n\n";
  md_list(md, apart_lines(report), tr(kNoneApart));
  if (!report.set_apart.empty()) md << tr(kApartNote) << "\n";
  return md.str();
}

// Writes the same parts as class_markdown in the same order, but with the SVG charts inside the
// page, so it needs no image files beside it.
std::string class_html(const ClassReport& report) {
  const std::string title = html_text(tr("Informe de la clase"));
  std::ostringstream html;
  html << "<!DOCTYPE html>\n<html lang=\"" << teaching::language_code(teaching::language())
       << "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" << title << "</title>\n<style>\n"
       << "body{font-family:sans-serif;max-width:60rem;margin:1rem auto;padding:0 1rem}\n"
          "table{border-collapse:collapse;margin:0.5rem 0 1rem}\n"
          "th,td{border:1px solid #bbb;padding:0.2rem 0.5rem;text-align:left}\n"
          "svg{max-width:100%;height:auto}\n</style>\n</head>\n<body>\n"
       << "<h1>" << title << "</h1>\n<p>" << html_text(summary_sentence(report)) << "</p>\n<h2>"
       << html_text(tr("Por alumno")) << "</h2>\n"
       << students_chart_svg(report);
  html_table(html, students_table(report));
  html << "<h2>" << html_text(tr("Por tipo de pregunta y método")) << "</h2>\n"
       << kinds_chart_svg(report);
  html_table(html, kinds_table(report));
  html << "<h2>" << html_text(tr("Concepciones erróneas más vistas")) << "</h2>\n";
  if (report.shown.empty()) {
    html << "<p>" << html_text(tr(kNoMisconception)) << "</p>\n";
  } else {
    html_table(html, misconceptions_table(report));
  }
  html << "<h2>" << html_text(tr("Miraron la traza o la solución antes de responder")) << "</h2>\n";
  html_list(html, seen_lines(report), tr(kNobodySaw));
  html << "<h2>" << html_text(tr("Archivos apartados")) << "</h2>\n";
  html_list(html, apart_lines(report), tr(kNoneApart));
  if (!report.set_apart.empty()) html << "<p>" << html_text(tr(kApartNote)) << "</p>\n";
  html << "</body>\n</html>\n";
  return html.str();
}

std::string class_csv(const ClassReport& report) {
  std::vector<Question> kinds;
  // report.kinds has a row for each method, so a kind can come several times; it gets its columns
  // at its first row, which keeps the order of the sorted rows. Kinds that no counted student did
  // have no column.
  for (const KindAndMethod& k : report.kinds) {
    if (std::find(kinds.begin(), kinds.end(), k.question) == kinds.end())
      kinds.push_back(k.question);
  }
  std::ostringstream csv;
  csv << "alumno,archivo,ejercicios,correctos_al_primer_intento,porcentaje,intentos,vistos";
  for (Question kind : kinds)
    csv << "," << teaching::question_name(kind) << "_ejercicios," << teaching::question_name(kind)
        << "_al_primer_intento";
  csv << "\n";
  for (const StudentResult& s : report.students) {
    // The percentage is rounded as in percent, but is a bare number, and 0 rather than - when
    // there are no exercises, so the column holds only numbers.
    csv << csv_field(s.name) << "," << csv_field(s.path) << "," << s.tally.exercises << ","
        << s.tally.right_first << ","
        << (s.tally.exercises == 0
                ? 0
                : (200 * s.tally.right_first + s.tally.exercises) / (2 * s.tally.exercises))
        << "," << s.tally.tries << "," << s.seen_exercises;
    // Every row goes through the same list of kinds as the heading, and a student without one gets
    // 0,0, so that the columns stay in line.
    for (Question kind : kinds) {
      const auto found =
          std::find_if(s.kinds.begin(), s.kinds.end(),
                       [&](const teaching::KindSummary& k) { return k.question == kind; });
      if (found == s.kinds.end()) {
        csv << ",0,0";
      } else {
        csv << "," << found->exercises << "," << found->right_first;
      }
    }
    csv << "\n";
  }
  return csv.str();
}

}  // namespace lab
