// Spanish words left behind in a text that should be all English: the one
// list of tests/data/spanish-words.json, which the browser and node tests
// read too.  A method's variable "de" ("de = 4", Sacudida's) is not the
// Spanish word.
#ifndef ORDVECT_TESTS_SPANISH_WORDS_H
#define ORDVECT_TESTS_SPANISH_WORDS_H

#include <string>
#include <vector>

namespace test {

// Every word of the list that text holds, in the list's order.
std::vector<std::string> spanish_words_in(const std::string& text);

}  // namespace test

#endif  // ORDVECT_TESTS_SPANISH_WORDS_H
