// What the native library gives for what the pages' tests do in the browser,
// as JSON on standard output, so that the tests compare the pages with the
// native build and not with themselves:
//   tabla CLAVES             every method's counts and the slots it leaves
//   claves ORDEN N SEMILLA   the keys of a workbench order
//   traza METODO CLAVES      the final counts and the narration of each event
//   practica SEMILLA         the practice exercise of that seed, with its answer
// CLAVES is a comma-separated list.
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "lab/exercises.h"
#include "lab/json.h"
#include "lab/measure.h"
#include "lab/narration.h"
#include "lab/orders.h"
#include "lab/trace.h"
#include "ordvect/methods.h"

namespace {

std::vector<Clave> keys_from(const std::string& text) {
  std::vector<Clave> keys;
  std::istringstream in(text);
  for (std::string word; std::getline(in, word, ',');)
    keys.push_back(static_cast<Clave>(std::stoi(word)));
  return keys;
}

std::string json_strings(const std::vector<std::string>& texts) {
  std::string json = "[";
  for (const std::string& text : texts)
    json += (json.size() > 1 ? "," : "") + lab::json_string(text);
  return json + "]";
}

void print_table(const std::vector<Clave>& keys) {
  const Indice rank = lab::median_rank(static_cast<int>(keys.size()));
  std::cout << "[";
  for (const ordvect::MethodInfo& info : ordvect::all_methods()) {
    const lab::Measurement m = lab::measure(info, keys, 0, rank);
    std::cout << (&info == &ordvect::all_methods().front() ? "" : ",")
              << "{\"nombre\":" << lab::json_string(info.name)
              << ",\"comparaciones\":" << m.counts.comparisons << ",\"copias\":" << m.counts.copies
              << ",\"casillas\":"
              << lab::json_numbers(lab::keys_of(lab::plain_run(info, keys, rank).slots)) << "}";
  }
  std::cout << "]\n";
}

void print_trace(const ordvect::MethodInfo& info, const std::vector<Clave>& keys) {
  const lab::Trace trace = lab::record_trace(info, keys);
  const ordvect::Counts last =
      trace.events.empty() ? ordvect::Counts{} : trace.events.back().counts;
  std::cout << "{\"comparaciones\":" << last.comparisons << ",\"copias\":" << last.copies
            << ",\"textos\":" << json_strings(lab::narrate(trace)) << "}\n";
}

void print_exercise(unsigned seed) {
  const lab::Exercise x = lab::practice_exercise(seed);
  std::cout << "{\"pregunta\":" << static_cast<int>(x.question)
            << ",\"casillas\":" << json_strings(x.slots)
            << ",\"comparaciones\":" << x.counts.comparisons << ",\"copias\":" << x.counts.copies
            << ",\"fin_paso\":" << x.step_end_event
            << ",\"enunciado\":" << lab::json_string(lab::question_asked(x)) << "}\n";
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const std::string command = args.empty() ? "" : args[0];
  if (command == "tabla" && args.size() == 2) {
    print_table(keys_from(args[1]));
  } else if (command == "claves" && args.size() == 4) {
    const lab::OrderInfo* order = lab::find_order(args[1]);
    if (order == nullptr) return 2;
    std::cout << lab::json_numbers(lab::make_keys(order->order, std::stoi(args[2]),
                                                  static_cast<unsigned>(std::stoul(args[3]))))
              << "\n";
  } else if (command == "traza" && args.size() == 3) {
    const ordvect::MethodInfo* info = nullptr;
    for (const ordvect::MethodInfo& candidate : ordvect::all_methods())
      if (args[1] == candidate.name) info = &candidate;
    if (info == nullptr) return 2;
    print_trace(*info, keys_from(args[2]));
  } else if (command == "practica" && args.size() == 2) {
    print_exercise(static_cast<unsigned>(std::stoul(args[1])));
  } else {
    std::cerr << "uso: ordvect-page-expectations tabla|claves|traza|practica ...\n";
    return 2;
  }
  return 0;
}
