// The sheets in English: every format, the solutions, the teacher's file and
// the Moodle bank hold no Spanish word a reader would meet, and each
// document tells its format which language it is in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "spanish_words.h"
#include "teaching/exercises/exercises.h"
#include "teaching/sheets/exercise_sheet.h"
#include "teaching/text/catalogue.h"

namespace {

using teaching::Language;
using teaching::Question;
using teaching::SheetFormat;

class EnglishSheets : public testing::Test {
 protected:
  void SetUp() override { teaching::set_language(Language::english); }
  void TearDown() override { teaching::set_language(Language::spanish); }
};

// The text a reader sees: a page's style and the markup's tags and class
// names are not read.
std::string read_text(const std::string& document) {
  std::string text;
  for (std::size_t at = 0; at < document.size();) {
    if (document.compare(at, 7, "<style>") == 0) {
      at = document.find("</style>", at);
    } else if (document[at] == '<') {
      at = document.find('>', at);
    } else {
      text += document[at++];
      continue;
    }
    if (at == std::string::npos) break;
    text += ' ';
    ++at;
  }
  return text;
}

// Every kind of question, the misconceptions' own sentences too.
teaching::SheetRequest many_exercises(unsigned seed) {
  teaching::SheetRequest request;
  request.seed = seed;
  request.count = 40;
  request.tenths_of_points = {15};
  request.kinds = teaching::all_questions();
  return request;
}

void expect_english(const std::string& what, const std::string& document) {
  const std::string text = read_text(document);
  for (const std::string& word : test::spanish_words_in(text)) {
    const std::size_t at = text.find(word);
    ADD_FAILURE() << what << " holds «" << word << "»: …" << text.substr(at < 80 ? 0 : at - 80, 160)
                  << "…";
  }
}

TEST_F(EnglishSheets, HoldNoSpanishWord) {
  const SheetFormat formats[] = {SheetFormat::markdown, SheetFormat::html, SheetFormat::latex};
  for (unsigned seed : {1u, 7u}) {
    teaching::SheetRequest request = many_exercises(seed);
    request.code = "K7QF-2MXA";
    const std::vector<teaching::Exercise> exercises = teaching::make_exercises(request);
    std::vector<teaching::StudentSheet> sheets = {{1, request, exercises}};
    sheets[0].request.student = "Ann Smith";
    for (SheetFormat format : formats) {
      const std::string name = "format " + std::to_string(static_cast<int>(format));
      expect_english(name + ", sheet and solutions",
                     teaching::sheet_with_solutions(exercises, request, format));
      expect_english(name + ", teacher's file from a seed",
                     teaching::teacher_file(sheets, 12345u, "ordvect-lab exercises", format));
      expect_english(name + ", teacher's file from a class key",
                     teaching::teacher_file(sheets, "ABCD-EFGH", "ordvect-lab exercises", format));
    }
    request.count = 3;
    expect_english("the Moodle bank", teaching::moodle_questions(request));
  }
}

TEST_F(EnglishSheets, NameTheirLanguage) {
  struct Case {
    Language language;
    SheetFormat format;
    const char* holds;
  };
  const Case cases[] = {
      {Language::english, SheetFormat::html, "<html lang=\"en\">"},
      {Language::spanish, SheetFormat::html, "<html lang=\"es\">"},
      {Language::english, SheetFormat::latex, "\\usepackage[english]{babel}"},
      {Language::spanish, SheetFormat::latex, "\\usepackage[spanish,es-noshorthands]{babel}"},
  };
  for (const Case& c : cases) {
    teaching::set_language(c.language);
    teaching::SheetRequest request;
    const std::string sheet =
        teaching::sheet_text(teaching::make_exercises(request), request, c.format, false);
    EXPECT_NE(sheet.find(c.holds), std::string::npos) << c.holds;
  }
}

// Where a reader first meets a method, its English name is beside it; the
// Spanish sheet names it alone.
TEST_F(EnglishSheets, IntroduceEachMethodByItsEnglishName) {
  teaching::SheetRequest request;
  request.methods = {&ordvect::method_info(ordvect::Method::Monticulo)};
  request.count = 1;
  const auto sheet = [&] {
    return teaching::sheet_text(teaching::make_exercises(request), request, SheetFormat::markdown,
                                false);
  };
  EXPECT_NE(sheet().find("A step of Monticulo (heapsort) is "), std::string::npos);
  teaching::set_language(Language::spanish);
  EXPECT_NE(sheet().find("Una etapa de Monticulo es "), std::string::npos);
}

}  // namespace
