// The exercise sheet and its solutions as Markdown, a printable HTML page or
// LaTeX.  Each exercise is first written as paragraphs of plain text and
// lines of slots; each format only renders those, escaping what it must.
#include <algorithm>
#include <sstream>

#include "lab/exercises.h"

namespace lab {
namespace {

using ordvect::Method;

struct Paragraph {
  std::string text;
  bool slots = false;  // a line of keys, set in a fixed-width font
};

struct Block {
  std::string heading;
  std::vector<Paragraph> paragraphs;
};

std::string joined(const std::vector<std::string>& labels) {
  std::string text;
  for (const std::string& label : labels)
    text += (text.empty() ? "" : "  ") + label;
  return text;
}

// What a step is, method by method, as the question explains it.
const char* step_is(Method method) {
  switch (method) {
    case Method::Burbuja: return "una pasada de abajo arriba, i = 1 .. N - 1";
    case Method::Sacudida: return "un ciclo: una pasada hacia abajo y otra hacia arriba";
    case Method::Peinado: return "una pasada con un paso";
    case Method::InsDirecta:
    case Method::InsDirecta2:
    case Method::InsBinaria: return "la inserción de un registro";
    case Method::SelDirecta: return "la selección de la clave menor de las restantes";
    case Method::Shell: return "la pasada con uno de los incrementos 9, 5, 3 y 1";
    case Method::Monticulo: return "una criba (en la fase de orden, con su intercambio)";
    case Method::Rapido:
    case Method::Encontrar: return "una partición";
    case Method::MezclaDir: return "una pasada de mezcla";
  }
  return "";
}

// Shell's increments of N or more make no step, so its step is named by its
// increment.  Rapido's order of partitions depends on which part it takes
// first, so the question says so and gives the bounds of the one asked about.
std::string step_asked(const Exercise& x) {
  if (x.info->method == Method::Shell) return "al terminar la pasada con " + x.step_name + ".";
  std::string text = "al terminar el paso " + std::to_string(x.step) + " (un paso de " +
                     x.info->name + " es " + step_is(x.info->method) + ").";
  if (x.info->method == Method::Rapido) {
    text +=
        " Rapido parte primero la más corta de las dos partes (la izquierda si son "
        "iguales) y deja la otra para después; el paso " +
        std::to_string(x.step) + " parte las casillas " + std::to_string(x.step_mark.iz) + " .. " +
        std::to_string(x.step_mark.de) + ".";
  }
  return text;
}

// What the counts count, said once on a sheet that asks for them.
Block counting_rules() {
  return {"Cómo se cuenta", {{counting_rules_text(), false}}};
}

std::string layout_of(const Exercise& x) {
  const int n = static_cast<int>(x.keys.size());
  const int first = x.info->layout.sentinels;
  std::string text = "los registros ocupan las casillas " + std::to_string(first) + " .. " +
                     std::to_string(first + n - 1);
  if (first == 1) text += "; la casilla 0 es la centinela";
  if (first > 1) text += "; las casillas 0 .. " + std::to_string(first - 1) + " son centinelas";
  if (x.info->layout.work_area) {
    text += "; las casillas " + std::to_string(n) + " .. " + std::to_string(2 * n - 1) +
            " son la zona de trabajo, que empieza con claves 0";
  }
  return text;
}

// The slots a solution lists: the records', and for MezclaDir its work area.
std::string slots_named(const Exercise& x) {
  const int n = static_cast<int>(x.keys.size());
  const int first = x.info->layout.sentinels;
  const int last = x.info->layout.work_area ? 2 * n - 1 : first + n - 1;
  return "las casillas " + std::to_string(first) + " .. " + std::to_string(last);
}

}  // namespace

const char* counting_rules_text() {
  return "Una comparación es cada comparación de dos claves. Una copia es cada copia de un "
         "registro entero: a una casilla (también a una centinela o a la zona de trabajo), a un "
         "registro auxiliar del método (x, aux o min) y, en Encontrar, la copia del registro "
         "que devuelve.";
}

std::string question_asked(const Exercise& x) {
  switch (x.question) {
    case Question::slots_after_step:
      return "Escriba las claves de " + slots_named(x) + " " + step_asked(x);
    case Question::counts:
      return x.info->selects() ? "¿Cuántas comparaciones de claves y cuántas copias de registros "
                                 "hace Encontrar(k = " +
                                     std::to_string(x.rank) + ")?"
                               : "¿Cuántas comparaciones de claves y cuántas copias de registros "
                                 "hace el método en total?";
    case Question::stability:
      return "Al terminar, ¿quedan " + x.first_equal + " y " + x.second_equal +
             " en el orden en que entraron?";
    case Question::rank_cycles:
      return "Encontrar(k = " + std::to_string(x.rank) + "): escriba las claves de " +
             slots_named(x) + " al terminar cada ciclo (" + step_is(x.info->method) +
             "), y el registro que devuelve.";
  }
  return "";
}

namespace {

Block question_of(const Exercise& x) {
  Block block{"Ejercicio " + std::to_string(x.number), {}};
  block.paragraphs.push_back(
      {std::string("Método ") + x.info->name + "; " + layout_of(x) +
           ". Las claves, en el orden de las casillas (las repetidas llevan una letra por su "
           "orden):",
       false});
  block.paragraphs.push_back({joined(x.input), true});
  block.paragraphs.push_back(
      {question_asked(x) + (x.question == Question::counts ? " (Véase «Cómo se cuenta».)" : ""),
       false});
  return block;
}

Block solution_of(const Exercise& x) {
  Block block{"Ejercicio " + std::to_string(x.number), {}};
  switch (x.question) {
    case Question::slots_after_step:
      block.paragraphs.push_back(
          {"Al terminar el paso " + std::to_string(x.step) + " (" + x.step_name + "):", false});
      block.paragraphs.push_back({joined(x.slots), true});
      break;
    case Question::counts:
      block.paragraphs.push_back({std::to_string(x.counts.comparisons) +
                                      " comparaciones de claves y " +
                                      std::to_string(x.counts.copies) + " copias de registros.",
                                  false});
      break;
    case Question::stability:
      block.paragraphs.push_back(
          {x.kept_order ? "Sí: " + x.first_equal + " sigue antes que " + x.second_equal + "."
                        : "No: " + x.second_equal + " queda antes que " + x.first_equal + ".",
           false});
      break;
    case Question::rank_cycles:
      for (std::size_t c = 0; c < x.cycles.size(); ++c) {
        block.paragraphs.push_back({"Ciclo " + std::to_string(c + 1) + ":", false});
        block.paragraphs.push_back({joined(x.cycles[c]), true});
      }
      block.paragraphs.push_back(
          {"Devuelve " + x.returned + ", el registro de la casilla " + std::to_string(x.rank) + ".",
           false});
      break;
  }
  if (x.question != Question::slots_after_step && x.question != Question::rank_cycles) {
    block.paragraphs.push_back({"Casillas al final:", false});
    block.paragraphs.push_back({joined(x.final_slots), true});
  }
  return block;
}

std::string title_of(const SheetRequest& request, bool solutions) {
  return std::string(solutions ? "Soluciones" : "Ejercicios") +
         " de ordenamiento interno (semilla " + std::to_string(request.seed) + ")";
}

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

std::string latex_escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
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

void markdown_body(std::ostream& out, const std::string& title, const std::vector<Block>& blocks) {
  out << "# " << title << "\n";
  for (const Block& block : blocks) {
    out << "\n## " << block.heading << "\n";
    for (const Paragraph& p : block.paragraphs)
      out << "\n" << (p.slots ? "    " + p.text : p.text) << "\n";
  }
}

void html_body(std::ostream& out, const std::string& title, const std::vector<Block>& blocks,
               bool new_page) {
  out << "<section" << (new_page ? " class=\"nueva-pagina\"" : "") << ">\n<h1>"
      << html_escaped(title) << "</h1>\n";
  for (const Block& block : blocks) {
    out << "<h2>" << html_escaped(block.heading) << "</h2>\n";
    for (const Paragraph& p : block.paragraphs) {
      out << (p.slots ? "<pre>" : "<p>") << html_escaped(p.text) << (p.slots ? "</pre>" : "</p>")
          << "\n";
    }
  }
  out << "</section>\n";
}

void latex_body(std::ostream& out, const std::string& title, const std::vector<Block>& blocks) {
  out << "\\section*{" << latex_escaped(title) << "}\n";
  for (const Block& block : blocks) {
    out << "\\subsection*{" << latex_escaped(block.heading) << "}\n";
    for (const Paragraph& p : block.paragraphs) {
      if (p.slots) {
        out << "\\begin{quote}\\texttt{" << latex_escaped(p.text) << "}\\end{quote}\n";
      } else {
        out << latex_escaped(p.text) << "\n\n";
      }
    }
  }
}

const char* kHtmlHead =
    "<!DOCTYPE html>\n<html lang=\"es\">\n<head>\n<meta charset=\"utf-8\">\n"
    "<title>Ejercicios de ordenamiento interno</title>\n<style>\n"
    "body { font-family: serif; max-width: 42em; margin: 2em auto; line-height: 1.4; }\n"
    "h1 { font-size: 1.4em; } h2 { font-size: 1.1em; margin-top: 1.4em; }\n"
    "pre { font-size: 1.05em; margin-left: 2em; }\n"
    ".nueva-pagina { break-before: page; page-break-before: always; }\n"
    "</style>\n</head>\n<body>\n";

const char* kLatexHead =
    "\\documentclass[a4paper,11pt]{article}\n\\usepackage[utf8]{inputenc}\n"
    "\\usepackage[T1]{fontenc}\n\\begin{document}\n";

struct Part {
  std::string title;
  std::vector<Block> blocks;
};

std::string document(const std::vector<Part>& parts, SheetFormat format) {
  std::ostringstream out;
  if (format == SheetFormat::html) out << kHtmlHead;
  if (format == SheetFormat::latex) out << kLatexHead;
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

Part part_of(const std::vector<Exercise>& exercises, const SheetRequest& request, bool solutions) {
  Part part{title_of(request, solutions), {}};
  const bool counts_asked = std::any_of(exercises.begin(), exercises.end(), [](const Exercise& x) {
    return x.question == Question::counts;
  });
  if (counts_asked && !solutions) part.blocks.push_back(counting_rules());
  for (const Exercise& x : exercises)
    part.blocks.push_back(solutions ? solution_of(x) : question_of(x));
  return part;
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

}  // namespace lab
