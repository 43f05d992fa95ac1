// The Windows tone devices: whatever the machine has (a wave device, Beep or none), a
// session opens, and a raised stop ends its tones and waits at once, long notes included.

#include <gtest/gtest.h>

#include <thread>

#include "platform/win32/BeepToneDevice.h"
#include "platform/win32/SystemToneDevice.h"
#include "platform/win32/WaveOutToneDevice.h"

namespace zelmo::win32 {
namespace {

// A minute-long note and wait would hold the test for minutes if the stop went unseen.
void expectStoppedAtOnce(platform::ToneDevice& device) {
  platform::StopSignal stop;
  std::unique_ptr<platform::ToneSession> session = device.open(stop);
  ASSERT_TRUE(session);
  stop.raise();
  session->beep(440, 60000);
  session->sleep(60000);
  session->beep(100000, 60000);  // no device makes it: a silent wait
}

TEST(WindowsToneDevices, AStopEndsLongNotesOnEveryDevice) {
  BeepToneDevice beep;
  WaveOutToneDevice wave;
  std::unique_ptr<platform::ToneDevice> system = makeSystemToneDevice();
  for (platform::ToneDevice* device : {static_cast<platform::ToneDevice*>(&beep),
                                       static_cast<platform::ToneDevice*>(&wave), system.get()})
    expectStoppedAtOnce(*device);
}

// Raised from the window thread, before or while the player thread is inside the note.
TEST(WindowsToneDevices, AStopFromAnotherThreadEndsTheNote) {
  std::unique_ptr<platform::ToneDevice> device = makeSystemToneDevice();
  platform::StopSignal stop;
  std::unique_ptr<platform::ToneSession> session = device->open(stop);
  std::thread player([&] { session->beep(440, 60000); });
  stop.raise();
  player.join();
}

TEST(WindowsToneDevices, TheRangesOfTheDevices) {
  EXPECT_FALSE(WaveOutToneDevice::canSound(19));
  EXPECT_TRUE(WaveOutToneDevice::canSound(20));
  EXPECT_TRUE(WaveOutToneDevice::canSound(24000));
  EXPECT_FALSE(WaveOutToneDevice::canSound(24001));
  EXPECT_FALSE(BeepToneDevice::canSound(36));
  EXPECT_TRUE(BeepToneDevice::canSound(37));
  EXPECT_TRUE(BeepToneDevice::canSound(32767));
  EXPECT_FALSE(BeepToneDevice::canSound(32768));
}

}  // namespace
}  // namespace zelmo::win32
