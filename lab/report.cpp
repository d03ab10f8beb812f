#include "report.h"

#include <unistd.h>

#include <iomanip>
#include <iostream>
#include <sstream>

#include "teaching/methods/order_names.h"
#include "teaching/text/catalogue.h"

namespace lab {

using teaching::fill;
using teaching::tr;
using teaching::tr_noop;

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
std::string order_name(const Row& row, Format format) {
  const teaching::OrderInfo* order = teaching::find_order(row.order);
  if (format == Format::csv) return row.order;
  if (order == nullptr) return tr(row.order);
  return teaching::language() == teaching::Language::english ? order->english_name : order->name;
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
const Column kOrder{tr_noop("orden"), "orden", 11, Align::left, order_name};
const Column kOrderInCsvOnly{nullptr, "orden", 0, Align::left, order_name};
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
    const bool english = teaching::language() == teaching::Language::english && info != nullptr;
    out << fill(tr("Barrido sobre el orden %1; tiempo: mediana de %2 ejecuciones"),
                {english ? info->english_name : order, std::to_string(runs)})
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

std::string plural(int count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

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
      return text.substr(0, i) + "… (" + plural(left, "carácter más", "caracteres más") + ")";
    }
  }
  return text;
}

// Where an attempt is in the file, as the report names it.
std::string attempt_place(const teaching::Regrading& r, std::size_t i) {
  const teaching::RegradedAttempt& a = r.attempts[i];
  const teaching::Attempt& at = *a.attempt;
  std::string what;
  switch (at.mode) {
    case teaching::Mode::practice:
      what = "semilla " + std::to_string(at.seed) + ", " + teaching::question_name(a.question) +
             ", " + at.method;
      break;
    case teaching::Mode::prediction:
      what = "predicción, " + at.method + ", paso " + std::to_string(at.step) + ", " + at.asked;
      break;
    case teaching::Mode::carrying_out:
      what = "hacer de método, " + at.method + ", semilla " + std::to_string(at.seed) +
             ", suceso " + std::to_string(at.event);
      break;
  }
  return "intento " + std::to_string(i + 1) + " (" + what + ", " + shortened(at.time, 40) + ")";
}

// A line for each way of doing besides the practice, whose kinds the table
// gives.
void print_modes(std::ostream& out, const teaching::Regrading& r) {
  for (const teaching::ModeSummary& m : r.modes) {
    if (m.mode == teaching::Mode::practice) continue;
    const bool steps = m.mode == teaching::Mode::prediction;
    out << (steps ? "Predicciones: " : "Hacer de método: ")
        << plural(m.tries, "intento", "intentos") << ", en "
        << plural(m.exercises, steps ? "paso" : "acción", steps ? "pasos" : "acciones") << "; "
        << (steps ? "correctos" : "correctas") << " al primer intento: " << m.right_first << " de "
        << m.exercises << "\n";
  }
}

void print_findings(std::ostream& out, const teaching::Regrading& r,
                    const std::vector<std::size_t>& found, const char* heading, const char* note) {
  if (found.empty()) return;
  out << heading << ": " << found.size() << "\n";
  for (std::size_t i : found)
    out << "  " << attempt_place(r, i) << (note[0] != '\0' ? ": " : "") << note << "\n";
}

// What the file's record says of itself; it is the student's own, so what
// is not there cannot be seen.
void print_record(std::ostream& out, const teaching::Regrading& r) {
  print_findings(out, r, r.record.out_of_order, "Intentos con una hora anterior a la del anterior",
                 "el archivo no está en el orden en que se respondió");
  print_findings(out, r, r.record.repeated_first, "Primeros intentos repetidos",
                 "el ejercicio ya tenía su primer intento más arriba");
  print_findings(out, r, r.record.missing_first, "Ejercicios sin su primer intento",
                 "la página lo guardó como un intento posterior; el primero no está en el archivo");
  print_findings(out, r, r.record.after_seen, "Respondidos tras ver la traza o la solución",
                 "no cuentan como correctos al primer intento");
}

void print_disagreements(std::ostream& out, const teaching::Regrading& r) {
  if (r.disagreements == 0) {
    out << "Todos los veredictos guardados son los de la biblioteca.\n";
    return;
  }
  out << "Veredictos guardados que no son los de la biblioteca: " << r.disagreements << " de "
      << r.attempts.size() << "\n";
  for (std::size_t i = 0; i < r.attempts.size(); ++i) {
    const teaching::RegradedAttempt& a = r.attempts[i];
    if (a.disagreement.empty()) continue;
    out << "  " << attempt_place(r, i) << ": " << shortened(a.disagreement, 300) << "\n";
  }
}

}  // namespace

void print_regrading(std::ostream& out, const teaching::Regrading& r) {
  out << "Intentos: " << r.tries << ", en " << plural(r.exercises, "ejercicio", "ejercicios");
  if (r.empty > 0)
    out << " (y " << plural(r.empty, "respuesta vacía", "respuestas vacías") << ", sin contar)";
  out << "\nCorrectos al primer intento: " << r.right_first << " de " << r.exercises << "\n\n";
  if (!r.kinds.empty()) {
    out << pad("tipo", 13) << pad("ejercicios", 12, true) << pad("al primer intento", 19, true)
        << pad("intentos", 10, true) << "\n";
  }
  for (const teaching::KindSummary& k : r.kinds) {
    out << pad(teaching::question_name(k.question), 13)
        << pad(std::to_string(k.exercises), 12, true)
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
