// The window thread preparing, starting and stopping against a busy player thread. Run it
// under the thread sanitizer (ZELMO_SANITIZE=thread) to check the shared item list.

#include <gtest/gtest.h>

#include <string>

#include "melody/MelodyPlayer.h"
#include "tests/melody/ToneDevices.h"

namespace zelmo {
namespace {

std::string longMelody(int notes) {
  std::string text;
  for (int i = 0; i < notes; ++i) text += i % 3 ? "E_1,5," : "REST,0,";
  return text;
}

TEST(PlayerStress, PrepareStartAndStopAgainstAPlayingThread) {
  testing::CountingToneDevice tones;
  int startsFromIdle = 0;
  {
    MelodyPlayer player(tones);
    player.addMelody("C,100");
    player.addMelody("");
    player.addMelody(longMelody(1000));
    player.addMelody("C,,D,,E,,c,,C_99999,0");
    bool playing = false;
    for (int round = 0; round < 3000; ++round) {
      player.prepare(round % 5);  // index 4 is outside the store: an empty list
      switch (round % 7) {
        case 0:
        case 3:
          if (!playing) ++startsFromIdle;
          player.start();
          playing = true;
          break;
        case 5:
          player.stop();
          playing = false;
          break;
        case 6:
          player.addMelody(longMelody(round % 50));
          break;
        default:
          break;
      }
    }
    // After all that it plays: two pauses of a fresh session, however late its thread
    // comes to run.
    player.stop();
    ASSERT_TRUE(tones.waitUntilClosed());
    const long waitsBefore = tones.waits();
    player.start();
    ++startsFromIdle;
    EXPECT_TRUE(tones.waitForWaits(waitsBefore + 2));
    // The player is left playing: its destruction stops it.
  }
  EXPECT_EQ(tones.opened(), startsFromIdle);
  EXPECT_TRUE(tones.waitUntilClosed());
}

}  // namespace
}  // namespace zelmo
