#pragma once
// Program directory reader: Directory answers the directory of the running program file,
// ending in its separator, found afresh at every pull.

#include "components/core/Points.h"
#include "components/kinds/ProgramDirectory.h"
#include "components/platform/Services.h"

namespace zelmo {

class THIDir {
 public:
  // data points
  DataOut Directory{[this] { return TData(programDirectory(desktop_.programPath())); }};

  explicit THIDir(platform::Desktop& desktop) : desktop_(desktop) {}

 private:
  platform::Desktop& desktop_;
};

}  // namespace zelmo
