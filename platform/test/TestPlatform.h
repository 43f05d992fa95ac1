#pragma once
// The whole platform for tests of the program: recorded windows, a virtual clock and timers, files
// in memory (or any Files given), recorded desktop calls, a recording tone device and a
// recording wake-up alarm (or any wake-up alarm given) and a recording ringing notice (or any
// given).

#include "platform/Platform.h"
#include "platform/test/MemoryFiles.h"
#include "platform/test/TestDesktop.h"
#include "platform/test/TestRingingNotice.h"
#include "platform/test/TestToneDevice.h"
#include "platform/test/TestWakeAlarm.h"
#include "platform/test/TestWindows.h"
#include "platform/test/VirtualClock.h"

namespace zelmo::testing {

class TestPlatform {
 public:
  explicit TestPlatform(platform::Files* files = nullptr, platform::WakeAlarm* wake = nullptr,
                        platform::RingingNotice* notice = nullptr)
      : bundle_{windows,
                clock,
                clock,
                files ? *files : memoryFiles,
                desktop,
                tones,
                wake ? *wake : wakeAlarm,
                notice ? *notice : ringingNotice} {
    windows.pickerStart = clock.now();
  }

  platform::Platform& platform() { return bundle_; }

  TestWindows windows;
  VirtualClock clock;
  MemoryFiles memoryFiles;
  TestDesktop desktop;
  TestToneDevice tones;
  TestWakeAlarm wakeAlarm;
  TestRingingNotice ringingNotice;

 private:
  platform::Platform bundle_;
};

}  // namespace zelmo::testing
