#include "teaching/exercises/exercises.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <numeric>
#include <stdexcept>
#include <utility>

#include "exercises/kinds/kind_tools.h"

namespace teaching {

const std::vector<Question>& all_questions() {
  static const std::vector<Question> all = [] {
    std::vector<Question> questions;
    for (const Kind* kind : all_kinds())
      questions.push_back(kind->question());
    return questions;
  }();
  return all;
}

const char* question_name(Question question) {
  return kind_of(question).name();
}

const char* question_english_name(Question question) {
  return kind_of(question).english_name();
}

bool applies(Question question, const ordvect::MethodInfo& info) {
  return kind_of(question).applies(info);
}

bool applies(Question question, const ordvect::MethodInfo& info,
             const std::vector<const ordvect::MethodInfo*>& methods) {
  return kind_of(question).applies_among(info, methods);
}

std::vector<std::string> labels_after(const Trace& trace, std::size_t events) {
  const std::vector<Clave>& keys = events == 0 ? trace.initial : trace.events[events - 1].slots;
  const std::vector<int> records = records_after(trace, events);
  const int first = trace.groups.sentinels;
  const int end = first + trace.groups.records + trace.groups.work_area;
  std::vector<std::string> labels;
  for (int s = first; s < end; ++s) {
    labels.push_back(std::to_string(keys[static_cast<std::size_t>(s)]) +
                     trace.tags[static_cast<std::size_t>(records[static_cast<std::size_t>(s)])]);
  }
  return labels;
}

namespace {

Exercise make_one(int number, Question question, const ordvect::MethodInfo& info,
                  const Methods& methods, Draw& draw) {
  Exercise x{};
  x.number = number;
  x.question = question;
  x.info = &info;
  kind_of(question).make(x, methods, draw);
  if (x.data.index() + 1 != static_cast<std::size_t>(question))
    throw std::logic_error("teaching: a kind made another kind's data");
  return x;
}

// The chosen kinds that apply to the method on a sheet of these methods.
std::vector<Question> questions_for(const ordvect::MethodInfo& info,
                                    const std::vector<Question>& kinds, const Methods& methods) {
  std::vector<Question> questions;
  for (Question kind : kinds.empty() ? all_questions() : kinds) {
    if (applies(kind, info, methods)) questions.push_back(kind);
  }
  return questions;
}

template <class Item>
void shuffle(std::vector<Item>& items, Draw& draw) {
  for (std::size_t i = items.size(); i > 1; --i)
    std::swap(items[i - 1], items[static_cast<std::size_t>(draw.below(static_cast<int>(i)))]);
}

Methods all_methods_listed() {
  Methods methods;
  for (const ordvect::MethodInfo& info : ordvect::all_methods())
    methods.push_back(&info);
  return methods;
}

// What a sheet asks: each kind as often as the others, give or take one,
// in turns; then, the kinds that fewest methods take first, each exercise to
// the method least asked so far, and least asked that kind.  The extra turns
// of a count that the kinds do not divide go round the kinds from one sheet
// to the next (by the sheet's number in its class, or by its seed alone), so
// that a class, or a run of seeds, asks each kind as often as the others too.
struct Turn {
  Question kind;
  const ordvect::MethodInfo* info;
};

// How many turns each kind gets; `kinds` in their fixed order.
std::map<Question, int> turns_per_kind(int count, const std::vector<Question>& kinds,
                                       unsigned sheet) {
  const int n = static_cast<int>(kinds.size());
  const int extra = count % n;
  const auto first_extra =
      static_cast<int>(sheet * static_cast<unsigned>(extra) % static_cast<unsigned>(n));
  std::map<Question, int> left;
  for (int k = 0; k < n; ++k) {
    const bool gets_extra = (k - first_extra + n) % n < extra;
    left[kinds[static_cast<std::size_t>(k)]] = count / n + (gets_extra ? 1 : 0);
  }
  return left;
}

std::vector<Turn> sheet_turns(int count, std::vector<Question> kinds, Methods methods,
                              const Methods& chosen, unsigned sheet, Draw& draw) {
  std::map<Question, int> left = turns_per_kind(count, kinds, sheet);
  shuffle(kinds, draw);
  shuffle(methods, draw);
  const auto takers = [&](Question kind) {
    return std::count_if(methods.begin(), methods.end(), [&](const ordvect::MethodInfo* info) {
      return applies(kind, *info, chosen);
    });
  };
  std::vector<Turn> turns;
  while (static_cast<int>(turns.size()) < count) {
    for (Question kind : kinds) {
      if (left[kind] > 0) turns.push_back({kind, nullptr});
      --left[kind];
    }
  }
  std::vector<std::size_t> order(turns.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return takers(turns[a].kind) < takers(turns[b].kind);
  });
  std::map<const ordvect::MethodInfo*, int> asked;
  std::map<std::pair<const ordvect::MethodInfo*, Question>, int> asked_kind;
  for (std::size_t t : order) {
    Turn& turn = turns[t];
    for (const ordvect::MethodInfo* info : methods) {
      if (!applies(turn.kind, *info, chosen)) continue;
      const auto uses = [&](const ordvect::MethodInfo* m) {
        return std::pair{asked[m], asked_kind[{m, turn.kind}]};
      };
      if (turn.info == nullptr || uses(info) < uses(turn.info)) turn.info = info;
    }
    ++asked[turn.info];
    ++asked_kind[{turn.info, turn.kind}];
  }
  return turns;
}

}  // namespace

std::vector<Exercise> make_exercises(const SheetRequest& request) {
  Draw draw(request.seed);
  const Methods chosen = request.methods.empty() ? all_methods_listed() : request.methods;
  Methods methods;
  std::vector<Question> kinds;
  for (const ordvect::MethodInfo* info : all_methods_listed()) {
    if (std::find(chosen.begin(), chosen.end(), info) == chosen.end()) continue;
    const std::vector<Question> questions = questions_for(*info, request.kinds, chosen);
    if (!questions.empty()) methods.push_back(info);
    for (Question kind : questions) {
      if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
    }
  }
  if (methods.empty()) return {};
  std::sort(kinds.begin(), kinds.end());
  std::vector<Exercise> exercises;
  const unsigned sheet = request.sheet > 0 ? static_cast<unsigned>(request.sheet) : request.seed;
  for (const Turn& turn : sheet_turns(request.count, kinds, methods, chosen, sheet, draw)) {
    const int number = static_cast<int>(exercises.size()) + 1;
    exercises.push_back(make_one(number, turn.kind, *turn.info, chosen, draw));
  }
  return exercises;
}

Exercise practice_exercise(unsigned seed) {
  Draw draw(seed);
  std::vector<const ordvect::MethodInfo*> sorts;
  for (const ordvect::MethodInfo& info : ordvect::all_methods()) {
    if (!info.selects()) sorts.push_back(&info);
  }
  const ordvect::MethodInfo& info =
      *sorts[static_cast<std::size_t>(draw.below(static_cast<int>(sorts.size())))];
  const Question question = draw.below(2) == 0 ? Question::slots_after_step : Question::counts;
  return make_one(1, question, info, all_methods_listed(), draw);
}

Exercise practice_exercise(unsigned seed, const std::vector<Question>& kinds) {
  Draw draw(seed);
  const Methods all = all_methods_listed();
  std::vector<const ordvect::MethodInfo*> methods;
  for (const ordvect::MethodInfo* info : all) {
    if (!questions_for(*info, kinds, all).empty()) methods.push_back(info);
  }
  const ordvect::MethodInfo& info =
      *methods[static_cast<std::size_t>(draw.below(static_cast<int>(methods.size())))];
  const std::vector<Question> questions = questions_for(info, kinds, all);
  const Question question =
      questions[static_cast<std::size_t>(draw.below(static_cast<int>(questions.size())))];
  return make_one(1, question, info, all, draw);
}

namespace {

std::uint64_t rotated(std::uint64_t x, int by) {
  return (x << by) | (x >> (64 - by));
}

// SipHash-2-4 of one 64-bit word under a 128-bit key: a keyed hash from
// whose results the key cannot be worked out.
std::uint64_t sip_hash(const std::uint64_t key[2], std::uint64_t word) {
  std::uint64_t v0 = key[0] ^ 0x736f6d6570736575u, v1 = key[1] ^ 0x646f72616e646f6du;
  std::uint64_t v2 = key[0] ^ 0x6c7967656e657261u, v3 = key[1] ^ 0x7465646279746573u;
  const auto round = [&] {
    v0 += v1, v1 = rotated(v1, 13), v1 ^= v0, v0 = rotated(v0, 32);
    v2 += v3, v3 = rotated(v3, 16), v3 ^= v2;
    v0 += v3, v3 = rotated(v3, 21), v3 ^= v0;
    v2 += v1, v1 = rotated(v1, 17), v1 ^= v2, v2 = rotated(v2, 32);
  };
  const auto compress = [&](std::uint64_t m) {
    v3 ^= m;
    round();
    round();
    v0 ^= m;
  };
  compress(word);
  compress(std::uint64_t{8} << 56);  // the message's length, 8 bytes, and no tail
  v2 ^= 0xff;
  for (int r = 0; r < 4; ++r)
    round();
  return v0 ^ v1 ^ v2 ^ v3;
}

// What each hash of a sheet is for.
constexpr std::uint64_t kSheetSeed = 1, kSheetCode = 2;

}  // namespace

// The key is the seed hashed a million times over, so that trying every
// seed against a code takes that much longer.
SheetKeys::SheetKeys(unsigned teacher_seed) : teacher_seed_(teacher_seed), key_{0, 0} {
  const std::uint64_t fixed[2] = {0x6f72647665637421u, 0x686f6a6173000000u};
  std::uint64_t state = teacher_seed;
  for (int step = 0; step < (1 << 20); ++step)
    state = sip_hash(fixed, state);
  key_[0] = state;
  key_[1] = sip_hash(fixed, ~state);
}

// Each half of the key takes in the text eight bytes at a time, with its
// length, under a fixed key of its own, and is then hashed half a million
// times over: as slow to try as a seed, with up to 128 bits in place of 31.
SheetKeys::SheetKeys(const std::string& class_key) : teacher_seed_(0), key_{0, 0} {
  const std::uint64_t fixed[2][2] = {{0x636c617365210001u, 0x6f72647665637421u},
                                     {0x636c617365210002u, 0x686f6a6173000000u}};
  for (int half = 0; half < 2; ++half) {
    std::uint64_t state = sip_hash(fixed[half], class_key.size());
    for (std::size_t at = 0; at < class_key.size(); at += 8) {
      std::uint64_t word = 0;
      for (std::size_t i = at; i < std::min(at + 8, class_key.size()); ++i)
        word |= std::uint64_t{static_cast<unsigned char>(class_key[i])} << (8 * (i - at));
      state = sip_hash(fixed[half], state ^ word);
    }
    for (int step = 0; step < (1 << 19); ++step)
      state = sip_hash(fixed[half], state);
    key_[half] = state;
  }
}

std::uint64_t SheetKeys::hash(std::uint64_t what, int student) const {
  return sip_hash(key_, (what << 32) | static_cast<std::uint32_t>(student));
}

unsigned SheetKeys::seed_of(int student) const {
  if (student == 0) return teacher_seed_;
  return static_cast<unsigned>(hash(kSheetSeed, student) & 0x7fffffffu);
}

std::string SheetKeys::code_of(int student) const {
  static const char kLetters[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
  std::uint64_t bits = hash(kSheetCode, student);
  std::string code;
  for (int letter = 0; letter < 8; ++letter, bits >>= 5) {
    if (letter == 4) code += '-';
    code += kLetters[bits & 31];
  }
  return code;
}

}  // namespace teaching
