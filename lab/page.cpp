#include "lab/page.h"

namespace lab {

std::string trace_json(const std::vector<Trace>&) {
  return "[]";
}

std::string write_page(const std::vector<Trace>&, const std::string&) {
  return "la página animada aún no está disponible";
}

}  // namespace lab
