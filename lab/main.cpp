// ordvect-lab: the workbench.  Counts, times, sweeps and traces the methods of
// the record vector, on inputs laid out as each method needs them.
#include <unistd.h>

#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "lab/measure.h"
#include "lab/options.h"
#include "lab/orders.h"
#include "lab/page.h"
#include "lab/sweep.h"
#include "lab/trace.h"

namespace {

using lab::Options;
using ordvect::MethodInfo;

constexpr int kDefaultTableSize = 2048;
constexpr int kDefaultTraceSize = 10;
constexpr int kMaxTextTrace = 30;

int usage_error(const std::string& message) {
  std::cerr << "ordvect-lab: " << message << " (ordvect-lab --help muestra el uso)\n";
  return 2;
}

// Everything written must have reached standard output; a full disk or a
// closed pipe is a failure, not a success.
int with_output_checked(int status) {
  std::cout.flush();
  if (std::cout) return status;
  std::cerr << "ordvect-lab: no se pudo escribir la salida\n";
  return 1;
}

// Text padded to a width in characters (the texts are UTF-8).
std::string pad(const std::string& text, int width, bool right = false) {
  int characters = 0;
  for (char c : text)
    characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  const std::string fill(width > characters ? static_cast<std::size_t>(width - characters) : 0,
                         ' ');
  return right ? fill + text : text + fill;
}

std::string fixed(double value, int decimals) {
  std::ostringstream text;
  text << std::fixed << std::setprecision(decimals) << value;
  return text.str();
}

// Progress on standard error, only when it is a terminal.
class Progress {
 public:
  Progress() : shown_(isatty(STDERR_FILENO) != 0) {}
  ~Progress() {
    if (shown_ && used_) std::cerr << "\r" << std::string(70, ' ') << "\r" << std::flush;
  }
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;
  void show(const std::string& what) {
    if (!shown_) return;
    used_ = true;
    std::cerr << "\r" << pad(what, 70) << std::flush;
  }

 private:
  bool shown_;
  bool used_ = false;
};

// The chosen methods that can take n records.  A method that was asked for by
// name and cannot is an error; one that came with the default list is left
// out with a note.
bool methods_for_size(const Options& options, int n, std::vector<const MethodInfo*>& chosen,
                      std::string& error) {
  chosen.clear();
  std::vector<const MethodInfo*> candidates = options.methods;
  if (candidates.empty()) {
    for (const MethodInfo& info : ordvect::all_methods())
      candidates.push_back(&info);
  }
  for (const MethodInfo* info : candidates) {
    if (n <= ordvect::max_records(*info)) {
      chosen.push_back(info);
    } else if (options.methods_chosen) {
      error = "talle " + std::to_string(n) + " mayor que lo que admite " + info->name + " (" +
              std::to_string(ordvect::max_records(*info)) + " registros como máximo)";
      return false;
    } else {
      std::cerr << "ordvect-lab: " << info->name << " admite a lo sumo "
                << ordvect::max_records(*info) << " registros; se omite para " << n << "\n";
    }
  }
  return true;
}

std::vector<lab::Order> orders_or(const Options& options, std::vector<lab::Order> fallback) {
  return options.orders.empty() ? fallback : options.orders;
}

void print_table_header(const Options& options) {
  if (options.csv) {
    std::cout << "metodo,orden,registros,comparaciones,copias,tiempo_us,verificado\n";
    return;
  }
  std::cout << "Métodos de OrdVect; tiempo: mediana de " << options.runs
            << " ejecuciones; Encontrar busca la mediana\n\n"
            << pad("método", 12) << pad("orden", 11) << pad("registros", 10, true)
            << pad("comparaciones", 15, true) << pad("copias", 12, true)
            << pad("tiempo (µs)", 13, true) << "  verificado\n";
}

// order_name: the order the keys were drawn in, or "claves" for keys given
// with -c.
void print_table_row(const Options& options, const MethodInfo& info, const std::string& order_name,
                     int n, const lab::Measurement& m) {
  if (options.csv) {
    std::cout << info.name << ',' << order_name << ',' << n << ',' << m.counts.comparisons << ','
              << m.counts.copies << ',' << fixed(m.median_microseconds, 1) << ','
              << (m.fault.empty() ? "si" : "no") << '\n';
    return;
  }
  std::cout << pad(info.name, 12) << pad(order_name, 11) << pad(std::to_string(n), 10, true)
            << pad(std::to_string(m.counts.comparisons), 15, true)
            << pad(std::to_string(m.counts.copies), 12, true)
            << pad(fixed(m.median_microseconds, 1), 13, true) << "  "
            << (m.fault.empty() ? "✓" : "✗ " + m.fault) << '\n';
}

// The table on the keys given with -c: every chosen method that can take them.
int run_table_on_keys(const Options& options) {
  if (!options.sizes.empty() || !options.orders.empty()) {
    return usage_error("la tabla toma -c o bien -n y -o, no ambos");
  }
  const std::vector<Clave>& keys = *options.keys;
  const int n = static_cast<int>(keys.size());
  std::vector<const MethodInfo*> methods;
  std::string error;
  if (!methods_for_size(options, n, methods, error)) return usage_error(error);
  bool all_verified = true;
  print_table_header(options);
  for (const MethodInfo* info : methods) {
    const lab::Measurement m = lab::measure(*info, keys, options.runs);
    all_verified = all_verified && m.fault.empty();
    print_table_row(options, *info, "claves", n, m);
  }
  return all_verified ? 0 : 1;
}

int run_table(const Options& options) {
  if (options.keys) return run_table_on_keys(options);
  const std::vector<int> sizes =
      options.sizes.empty() ? std::vector<int>{kDefaultTableSize} : options.sizes;
  const auto orders =
      orders_or(options, {lab::Order::ordered, lab::Order::random, lab::Order::inverse});
  // Every size is checked before anything runs.
  std::vector<std::vector<const MethodInfo*>> methods_of_size(sizes.size());
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    std::string error;
    if (!methods_for_size(options, sizes[i], methods_of_size[i], error)) return usage_error(error);
  }
  bool all_verified = true;
  Progress progress;
  print_table_header(options);
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const int n = sizes[i];
    for (const MethodInfo* info : methods_of_size[i]) {
      for (lab::Order order : orders) {
        const lab::OrderInfo& order_info = lab::order_info(order);
        progress.show(std::string(info->name) + ", " + order_info.name + ", " + std::to_string(n));
        const lab::Measurement m =
            lab::measure(*info, lab::make_keys(order, n, options.seed), options.runs);
        all_verified = all_verified && m.fault.empty();
        print_table_row(options, *info, order_info.name, n, m);
      }
    }
  }
  return all_verified ? 0 : 1;
}

// The chosen methods for a sweep up to its limit; a method named on the
// command line must take the limit itself.
bool sweep_methods(const Options& options, std::vector<const MethodInfo*>& methods,
                   std::string& error) {
  if (!options.sizes.empty()) {
    error = "el barrido toma su talle mayor de --hasta, no de -n";
    return false;
  }
  if (!methods_for_size(options, 16, methods, error)) return false;
  for (const MethodInfo* info : methods) {
    if (options.methods_chosen && options.sweep_limit > ordvect::max_records(*info)) {
      error = "talle final " + std::to_string(options.sweep_limit) + " mayor que lo que admite " +
              info->name + " (" + std::to_string(ordvect::max_records(*info)) +
              " registros como máximo)";
      return false;
    }
  }
  return true;
}

std::vector<lab::SweepSeries> measure_sweep(const Options& options, lab::Order order,
                                            const std::vector<const MethodInfo*>& methods,
                                            Progress& progress) {
  const lab::OrderInfo& order_info = lab::order_info(order);
  std::vector<lab::SweepSeries> all_series;
  for (const MethodInfo* info : methods) {
    lab::SweepSeries series{info, {}};
    for (int n : lab::sweep_sizes(options.sweep_limit, ordvect::max_records(*info))) {
      progress.show("barrido " + std::string(info->name) + ", " + order_info.name + ", " +
                    std::to_string(n) + " registros");
      series.points.push_back(
          {n, lab::measure(*info, lab::make_keys(order, n, options.seed), options.runs)});
    }
    all_series.push_back(series);
  }
  return all_series;
}

void print_sweep_csv(const std::vector<lab::SweepSeries>& all_series, const char* order_name) {
  for (const auto& series : all_series) {
    for (const auto& point : series.points) {
      std::cout << series.info->name << ',' << order_name << ',' << point.n << ','
                << point.measurement.counts.comparisons << ',' << point.measurement.counts.copies
                << ',' << fixed(point.measurement.median_microseconds, 1) << '\n';
    }
  }
}

void print_sweep_text(const Options& options, const std::vector<lab::SweepSeries>& all_series,
                      const char* order_name) {
  std::cout << "Barrido sobre el orden " << order_name << "; tiempo: mediana de " << options.runs
            << " ejecuciones\n\n"
            << pad("método", 12) << pad("registros", 10, true) << pad("comparaciones", 15, true)
            << pad("copias", 12, true) << pad("tiempo (µs)", 13, true) << "\n";
  for (const auto& series : all_series) {
    for (const auto& point : series.points) {
      std::cout << pad(series.info->name, 12) << pad(std::to_string(point.n), 10, true)
                << pad(std::to_string(point.measurement.counts.comparisons), 15, true)
                << pad(std::to_string(point.measurement.counts.copies), 12, true)
                << pad(fixed(point.measurement.median_microseconds, 1), 13, true) << "\n";
    }
  }
  std::cout << "\nExponente de crecimiento (pendiente en escala log-log)\n"
            << pad("método", 12) << pad("comparaciones", 15, true) << pad("copias", 12, true)
            << pad("tiempo", 13, true) << "\n";
  for (const auto& series : all_series) {
    std::cout << pad(series.info->name, 12)
              << pad(fixed(lab::exponent_of(series, lab::Quantity::comparisons), 2), 15, true)
              << pad(fixed(lab::exponent_of(series, lab::Quantity::copies), 2), 12, true)
              << pad(fixed(lab::exponent_of(series, lab::Quantity::time), 2), 13, true) << "\n";
  }
  std::cout << "\n";
}

bool all_kept_their_contract(const std::vector<lab::SweepSeries>& all_series) {
  for (const auto& series : all_series) {
    for (const auto& point : series.points) {
      if (!point.measurement.fault.empty()) return false;
    }
  }
  return true;
}

int run_sweep(const Options& options) {
  std::vector<const MethodInfo*> methods;
  std::string error;
  if (!sweep_methods(options, methods, error)) return usage_error(error);
  const auto orders = orders_or(options, {lab::Order::random});
  bool all_verified = true;
  bool chart_failed = false;
  Progress progress;
  if (options.csv) std::cout << "metodo,orden,registros,comparaciones,copias,tiempo_us\n";
  for (lab::Order order : orders) {
    const char* order_name = lab::order_info(order).name;
    const auto all_series = measure_sweep(options, order, methods, progress);
    all_verified = all_verified && all_kept_their_contract(all_series);
    if (options.csv) {
      print_sweep_csv(all_series, order_name);
    } else {
      print_sweep_text(options, all_series, order_name);
    }
    if (options.svg_path.empty()) continue;
    // One chart per order: with several orders, each gets its own file.
    std::string path = options.svg_path;
    if (orders.size() > 1) path += std::string(".") + order_name + ".svg";
    const std::string problem = lab::draw_svg(all_series, order_name, path);
    if (!problem.empty()) {
      std::cerr << "ordvect-lab: " << problem << "\n";
      chart_failed = true;
    }
  }
  if (!all_verified)
    std::cerr << "ordvect-lab: algún resultado no cumplió el contrato del método\n";
  return all_verified && !chart_failed ? 0 : 1;
}

int run_trace(const Options& options) {
  const bool page = !options.page_path.empty();
  const std::size_t most_methods = page ? 2 : 1;
  if (options.methods.empty() || options.methods.size() > most_methods) {
    return usage_error(page ? "la traza pide uno o dos métodos" : "la traza pide un método");
  }
  std::vector<Clave> keys;
  if (options.keys) {
    if (!options.sizes.empty()) return usage_error("la traza toma -c o -n, no ambos");
    keys = *options.keys;
  } else {
    const int n = options.sizes.empty() ? kDefaultTraceSize : options.sizes.front();
    if (options.sizes.size() > 1) return usage_error("la traza toma un solo talle");
    keys = lab::make_keys(orders_or(options, {lab::Order::random}).front(), n, options.seed);
  }
  const int most_records = page ? lab::kMaxTracedRecords : kMaxTextTrace;
  if (static_cast<int>(keys.size()) > most_records) {
    return usage_error("la traza admite a lo sumo " + std::to_string(most_records) +
                       " registros: " + std::to_string(keys.size()));
  }
  std::vector<lab::Trace> traces;
  for (const MethodInfo* info : options.methods)
    traces.push_back(lab::record_trace(*info, keys));
  if (page) {
    const std::string problem = lab::write_page(traces, options.page_path);
    if (!problem.empty()) {
      std::cerr << "ordvect-lab: " << problem << "\n";
      return 1;
    }
    std::cout << "Página escrita en " << options.page_path << "\n";
    return 0;
  }
  lab::print_trace(std::cout, traces.front());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  std::string error;
  const auto options = lab::parse_options(arguments, error);
  if (!options) return usage_error(error);
  switch (options->command) {
    case lab::Command::help: std::cout << lab::usage(); return with_output_checked(0);
    case lab::Command::version:
      std::cout << "ordvect-lab " ORDVECT_VERSION "\n";
      return with_output_checked(0);
    case lab::Command::table: return with_output_checked(run_table(*options));
    case lab::Command::sweep: return with_output_checked(run_sweep(*options));
    case lab::Command::trace: return with_output_checked(run_trace(*options));
  }
  return 0;
}
