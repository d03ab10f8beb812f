// The language a person reads: chosen from the environment as gettext
// chooses it, sentences looked up in the compiled catalogue, and the parts
// of a pattern put in their places.
#include <gtest/gtest.h>

#include <string>

#include "teaching/text/catalogue.h"
#include "teaching/text/wording.h"

namespace {

using teaching::Language;

// Restores Spanish, whatever a test chose.
class InEnglish : public testing::Test {
 protected:
  void SetUp() override { teaching::set_language(Language::english); }
  void TearDown() override { teaching::set_language(Language::spanish); }
};

TEST(Catalogue, LanguageFromTheEnvironment) {
  struct Case {
    const char* language;
    const char* lc_all;
    const char* lc_messages;
    const char* lang;
    Language expected;
  };
  const Case cases[] = {
      {nullptr, nullptr, nullptr, nullptr, Language::spanish},
      {nullptr, nullptr, nullptr, "en_US.UTF-8", Language::english},
      {nullptr, nullptr, nullptr, "es_AR.UTF-8", Language::spanish},
      {nullptr, nullptr, nullptr, "fr_FR.UTF-8", Language::spanish},  // no catalogue
      {nullptr, nullptr, "en_GB", "es_ES", Language::english},        // LC_MESSAGES over LANG
      {nullptr, "es_ES", "en_GB", "en_US", Language::spanish},        // LC_ALL over both
      {nullptr, "", "", "en_US", Language::english},                  // empty is not set
      {"fr:en", nullptr, nullptr, "es_ES.UTF-8", Language::english},  // LANGUAGE's first known
      {"en", nullptr, nullptr, "C", Language::spanish},  // LANGUAGE is ignored in the C locale
      {"en", "C.UTF-8", nullptr, nullptr, Language::spanish},
      {"de", nullptr, nullptr, "en_US", Language::english},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language ? c.language : "-") + " " + (c.lc_all ? c.lc_all : "-") +
                 " " + (c.lc_messages ? c.lc_messages : "-") + " " + (c.lang ? c.lang : "-"));
    EXPECT_EQ(teaching::language_from_environment(c.language, c.lc_all, c.lc_messages, c.lang),
              c.expected);
  }
}

TEST(Catalogue, PartsFillTheirPlaces) {
  EXPECT_EQ(teaching::fill("%2 antes que %1", {"a", "b"}), "b antes que a");
  EXPECT_EQ(teaching::fill("100%% de %1", {"x"}), "100% de x");
  EXPECT_EQ(teaching::fill("%1%1", {"ab"}), "abab");
  // A place without its part stays as written, so that a short list shows.
  EXPECT_EQ(teaching::fill("%1 y %3", {"a"}), "a y %3");
}

TEST(Catalogue, SpanishIsTheSource) {
  EXPECT_STREQ(teaching::tr("métodos"), "métodos");
  EXPECT_EQ(teaching::counted(2, "comparación", "comparaciones"), "2 comparaciones");
  EXPECT_EQ(teaching::listed({"a", "b", "c"}), "a, b y c");
}

TEST_F(InEnglish, SentencesComeFromTheCatalogue) {
  EXPECT_STREQ(teaching::tr("métodos"), "methods");
  // A sentence the catalogue lacks shows as written.
  EXPECT_STREQ(teaching::tr("una frase que ningún catálogo tiene"),
               "una frase que ningún catálogo tiene");
  EXPECT_EQ(teaching::counted(1, "comparación", "comparaciones"), "1 comparison");
  EXPECT_EQ(teaching::counted(0, "copia", "copias"), "0 copies");
  EXPECT_EQ(teaching::listed({"a", "b", "c"}), "a, b and c");
  EXPECT_EQ(teaching::listed({"a", "b"}, " o "), "a or b");
}

}  // namespace
