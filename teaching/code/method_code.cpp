// The methods' code, as the build cut it out of the family files.
#include "teaching/code/method_code.h"

#include <regex>

#include "method_code_table.h"
#include "teaching/json/json.h"

namespace teaching {

std::vector<SourceLine> method_source(ordvect::Method method) {
  const code::Lines lines = code::lines_of(method);
  std::vector<SourceLine> source;
  source.reserve(lines.size);
  for (std::size_t i = 0; i < lines.size; ++i)
    source.push_back({lines.first[i].file, lines.first[i].number, lines.first[i].text});
  return source;
}

std::string source_json(ordvect::Method method) {
  std::string json = "[";
  for (const SourceLine& line : method_source(method)) {
    json += (json.size() > 1 ? "," : "") + std::string("{\"archivo\":") + json_string(line.file) +
            ",\"linea\":" + std::to_string(line.number) + ",\"texto\":" + json_string(line.text) +
            "}";
  }
  return json + "]";
}

WrittenPlaces written_places(const std::string& line) {
  static const std::regex comparison(
      R"(([A-Za-z_]\w*(\[[^\]]*\])?)(\.|->)clave *(<=|>=|==|!=|<|>) *([A-Za-z_]\w*(\[[^\]]*\])?)(\.|->)clave)");
  static const std::regex returned(R"(^ *return (.+);)");
  static const std::regex copy(R"(^ *(const )?(Record )?([^=]+?) = ([^=]+);$)");
  std::smatch m;
  if (std::regex_search(line, m, comparison)) return {m[1], m[5], false};
  if (std::regex_search(line, m, returned)) return {"", m[1], true};
  if (std::regex_search(line, m, copy)) return {m[3], m[4], false};
  return {};
}

}  // namespace teaching
