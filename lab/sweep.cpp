#include "sweep.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "process.h"
#include "teaching/text/catalogue.h"

namespace lab {

using teaching::fill;
using teaching::tr;
using teaching::tr_noop;

double value_of(const SweepPoint& point, Quantity quantity) {
  switch (quantity) {
    case Quantity::comparisons: return static_cast<double>(point.measurement.counts.comparisons);
    case Quantity::copies: return static_cast<double>(point.measurement.counts.copies);
    case Quantity::time: return point.measurement.median_microseconds;
  }
  return 0;
}

double exponent_of(const SweepSeries& series, Quantity quantity) {
  std::vector<double> x, y;
  for (const SweepPoint& point : series.points) {
    x.push_back(point.n);
    y.push_back(value_of(point, quantity));
  }
  return teaching::growth_exponent(x, y);
}

namespace {

// A temporary file that is removed when this goes out of scope.
class TemporaryFile {
 public:
  TemporaryFile() {
    // The path goes into the gnuplot script between quotes, so a folder
    // whose name holds a quote or a line break is not used.
    const char* folder = std::getenv("TMPDIR");
    std::string base = folder != nullptr && *folder != '\0' ? folder : "/tmp";
    if (base.find_first_of("'\"\n\\") != std::string::npos) base = "/tmp";
    path_ = base + "/ordvect-lab-XXXXXX";
    fd_ = mkstemp(path_.data());
  }
  ~TemporaryFile() {
    if (fd_ >= 0) {
      close(fd_);
      unlink(path_.c_str());
    }
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  bool ok() const { return fd_ >= 0; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  int fd_ = -1;
};

// One panel per quantity, side by side, the legend to the right of the
// last: twelve methods stay legible.
struct Panel {
  Quantity quantity;
  int column;  // in the data file
  const char* title;
};
const Panel kPanels[] = {{Quantity::comparisons, 2, tr_noop("comparaciones de claves")},
                         {Quantity::copies, 3, tr_noop("copias de registros")},
                         {Quantity::time, 4, tr_noop("tiempo (µs, mediana)")}};

// Twelve colours that tell the methods apart, one per method in table order.
const char* const kColours[] = {"#1f77b4", "#d62728", "#2ca02c", "#9467bd", "#ff7f0e", "#8c564b",
                                "#e377c2", "#17becf", "#7f7f7f", "#bcbd22", "#000080", "#006400"};

struct Range {
  double low = 0, high = 0;
};

// The smallest and largest positive value that `of` gives for the points
// (N, or a quantity); 0.1 .. 1 when there is none.
template <class Value>
Range range_of(const std::vector<SweepSeries>& all_series, Value of) {
  Range range{1e300, 0};
  for (const SweepSeries& series : all_series) {
    for (const SweepPoint& point : series.points) {
      const double y = of(point);
      if (y <= 0) continue;
      range.low = std::min(range.low, y);
      range.high = std::max(range.high, y);
    }
  }
  if (range.high <= 0) return Range{0.1, 1};
  return range;
}

// A text as a string of gnuplot's, between single quotes, where a quote is
// written twice.
std::string gnuplot_string(const std::string& text) {
  std::string quoted = "'";
  for (char c : text)
    quoted += c == '\'' ? std::string("''") : std::string(1, c);
  return quoted + "'";
}

// Where the reference curves start: the geometric mean of the methods'
// values at the smallest N, so that they run through the middle of the data.
double anchor_of(const std::vector<SweepSeries>& all_series, Quantity quantity) {
  double log_sum = 0;
  int count = 0;
  for (const SweepSeries& series : all_series) {
    if (series.points.empty()) continue;
    const double y = value_of(series.points.front(), quantity);
    if (y <= 0) continue;
    log_sum += std::log(y);
    ++count;
  }
  return count == 0 ? 1 : std::exp(log_sum / count);
}

}  // namespace

std::string chart_script(const std::vector<SweepSeries>& all_series, const std::string& data_path,
                         const std::string& order_name) {
  const Range sizes =
      range_of(all_series, [](const SweepPoint& p) { return static_cast<double>(p.n); });
  std::ostringstream script;
  script.precision(10);
  script << "set terminal svg size 1500,560 dynamic enhanced font 'sans,12'\n"
         << "set multiplot title "
         << gnuplot_string(fill(tr("Crecimiento del costo con N (orden %1; escalas logarítmicas)"),
                                {order_name}))
         << "\nset logscale xy\nset grid\nset xlabel " << gnuplot_string(tr("registros (N)"))
         << "\n"
         << "set xrange [" << sizes.low << ':' << sizes.high << "]\n"
         << "set tmargin at screen 0.86\nset bmargin at screen 0.12\n";
  for (std::size_t p = 0; p < std::size(kPanels); ++p) {
    const Panel& panel = kPanels[p];
    const Range values =
        range_of(all_series, [&](const SweepPoint& p) { return value_of(p, panel.quantity); });
    const double anchor = anchor_of(all_series, panel.quantity);
    const double n0 = sizes.low;
    script << "set lmargin at screen " << 0.05 + 0.29 * static_cast<double>(p)
           << "\nset rmargin at screen " << 0.29 + 0.29 * static_cast<double>(p) << "\n"
           << "set title " << gnuplot_string(tr(panel.title)) << "\n"
           << "set yrange [" << values.low / 1.5 << ':' << values.high * 1.5 << "]\n";
    if (p + 1 < std::size(kPanels)) {
      script << "unset key\n";
    } else {
      script << "set key at screen 0.995,0.86 right top vertical Left reverse\n";
    }
    script << "plot ";
    for (std::size_t s = 0; s < all_series.size(); ++s) {
      script << "'" << data_path << "' index " << s << " using 1:" << panel.column
             << " with linespoints pointtype " << 1 + s % 12 << " linecolor rgb '"
             << kColours[s % std::size(kColours)] << "' title '" << all_series[s].info->name
             << "', \\\n     ";
    }
    script << anchor / (n0 * n0) << " * x**2 with lines dashtype 2 linecolor rgb '#999999' "
           << "title 'N^2', \\\n     " << anchor / (n0 * std::log2(n0))
           << " * x * log(x) / log(2) with lines dashtype 3 linecolor rgb '#555555' "
           << "title 'N log_2 N'\n";
  }
  script << "unset multiplot\n";
  return script.str();
}

std::string draw_svg(const std::vector<SweepSeries>& series, const std::string& order_name,
                     std::string& svg) {
  TemporaryFile data;
  TemporaryFile script;
  if (!data.ok() || !script.ok()) return tr("no se pudo crear un archivo temporal para gnuplot");
  {
    std::ofstream out(data.path());
    for (const SweepSeries& one : series) {
      for (const SweepPoint& point : one.points) {
        out << point.n << ' ' << point.measurement.counts.comparisons << ' '
            << point.measurement.counts.copies << ' ' << point.measurement.median_microseconds
            << '\n';
      }
      out << "\n\n";
    }
    std::ofstream(script.path()) << chart_script(series, data.path(), order_name);
  }
  const ProcessResult gnuplot = run_process("gnuplot", {script.path()});
  if (gnuplot.exit_status == 127) {
    return tr("no se encontró gnuplot: instale el paquete gnuplot-nox para dibujar el gráfico");
  }
  if (gnuplot.exit_status != 0 || gnuplot.out.empty())
    return tr("gnuplot no pudo dibujar el gráfico");
  svg = gnuplot.out;
  return "";
}

}  // namespace lab
