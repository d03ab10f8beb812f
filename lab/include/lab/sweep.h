// The growth of a method's cost: counts and times for sizes doubling from
// 16, with the exponent fitted on log-log axes, and its chart drawn by gnuplot.
#ifndef ORDVECT_LAB_SWEEP_H
#define ORDVECT_LAB_SWEEP_H

#include <string>
#include <vector>

#include "lab/measure.h"
#include "lab/orders.h"

namespace lab {

struct SweepPoint {
  int n;
  Measurement measurement;
};

struct SweepSeries {
  const ordvect::MethodInfo* info;
  std::vector<SweepPoint> points;
};

// 16, 32, 64 ... up to the limit, the limit itself last: at most `largest`.
std::vector<int> sweep_sizes(int limit, int largest);

// The slope of the least-squares line through (log x, log y), over the points
// with y > 0; 0 when fewer than two remain.
double growth_exponent(const std::vector<double>& x, const std::vector<double>& y);

enum class Quantity { comparisons, copies, time };
double exponent_of(const SweepSeries& series, Quantity quantity);

// Draws comparisons and copies against N, on log-log axes, into an SVG file.
// Returns "" on success, else a message for the user.
std::string draw_svg(const std::vector<SweepSeries>& series, const std::string& order_name,
                     const std::string& svg_path);

}  // namespace lab

#endif  // ORDVECT_LAB_SWEEP_H
