#pragma once
// The Linux desktop platform: the Qt application and one instance of every service,
// bundled for the main window. Its header shows no Qt, so the program's entry point can
// build it without seeing the toolkit.

#include <memory>

#include "platform/Platform.h"

namespace zelmo::qt {

class QtPlatform {
 public:
  // programPath: argv[0]. Without a display to show the alarm on, prints one line saying
  // so and ends the process with a non-zero code.
  explicit QtPlatform(const char* programPath);
  ~QtPlatform();
  QtPlatform(const QtPlatform&) = delete;
  QtPlatform& operator=(const QtPlatform&) = delete;

  platform::Platform& platform();

  // After the platform is gone: the program's exit status, once no thread of the platform is
  // left in the toolkit. One still there after a bound (a bus that stopped answering while it
  // was opened) would meet the toolkit's statics destroyed: the process then ends at once,
  // its output flushed, without the static destruction.
  static int end(int status);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace zelmo::qt
