#pragma once
// Program directory reader: Path answers the directory of the running program file,
// ending in its separator, found afresh at every pull.

#include "components/core/Points.h"
#include "components/kinds/ProgramDirectory.h"
#include "components/platform/Services.h"

namespace zelmo::kinds {

class Directory {
 public:
  // data points
  DataOut Path{[&] { return Value(programDirectory(desktop_.programPath())); }};

  explicit Directory(platform::Desktop& desktop) : desktop_(desktop) {}

 private:
  platform::Desktop& desktop_;
};

}  // namespace zelmo::kinds
