// The numbers and names that the library and the pages' scripts share, as
// the ES module that the build writes for the pages: the layout of an event
// (player_data.h), the kinds of event, the value of a local not known at an
// event (kAbsentLocal), the kinds of step by the names that the traces' JSON
// gives them, and the kinds of question by the names and
// numbers that the module's exercises take.  The scripts import them and
// write none of them out.
#ifndef ORDVECT_TEACHING_PAGE_PAGE_CONSTANTS_H
#define ORDVECT_TEACHING_PAGE_PAGE_CONSTANTS_H

#include <string>

namespace teaching {

std::string page_constants_js();

}  // namespace teaching

#endif  // ORDVECT_TEACHING_PAGE_PAGE_CONSTANTS_H
