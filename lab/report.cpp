#include "report.h"

#include <unistd.h>

#include <iomanip>
#include <iostream>
#include <sstream>

#include "teaching/methods/order_names.h"
#include "teaching/text/catalogue.h"
#include "teaching/text/wording.h"

namespace lab {

using teaching::fill;
using teaching::tr;
using teaching::tr_noop;
using teaching::trn;

namespace {

// Text padded to a width in characters (the texts are UTF-8).
std::string pad(const std::string& text, int width, bool right = false) {
  int characters = 0;
  for (char c : text)
    characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  const std::string padding(width > characters ? static_cast<std::size_t>(width - characters) : 0,
                            ' ');
  return right ? padding + text : text + padding;
}

std::string fixed(double value, int decimals) {
  std::ostringstream text;
  text << std::fixed << std::setprecision(decimals) << value;
  return text.str();
}

enum class Align { left, right, after_two_spaces };

struct Column {
  const char* heading;      // in the text form; nullptr: not shown there
  const char* csv_heading;  // nullptr: not in the CSV
  int width;
  Align align;
  std::string (*value)(const Row& row, Format format);
};

std::string method_name(const Row& row, Format) {
  return row.info->name;
}
// The CSV keeps the Spanish names, which scripts read; the text names the
// order in the language chosen.
std::string order_cell(const Row& row, Format format) {
  const teaching::OrderInfo* order = teaching::find_order(row.order);
  if (format == Format::csv) return row.order;
  if (order == nullptr) return tr(row.order);
  return teaching::shown_name(*order);
}
std::string records(const Row& row, Format) {
  return std::to_string(row.n);
}
std::string comparisons(const Row& row, Format) {
  return std::to_string(row.measurement->counts.comparisons);
}
std::string copies(const Row& row, Format) {
  return std::to_string(row.measurement->counts.copies);
}
std::string time(const Row& row, Format) {
  return fixed(row.measurement->median_microseconds, 1);
}
std::string verified(const Row& row, Format format) {
  const std::string& fault = row.measurement->fault;
  if (format == Format::csv) return fault.empty() ? "si" : "no";
  return fault.empty() ? "✓" : "✗ " + fault;
}

const Column kMethod{tr_noop("método"), "metodo", 12, Align::left, method_name};
const Column kOrder{tr_noop("orden"), "orden", 11, Align::left, order_cell};
const Column kOrderInCsvOnly{nullptr, "orden", 0, Align::left, order_cell};
const Column kRecords{tr_noop("registros"), "registros", 10, Align::right, records};
const Column kComparisons{tr_noop("comparaciones"), "comparaciones", 15, Align::right, comparisons};
const Column kCopies{tr_noop("copias"), "copias", 12, Align::right, copies};
const Column kTime{tr_noop("tiempo (µs)"), "tiempo_us", 13, Align::right, time};
const Column kVerified{tr_noop("verificado"), "verificado", 0, Align::after_two_spaces, verified};

const std::vector<Column> kTableColumns = {kMethod, kOrder, kRecords, kComparisons,
                                           kCopies, kTime,  kVerified};
const std::vector<Column> kSweepColumns = {kMethod,      kOrderInCsvOnly, kRecords,
                                           kComparisons, kCopies,         kTime};

std::string cell(const Column& column, const std::string& text) {
  switch (column.align) {
    case Align::left: return pad(text, column.width);
    case Align::right: return pad(text, column.width, true);
    case Align::after_two_spaces: return "  " + text;
  }
  return text;
}

void print_header(std::ostream& out, Format format, const std::vector<Column>& columns) {
  std::string line;
  for (const Column& column : columns) {
    if (format == Format::csv && column.csv_heading != nullptr) {
      line += (line.empty() ? "" : ",") + std::string(column.csv_heading);
    } else if (format == Format::text && column.heading != nullptr) {
      line += cell(column, tr(column.heading));
    }
  }
  out << line << '\n';
}

void print_row(std::ostream& out, Format format, const std::vector<Column>& columns,
               const Row& row) {
  std::string line;
  bool first = true;
  for (const Column& column : columns) {
    if (format == Format::csv && column.csv_heading != nullptr) {
      line += (first ? "" : ",") + column.value(row, format);
      first = false;
    } else if (format == Format::text && column.heading != nullptr) {
      line += cell(column, column.value(row, format));
    }
  }
  out << line << '\n';
}

void print_exponents(std::ostream& out, const std::vector<SweepSeries>& all_series) {
  out << "\n"
      << tr("Exponente de crecimiento (pendiente en escala log-log)") << "\n"
      << pad(tr("método"), 12) << pad(tr("comparaciones"), 15, true) << pad(tr("copias"), 12, true)
      << pad(tr("tiempo"), 13, true) << "\n";
  for (const auto& series : all_series) {
    out << pad(series.info->name, 12)
        << pad(fixed(exponent_of(series, Quantity::comparisons), 2), 15, true)
        << pad(fixed(exponent_of(series, Quantity::copies), 2), 12, true)
        << pad(fixed(exponent_of(series, Quantity::time), 2), 13, true) << "\n";
  }
  out << "\n";
}

}  // namespace

void print_table_header(std::ostream& out, Format format, int runs, const std::string& rank_text) {
  if (format == Format::text) {
    out << fill(tr("Métodos de OrdVect; tiempo: mediana de %1 ejecuciones; Encontrar busca %2"),
                {std::to_string(runs), rank_text})
        << "\n\n";
  }
  print_header(out, format, kTableColumns);
}

void print_table_row(std::ostream& out, Format format, const Row& row) {
  print_row(out, format, kTableColumns, row);
}

void print_sweep_csv_header(std::ostream& out) {
  print_header(out, Format::csv, kSweepColumns);
}

void print_sweep(std::ostream& out, Format format, int runs, const char* order,
                 const std::vector<SweepSeries>& all_series) {
  if (format == Format::text) {
    const teaching::OrderInfo* info = teaching::find_order(order);
    out << fill(tr("Barrido sobre el orden %1; tiempo: mediana de %2 ejecuciones"),
                {info != nullptr ? teaching::shown_name(*info) : order, std::to_string(runs)})
        << "\n\n";
    print_header(out, format, kSweepColumns);
  }
  for (const auto& series : all_series) {
    for (const auto& point : series.points)
      print_row(out, format, kSweepColumns, Row{series.info, order, point.n, &point.measurement});
  }
  if (format == Format::text) print_exponents(out, all_series);
}

Progress::Progress() : shown_(isatty(STDERR_FILENO) != 0) {}

Progress::~Progress() {
  if (shown_ && used_) std::cerr << "\r" << std::string(70, ' ') << "\r" << std::flush;
}

void Progress::show(const std::string& what) {
  if (!shown_) return;
  used_ = true;
  std::cerr << "\r" << pad(what, 70) << std::flush;
}

namespace {

using teaching::counted;

// At most `most` characters of a UTF-8 text: a student's answer can be of any
// length, and a report repeats it only so far.
std::string shortened(const std::string& text, int most) {
  int characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (characters++ == most) {
      int left = 0;
      for (std::size_t j = i; j < text.size(); ++j)
        left += (static_cast<unsigned char>(text[j]) & 0xC0) != 0x80;
      return text.substr(0, i) + "… (" + counted(left, "carácter más", "caracteres más") + ")";
    }
  }
  return text;
}

// What a prediction asks, as the file names it ("cambian": which slots the
// step changes), in the catalogues; the report shows it through tr().
[[maybe_unused]] constexpr const char* kPredicted[] = {
    tr_noop("casillas"), tr_noop("comparaciones"), tr_noop("pivote"), tr_noop("cambian")};

// Where an attempt is in the file, as the report names it.
std::string attempt_place(const teaching::Regrading& r, std::size_t i) {
  const teaching::RegradedAttempt& a = r.attempts[i];
  const teaching::Attempt& at = *a.attempt;
  std::string what;
  switch (at.mode) {
    case teaching::Mode::practice:
      what = fill(tr("semilla %1, %2, %3"),
                  {std::to_string(at.seed), kind_name(a.question), at.method});
      break;
    case teaching::Mode::prediction:
      what = fill(tr("predicción, %1, paso %2, %3"),
                  {at.method, std::to_string(at.step), tr(at.asked.c_str())});
      break;
    case teaching::Mode::carrying_out:
      what = fill(tr("hacer de método, %1, semilla %2, suceso %3"),
                  {at.method, std::to_string(at.seed), std::to_string(at.event)});
      break;
  }
  return fill(tr("intento %1 (%2, %3)"), {std::to_string(i + 1), what, shortened(at.time, 40)});
}

// A line for each way of doing besides the practice, whose kinds the table
// gives.
void print_modes(std::ostream& out, const teaching::Regrading& r) {
  for (const teaching::ModeSummary& m : r.modes) {
    if (m.mode == teaching::Mode::practice) continue;
    const std::string tries = counted(m.tries, "intento", "intentos");
    const std::string exercises = std::to_string(m.exercises);
    if (m.mode == teaching::Mode::prediction) {
      out << fill(tr("Predicciones: %1, en %2; correctos al primer intento: %3 de %4"),
                  {tries, fill(trn("%1 paso", "%1 pasos", m.exercises), {exercises}),
                   std::to_string(m.right_first), exercises});
    } else {
      out << fill(tr("Hacer de método: %1, en %2; correctas al primer intento: %3 de %4"),
                  {tries, fill(trn("%1 acción", "%1 acciones", m.exercises), {exercises}),
                   std::to_string(m.right_first), exercises});
    }
    out << "\n";
  }
}

void print_findings(std::ostream& out, const teaching::Regrading& r,
                    const std::vector<std::size_t>& found, const char* heading, const char* note) {
  if (found.empty()) return;
  out << tr(heading) << ": " << found.size() << "\n";
  for (std::size_t i : found)
    out << "  " << attempt_place(r, i) << ": " << tr(note) << "\n";
}

// What the file's record says of itself; it is the student's own, so what
// is not there cannot be seen.
void print_record(std::ostream& out, const teaching::Regrading& r) {
  print_findings(out, r, r.record.out_of_order,
                 tr_noop("Intentos con una hora anterior a la del anterior"),
                 tr_noop("el archivo no está en el orden en que se respondió"));
  print_findings(out, r, r.record.repeated_first, tr_noop("Primeros intentos repetidos"),
                 tr_noop("el ejercicio ya tenía su primer intento más arriba"));
  print_findings(
      out, r, r.record.missing_first, tr_noop("Ejercicios sin su primer intento"),
      tr_noop("la página lo guardó como un intento posterior; el primero no está en el archivo"));
  print_findings(out, r, r.record.after_seen,
                 tr_noop("Respondidos tras ver la traza o la solución"),
                 tr_noop("no cuentan como correctos al primer intento"));
}

void print_disagreements(std::ostream& out, const teaching::Regrading& r) {
  if (r.disagreements == 0) {
    out << tr("Todos los veredictos guardados son los de la biblioteca.") << "\n";
    return;
  }
  out << fill(tr("Veredictos guardados que no son los de la biblioteca: %1 de %2"),
              {std::to_string(r.disagreements), std::to_string(r.attempts.size())})
      << "\n";
  for (std::size_t i = 0; i < r.attempts.size(); ++i) {
    const teaching::RegradedAttempt& a = r.attempts[i];
    if (a.disagreement.empty()) continue;
    out << "  " << attempt_place(r, i) << ": " << shortened(a.disagreement, 300) << "\n";
  }
}

}  // namespace

const char* kind_name(teaching::Question question) {
  return teaching::language() == teaching::Language::english
             ? teaching::question_english_name(question)
             : teaching::question_name(question);
}

void print_regrading(std::ostream& out, const teaching::Regrading& r) {
  out << fill(tr("Intentos: %1, en %2"),
              {std::to_string(r.tries), counted(r.exercises, "ejercicio", "ejercicios")});
  if (r.empty > 0)
    out << fill(tr(" (y %1, sin contar)"),
                {counted(r.empty, "respuesta vacía", "respuestas vacías")});
  out << "\n"
      << fill(tr("Correctos al primer intento: %1 de %2"),
              {std::to_string(r.right_first), std::to_string(r.exercises)})
      << "\n\n";
  if (!r.kinds.empty()) {
    out << pad(tr("tipo"), 13) << pad(tr("ejercicios"), 12, true)
        << pad(tr("al primer intento"), 19, true) << pad(tr("intentos"), 10, true) << "\n";
  }
  for (const teaching::KindSummary& k : r.kinds) {
    out << pad(kind_name(k.question), 13) << pad(std::to_string(k.exercises), 12, true)
        << pad(std::to_string(k.right_first), 19, true) << pad(std::to_string(k.tries), 10, true)
        << "\n";
  }
  if (!r.kinds.empty()) out << "\n";
  print_modes(out, r);
  if (r.modes.size() > 1 || (!r.modes.empty() && r.modes[0].mode != teaching::Mode::practice))
    out << "\n";
  print_disagreements(out, r);
  print_record(out, r);
}

}  // namespace lab
