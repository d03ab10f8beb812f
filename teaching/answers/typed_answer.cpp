/*
 * Takes the text typed as an answer apart into words, lines, keys, counts or slot numbers,
 * compares it with what is right and words the outcome in translatable Spanish sentences. For an
 * answer about slots, answer_words cuts the text, read_slots marks each word against the label of
 * its slot, and verdict_sentence joins the phrases that read_slots collected. A label is a key
 * with an optional letter that tells equal keys apart, as in 2a and 2b. Nothing is kept between
 * calls: failures come back as an empty optional, and a mistake as a phrase, empty when there is
 * none.
 */
#include "teaching/answers/typed_answer.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <sstream>

#include "teaching/text/catalogue.h"
#include "teaching/text/wording.h"

namespace teaching {
namespace {

// The cast matters for bytes above 127, as in accented letters: isspace is undefined for a
// negative char.
bool blank(char c) {
  return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool digit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// "3" of "3a".
std::string key_part(const std::string& label) {
  std::size_t end = label.size();
  // Only letters at the end are dropped: "12b" gives "12", "a3b" gives "a3" and "abc" gives an
  // empty string.
  while (end > 0 && std::isalpha(static_cast<unsigned char>(label[end - 1])) != 0)
    --end;
  return label.substr(0, end);
}

bool has_letter(const std::string& label) {
  return key_part(label) != label;
}

// "las casillas 3 y 5 son 4a y 2, no 4 y 2b": the slots written wrong.
std::string wrong_slots(const std::vector<SlotMark>& marks) {
  std::vector<std::string> slots, labels, typed;
  for (const SlotMark& mark : marks) {
    // A slot with no word is not a wrong slot; count_of_words reports it as left out.
    if (mark.right || mark.typed.empty()) continue;
    slots.push_back(std::to_string(mark.slot));
    labels.push_back(mark.label);
    typed.push_back(mark.typed);
  }
  if (slots.empty()) return "";
  // The three lists grow together, so the nth slot, label and typed word belong to each other;
  // their common length picks singular or plural.
  return fill(trn("la casilla %1 es %2, no %3", "las casillas %1 son %2, no %3",
                  static_cast<long long>(slots.size())),
              {listed(slots), listed(labels), listed(typed)});
}

// Too many keys, or too few and what the slots left out hold; "" when as
// many as the slots.
std::string count_of_words(const std::vector<SlotMark>& marks, std::size_t typed,
                           const std::string& where) {
  // The templates put %1 right after the word "claves", so where must be empty or begin with a
  // space.
  const std::vector<std::string> counts = {where, std::to_string(marks.size()),
                                           std::to_string(typed)};
  if (typed > marks.size()) return fill(tr("sobran claves%1: son %2 y escribió %3"), counts);
  if (typed == marks.size()) return "";
  std::vector<std::string> left_out;
  // Fewer words than slots from here on, so marks[typed] exists. With slots 0 to 4 and three words
  // typed, the phrase covers slots 3 .. 4; naming only the ends relies on read_slots numbering the
  // slots without gaps.
  for (std::size_t i = typed; i < marks.size(); ++i)
    left_out.push_back(marks[i].label);
  const std::string slots =
      left_out.size() == 1
          ? fill(tr("la casilla %1 es %2"), {std::to_string(marks[typed].slot), spaced(left_out)})
          : fill(tr("las casillas %1 .. %2 son %3"),
                 {std::to_string(marks[typed].slot), std::to_string(marks.back().slot),
                  spaced(left_out)});
  return fill(tr("faltan claves%1: son %2 y escribió %3"), counts) + "; " + slots;
}

}  // namespace

const char* outcome_name(Outcome outcome) {
  switch (outcome) {
    case Outcome::right: return "correcta";
    case Outcome::wrong: return "incorrecta";
    case Outcome::empty: return "vacia";
    case Outcome::refused: return "no_valida";
  }
  return "";
}

// Searches through outcome_name, so both directions share one set of names; a new outcome must
// also join this list to be found.
std::optional<Outcome> outcome_named(const std::string& name) {
  for (Outcome o : {Outcome::right, Outcome::wrong, Outcome::empty, Outcome::refused}) {
    if (name == outcome_name(o)) return o;
  }
  return std::nullopt;
}

std::string trimmed(const std::string& text) {
  const auto first = std::find_if_not(text.begin(), text.end(), blank);
  // base() of the reverse iterator is one past the last character that is not blank. In text of
  // blanks only, first is the end and last the beginning, hence the test before building the
  // string.
  const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
  return first < last ? std::string(first, last) : std::string();
}

std::vector<std::string> answer_words(const std::string& text) {
  std::vector<std::string> found;
  std::string word;
  // The added blank closes the last word, which would otherwise be lost. Separators in a row add
  // no empty words: "3,, 5A" gives "3" and "5a".
  for (char c : text + " ") {
    if (blank(c) || c == ',') {
      if (!word.empty()) found.push_back(lower_ascii(word));
      word.clear();
    } else {
      word += c;
    }
  }
  return found;
}

// Empty lines are kept, but a final line break adds none: "a", an empty line and "b" give three
// lines with or without a break after the "b".
std::vector<std::string> answer_lines(const std::string& text) {
  std::vector<std::string> found;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    found.push_back(line);
  return found;
}

std::optional<std::int64_t> typed_count(const std::string& word) {
  // Nine digits at most keep stoll from overflowing and let the result fit a 32-bit int. A sign or
  // a blank is refused; leading zeros are accepted.
  if (word.empty() || word.size() > 9 || !std::all_of(word.begin(), word.end(), digit))
    return std::nullopt;
  return std::stoll(word);
}

std::optional<TypedKey> typed_key(const std::string& word) {
  const std::string number = key_part(word);
  const std::size_t sign = !number.empty() && number[0] == '-' ? 1 : 0;
  // One to five digits after the sign, so stoi cannot overflow; values such as 40000 pass here and
  // fail the range test below. "-12b" gives the key -12 and the letter "b".
  if (number.size() <= sign || number.size() > sign + 5 ||
      !std::all_of(number.begin() + static_cast<std::ptrdiff_t>(sign), number.end(), digit))
    return std::nullopt;
  const int key = std::stoi(number);
  if (key < SHRT_MIN || key > SHRT_MAX) return std::nullopt;
  return TypedKey{static_cast<Clave>(key), lower_ascii(word.substr(number.size()))};
}

bool letters_required(const ordvect::MethodInfo& info) {
  return !info.is_stable();
}

// A typed letter must be the right one even where letters are optional. For the label "2a", "2b"
// is always wrong and "2" is right only when letters is false; for the label "5", "5" is right
// either way.
bool slot_matches(const std::string& typed, const std::string& label, bool letters) {
  if (has_letter(typed)) return typed == label;
  return typed == key_part(label) && (!letters || !has_letter(label));
}

SlotsReading read_slots(const std::vector<std::string>& typed,
                        const std::vector<std::string>& labels, int first_slot, bool letters,
                        const std::string& where) {
  SlotsReading reading;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    // There is one mark for each label whatever was typed: a missing word becomes an empty one,
    // and words beyond the last slot get no mark and are only counted.
    const std::string word = i < typed.size() ? typed[i] : "";
    const bool right = !word.empty() && slot_matches(word, labels[i], letters);
    reading.marks.push_back({first_slot + static_cast<int>(i), word, labels[i], right});
    // Stays true once any slot has the right key without the letter it needed, as "2" typed for
    // "2a" when letters are required.
    reading.letter_left_out =
        reading.letter_left_out ||
        (!right && !word.empty() && !has_letter(word) && word == key_part(labels[i]));
  }
  const std::string wrong = wrong_slots(reading.marks);
  if (!wrong.empty()) reading.wrong.push_back(where.empty() ? wrong : where + ": " + wrong);
  const std::string counted = count_of_words(
      reading.marks, typed.size(), where.empty() ? "" : " " + fill(tr("en el %1"), {where}));
  if (!counted.empty()) reading.wrong.push_back(counted);
  return reading;
}

std::string letters_rule(const ordvect::MethodInfo& info) {
  if (letters_required(info))
    return fill(tr("Escriba las claves repetidas con su letra (2a, 2b): %1 puede cambiar de "
                   "orden las claves iguales, y cuál queda en cada casilla es parte de la "
                   "respuesta."),
                {info.name});
  return fill(tr("Basta con las claves: %1 no cambia de orden las claves iguales; si escribe una "
                 "letra, ha de ser la del registro."),
              {info.name});
}

std::string letters_reminder(const ordvect::MethodInfo& info) {
  return fill(tr("en %1 las claves repetidas llevan su letra: importa cuál queda en cada casilla"),
              {info.name});
}

std::string count_mistake(const std::string& typed, std::int64_t right, const std::string& what) {
  const std::optional<std::int64_t> number = typed_count(typed);
  // Compared as numbers, so "07" is a right answer for 7.
  if (number && *number == right) return "";
  const std::string expected = fill(tr("son %1 %2"), {std::to_string(right), what});
  // Tested before the number, since an empty word is not a number either and would get the wrong
  // message.
  if (typed.empty()) return fill(tr("faltan las %1: %2"), {what, expected});
  if (!number) return fill(tr("%1 no es un número: %2"), {quoted(typed), expected});
  return fill(tr("%1, no %2"), {expected, typed});
}

bool names_none(const std::string& typed) {
  const std::string word = lower_ascii(trimmed(typed));
  return word == "ninguno" || word == "ninguna" || word == "none";
}

// Returns the slots in ascending order without repeats, so "5 3 5" gives 3 and 5. The problem is
// written only when the result is nullopt; text without words gives the same empty list as
// "ninguna".
std::optional<std::vector<int>> typed_slot_numbers(const std::string& text, std::string& problem) {
  const std::vector<std::string> words = answer_words(text);
  // The word must stand alone: in "ninguna 3" it reaches the loop and is refused as a slot number.
  if (words.size() == 1 && (words[0] == "ninguna" || words[0] == "none")) return std::vector<int>{};
  std::vector<int> slots;
  for (const std::string& word : words) {
    const std::optional<std::int64_t> slot = typed_count(word);
    if (!slot || *slot > SHRT_MAX) {
      problem = fill(tr("%1 no es el número de una casilla"), {quoted(word)});
      return std::nullopt;
    }
    slots.push_back(static_cast<int>(*slot));
  }
  // unique drops only neighbours that are equal, so the sort has to come first.
  std::sort(slots.begin(), slots.end());
  slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
  return slots;
}

// Each outcome uses its own argument: wrong the list of phrases, refused the problem, empty the
// hint on what to write; the others are ignored.
std::string verdict_sentence(Outcome outcome, const std::vector<std::string>& wrong,
                             const std::string& problem, const std::string& what_to_write) {
  switch (outcome) {
    case Outcome::right: return tr("¡Correcto!");
    case Outcome::wrong: {
      std::string text;
      for (std::size_t i = 0; i < wrong.size(); ++i)
        text += (i > 0 ? "; " : "") + wrong[i];
      return fill(tr("No es correcto: %1."), {text});
    }
    case Outcome::empty:
      return tr("Falta la respuesta: no cuenta como intento.") +
             (what_to_write.empty() ? "" : " " + what_to_write);
    case Outcome::refused: return fill(tr("La respuesta no se pudo leer: %1."), {problem});
  }
  return "";
}

}  // namespace teaching
