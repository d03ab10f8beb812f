/*
 * Translates the program's sentences, with the Spanish sentence itself as the key. The embedded PO
 * text is parsed once, at the first lookup that needs English, into a map that does not change
 * afterwards; tr() and trn() return pointers into it, or the caller's own pointer when Spanish is
 * chosen or no entry is found. The chosen language is one atomic shared by all threads, so a
 * change affects later lookups and not text already built. Callers translate a pattern first and
 * then give it to fill(), so a translation may put its %1 and %2 in another order.
 */
#include "teaching/text/catalogue.h"

#include <atomic>
#include <map>
#include <sstream>
#include <utility>

// The PO files, as cmake/embed_files.cmake writes them: each an array of
// pieces ended by a null pointer.
namespace teaching::catalogues {
extern const char* const kPo_en_po[];
}

namespace teaching {
namespace {

std::atomic<Language> chosen{Language::spanish};

struct Translation {
  std::string one;
  std::string many;  // a plural's other form; empty for a sentence without one
};
using Catalogue = std::map<std::string, Translation, std::less<>>;

// The text of a PO line's quoted string: "..." with its C escapes.
std::string unquoted(const std::string& line) {
  const std::size_t open = line.find('"');
  const std::size_t close = line.rfind('"');
  std::string text;
  for (std::size_t i = open + 1; i < close; ++i) {
    if (line[i] != '\\' || i + 1 >= close) {
      text += line[i];
      continue;
    }
    const char escaped = line[++i];
    text += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
  }
  return text;
}

// The entries of a PO file with a translation; comments, the header (the
// empty msgid), obsolete entries and untranslated ones left out.
class PoReader {
 public:
  explicit PoReader(Catalogue& catalogue) : catalogue_(catalogue) {}

  // Takes one line without its newline. A line that starts with a quote continues the field of the
  // last keyword, which is why field_ outlives the call.
  void line(const std::string& text) {
    if (text.empty() || text[0] == '#') return;
    if (text[0] == '"') {
      *field_ += unquoted(text);
      return;
    }
    const std::string keyword = text.substr(0, text.find(' '));
    if (keyword == "msgid") {
      // A new msgid closes the entry before it. The last entry has no msgid after it, so read_po()
      // calls finish() once more.
      finish();
      field_ = &id_;
    } else if (keyword == "msgid_plural") {
      field_ = &plural_id_;
    } else if (keyword == "msgstr" || keyword == "msgstr[0]") {
      field_ = &one_;
    } else if (keyword == "msgstr[1]") {
      field_ = &many_;
    } else {
      // Sending these to ignored_ keeps their text, and their continuation lines, out of the
      // fields that are stored.
      field_ = &ignored_;  // msgctxt and further plural forms
    }
    *field_ += unquoted(text);
  }

  void finish() {
    // The key is the singular alone, which is what trn() looks up. A repeated msgid replaces the
    // earlier entry.
    if (!id_.empty() && !one_.empty()) catalogue_[id_] = {one_, many_};
    id_.clear();
    plural_id_.clear();
    one_.clear();
    many_.clear();
    ignored_.clear();
  }

 private:
  Catalogue& catalogue_;
  std::string id_, plural_id_, one_, many_, ignored_;
  // Starts at ignored_ so that a quoted line before any keyword has somewhere to go. It points
  // into this same object, so a copied reader would write to the fields of the first.
  std::string* field_ = &ignored_;
};

Catalogue read_po(const char* const* pieces) {
  Catalogue catalogue;
  PoReader reader(catalogue);
  std::string text;
  // The pieces are joined before they are split into lines, so a piece may end in the middle of a
  // line.
  for (const char* const* piece = pieces; *piece != nullptr; ++piece)
    text += *piece;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);)
    reader.line(line);
  reader.finish();
  return catalogue;
}

const Catalogue& english() {
  static const Catalogue catalogue = read_po(catalogues::kPo_en_po);
  return catalogue;
}

const Translation* translation(const char* spanish) {
  if (chosen.load() == Language::spanish) return nullptr;
  const Catalogue& catalogue = english();
  const auto found = catalogue.find(spanish);
  return found == catalogue.end() ? nullptr : &found->second;
}

// Cuts a locale name at its territory, encoding or modifier: "en_US.UTF-8" gives "en" and
// "C.UTF-8" gives "c".
std::string lower_code(const std::string& name) {
  std::string code;
  for (char c : name) {
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    code += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  return code;
}

bool set(const char* variable) {
  return variable != nullptr && *variable != '\0';
}

}  // namespace

void set_language(Language language) {
  chosen.store(language);
}

Language language() {
  return chosen.load();
}

std::optional<Language> language_named(const std::string& name) {
  const std::string code = lower_code(name);
  if (code == "es") return Language::spanish;
  if (code == "en") return Language::english;
  return std::nullopt;
}

// The first variable set among LC_ALL, LC_MESSAGES and LANG is the locale. With LANG "fr_FR",
// LANGUAGE "fr:en" skips "fr" and gives English; where no name in LANGUAGE is known, the locale
// decides, and Spanish is the last resort.
Language language_from_environment(const char* language, const char* lc_all,
                                   const char* lc_messages, const char* lang) {
  // LANGUAGE counts only where the locale is not "C", as in gettext.
  const char* locale = set(lc_all) ? lc_all : set(lc_messages) ? lc_messages : lang;
  const bool plain_locale =
      !set(locale) || lower_code(locale) == "c" || std::string(locale) == "POSIX";
  if (set(language) && !plain_locale) {
    std::istringstream names(language);
    for (std::string name; std::getline(names, name, ':');) {
      if (const auto found = language_named(name)) return *found;
    }
  }
  if (!set(locale)) return Language::spanish;
  return language_named(locale).value_or(Language::spanish);
}

const char* tr(const char* spanish) {
  const Translation* found = translation(spanish);
  return found == nullptr ? spanish : found->one.c_str();
}

const char* trn(const char* one, const char* many, long long count) {
  const Translation* found = translation(one);
  // Without a translated plural both forms stay Spanish, so the language does not vary with the
  // count. A count of 0 takes the plural.
  if (found == nullptr || found->many.empty()) return count == 1 ? one : many;
  return count == 1 ? found->one.c_str() : found->many.c_str();
}

std::vector<CatalogueEntry> catalogue_entries(Language language) {
  std::vector<CatalogueEntry> entries;
  if (language == Language::spanish) return entries;
  for (const auto& [spanish, translation] : english())
    entries.push_back({spanish, translation.one, translation.many});
  return entries;
}

const char* language_code(Language language) {
  return language == Language::english ? "en" : "es";
}

// Goes over the pattern once, so a '%' inside an inserted part is not read again. Only one digit
// counts: "%12" is part 1 followed by "2". With two parts, "%3" stays as written.
std::string fill(const std::string& pattern, const std::vector<std::string>& parts) {
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    if (pattern[i] == '%' && next == '%') {
      text += '%';
      ++i;
    } else if (pattern[i] == '%' && next >= '1' && next <= '9' &&
               static_cast<std::size_t>(next - '1') < parts.size()) {
      text += parts[static_cast<std::size_t>(next - '1')];
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

}  // namespace teaching
