// The rules for what a person types, shared by the command line's options
// and the lab page's fields: whole numbers within bounds, lists separated by
// commas, keys, names in any case, and as many records as a method takes.
// Each rule says what is wrong in a one-line message that quotes what was
// typed, between single quotes on the command line and between « and » on
// the page.
#ifndef ORDVECT_TEACHING_ANSWERS_TYPED_INPUT_H
#define ORDVECT_TEACHING_ANSWERS_TYPED_INPUT_H

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "ordvect/methods.h"
#include "teaching/methods/order_names.h"
#include "teaching/text/wording.h"

namespace teaching {

// The seeds that orders and exercises take: 0 .. kMostSeed.
constexpr long kMostSeed = 2147483647;

// Whether text is a whole decimal integer: an optional minus sign and digits.
bool is_integer(const std::string& text);
// A whole decimal integer within [low, high], nothing else.
std::optional<long> parse_integer(const std::string& text, long low, long high);
// The message for a value that parse_integer refused: not a number, or out of
// the range, which it names ("el talle está fuera de los límites (1 .. 13107):
// '0'").
std::string integer_problem(const std::string& what, const std::string& text, long low, long high,
                            Quotes quotes);

// The items of a list separated by commas, an empty one after a last comma.
std::vector<std::string> split_list(const std::string& text);
// What is wrong with such a list, in parentheses, or "": nothing in it, or an
// item with nothing in it, at the start, at the end or between two commas.
std::string list_flaw(const std::string& text);
// "" for a well-formed list, or the message ("lista de métodos mal formada:
// ..."), items naming what it lists.
std::string list_problem(const std::string& text, const char* items, Quotes quotes);

// The keys of a list separated by commas or spaces; for a bad list, nothing,
// and the message in problem.
std::optional<std::vector<Clave>> parse_keys(const std::string& text, std::string& problem,
                                             Quotes quotes);

// A method or an order by its name in any case of the letters A to Z.
const ordvect::MethodInfo* find_method_any_case(const std::string& name);
const OrderInfo* find_order_any_case(const std::string& name);

// "" when every method takes n records, else the message for the first one
// that does not ("talle 6554 mayor que lo que admite MezclaDir (6553 registros
// como máximo)"); what names n.
std::string too_many_records(const std::vector<const ordvect::MethodInfo*>& methods, int n,
                             const char* what);

// The lab page's fields, as text, by the names of its address; a field left
// out is nothing.
struct PageFields {
  std::optional<std::string> metodo, claves, orden, talle, semilla, k, tiempos, paso;
};

// The input that the fields ask for: one or two methods and the keys, typed
// or drawn from an order with its size and seed; Encontrar's rank, the
// timed runs and the player's step, each as asked.
struct PageInput {
  std::vector<const ordvect::MethodInfo*> methods;
  std::vector<Clave> keys;
  const OrderInfo* order = nullptr;  // with size and seed, when no keys were typed
  int size = 0;
  unsigned seed = 0;
  std::optional<Indice> rank;
  Indice rank_to_find = 0;  // Encontrar's k: the one asked for, else the median's
  std::optional<int> runs;
  std::optional<int> step;  // an event, or the end when step_at_end
  bool step_at_end = false;
};

// What is wrong with the page's input: the message, and the field it is
// about by the address's name ("talle"), which the page shows it under.
struct InputProblem {
  std::string message;
  std::string field;
};

// The fields checked by the rules above, as the command line checks its
// options, with the page's defaults (the order "aleatorio", 20 records, seed
// 1) and its bounds (1 .. 101 timed runs); for a bad field, nothing, and
// what is wrong in problem.
std::optional<PageInput> read_page_input(const PageFields& fields, InputProblem& problem);

// A seed that the page's practice or run carried out takes; what names it
// in the message.
std::optional<unsigned> read_seed(const std::string& text, const std::string& what,
                                  std::string& problem);

}  // namespace teaching

#endif  // ORDVECT_TEACHING_ANSWERS_TYPED_INPUT_H
