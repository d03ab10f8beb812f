// A method's own code, cut whole out of the family files that were compiled
// into the library, by the build.
#ifndef ORDVECT_TEACHING_CODE_METHOD_CODE_H
#define ORDVECT_TEACHING_CODE_METHOD_CODE_H

#include <string>
#include <vector>

#include "ordvect/methods.h"

namespace teaching {

// A line of a method family's file, as it is there.
struct SourceLine {
  std::string file;  // "exchange.h"
  int number;        // from 1, in that file
  std::string text;
};

// The method's code: its own function and the functions it calls (Criba,
// Rapid, partition, exchange ...), each cut whole out of the family file that
// was compiled into the library, in the order they are written there: the
// method's own file first, its functions from top to bottom, then the files
// of the helpers it reaches.  The lines that only mark a step or copy the
// vector's members into locals are left out, as they make no event and say
// nothing about the method, and so are the developers' comments, which are
// not in the students' language.
std::vector<SourceLine> method_source(ordvect::Method method);

// The code as JSON: [{"archivo":"exchange.h","linea":17,"texto":"..."}, ...].
std::string source_json(ordvect::Method method);

// How a statement writes the two places of the event it makes: a copy's
// destination and source, a comparison's left and right key's record ("aux",
// "lower", "a[j]", "x"), as the line spells them; a return copies `second`
// into the call's result.  Empty where the line does neither.
struct WrittenPlaces {
  std::string first;
  std::string second;
  bool returns = false;
};
WrittenPlaces written_places(const std::string& line);

}  // namespace teaching

#endif  // ORDVECT_TEACHING_CODE_METHOD_CODE_H
