#pragma once
// Start with the system: the Run entry "Zelmob.exe", which names "Zelmo.exe" in the
// program directory, makes the program start with the user's session. It is written when
// the autostart box is ticked and removed when it is cleared; a write or a removal that
// fails shows the error box once, and none is retried.

#include <functional>
#include <string>

#include "platform/Services.h"

namespace zelmo {

class StartWithSystem {
 public:
  static constexpr const char* kEntryName = "Zelmob.exe";
  static constexpr const char* kProgramFile = "Zelmo.exe";
  static constexpr const char* kWriteFailed = "Не удалось произвести запись в реестр";

  // The error box shows a failure to the user; an empty one shows none.
  StartWithSystem(platform::Desktop& desktop, std::function<void(const std::string&)> errorBox)
      : desktop_(desktop), errorBox_(std::move(errorBox)) {}

  // Writes the entry when the program is to start with the session, removes it otherwise.
  void set(bool startWithSession);
  // Whether an entry of that name starts this program, for the box to show at start.
  bool isSet() const;

 private:
  std::string programFile() const;

  platform::Desktop& desktop_;
  std::function<void(const std::string&)> errorBox_;
};

}  // namespace zelmo
