// The slides of a trace: what each slide shows is read off the trace, its
// steps, their views, the narration and the code lines that the teaching
// library gives; this file only lays them out, in LaTeX and in SVG.
#include "slides.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>

#include "teaching/code/method_code.h"
#include "teaching/text/catalogue.h"
#include "teaching/trace/narration.h"

namespace lab {
namespace {

using teaching::fill;
using teaching::tr;
using teaching::Trace;
using teaching::TraceStep;

// The player's colours (web/player/palette.js), by name, as red, green and
// blue from 0 to 255.
struct Colour {
  const char* name;
  int red, green, blue;
};
constexpr Colour kColours[] = {{"registros", 0x00, 0x72, 0xB2}, {"centinelas", 0xCC, 0x79, 0xA7},
                               {"zona", 0x00, 0x9E, 0x73},      {"comparada", 0xE6, 0x9F, 0x00},
                               {"escrita", 0xD5, 0x5E, 0x00},   {"final", 0x56, 0xB4, 0xE9},
                               {"tramo", 0xF0, 0xE4, 0x42},     {"fondocodigo", 0xF4, 0xF4, 0xF4}};

std::string hex(const Colour& c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", c.red, c.green, c.blue);
  return text;
}

const Colour& colour(const std::string& name) {
  for (const Colour& c : kColours) {
    if (name == c.name) return c;
  }
  return kColours[0];
}

// The step, or its part, that holds event e.
const TraceStep* step_holding(const Trace& trace, std::size_t e) {
  for (const TraceStep& step : trace.steps) {
    if (e < step.first_event || e >= step.end_event) continue;
    for (const TraceStep& part : step.parts) {
      if (e >= part.first_event && e < part.end_event) return &part;
    }
    return &step;
  }
  return nullptr;
}

// The group of a slot, as the bars colour it.
const char* group_of(const Trace& trace, int slot) {
  if (slot < trace.groups.sentinels) return "centinelas";
  if (slot < trace.groups.sentinels + trace.groups.records) return "registros";
  return "zona";
}

// The colour a slot's bar takes at a moment: the event's last slot written,
// else its slots compared, else settled, else its part of the layout.
const char* mark_of(const PanelMoment& panel, int slot) {
  if (slot == panel.written) return "escrita";
  if (slot == panel.compared[0] || slot == panel.compared[1]) return "comparada";
  if (panel.settled[static_cast<std::size_t>(slot)]) return "final";
  return group_of(*panel.trace, slot);
}

// The narration's index also holds the statement, and so the code line,
// behind each event; the locals after each event give a local record by
// the record it holds, as the page's player shows it.
struct TraceFacts {
  teaching::NarrationIndex narration;
  std::vector<std::optional<std::size_t>> settled_from;
  std::vector<std::vector<std::optional<int>>> locals;
};

std::vector<std::vector<std::optional<int>>> locals_after_events(const Trace& trace) {
  teaching::LocalsByRecord by_record(trace);
  std::vector<std::vector<std::optional<int>>> locals;
  locals.reserve(trace.events.size());
  for (std::size_t e = 0; e < trace.events.size(); ++e)
    locals.push_back(by_record.next());
  return locals;
}

// The method's locals that the last event's call uses, in the order of its
// description: a local record by the key, with its tag, of the record it
// holds.
std::string variables_text(const Trace& trace, const TraceFacts& facts, std::size_t done) {
  std::string text;
  const std::vector<std::optional<int>>& values = facts.locals[done - 1];
  const auto& locals = ordvect::method_locals(trace.info->method);
  for (std::size_t i = 0; i < locals.size(); ++i) {
    const std::optional<int> value = values[i];
    if (!value) continue;
    std::string shown = std::to_string(*value);
    if (locals[i].role == ordvect::LocalRole::key) {
      if (*value <= 0) continue;  // no record: nothing that the student could name
      const auto record = static_cast<std::size_t>(*value);
      shown = std::to_string(trace.keys.at(record - 1)) + trace.tags.at(record);
    }
    text += (text.empty() ? "" : " · ") + std::string(ordvect::local_name(locals[i].local)) +
            " = " + shown;
  }
  return text;
}

void mark_last_event(PanelMoment& panel) {
  const teaching::TraceEvent& event = panel.trace->events[panel.done - 1];
  const auto slot = [](const ordvect::Place& place) { return place.is_slot ? place.slot : -1; };
  if (event.is_copy) {
    panel.written = slot(event.first);
    panel.source = slot(event.second);
  } else {
    panel.compared[0] = slot(event.first);
    panel.compared[1] = slot(event.second);
  }
  panel.comparisons = event.counts.comparisons;
  panel.copies = event.counts.copies;
}

PanelMoment panel_at(const Trace& trace, const TraceFacts& facts, std::size_t at) {
  PanelMoment panel;
  panel.trace = &trace;
  panel.done = std::min(at, trace.events.size());
  const std::vector<int> records = teaching::records_after(trace, panel.done);
  for (std::size_t s = 0; s < records.size(); ++s) {
    const int record = records[s];
    const Clave key = record == 0 ? 0 : trace.keys[static_cast<std::size_t>(record - 1)];
    panel.keys.push_back(key);
    panel.labels.push_back(
        record == 0 ? "" : std::to_string(key) + trace.tags[static_cast<std::size_t>(record)]);
    const auto& from = facts.settled_from[s];
    panel.settled.push_back(std::string(group_of(trace, static_cast<int>(s))) == "registros" &&
                            from && panel.done >= *from);
  }
  const std::string name = trace.info->name;
  if (panel.done == 0) {
    panel.title = name;
    panel.narration =
        trace.events.empty() ? tr("terminado: no hay nada que hacer") : tr("al principio");
    return panel;
  }
  mark_last_event(panel);
  const std::size_t last = panel.done - 1;
  panel.code_line = facts.narration.statements[last];
  panel.narration = teaching::narrate_event(trace, facts.narration, last);
  panel.variables = variables_text(trace, facts, panel.done);
  if (panel.done == trace.events.size())
    panel.narration = fill(tr("%1 — terminado"), {panel.narration});
  const TraceStep* step = step_holding(trace, last);
  panel.title = name;
  if (step != nullptr) {
    panel.view = teaching::step_view(trace, *step);
    if (step->mark.at >= 0 && step->mark.at < static_cast<int>(records.size()))
      panel.step_slot = step->mark.at;
    for (const teaching::StepOpening& opening : facts.narration.openings) {
      if (last >= opening.first_event && last < opening.end_event)
        panel.title += ", " + opening.text;
    }
  }
  return panel;
}

// A bar's height from the lowest key's, `least`, up to `most` for the
// highest key of the records.
struct KeyScale {
  double lowest = 0, span = 1;
  double height(Clave key, double least, double most) const {
    return least + (most - least) * (key - lowest) / span;
  }
};

KeyScale key_scale(const Trace& trace) {
  if (trace.keys.empty()) return {};
  const auto [low, high] = std::minmax_element(trace.keys.begin(), trace.keys.end());
  return {static_cast<double>(*low), *high == *low ? 1.0 : static_cast<double>(*high - *low)};
}

std::vector<std::size_t> positions(const std::vector<Trace>& traces, SlideUnit unit) {
  std::set<std::size_t> all = {0};
  for (const Trace& trace : traces) {
    if (unit == SlideUnit::event) {
      for (std::size_t e = 1; e <= trace.events.size(); ++e)
        all.insert(e);
      continue;
    }
    for (std::size_t end : teaching::step_ends(trace))
      all.insert(end);
  }
  return {all.begin(), all.end()};
}

// --- LaTeX ------------------------------------------------------------------

std::string latex_text(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\textbackslash{}"; break;
      case '{': out += "\\{"; break;
      case '}': out += "\\}"; break;
      case '$': out += "\\$"; break;
      case '&': out += "\\&"; break;
      case '#': out += "\\#"; break;
      case '%': out += "\\%"; break;
      case '_': out += "\\_"; break;
      case '^': out += "\\textasciicircum{}"; break;
      case '~': out += "\\textasciitilde{}"; break;
      default: out += c;
    }
  }
  return out;
}

// A code line in typewriter type, its spaces kept.
std::string latex_code(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == ' ') {
      out += "\\ ";
    } else if (c == '<' || c == '>' || c == '|' || c == '-') {
      out += std::string("{") + c + "}";  // no ligatures, no math
    } else {
      out += latex_text(std::string(1, c));
    }
  }
  return out;
}

std::string mm(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

// The step's marks under and over the bars: its zone as a line under the
// numbers, its slot as a small square under its number, a merge pass's
// runs in turns under the bars and the half it writes as a line over it, a
// partition's pivot key dashed across the zone (at pivot_y).
void latex_step_marks(std::ostringstream& tex, const PanelMoment& panel, double slot_width,
                      double pivot_y) {
  const teaching::StepView& view = *panel.view;
  const auto line = [&](const teaching::SlotRange& range, double y, double thick,
                        const char* colour) {
    if (range.to < range.from || range.from < 0) return;
    tex << "\\put(" << mm(range.from * slot_width) << "," << mm(y) << "){\\textcolor{" << colour
        << "}{\\rule{" << mm((range.to - range.from + 1) * slot_width) << "mm}{" << mm(thick)
        << "mm}}}\n";
  };
  line(view.zone, -9.5, 0.4, "black");
  for (std::size_t i = 0; i < view.runs.size(); ++i)
    line(view.runs[i], -1.6, 0.6, i % 2 == 0 ? "tramo" : "gray");
  if (view.written) line(*view.written, 19, 0.5, "escrita");
  if (panel.step_slot >= 0) line({panel.step_slot, panel.step_slot}, -11.5, 1.2, "black");
  if (view.pivot) {
    const double from = view.zone.from * slot_width, to = (view.zone.to + 1) * slot_width;
    for (double x = from; x < to; x += 3)
      tex << "\\put(" << mm(x) << "," << mm(pivot_y) << "){\\rule{1.5mm}{0.2mm}}\n";
  }
}

// The bars of one panel in a picture `width` mm wide: the bar of each
// slot, its key under it and its number under that; the step's zone as a
// line under the numbers; the pivot's key as a dashed line across.
std::string latex_bars(const PanelMoment& panel, double width) {
  const Trace& trace = *panel.trace;
  const int slots = static_cast<int>(panel.keys.size());
  const double slot_width = width / std::max(1, slots);
  const double height = 18;
  const KeyScale scale = key_scale(trace);
  const auto bar_height = [&](Clave key) { return scale.height(key, 1.5, height); };
  std::ostringstream tex;
  tex << "\\begin{picture}(" << mm(width) << "," << mm(height + 12) << ")(0,-12)\n";
  for (int s = 0; s < slots; ++s) {
    const std::size_t i = static_cast<std::size_t>(s);
    const std::string fill = mark_of(panel, s);
    const double x = s * slot_width;
    if (panel.labels[i].empty()) {
      tex << "\\put(" << mm(x + 0.3) << ",0){\\textcolor{" << fill << "}{\\rule{"
          << mm(slot_width - 0.6) << "mm}{0.3mm}}}\n";
    } else {
      tex << "\\put(" << mm(x + 0.3) << ",0){\\textcolor{" << fill << "}{\\rule{"
          << mm(slot_width - 0.6) << "mm}{" << mm(bar_height(panel.keys[i])) << "mm}}}\n";
    }
    if (s == panel.source) {
      tex << "\\put(" << mm(x + 0.3) << ",-0.8){\\textcolor{escrita}{\\rule{"
          << mm(slot_width - 0.6) << "mm}{0.5mm}}}\n";
    }
    tex << "\\put(" << mm(x) << ",-4){\\makebox(" << mm(slot_width) << ",3)[c]{\\scriptsize "
        << latex_text(panel.labels[i].empty() ? "." : panel.labels[i]) << "}}\n";
    tex << "\\put(" << mm(x) << ",-7.5){\\makebox(" << mm(slot_width)
        << ",3)[c]{\\tiny\\textcolor{gray}{" << s << "}}}\n";
  }
  if (panel.view)
    latex_step_marks(tex, panel, slot_width,
                     bar_height(panel.view->pivot ? panel.view->pivot->key : 0));
  tex << "\\end{picture}";
  return tex.str();
}

// A window of the method's code around the marked line.
std::string latex_code_box(const PanelMoment& panel, std::size_t lines_shown) {
  const std::vector<teaching::SourceLine> code = teaching::method_source(panel.trace->info->method);
  const std::size_t marked = panel.code_line < 0 ? 0 : static_cast<std::size_t>(panel.code_line);
  std::size_t first = marked > lines_shown / 2 ? marked - lines_shown / 2 : 0;
  if (code.size() > lines_shown) first = std::min(first, code.size() - lines_shown);
  const std::size_t last = std::min(code.size(), first + lines_shown);
  std::string tex = "{\\ttfamily\\tiny\n";
  for (std::size_t i = first; i < last; ++i) {
    const std::string text = "\\mbox{" + latex_code(code[i].text) + "}";
    if (panel.code_line >= 0 && i == marked) {
      tex += "\\colorbox{comparada}{\\parbox{\\linewidth}{" + text + "}}\\\\\n";
    } else {
      tex += "\\hspace*{\\fboxsep}" + text + "\\\\\n";
    }
  }
  return tex + "}";
}

std::string latex_panel(const PanelMoment& panel, double width, std::size_t code_lines) {
  std::ostringstream tex;
  tex << "{\\small\\textbf{" << latex_text(panel.title) << "}}\\par\\smallskip\n"
      << latex_bars(panel, width) << "\\par\\smallskip\n"
      << "{\\footnotesize\\raggedright " << latex_text(panel.narration) << "\\par}\n"
      << "{\\footnotesize " << latex_text(tr("comparaciones")) << ": " << panel.comparisons
      << " \\quad " << latex_text(tr("copias")) << ": " << panel.copies << "}\\par\n"
      << "{\\footnotesize\\raggedright " << latex_text(panel.variables) << "\\par}\\smallskip\n"
      << latex_code_box(panel, code_lines) << "\n";
  return tex.str();
}

// --- SVG --------------------------------------------------------------------

std::string xml_text(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '&') {
      out += "&amp;";
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else if (c == '"') {
      out += "&quot;";
    } else {
      out += c;
    }
  }
  return out;
}

std::string px(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

struct Box {
  double left, top, width;
};

struct Row {
  double left, bottom, slot_width;
};

// The step's marks, as on the page: the zone's line under the numbers with
// a triangle under the step's slot, a merge pass's runs in turns under the
// bars and the half it writes dashed around it, a partition's pivot key
// dashed across the zone (at pivot_y).
void svg_step_marks(std::ostringstream& svg, const PanelMoment& panel, const Row& row,
                    double pivot_y, double font) {
  const teaching::StepView& view = *panel.view;
  const auto x_of = [&](int slot) { return row.left + slot * row.slot_width; };
  const double under = row.bottom + 2 * font + 14;
  const teaching::SlotRange& zone = view.zone;
  if (zone.to >= zone.from && zone.from >= 0) {
    svg << "<rect class=\"zona-del-paso\" x=\"" << px(x_of(zone.from)) << "\" y=\"" << px(under)
        << "\" width=\"" << px((zone.to - zone.from + 1) * row.slot_width)
        << "\" height=\"4\" fill=\"#000\"/>\n";
  }
  if (panel.step_slot >= 0) {
    const double x = x_of(panel.step_slot) + row.slot_width / 2;
    svg << "<path class=\"casilla-del-paso\" d=\"M" << px(x) << " " << px(under + 6)
        << " l-7 12 h14 z\"/>\n";
  }
  for (std::size_t i = 0; i < view.runs.size(); ++i) {
    svg << "<rect class=\"tramo\" x=\"" << px(x_of(view.runs[i].from)) << "\" y=\""
        << px(row.bottom + 1) << "\" width=\""
        << px((view.runs[i].to - view.runs[i].from + 1) * row.slot_width)
        << "\" height=\"5\" fill=\"" << (i % 2 == 0 ? hex(colour("tramo")) : "#999999") << "\"/>\n";
  }
  if (view.written) {
    svg << "<rect class=\"escribe\" x=\"" << px(x_of(view.written->from) + 1) << "\" y=\""
        << px(row.bottom - 218) << "\" width=\""
        << px((view.written->to - view.written->from + 1) * row.slot_width - 2)
        << "\" height=\"216\" fill=\"none\" stroke=\"" << hex(colour("escrita"))
        << "\" stroke-width=\"2\" stroke-dasharray=\"6 4\"/>\n";
  }
  if (view.pivot) {
    svg << "<line class=\"pivote\" x1=\"" << px(x_of(zone.from)) << "\" x2=\""
        << px(x_of(zone.to + 1)) << "\" y1=\"" << px(pivot_y) << "\" y2=\"" << px(pivot_y)
        << "\" stroke=\"#000\" stroke-width=\"2\" stroke-dasharray=\"8 5\"/>\n";
  }
}

void svg_bars(std::ostringstream& svg, const PanelMoment& panel, const Box& box) {
  const Trace& trace = *panel.trace;
  const int slots = static_cast<int>(panel.keys.size());
  const double slot_width = box.width / std::max(1, slots);
  const double height = 220, bottom = box.top + height;
  const KeyScale scale = key_scale(trace);
  const auto bar_height = [&](Clave key) { return scale.height(key, 6, height); };
  const double font = std::min(22.0, std::max(9.0, slot_width * 0.55));
  svg << "<g class=\"barras\">\n";
  for (int s = 0; s < slots; ++s) {
    const std::size_t i = static_cast<std::size_t>(s);
    const std::string fill = mark_of(panel, s);
    const double x = box.left + s * slot_width;
    const double h = panel.labels[i].empty() ? 10 : bar_height(panel.keys[i]);
    svg << "<rect x=\"" << px(x + 1) << "\" y=\"" << px(bottom - h) << "\" width=\""
        << px(std::max(1.0, slot_width - 2)) << "\" height=\"" << px(h) << "\"";
    if (panel.labels[i].empty()) {
      svg << " fill=\"none\" stroke=\"" << hex(colour(fill)) << "\" stroke-dasharray=\"4 3\"";
    } else {
      svg << " fill=\"" << hex(colour(fill)) << "\"";
    }
    if (s == panel.source) {
      svg << " stroke=\"" << hex(colour("escrita"))
          << "\" stroke-width=\"3\" stroke-dasharray=\"6 3\"";
    }
    svg << "/>\n";
    svg << "<text class=\"clave\" x=\"" << px(x + slot_width / 2) << "\" y=\""
        << px(bottom + font + 4) << "\" font-size=\"" << px(font) << "\" text-anchor=\"middle\">"
        << xml_text(panel.labels[i]) << "</text>\n";
    svg << "<text class=\"casilla\" x=\"" << px(x + slot_width / 2) << "\" y=\""
        << px(bottom + 2 * font + 8) << "\" font-size=\"" << px(font * 0.7)
        << "\" fill=\"#555\" text-anchor=\"middle\">" << s << "</text>\n";
  }
  svg << "</g>\n";
  if (panel.view) {
    svg_step_marks(svg, panel, {box.left, bottom, slot_width},
                   bottom - bar_height(panel.view->pivot ? panel.view->pivot->key : 0), font);
  }
}

void svg_code(std::ostringstream& svg, const PanelMoment& panel, const Box& box,
              std::size_t lines_shown) {
  const std::vector<teaching::SourceLine> code = teaching::method_source(panel.trace->info->method);
  const std::size_t marked = panel.code_line < 0 ? 0 : static_cast<std::size_t>(panel.code_line);
  std::size_t first = marked > lines_shown / 2 ? marked - lines_shown / 2 : 0;
  if (code.size() > lines_shown) first = std::min(first, code.size() - lines_shown);
  const std::size_t last = std::min(code.size(), first + lines_shown);
  const double line_height = 17;
  svg << "<rect x=\"" << px(box.left) << "\" y=\"" << px(box.top) << "\" width=\"" << px(box.width)
      << "\" height=\"" << px(line_height * lines_shown + 8) << "\" fill=\""
      << hex(colour("fondocodigo")) << "\"/>\n<g class=\"codigo\" font-family=\"monospace\" "
      << "font-size=\"13\">\n";
  for (std::size_t i = first; i < last; ++i) {
    const double y = box.top + 4 + line_height * static_cast<double>(i - first);
    if (panel.code_line >= 0 && i == marked) {
      svg << "<rect class=\"marcada\" x=\"" << px(box.left) << "\" y=\"" << px(y) << "\" width=\""
          << px(box.width) << "\" height=\"" << px(line_height) << "\" fill=\""
          << hex(colour("comparada")) << "\"/>\n";
    }
    svg << "<text x=\"" << px(box.left + 6) << "\" y=\"" << px(y + 13)
        << "\" xml:space=\"preserve\">" << xml_text(code[i].text) << "</text>\n";
  }
  svg << "</g>\n";
}

// Words put on lines of at most `most` characters (a longer word alone).
std::vector<std::string> wrapped(const std::string& text, std::size_t most) {
  std::vector<std::string> lines(1);
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    if (!lines.back().empty() && lines.back().size() + 1 + word.size() > most) lines.emplace_back();
    lines.back() += (lines.back().empty() ? "" : " ") + word;
  }
  return lines;
}

void svg_panel(std::ostringstream& svg, const PanelMoment& panel, const Box& box) {
  // Some 0.5 em to a character of sans-serif type, 18 px high.
  const auto most = static_cast<std::size_t>(box.width / 9.5);
  svg << "<g class=\"panel\">\n";
  double y = box.top + 22;
  for (const std::string& line : wrapped(panel.title, most * 18 / 20)) {
    svg << "<text class=\"titulo\" x=\"" << px(box.left) << "\" y=\"" << px(y)
        << "\" font-size=\"20\" font-weight=\"bold\">" << xml_text(line) << "</text>\n";
    y += 24;
  }
  svg_bars(svg, panel, {box.left, y - 4, box.width * 0.98});
  y += 316;
  svg << "<text class=\"narracion\" font-size=\"18\">";
  for (const std::string& line : wrapped(panel.narration, most)) {
    svg << "<tspan x=\"" << px(box.left) << "\" y=\"" << px(y) << "\">" << xml_text(line)
        << "</tspan>";
    y += 22;
  }
  svg << "</text>\n<text class=\"cuentas\" x=\"" << px(box.left) << "\" y=\"" << px(y + 4)
      << "\" font-size=\"18\">" << xml_text(tr("comparaciones")) << ": " << panel.comparisons
      << " · " << xml_text(tr("copias")) << ": " << panel.copies << "</text>\n";
  y += 24;
  svg << "<text class=\"variables\" x=\"" << px(box.left) << "\" y=\"" << px(y + 4)
      << "\" font-size=\"16\" font-family=\"monospace\">" << xml_text(panel.variables)
      << "</text>\n";
  const double code_top = y + 18;
  const auto lines_fit = static_cast<std::size_t>((720 - 12 - code_top - 8) / 17);
  svg_code(svg, panel, {box.left, code_top, box.width}, lines_fit);
  svg << "</g>\n";
}

}  // namespace

std::vector<SlideMoment> slide_moments(const std::vector<Trace>& traces, SlideUnit unit) {
  std::vector<TraceFacts> facts;
  facts.reserve(traces.size());
  for (const Trace& trace : traces) {
    facts.push_back({teaching::narration_index(trace), teaching::settled_from(trace),
                     locals_after_events(trace)});
  }
  std::vector<SlideMoment> moments;
  for (std::size_t at : positions(traces, unit)) {
    SlideMoment moment{at, {}};
    for (std::size_t i = 0; i < traces.size(); ++i)
      moment.panels.push_back(panel_at(traces[i], facts[i], at));
    moments.push_back(std::move(moment));
  }
  return moments;
}

std::string beamer_deck(const std::vector<SlideMoment>& moments) {
  std::ostringstream tex;
  tex << "\\documentclass[aspectratio=169,10pt]{beamer}\n"
         "\\usepackage[utf8]{inputenc}\n\\usepackage[T1]{fontenc}\n\\usepackage{lmodern}\n";
  // An English deck tells LaTeX its language.
  if (teaching::language() == teaching::Language::english) tex << "\\usepackage[english]{babel}\n";
  tex << "\\setbeamertemplate{navigation symbols}{}\n"
         // No word of a narration is broken across lines.
         "\\hyphenpenalty=10000\n\\exhyphenpenalty=10000\n"
         "\\setlength{\\unitlength}{1mm}\n\\setlength{\\fboxsep}{1pt}\n";
  for (const Colour& c : kColours) {
    tex << "\\definecolor{" << c.name << "}{rgb}{" << mm(c.red / 255.0) << ","
        << mm(c.green / 255.0) << "," << mm(c.blue / 255.0) << "}\n";
  }
  tex << "\\begin{document}\n";
  for (const SlideMoment& moment : moments) {
    const std::size_t panels = moment.panels.size();
    const double width = panels == 1 ? 120 : 68;
    tex << "\\begin{frame}\n";
    if (panels == 1) {
      tex << latex_panel(moment.panels.front(), width, 10);
    } else {
      tex << "\\begin{columns}[T]\n";
      for (const PanelMoment& panel : moment.panels) {
        tex << "\\begin{column}{0.49\\textwidth}\n"
            << latex_panel(panel, width, 8) << "\\end{column}\n";
      }
      tex << "\\end{columns}\n";
    }
    tex << "\\end{frame}\n";
  }
  tex << "\\end{document}\n";
  return tex.str();
}

std::string svg_slide(const SlideMoment& moment) {
  std::ostringstream svg;
  svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1280\" height=\"720\" "
         "viewBox=\"0 0 1280 720\" font-family=\"sans-serif\">\n"
         "<rect width=\"1280\" height=\"720\" fill=\"#fff\"/>\n";
  const std::size_t panels = moment.panels.size();
  const double width = panels == 1 ? 1200 : 590;
  for (std::size_t i = 0; i < panels; ++i)
    svg_panel(svg, moment.panels[i],
              {(panels == 1 ? 40 : 30) + static_cast<double>(i) * 630, 20, width});
  svg << "</svg>\n";
  return svg.str();
}

std::string svg_slide_name(std::size_t number, std::size_t last) {
  const std::string digits = std::to_string(number);
  const std::size_t width = std::max<std::size_t>(3, std::to_string(last).size());
  return "cuadro-" + std::string(width - digits.size(), '0') + digits + ".svg";
}

}  // namespace lab
