// What the workbench prints: the table of every method and order, the sweep
// and its growth exponents, as text for people or as CSV.  One description of
// the columns serves both forms.
#ifndef ORDVECT_LAB_REPORT_H
#define ORDVECT_LAB_REPORT_H

#include <iosfwd>
#include <string>
#include <vector>

#include "sweep.h"
#include "teaching/grading/attempts.h"
#include "teaching/methods/measure.h"
#include "teaching/methods/order_names.h"

namespace lab {

enum class Format { text, csv };

// One method on one input.  order: the order the keys were drawn in, or
// "claves" for keys given with -c.
struct Row {
  const ordvect::MethodInfo* info;
  const char* order;
  int n;
  const teaching::Measurement* measurement;
};

// rank_text: what Encontrar looks for ("la mediana", "el rango 3").
void print_table_header(std::ostream& out, Format format, int runs, const std::string& rank_text);
void print_table_row(std::ostream& out, Format format, const Row& row);

void print_sweep_csv_header(std::ostream& out);
// The sweep on one order: its rows, and as text the exponents after them.
void print_sweep(std::ostream& out, Format format, int runs, const char* order,
                 const std::vector<SweepSeries>& all_series);

// An order by its name in the language chosen: "aleatorio" or "random".

// A kind of question by its name in the language chosen: "casillas" or
// "slots", as --tipos and --kinds take them.
const char* kind_name(teaching::Question question);

// A student's attempts graded again: the summary, overall and per kind of
// question, then every attempt whose stored verdict is not the library's.
void print_regrading(std::ostream& out, const teaching::Regrading& regrading);

// Progress on standard error, only when it is a terminal.
class Progress {
 public:
  Progress();
  ~Progress();
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;
  void show(const std::string& what);

 private:
  bool shown_;
  bool used_ = false;
};

}  // namespace lab

#endif  // ORDVECT_LAB_REPORT_H
