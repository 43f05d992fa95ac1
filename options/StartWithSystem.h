#pragma once
// Start with the system: makes the program start with the user's session through the Run
// entry "Zelmob.exe", which names "Zelmo.exe" in the program directory. A failed write
// shows the error box once; none is retried.

#include "components/controls/ErrorBox.h"
#include "components/platform/Services.h"

namespace zelmo {

class StartWithSystem {
 public:
  static constexpr const char* kEntryName = "Zelmob.exe";
  static constexpr const char* kProgramFile = "Zelmo.exe";
  static constexpr const char* kWriteFailed = "Не удалось произвести запись в реестр";

  StartWithSystem(platform::Desktop& desktop, ErrorBox errorBox)
      : desktop_(desktop), errorBox_(std::move(errorBox)) {}

  // Writes the entry anew, whatever state the box is in.
  void registerEntry();

 private:
  platform::Desktop& desktop_;
  ErrorBox errorBox_;
};

}  // namespace zelmo
