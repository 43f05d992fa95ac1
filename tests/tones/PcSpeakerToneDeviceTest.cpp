// The PC speaker session against a plain file standing in for the speaker's event device:
// the events written to it are read back.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/input.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/tones/PcSpeakerToneDevice.h"
#include "tests/tones/AlsaChild.h"
#include "tests/tones/StopProbe.h"

namespace zelmo::tones::testing {
namespace {

using platform::StopSignal;

class PcSpeaker : public ::testing::Test {
 protected:
  PcSpeaker() { std::ofstream{speaker_}; }

  // The tone values written, in order; every event must be a tone event.
  std::vector<int> tones() const {
    std::vector<int> values;
    std::ifstream in(speaker_, std::ios::binary);
    input_event event{};
    while (in.read(reinterpret_cast<char*>(&event), sizeof event)) {
      EXPECT_EQ(event.type, EV_SND);
      EXPECT_EQ(event.code, SND_TONE);
      values.push_back(event.value);
    }
    return values;
  }

  ScratchDir dir_;
  std::string speaker_ = dir_.path("event-spkr");
  StopSignal stop_;
};

TEST_F(PcSpeaker, EachToneIsSwitchedOnAndOffAndOthersAreSilentWaits) {
  {
    auto session = PcSpeakerToneDevice(speaker_).tryOpen(stop_);
    ASSERT_NE(session, nullptr);
    session->beep(440, 10);
    session->sleep(5);
    session->beep(0, 5);
    session->beep(20, 5);
    session->beep(21, 5);
    session->beep(32766, 5);
    session->beep(32767, 5);
    session->beep(-5, 5);
    session->beep(330, -5);
    session->beep(330, 0);
  }
  // The last 0 is the session's close, which leaves the speaker silent.
  EXPECT_EQ(tones(), (std::vector<int>{440, 0, 21, 0, 32766, 0, 0}));
}

TEST_F(PcSpeaker, StopSilencesALongToneAtOnce) {
  auto session = PcSpeakerToneDevice(speaker_).tryOpen(stop_);
  ASSERT_NE(session, nullptr);
  EXPECT_TRUE(stopEndsALongTone(*session, stop_));
  session->beep(440, 600000);
  session->sleep(600000);
  EXPECT_EQ(tones(), (std::vector<int>{440, 0}));
}

TEST_F(PcSpeaker, MissingDeviceGivesNoSessionAndOpenWaitsInSilence) {
  PcSpeakerToneDevice missing(dir_.path("no-such-event"));
  EXPECT_EQ(missing.tryOpen(stop_), nullptr);
  EXPECT_EQ(PcSpeakerToneDevice("").tryOpen(stop_), nullptr);
  auto session = missing.open(stop_);
  ASSERT_NE(session, nullptr);
  stop_.raise();
  session->beep(440, 600000);
}

// A speaker that does not answer (a FIFO here) holds neither the opening nor, past the
// stop, a tone: one that nobody reads is no speaker, and one whose buffer is full holds the
// tone until the stop ends it.
TEST_F(PcSpeaker, ADeviceThatTakesNoneNeverHoldsThePlayerPastTheStop) {
  const std::string fifo = dir_.path("stuck-spkr");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(PcSpeakerToneDevice(fifo).tryOpen(stop_), nullptr) << "nobody reads it";

  // Held open for reading and writing, and filled up, so that it takes none more.
  const int held = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ::fcntl(held, F_SETPIPE_SZ, 4096);
  const char filler[256] = {};
  while (::write(held, filler, sizeof filler) > 0) {
  }
  auto session = PcSpeakerToneDevice(fifo).tryOpen(stop_);
  ASSERT_NE(session, nullptr);
  EXPECT_TRUE(stopEndsALongTone(*session, stop_));
  session.reset();  // its closing silence is offered once and not waited for
  ::close(held);
}

TEST_F(PcSpeaker, FoundThroughItsByPathLink) {
  namespace fs = std::filesystem;
  const fs::path input = dir_.path("input");
  fs::create_directories(input / "by-path");
  EXPECT_EQ(PcSpeakerToneDevice::find(input.string()), "");

  // Event devices that are not input devices (plain files here) are passed over.
  std::ofstream{input / "event0"};
  EXPECT_EQ(PcSpeakerToneDevice::find(input.string()), "");

  fs::create_symlink(speaker_, input / "by-path" / "platform-pcspkr-event-spkr");
  EXPECT_EQ(PcSpeakerToneDevice::find(input.string()),
            (input / "by-path" / "platform-pcspkr-event-spkr").string());
  EXPECT_EQ(PcSpeakerToneDevice::find(dir_.path("nowhere")), "");
}

}  // namespace
}  // namespace zelmo::tones::testing
