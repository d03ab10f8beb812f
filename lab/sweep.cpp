#include "lab/sweep.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "lab/process.h"

namespace lab {

std::vector<int> sweep_sizes(int limit, int largest) {
  const int top = std::min(limit, largest);
  std::vector<int> sizes;
  for (int n = 16; n < top; n *= 2)
    sizes.push_back(n);
  sizes.push_back(top);
  return sizes;
}

double growth_exponent(const std::vector<double>& x, const std::vector<double>& y) {
  std::vector<double> lx, ly;
  for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) {
    if (x[i] > 0 && y[i] > 0) {
      lx.push_back(std::log(x[i]));
      ly.push_back(std::log(y[i]));
    }
  }
  if (lx.size() < 2) return 0;
  const double count = static_cast<double>(lx.size());
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (std::size_t i = 0; i < lx.size(); ++i) {
    sx += lx[i];
    sy += ly[i];
    sxx += lx[i] * lx[i];
    sxy += lx[i] * ly[i];
  }
  const double denominator = count * sxx - sx * sx;
  return denominator == 0 ? 0 : (count * sxy - sx * sy) / denominator;
}

double exponent_of(const SweepSeries& series, Quantity quantity) {
  std::vector<double> x, y;
  for (const SweepPoint& point : series.points) {
    x.push_back(point.n);
    switch (quantity) {
      case Quantity::comparisons:
        y.push_back(static_cast<double>(point.measurement.counts.comparisons));
        break;
      case Quantity::copies:
        y.push_back(static_cast<double>(point.measurement.counts.copies));
        break;
      case Quantity::time: y.push_back(point.measurement.median_microseconds); break;
    }
  }
  return growth_exponent(x, y);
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

// The gnuplot script: reads the data file that we wrote and writes the SVG
// to its standard output, so that the user's file name never enters it.
std::string gnuplot_script(const std::vector<SweepSeries>& series, const std::string& data_path,
                           const std::string& order_name) {
  std::ostringstream script;
  script << "set terminal svg size 900,600 dynamic enhanced font 'sans,12'\n"
         << "set title 'Crecimiento del costo (orden " << order_name << ")'\n"
         << "set xlabel 'registros (N)'\nset ylabel 'operaciones'\n"
         << "set logscale xy\nset key left top\nset grid\n";
  script << "plot ";
  for (std::size_t s = 0; s < series.size(); ++s) {
    const std::string name = series[s].info->name;
    if (s > 0) script << ", \\\n     ";
    script << "'" << data_path << "' index " << s << " using 1:2 with linespoints title '" << name
           << " comparaciones', '" << data_path << "' index " << s
           << " using 1:3 with linespoints dashtype 2 title '" << name << " copias'";
  }
  script << "\n";
  return script.str();
}

}  // namespace

std::string draw_svg(const std::vector<SweepSeries>& series, const std::string& order_name,
                     const std::string& svg_path) {
  TemporaryFile data;
  TemporaryFile script;
  if (!data.ok() || !script.ok()) return "no se pudo crear un archivo temporal para gnuplot";
  {
    std::ofstream out(data.path());
    for (const SweepSeries& one : series) {
      for (const SweepPoint& point : one.points) {
        out << point.n << ' ' << point.measurement.counts.comparisons << ' '
            << point.measurement.counts.copies << '\n';
      }
      out << "\n\n";
    }
    std::ofstream(script.path()) << gnuplot_script(series, data.path(), order_name);
  }
  const ProcessResult gnuplot = run_process("gnuplot", {script.path()});
  if (gnuplot.exit_status == 127) {
    return "no se encontró gnuplot: instale el paquete gnuplot-nox para dibujar el gráfico";
  }
  if (gnuplot.exit_status != 0 || gnuplot.out.empty()) return "gnuplot no pudo dibujar el gráfico";
  std::ofstream out(svg_path, std::ios::binary);
  out << gnuplot.out;
  if (!out) return "no se pudo escribir " + svg_path;
  return "";
}

}  // namespace lab
