// A trace as slides for a lecture: one slide per step of the methods (or per
// event), each with the bars and their marks, the method's code with the line
// of the last event, its narration and the counts so far; one or two methods
// side by side, moving together as on the page.  As a LaTeX Beamer deck and
// as one SVG picture per slide, for any other slide program.
#ifndef ORDVECT_LAB_SLIDES_H
#define ORDVECT_LAB_SLIDES_H

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "teaching/trace/step_view.h"
#include "teaching/trace/trace.h"

namespace lab {

enum class SlideUnit { step, event };

// One method at one moment of the run: after its first `done` events.
struct PanelMoment {
  const teaching::Trace* trace = nullptr;
  std::size_t done;
  std::vector<std::string> labels;  // each slot's key with its tag, "" for no record
  std::vector<Clave> keys;          // each slot's key
  std::vector<bool> settled;        // each slot: it holds its final record
  int compared[2] = {-1, -1};       // the last event's slots, -1 for none
  int written = -1, source = -1;
  std::optional<teaching::StepView> view;  // of the step or part of the last event
  int step_slot = -1;                      // the slot the step centres on, -1 for none
  std::string title;                       // the method and its step
  std::string narration;
  std::string variables;  // the method's locals after the last event: "i = 1 · aux = 3a"
  long long comparisons = 0, copies = 0;
  int code_line = -1;  // index in method_source, -1 before the first event
};

struct SlideMoment {
  std::size_t at;  // the position, shared by the panels as on the page
  std::vector<PanelMoment> panels;
};

// The moments the slides show: the start, then the end of every step of any
// of the traces, where the player's step buttons stop (step_ends: a
// Sacudida cycle, not each of its sweeps), or every event; in order.
std::vector<SlideMoment> slide_moments(const std::vector<teaching::Trace>& traces, SlideUnit unit);

// The Beamer deck, for pdflatex.
std::string beamer_deck(const std::vector<SlideMoment>& moments);

// One slide as an SVG picture of 1280 by 720.
std::string svg_slide(const SlideMoment& moment);

// "cuadro-007.svg": numbered from 1, as wide as the last number, three
// digits at least.
std::string svg_slide_name(std::size_t number, std::size_t last);

}  // namespace lab

#endif  // ORDVECT_LAB_SLIDES_H
