// The growth of a method's cost: counts and times for the sizes of a sweep
// (teaching/methods/measure.h), with the exponent fitted on log-log axes, and its
// chart drawn by gnuplot.
#ifndef ORDVECT_LAB_SWEEP_H
#define ORDVECT_LAB_SWEEP_H

#include <string>
#include <vector>

#include "teaching/methods/measure.h"
#include "teaching/methods/order_names.h"

namespace lab {

struct SweepPoint {
  int n;
  teaching::Measurement measurement;
};

struct SweepSeries {
  const ordvect::MethodInfo* info;
  std::vector<SweepPoint> points;
};

enum class Quantity { comparisons, copies, time };
double value_of(const SweepPoint& point, Quantity quantity);
double exponent_of(const SweepSeries& series, Quantity quantity);

// The gnuplot script of the chart: reads the data file (N, comparisons,
// copies and time, one block per series) and writes the SVG to its standard
// output, so that the user's file name never enters it.
std::string chart_script(const std::vector<SweepSeries>& series, const std::string& data_path,
                         const std::string& order_name);

// Draws comparisons, copies and time against N as an SVG document, into svg:
// one panel each, on log-log axes fitted to the data, with N^2 and N log2 N
// reference curves through the middle of the smallest size's values and the
// legend beside the panels.
// Returns "" on success, else a message for the user.
std::string draw_svg(const std::vector<SweepSeries>& series, const std::string& order_name,
                     std::string& svg);

}  // namespace lab

#endif  // ORDVECT_LAB_SWEEP_H
