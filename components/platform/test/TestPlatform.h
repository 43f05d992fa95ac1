#pragma once
// The whole platform for scheme tests: recorded windows, a virtual clock and timers, files
// in memory (or any Files given), recorded desktop calls and a recording tone device.

#include "components/platform/Platform.h"
#include "components/platform/test/MemoryFiles.h"
#include "components/platform/test/TestDesktop.h"
#include "components/platform/test/TestToneDevice.h"
#include "components/platform/test/TestWindows.h"
#include "components/platform/test/VirtualClock.h"

namespace zelmo::testing {

class TestPlatform {
 public:
  explicit TestPlatform(platform::Files* files = nullptr)
      : bundle_{windows, clock, clock, files ? *files : memoryFiles, desktop, tones} {
    windows.pickerStart = clock.now();
  }

  platform::Platform& platform() { return bundle_; }

  TestWindows windows;
  VirtualClock clock;
  MemoryFiles memoryFiles;
  TestDesktop desktop;
  TestToneDevice tones;

 private:
  platform::Platform bundle_;
};

}  // namespace zelmo::testing
