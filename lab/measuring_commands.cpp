// tabla and barrido: the methods counted, timed and checked on each order.
#include "commands.h"

#include <iostream>
#include <string>
#include <vector>

#include "report.h"
#include "sweep.h"
#include "teaching/methods/measure.h"
#include "teaching/methods/order_names.h"
#include "teaching/text/catalogue.h"

namespace lab {

using ordvect::MethodInfo;
namespace {

lab::Format format_of(const Options& options) {
  return options.csv ? lab::Format::csv : lab::Format::text;
}

// Without a rank in the options the wording falls back to the median.
std::string rank_text(const Options& options) {
  return options.rank ? teaching::fill(teaching::tr("el rango %1"), {std::to_string(*options.rank)})
                      : teaching::tr("la mediana");
}

// One row of the table; false when the result broke the method's contract.
bool measure_row(const Options& options, const MethodInfo& info, const char* order_name,
                 const std::vector<Clave>& keys) {
  const int n = static_cast<int>(keys.size());
  // rank_for works out the rank from the options and this row's n, so one run can use a different
  // rank for each size.
  const teaching::Measurement m =
      teaching::measure(info, keys, options.runs, lab::rank_for(options, n));
  // The row holds pointers to info and to the local m, so it has to be printed before this
  // function returns.
  lab::print_table_row(std::cout, format_of(options), lab::Row{&info, order_name, n, &m});
  return m.fault.empty();
}

// The table on the keys given with -c: every chosen method that can take them.
int run_table_on_keys(const Options& options) {
  // Dereferences options.keys, so the caller must have checked that keys were given, as run_table
  // does.
  const std::vector<Clave>& keys = *options.keys;
  const lab::MethodChoice choice = lab::methods_for_size(options, static_cast<int>(keys.size()));
  print_notes(choice.notes);
  bool all_verified = true;
  lab::print_table_header(std::cout, format_of(options), options.runs, rank_text(options));
  // measure_row stands to the left of && so that it runs and prints its row even after an earlier
  // method has failed; the other way round, the table would stop at the first failure.
  for (const MethodInfo* info : choice.methods)
    all_verified = measure_row(options, *info, teaching::tr_noop("claves"), keys) && all_verified;
  return all_verified ? 0 : 1;
}

std::vector<lab::SweepSeries> measure_sweep(const Options& options, teaching::Order order,
                                            lab::Progress& progress) {
  const char* order_name = teaching::shown_name(teaching::order_info(order));
  std::vector<lab::SweepSeries> all_series;
  // The methods are chosen once, for size 16, the lowest limit that take_sweep_limit accepts. The
  // notes of this choice are not printed.
  for (const MethodInfo* info : lab::methods_for_size(options, 16).methods) {
    lab::SweepSeries series{info, {}};
    // The method's own max_records goes in with the limit, so the series of one sweep need not
    // have the same length.
    for (int n : teaching::sweep_sizes(options.sweep_limit, ordvect::max_records(*info))) {
      progress.show(teaching::fill(teaching::tr("barrido %1, %2, %3 registros"),
                                   {info->name, order_name, std::to_string(n)}));
      const auto keys = teaching::make_keys(order, n, options.seed);
      // A sweep measures at the median rank of each n and does not look at options.rank; the rank
      // option is not tied to this command in option_table either.
      series.points.push_back(
          {n, teaching::measure(*info, keys, options.runs, teaching::median_rank(n))});
    }
    all_series.push_back(series);
  }
  return all_series;
}

// An empty fault counts as success, as in measure_row. With no series or no points the answer is
// true.
bool all_kept_their_contract(const std::vector<lab::SweepSeries>& all_series) {
  for (const auto& series : all_series) {
    for (const auto& point : series.points) {
      if (!point.measurement.fault.empty()) return false;
    }
  }
  return true;
}

// One order's chart, into its file or onto standard output; false when it
// could not be drawn or written.
bool draw_chart(const Options& options, teaching::Order order,
                const std::vector<lab::SweepSeries>& all_series, lab::OutputFiles& files) {
  std::string svg;
  std::string problem =
      lab::draw_svg(all_series, teaching::shown_name(teaching::order_info(order)), svg);
  // An empty string means success at each step: the chart is put into files only if it was drawn,
  // and a failure of either step ends in the same note.
  if (problem.empty()) problem = put(files, lab::chart_path(options, order), svg);
  if (problem.empty()) return true;
  print_notes({problem});
  return false;
}

}  // namespace

int run_table(const Options& options) {
  if (options.keys) return run_table_on_keys(options);
  // One choice for each size, gathered before the header is printed, so that the notes for all the
  // sizes come ahead of the rows. choices[i] belongs to options.sizes[i], which is why the loop
  // below goes by index.
  std::vector<lab::MethodChoice> choices;
  for (int n : options.sizes) {
    choices.push_back(lab::methods_for_size(options, n));
    print_notes(choices.back().notes);
  }
  bool all_verified = true;
  lab::Progress progress;
  lab::print_table_header(std::cout, format_of(options), options.runs, rank_text(options));
  for (std::size_t i = 0; i < options.sizes.size(); ++i) {
    const int n = options.sizes[i];
    for (const MethodInfo* info : choices[i].methods) {
      for (teaching::Order order : options.orders) {
        // The row carries the order's plain name, while the progress message takes shown_name.
        const char* order_name = teaching::order_info(order).name;
        progress.show(std::string(info->name) + ", " +
                      teaching::shown_name(teaching::order_info(order)) + ", " + std::to_string(n));
        const auto keys = teaching::make_keys(order, n, options.seed);
        all_verified = measure_row(options, *info, order_name, keys) && all_verified;
      }
    }
  }
  return all_verified ? 0 : 1;
}

int run_sweep(const Options& options) {
  bool all_verified = true;
  bool chart_failed = false;
  // A chart on standard output takes the place of the table.
  const bool table_shown = !lab::names_standard_output(options.svg_path);
  lab::OutputFiles files;
  lab::Progress progress;
  if (options.csv) lab::print_sweep_csv_header(std::cout);
  for (teaching::Order order : options.orders) {
    const char* order_name = teaching::order_info(order).name;
    const auto all_series = measure_sweep(options, order, progress);
    // The measuring is already done here, so the short circuit skips only the check, not any rows.
    all_verified = all_verified && all_kept_their_contract(all_series);
    if (table_shown) {
      lab::print_sweep(std::cout, format_of(options), options.runs, order_name, all_series);
    }
    // A chart that fails is remembered and the remaining orders still run.
    if (!options.svg_path.empty() && !draw_chart(options, order, all_series, files)) {
      chart_failed = true;
    }
  }
  if (!all_verified)
    print_notes({teaching::tr("algún resultado no cumplió el contrato del método")});
  // Kept out of the return expression so that the commit is attempted even when a result or a
  // chart failed; inside the && it would be skipped.
  const bool written = commit_after_output(files) == 0;
  return all_verified && !chart_failed && written ? 0 : 1;
}

}  // namespace lab
