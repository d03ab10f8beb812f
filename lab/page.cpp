// The workbench's page: the player of web/, inlined into the page at build
// time, with the traces' data.
#include <string>

#include "page.h"
#include "teaching/page/player_data.h"
#include "teaching/text/catalogue.h"

namespace lab {
namespace web {
// The page in pieces, ended by a null pointer (lab/CMakeLists.txt).
extern const char* const kWeb_trace_page_html[];
}  // namespace web

std::string page_html(const std::vector<teaching::Trace>& traces) {
  std::string page;
  for (const char* const* piece = web::kWeb_trace_page_html; *piece != nullptr; ++piece)
    page += *piece;
  // The page speaks the language of the run, whose narration the data
  // holds: its scripts read it from the html element.
  const std::string spanish = "<html lang=\"es\">";
  const std::size_t html = page.find(spanish);
  if (html != std::string::npos) {
    page.replace(
        html, spanish.size(),
        std::string("<html lang=\"") + teaching::language_code(teaching::language()) + "\">");
  }
  // The build left this placeholder in the page, once, and in none of the
  // parts it inlined (cmake/inline_page.cmake).
  const std::string data = "/*ORDVECT:data*/";
  return page.replace(page.find(data), data.size(), teaching::trace_json(traces));
}

}  // namespace lab
