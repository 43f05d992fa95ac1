#pragma once
// Run entry writer: Write with 1 makes the program start with the user's session, under its
// value name, with the program file read through Data; Write with 0 takes the entry away.
// When the entry cannot be written or removed, the error box shows the failure once; none
// is retried. Query fires Exists with 1 when an entry under the name starts that program
// file, else 0.

#include <string>

#include "components/core/Points.h"
#include "components/kinds/ErrorBox.h"
#include "components/platform/Services.h"

namespace zelmo::kinds {

class Registry {
 public:
  // inputs
  Input Write{[&](Value& v) { write(v); }};
  Input Query{[&](Value& v) { query(v); }};
  // outputs
  Output Exists;
  // data points
  DataIn Data;

  static constexpr const char* kWriteFailed = "Не удалось произвести запись в реестр";

  Registry(platform::Desktop& desktop, std::string valueName, ErrorBox errorBox);

 private:
  void write(Value& run);
  void query(Value& run);

  platform::Desktop& desktop_;
  std::string valueName_;
  ErrorBox errorBox_;
};

}  // namespace zelmo::kinds
