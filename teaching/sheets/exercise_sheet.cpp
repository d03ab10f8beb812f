// The exercise sheet and its solutions as Markdown, a printable HTML page or
// LaTeX.  Each exercise is first written as paragraphs of plain text and
// lines of slots; each format only renders those, escaping what it must.
#include <algorithm>
#include <numeric>
#include <sstream>
#include <string>

#include "exercises/kinds/kind.h"
#include "teaching/exercises/exercise_text.h"
#include "teaching/sheets/exercise_sheet.h"
#include "teaching/text/catalogue.h"

namespace teaching {
namespace {

// --- the three formats -------------------------------------------------------

std::string html_escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (c == '&')
      out += "&amp;";
    else
      out += c;
  }
  return out;
}

// In code (a command to type), a hyphen stays one (two make no dash) and a
// quote stays straight.
std::string latex_escaped(const std::string& text, bool code = false) {
  std::string out;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    // The minus sign of the methods' closed forms, which inputenc lacks.
    if (text.compare(at, 3, "\u2212") == 0) {
      out += "\\textminus{}";
      at += 2;
      continue;
    }
    if (code && c == '-') {
      out += "-{}";
      continue;
    }
    if (code && c == '\'') {
      out += "\\textquotesingle{}";
      continue;
    }
    switch (c) {
      case '\\': out += "\\textbackslash{}"; break;
      case '&':
      case '%':
      case '$':
      case '#':
      case '_':
      case '{':
      case '}':
        out += '\\';
        out += c;
        break;
      case '~': out += "\\textasciitilde{}"; break;
      case '^': out += "\\textasciicircum{}"; break;
      default: out += c;
    }
  }
  return out;
}

// A title or a name as Markdown shows it: every character that would mark it
// up (emphasis, a link, code, HTML, a table) escaped, as the other formats
// escape theirs.
std::string markdown_escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (std::string("\\`*_[]<>&|~#").find(c) != std::string::npos) out += '\\';
    out += c;
  }
  return out;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

std::string indented(const std::string& text, const std::string& indent) {
  std::string out;
  for (const std::string& line : lines_of(text)) {
    if (!out.empty()) out += '\n';
    out += indent;
    out += line;
  }
  return out;
}

// The header's fields to fill in, in each format.
// The first is the student's name, written in when the sheet is for one.
const char* const kFieldNames[] = {tr_noop("Nombre"), tr_noop("Fecha"), tr_noop("Curso")};
const char* const kDots = "................................";

void markdown_paragraph(std::ostream& out, const Paragraph& p) {
  switch (p.kind) {
    case Paragraph::prose: out << "\n" << p.text << "\n"; break;
    case Paragraph::slots: out << "\n    " << p.text << "\n"; break;
    case Paragraph::command: out << "\n" << indented(p.text, "    ") << "\n"; break;
    case Paragraph::fields:
      out << "\n";
      for (const char* name : kFieldNames)
        out << tr(name) << ": "
            << (name == kFieldNames[0] && !p.text.empty() ? markdown_escaped(p.text) : kDots)
            << "  ";
      out << "\n";
      break;
    case Paragraph::answer_space:
      // Dots read as a line to write on, in the text and once rendered.
      out << "\n" << tr("Respuesta:") << "\n";
      for (int line = 0; line < p.lines; ++line)
        out << "\n" << std::string(60, '.') << "\n";
      break;
  }
}

void markdown_body(std::ostream& out, const std::string& title, const std::vector<Block>& blocks) {
  out << "# " << markdown_escaped(title) << "\n";
  for (const Block& block : blocks) {
    if (!block.heading.empty()) out << "\n## " << markdown_escaped(block.heading) << "\n";
    for (const Paragraph& p : block.paragraphs)
      markdown_paragraph(out, p);
  }
}

void html_paragraph(std::ostream& out, const Paragraph& p) {
  switch (p.kind) {
    case Paragraph::prose: out << "<p>" << html_escaped(p.text) << "</p>\n"; break;
    case Paragraph::slots:
    case Paragraph::command: out << "<pre>" << html_escaped(p.text) << "</pre>\n"; break;
    case Paragraph::fields:
      out << "<p class=\"campos\">";
      for (const char* name : kFieldNames) {
        out << "<span>" << tr(name) << ": "
            << (name == kFieldNames[0] && !p.text.empty() ? html_escaped(p.text)
                                                          : "<span class=\"linea\"></span>")
            << "</span>";
      }
      out << "</p>\n";
      break;
    case Paragraph::answer_space:
      out << "<div class=\"respuesta\" style=\"height: " << 1.8 * p.lines << "em\" aria-label=\""
          << tr("Respuesta") << "\"></div>\n";
      break;
  }
}

void html_body(std::ostream& out, const std::string& title, const std::vector<Block>& blocks,
               bool new_page) {
  out << "<section" << (new_page ? " class=\"nueva-pagina\"" : "") << ">\n<h1>"
      << html_escaped(title) << "</h1>\n";
  for (const Block& block : blocks) {
    out << "<div" << (block.exercise ? " class=\"ejercicio\"" : "") << ">\n";
    if (!block.heading.empty()) out << "<h2>" << html_escaped(block.heading) << "</h2>\n";
    for (const Paragraph& p : block.paragraphs)
      html_paragraph(out, p);
    out << "</div>\n";
  }
  out << "</section>\n";
}

void latex_paragraph(std::ostream& out, const Paragraph& p) {
  switch (p.kind) {
    case Paragraph::prose: out << latex_escaped(p.text) << "\n\n"; break;
    case Paragraph::slots:
      // A line of many slots goes on under itself, ragged: spaces of a
      // fixed width cannot stretch to fill a line.
      out << "\\begin{quote}\\raggedright\\texttt{" << latex_escaped(p.text, true)
          << "}\\end{quote}\n";
      break;
    case Paragraph::command:
      // Each line in a box of its own, so that a copy from the PDF gives
      // back the lines as they are, and the shell reads them as one command.
      out << "\\begin{quote}\\ttfamily\\raggedright\n";
      for (const std::string& line : lines_of(p.text))
        out << "\\mbox{" << latex_escaped(line, true) << "}\\\\*\n";
      out << "\\end{quote}\n";
      break;
    case Paragraph::fields:
      // The name on a line of its own; no label is hyphenated.
      out << "\\noindent\\mbox{" << tr(kFieldNames[0]) << ":}~"
          << (p.text.empty() ? "\\rule{9cm}{0.4pt}" : latex_escaped(p.text)) << "\\par\\medskip\n"
          << "\\noindent\\mbox{" << tr(kFieldNames[1]) << ":}~\\rule{4cm}{0.4pt}\\hfill\\mbox{"
          << tr(kFieldNames[2]) << ":}~\\rule{5cm}{0.4pt}\\par\n\n";
      break;
    case Paragraph::answer_space:
      out << "\\noindent\\fbox{\\parbox[t][" << p.lines
          << "\\baselineskip][t]{\\dimexpr\\linewidth-2\\fboxsep-2\\fboxrule}{" << tr("Respuesta:")
          << "}}\n\n";
      break;
  }
}

// About how many lines the block takes when printed: a little more than
// it does, so that what follows it fits too.
int printed_lines(const Block& block) {
  int lines = 3;  // the heading and the space around it
  for (const Paragraph& p : block.paragraphs) {
    if (p.kind == Paragraph::prose) lines += 1 + static_cast<int>(p.text.size()) / 70;
    if (p.kind == Paragraph::slots) lines += 3;
    if (p.kind == Paragraph::command) lines += 2 + static_cast<int>(lines_of(p.text).size());
    if (p.kind == Paragraph::answer_space) lines += p.lines + 2;
  }
  return lines;
}

// An exercise starts a new page unless it fits in what is left of this one;
// longer than a page, it goes on on the next, like every other block.  No
// box holds a block, so no line of it can fall off a page.
void latex_body(std::ostream& out, const std::string& title, const std::vector<Block>& blocks) {
  out << "\\section*{" << latex_escaped(title) << "}\n";
  for (const Block& block : blocks) {
    if (block.exercise) out << "\\reservalineas{" << printed_lines(block) << "}\n";
    if (!block.heading.empty()) out << "\\subsection*{" << latex_escaped(block.heading) << "}\n";
    for (const Paragraph& p : block.paragraphs)
      latex_paragraph(out, p);
  }
}

// Printed on A4, the paper of the schools the sheets are for.
const char* kHtmlStyle =
    "<style>\n"
    "@page { size: A4; margin: 2cm; }\n"
    "body { font-family: serif; max-width: 42em; margin: 2em auto; line-height: 1.4; }\n"
    "h1 { font-size: 1.4em; } h2 { font-size: 1.1em; margin-top: 1.4em; }\n"
    "pre { font-size: 1.05em; margin-left: 2em; }\n"
    ".nueva-pagina { break-before: page; page-break-before: always; }\n"
    ".ejercicio { break-inside: avoid; page-break-inside: avoid; }\n"
    ".respuesta { border: 1px solid #888; margin: 0.5em 0 1em; }\n"
    ".campos { display: flex; flex-wrap: wrap; gap: 1em 2em; }\n"
    ".linea { display: inline-block; width: 10em; border-bottom: 1px solid #000; }\n"
    "</style>\n</head>\n<body>\n";

std::string html_head(const std::string& title) {
  return "<!DOCTYPE html>\n<html lang=\"" + std::string(language_code(language())) +
         "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + html_escaped(title) + "</title>\n" +
         kHtmlStyle;
}

const char* kLatexMacros =
    "% A new page unless #1 lines are left on this one.\n"
    "\\newcommand{\\reservalineas}[1]{\\par\\penalty-100\\begingroup\n"
    "  \\dimen0=\\pagegoal\\advance\\dimen0 by -\\pagetotal\n"
    "  \\ifdim\\dimen0<#1\\baselineskip\\ifdim\\dimen0>0pt\\newpage\\fi\\fi\\endgroup}\n"
    "\\begin{document}\n";

// The language's hyphenation and babel's words ("Contents" ...).
std::string latex_head() {
  return std::string(
             "\\documentclass[a4paper,11pt]{article}\n\\usepackage[utf8]{inputenc}\n"
             "\\usepackage[T1]{fontenc}\n\\usepackage{lmodern}\n") +
         (language() == Language::english ? "\\usepackage[english]{babel}\n"
                                          : "\\usepackage[spanish,es-noshorthands]{babel}\n") +
         kLatexMacros;
}

struct Part {
  std::string title;
  std::vector<Block> blocks;
};

std::string document(const std::vector<Part>& parts, SheetFormat format) {
  std::ostringstream out;
  if (format == SheetFormat::html) out << html_head(parts.front().title);
  if (format == SheetFormat::latex) out << latex_head();
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const bool later = i > 0;
    switch (format) {
      case SheetFormat::markdown:
        // Markdown has no page break of its own; the HTML it may hold does.
        if (later)
          out << "\n<div style=\"break-before: page; page-break-before: always\"></div>\n\n";
        markdown_body(out, parts[i].title, parts[i].blocks);
        break;
      case SheetFormat::html: html_body(out, parts[i].title, parts[i].blocks, later); break;
      case SheetFormat::latex:
        if (later) out << "\\newpage\n";
        latex_body(out, parts[i].title, parts[i].blocks);
        break;
    }
  }
  if (format == SheetFormat::html) out << "</body>\n</html>\n";
  if (format == SheetFormat::latex) out << "\\end{document}\n";
  return out.str();
}

// The sheet's code, its fields to fill in (with the student's name when it
// is known) and its points in all.
Block opening_of(const SheetRequest& request, bool solutions) {
  Block block{"", {}, false};
  if (!request.code.empty()) block.paragraphs.push_back({fill(tr("Hoja %1"), {request.code})});
  if (!solutions) block.paragraphs.push_back({request.student, Paragraph::fields});
  const std::vector<int>& points = request.tenths_of_points;
  if (!points.empty()) {
    block.paragraphs.push_back(
        {fill(tr("Total: %1."), {points_text(std::accumulate(points.begin(), points.end(), 0))})});
  }
  return block;
}

std::vector<Block> exercise_blocks(const std::vector<Exercise>& exercises,
                                   const SheetRequest& request, bool solutions) {
  std::vector<Block> blocks;
  for (const Exercise& x : exercises) {
    blocks.push_back(solutions ? solution_of(x) : question_of(x));
    const auto index = static_cast<std::size_t>(x.number - 1);
    if (index < request.tenths_of_points.size())
      blocks.back().heading += " (" + points_text(request.tenths_of_points[index]) + ")";
  }
  return blocks;
}

Part part_of(const std::vector<Exercise>& exercises, const SheetRequest& request, bool solutions) {
  Part part{title_of(request, solutions), {opening_of(request, solutions)}};
  if (std::any_of(exercises.begin(), exercises.end(), speaks_of_counts))
    part.blocks.push_back(counting_rules());
  if (!solutions) part.blocks.push_back(methods_rules(exercises));
  for (Block& block : exercise_blocks(exercises, request, solutions))
    part.blocks.push_back(std::move(block));
  return part;
}

// "03" and "K7QF-2MXA, Ana Pérez", as "Hoja 03: K7QF-2MXA, Ana Pérez" names
// the sheet.
std::vector<std::string> sheet_parts(const StudentSheet& sheet) {
  const std::string number = std::to_string(sheet.number);
  return {std::string(number.size() < 2 ? "0" : "") + number,
          sheet.request.code + (sheet.request.student.empty() ? "" : ", " + sheet.request.student)};
}

std::string sheet_named(const StudentSheet& sheet) {
  return fill(tr("Hoja %1: %2"), sheet_parts(sheet));
}

// The kind's name as the sheet's language writes it.
const char* kind_named(Question question) {
  return language() == Language::english ? question_english_name(question)
                                         : question_name(question);
}

Block short_key(const StudentSheet& sheet) {
  Block block{sheet_named(sheet), {}, false};
  block.paragraphs.push_back(
      {fill(tr("Semilla de esta hoja: %1; es la hoja %2 de la clase, que decide qué tipos "
               "llevan una pregunta más."),
            {std::to_string(sheet.request.seed), std::to_string(sheet.number)})});
  for (const Exercise& x : sheet.exercises) {
    const auto index = static_cast<std::size_t>(x.number - 1);
    const std::vector<int>& points = sheet.request.tenths_of_points;
    block.paragraphs.push_back(
        {std::to_string(x.number) + ", " + kind_named(x.question) + ", " + x.info->name +
         (index < points.size() ? " (" + points_text(points[index]) + ")" : "") + ": " +
         short_answer(x) + "."});
  }
  return block;
}

}  // namespace

std::string sheet_text(const std::vector<Exercise>& exercises, const SheetRequest& request,
                       SheetFormat format, bool solutions) {
  return document({part_of(exercises, request, solutions)}, format);
}

std::string sheet_with_solutions(const std::vector<Exercise>& exercises,
                                 const SheetRequest& request, SheetFormat format) {
  return document({part_of(exercises, request, false), part_of(exercises, request, true)}, format);
}

namespace {

// secret: the sentence that names what gives every sheet; key: that key,
// set apart as it is to be typed, or "".
std::string teacher_file_from(const std::vector<StudentSheet>& sheets, const std::string& secret,
                              const std::string& key_text, const std::string& command,
                              SheetFormat format) {
  const std::string& title = sheets.empty() ? std::string() : sheets.front().request.title;
  Part key{title.empty() ? tr("Clave del profesor") : fill(tr("Clave del profesor: %1"), {title}),
           {}};
  Block opening{"",
                {{fill(tr("Cada hoja lleva su código, y no su semilla: el código no da la hoja "
                          "ni su clave. %1 da todas las hojas y sus soluciones: guárdela con "
                          "este archivo."),
                       {secret})}},
                false};
  if (!key_text.empty()) opening.paragraphs.push_back({key_text, Paragraph::command});
  opening.paragraphs.push_back(
      {tr("Esta orden vuelve a escribir las mismas hojas, con los mismos códigos:")});
  opening.paragraphs.push_back({command, Paragraph::command});
  key.blocks.push_back(std::move(opening));
  for (const StudentSheet& sheet : sheets)
    key.blocks.push_back(short_key(sheet));
  std::vector<Part> parts = {key};
  for (const StudentSheet& sheet : sheets) {
    Part part{fill(tr("Soluciones de la hoja %1: %2"), sheet_parts(sheet)), {}};
    if (std::any_of(sheet.exercises.begin(), sheet.exercises.end(), speaks_of_counts))
      part.blocks.push_back(counting_rules());
    for (Block& block : exercise_blocks(sheet.exercises, sheet.request, true))
      part.blocks.push_back(std::move(block));
    parts.push_back(std::move(part));
  }
  return document(parts, format);
}

}  // namespace

std::string teacher_file(const std::vector<StudentSheet>& sheets, unsigned teacher_seed,
                         const std::string& command, SheetFormat format) {
  return teacher_file_from(sheets,
                           fill(tr("La semilla del profesor, %1,"), {std::to_string(teacher_seed)}),
                           "", command, format);
}

std::string teacher_file(const std::vector<StudentSheet>& sheets, const std::string& class_key,
                         const std::string& command, SheetFormat format) {
  return teacher_file_from(sheets, tr("La clave de la clase, la línea de abajo,"), class_key,
                           command, format);
}

}  // namespace teaching

// --- the question bank ------------------------------------------------------

namespace teaching {
namespace {

// Text inside a CDATA section, which cannot hold its own end.
std::string cdata(const std::string& text) {
  std::string out = "<![CDATA[";
  for (std::size_t at = 0; at < text.size(); ++at) {
    out += text[at];
    if (text.compare(at, 3, "]]>") == 0) out += "]]><![CDATA[";
  }
  return out + "]]>";
}

std::string xml_escaped(const std::string& text) {
  std::string out;
  for (char c : html_escaped(text)) {
    if (c == '"')
      out += "&quot;";
    else
      out += c;
  }
  return out;
}

std::string html_of(const std::vector<Paragraph>& paragraphs) {
  std::ostringstream out;
  for (const Paragraph& p : paragraphs)
    html_paragraph(out, p);
  return out.str();
}

std::string cloze_question(const Exercise& x, const std::string& name) {
  const Kind& kind = kind_of(x.question);
  std::vector<Paragraph> asked = kind.cloze_paragraphs(x);
  for (const ordvect::MethodInfo* info : methods_asked_about(x))
    asked.push_back({method_rules_text(*info)});
  if (speaks_of_counts(x)) asked.push_back({counting_rules_text()});
  std::string text = html_of(asked) + "<ul>\n";
  for (const ClozeBox& box : kind.cloze_boxes(x))
    text += "<li>" + html_escaped(box.label) + ": " + box.box + "</li>\n";
  text += "</ul>\n";
  return "<question type=\"cloze\">\n<name><text>" + xml_escaped(name) +
         "</text></name>\n<questiontext format=\"html\">\n<text>" + cdata(text) +
         "</text>\n</questiontext>\n<generalfeedback format=\"html\">\n<text>" +
         cdata(html_of(solution_of(x).paragraphs)) +
         "</text>\n</generalfeedback>\n<penalty>0.3333333</penalty>\n<hidden>0</hidden>\n"
         "</question>\n";
}

// A slash in a category's name would open a subcategory; Moodle reads two
// as one slash of the name.
std::string category_name(const std::string& name) {
  std::string out;
  for (char c : name)
    out += c == '/' ? std::string("//") : std::string(1, c);
  return out;
}

}  // namespace

std::string moodle_questions(const SheetRequest& request) {
  const std::string bank =
      "$course$/" +
      category_name(request.title.empty() ? tr("Ordenamiento interno") : request.title);
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
  for (Question kind : all_questions()) {
    if (!request.kinds.empty() &&
        std::find(request.kinds.begin(), request.kinds.end(), kind) == request.kinds.end())
      continue;
    SheetRequest one_kind = request;
    one_kind.kinds = {kind};
    const std::vector<Exercise> exercises = make_exercises(one_kind);
    if (exercises.empty()) continue;
    xml += "<question type=\"category\">\n<category><text>" + xml_escaped(bank) + "/" +
           kind_named(kind) + "</text></category>\n</question>\n";
    for (const Exercise& x : exercises) {
      const std::string number = std::to_string(x.number);
      xml += cloze_question(x, fill(tr("%1 %2: %3 (semilla %4)"),
                                    {kind_named(kind), (number.size() < 2 ? "0" : "") + number,
                                     x.info->name, std::to_string(request.seed)}));
    }
  }
  return xml + "</quiz>\n";
}

}  // namespace teaching
