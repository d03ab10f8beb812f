/*
 * Writes, as one string, the JavaScript module of constants by which the page's scripts can read
 * what the library packs: offsets of event fields, event kinds, the number for an absent local,
 * the names of steps and questions, and the translated sentences. The numbers are cast from the
 * C++ enums, so the scripts follow a reordered enum once the module is written again. The helpers
 * supply names, and page_constants_js sends everything to a single stream, the catalogues last.
 */
#include "teaching/page/page_constants.h"

#include <sstream>

#include "ordvect/steps.h"
#include "teaching/exercises/exercises.h"
#include "teaching/json/json.h"
#include "teaching/page/player_data.h"
#include "teaching/text/catalogue.h"
#include "teaching/trace/narration.h"

namespace teaching {
namespace {

// A field's name in the scripts: A and B are an event's first and second
// places.
const char* field_name(EventField field) {
  switch (field) {
    case EventField::kind: return "KIND";
    case EventField::first: return "A";
    case EventField::second: return "B";
    case EventField::key: return "KEY";
    case EventField::comparisons: return "COMPARISONS";
    case EventField::copies: return "COPIES";
    case EventField::record: return "RECORD";
    case EventField::line: return "LINE";
  }
  // Only a value with no case above gets here. page_constants_js casts each index below
  // kEventFields, so a new field needs its case, or its export would have no name and the module
  // would not parse.
  return "";
}

// A kind of step by its name in ordvect/steps.h; nullptr past the last.
const char* step_kind_code(ordvect::StepKind kind) {
  using ordvect::StepKind;
  switch (kind) {
    case StepKind::pass: return "pass";
    case StepKind::cycle: return "cycle";
    case StepKind::sweep_down: return "sweep_down";
    case StepKind::sweep_up: return "sweep_up";
    case StepKind::gap_pass: return "gap_pass";
    case StepKind::insertion: return "insertion";
    case StepKind::increment_pass: return "increment_pass";
    case StepKind::chain_insertion: return "chain_insertion";
    case StepKind::selection: return "selection";
    case StepKind::build_sift: return "build_sift";
    case StepKind::sort_sift: return "sort_sift";
    case StepKind::partition: return "partition";
    case StepKind::rank_cycle: return "rank_cycle";
    case StepKind::result: return "result";
    case StepKind::merge_pass: return "merge_pass";
    case StepKind::copy_back: return "copy_back";
  }
  // This is the end mark for the loop in page_constants_js, which counts up from 0. Kinds must be
  // numbered without gaps, and one with no case would cut off those after it.
  return nullptr;
}

// The catalogues of the languages beside Spanish, by their codes: each
// Spanish sentence with its translation, or the translation's two forms.
void write_catalogues(std::ostream& js) {
  js << "export const CATALOGUES = Object.freeze({";
  const Language language = Language::english;
  js << language_code(language) << ": Object.freeze({";
  bool first = true;
  for (const CatalogueEntry& entry : catalogue_entries(language)) {
    js << (first ? "" : ",") << "\n  " << json_string(entry.spanish) << ": ";
    // A sentence with one form becomes a string and one with two becomes an array, so a reader of
    // the module must tell the two apart.
    if (entry.many.empty()) {
      js << json_string(entry.one);
    } else {
      js << "[" << json_string(entry.one) << ", " << json_string(entry.many) << "]";
    }
    first = false;
  }
  js << "})});\n";
}

}  // namespace

std::string page_constants_js() {
  std::ostringstream js;
  js << "// The numbers and names that the library and the page share, written by the\n"
        "// build from the teaching library (teaching/page/page_constants.cpp).\n"
     << "export const FIELDS = " << kEventFields << ";\n";
  for (std::size_t f = 0; f < kEventFields; ++f) {
    js << "export const " << field_name(static_cast<EventField>(f)) << " = " << f << ";\n";
  }
  js << "export const COMPARE = " << static_cast<int>(EventKind::compare)
     << ", COPY = " << static_cast<int>(EventKind::copy) << ";\n"
     << "export const NO_VALUE = " << kAbsentLocal << ";\n"
     << "export const STEP_KINDS = Object.freeze({";
  for (int k = 0;; ++k) {
    const auto kind = static_cast<ordvect::StepKind>(k);
    const char* code = step_kind_code(kind);
    if (code == nullptr) break;
    js << (k > 0 ? ", " : "") << code << ": " << json_string(step_kind_name(kind));
  }
  js << "});\nexport const QUESTIONS = Object.freeze({";
  for (Question question : all_questions()) {
    // The name goes in unquoted, so it must be valid as a JavaScript property name.
    js << (question == all_questions().front() ? "" : ", ") << question_name(question) << ": "
       << static_cast<int>(question);
  }
  js << "});\n";
  write_catalogues(js);
  return js.str();
}

}  // namespace teaching
