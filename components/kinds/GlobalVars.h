#pragma once
// The process-wide table of settings variables: named value cells that any component can
// reach by name. Names are compared after the ASCII letters A to Z are lower-cased; other
// bytes, Cyrillic letters included, are compared as they are. A cell, once created, lives
// until the program ends, so a reference to it never dangles.

#include <string_view>

#include "components/core/Value.h"

namespace zelmo {

class GlobalVars {
 public:
  // The cell of that name, created empty (NULL) when there is none yet.
  static Value& cell(std::string_view name);

  // Tests build many schemes in one process: that empties every cell again, as at program
  // start, and keeps the cells themselves so that no component is left with a lost cell.
  static void emptyAllForTests();
};

}  // namespace zelmo
