// The language a person reads.  Every sentence is written in Spanish where
// the code builds it, marked by tr() (trn() where it agrees with a count);
// the catalogue of each other language is a GNU gettext PO file under po/,
// compiled into the library at build time, and while that language is
// chosen tr() gives its sentence.  A sentence with parts that vary is one
// pattern with %1, %2 ... in place of the parts, so that a translation can
// put them in its own order.
#ifndef ORDVECT_TEACHING_TEXT_CATALOGUE_H
#define ORDVECT_TEACHING_TEXT_CATALOGUE_H

#include <optional>
#include <string>
#include <vector>

namespace teaching {

enum class Language { spanish, english };

// The language of every sentence from now on, for the whole program.
void set_language(Language language);
Language language();

// A language by its code as an address or a locale gives it: "es", "en",
// "en_GB.UTF-8", "en-US"; nothing for one that has no catalogue.
std::optional<Language> language_named(const std::string& name);

// The language that a program's environment asks for, as gettext reads it:
// the first of LANGUAGE's list (separated by colons) that has a catalogue,
// else LC_ALL, LC_MESSAGES and LANG in turn; Spanish when none is set or
// none has one.  Null for a variable that is not set.
Language language_from_environment(const char* language, const char* lc_all,
                                   const char* lc_messages, const char* lang);

// The sentence in the language chosen; the Spanish itself in Spanish, or
// where the catalogue has no translation.
const char* tr(const char* spanish);
// one or many, as count asks, in the language chosen.
const char* trn(const char* one, const char* many, long long count);

// A sentence marked for the catalogues where it is written, and translated
// later where it is shown, by tr().
constexpr const char* tr_noop(const char* spanish) {
  return spanish;
}

// pattern with %1 .. %9 replaced by the parts, in order; "%%" is "%".
std::string fill(const std::string& pattern, const std::vector<std::string>& parts);

// Every translation of language's catalogue, for the page's own scripts,
// which read the same catalogue: the Spanish, its translation and, for a
// sentence that agrees with a count, the translation's other form.
struct CatalogueEntry {
  std::string spanish;
  std::string one;
  std::string many;  // empty for a sentence without a plural
};
std::vector<CatalogueEntry> catalogue_entries(Language language);

// The code of a language as addresses and documents write it: "es", "en".
const char* language_code(Language language);

}  // namespace teaching

#endif  // ORDVECT_TEACHING_TEXT_CATALOGUE_H
