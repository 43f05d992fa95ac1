#pragma once
// Run entry writer: Write makes the program start with the user's session, under its value
// name, with the program file read through Data. When the entry cannot be written, the
// error box shows the failure once; none is retried.

#include <string>

#include "components/core/Points.h"
#include "components/kinds/ErrorBox.h"
#include "components/platform/Services.h"

namespace zelmo::kinds {

class Registry {
 public:
  // inputs
  Input Write{[&](Value& v) { write(v); }};
  // data points
  DataIn Data;

  static constexpr const char* kWriteFailed = "Не удалось произвести запись в реестр";

  Registry(platform::Desktop& desktop, std::string valueName, ErrorBox errorBox);

 private:
  void write(Value& run);

  platform::Desktop& desktop_;
  std::string valueName_;
  ErrorBox errorBox_;
};

}  // namespace zelmo::kinds
