#pragma once
// Start with the system: the Run entry "Zelmob.exe" makes this program start with the
// user's session, in the directory from which this run read its melody base, so that a
// session starts it as it was started when the box was ticked. It is written when the
// autostart box is ticked and removed when it is cleared; a write or a removal that fails
// shows the error box once, and none is retried.

#include <functional>
#include <string>

#include "platform/Services.h"

namespace zelmo {

class StartWithSystem {
 public:
  static constexpr const char* kEntryName = "Zelmob.exe";
  static constexpr const char* kWriteFailed = "Не удалось произвести запись в реестр";

  // The error box shows a failure to the user; an empty one shows none.
  StartWithSystem(platform::Desktop& desktop, std::function<void(const std::string&)> errorBox)
      : desktop_(desktop), errorBox_(std::move(errorBox)) {}

  // Where the session is to start the program: "." for the current directory of this run,
  // a directory, or empty for the program's own (the default).
  void startIn(std::string directory) { startDirectory_ = std::move(directory); }
  // Writes the entry when the program is to start with the session, removes it otherwise.
  void set(bool startWithSession);
  // Whether an entry of that name starts this program as set() writes it, for the box to
  // show.
  bool isSet() const;

 private:
  platform::Desktop& desktop_;
  std::function<void(const std::string&)> errorBox_;
  std::string startDirectory_;
};

}  // namespace zelmo
