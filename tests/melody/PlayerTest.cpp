// The melody player on recording tone devices: what each melody sounds like, the pause
// before every pass, the note state carried across items, and starting and stopping.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>

#include "melody/MelodyPlayer.h"
#include "platform/test/TestToneDevice.h"
#include "tests/melody/ToneDevices.h"

namespace zelmo {
namespace {

using testing::Sound;
using testing::SteppedToneDevice;
using testing::TestToneDevice;
using Stall = testing::TestToneDevice::Stall;
using testing::ToneRecord;

const Sound kPause{0, 100};

std::vector<Sound> soundsOf(const std::vector<ToneRecord>& records) {
  std::vector<Sound> sounds;
  for (const ToneRecord& r : records) sounds.push_back({r.hz, r.ms});
  return sounds;
}

// The first `count` calls the player makes for one melody, from a fresh start-up.
std::vector<Sound> played(const std::string& notes, size_t count) {
  TestToneDevice tones(count);
  MelodyPlayer player(tones);
  player.addMelody(notes);
  player.prepare(0);
  player.start();
  EXPECT_TRUE(tones.waitForRecords(count));
  player.stop();
  return soundsOf(tones.records());
}

TEST(Player, OneNotePlaysAfterAPauseAndAgainUntilStop) {
  TestToneDevice tones(5);
  MelodyPlayer player(tones);
  player.addMelody("C,200");
  player.prepare(0);
  player.start();
  ASSERT_TRUE(tones.waitForRecords(5));
  player.stop();
  EXPECT_EQ(tones.records(),
            (std::vector<ToneRecord>{
                {0, 100, 0}, {262, 200, 100}, {0, 100, 300}, {262, 200, 400}, {0, 100, 600}}));
  EXPECT_EQ(tones.sessionsOpened(), 1);
  EXPECT_TRUE(tones.waitUntilClosed());
}

TEST(Player, NoteNamesOctavesAndDurations) {
  struct Case {
    const char* notes;
    std::vector<Sound> pass;  // after the pause
  } cases[] = {
      {"C,100,Cp,100,D,100,Dp,100,E,100,F,100,Fp,100,G,100,Gp,100,A,100,Ap,100,B,100,H,100",
       {{262, 100},
        {277, 100},
        {294, 100},
        {311, 100},
        {330, 100},
        {349, 100},
        {370, 100},
        {392, 100},
        {415, 100},
        {440, 100},
        {466, 100},
        {494, 100},
        {467, 100}}},
      {"Cp_1,100,A_-1,100,C_1,100,C_-1,100,A_-2,100",
       {{554, 100}, {220, 100}, {523, 100}, {131, 100}, {110, 100}}},
      {"c,100,C4,100,,100", {{0, 100}, {0, 100}, {0, 100}}},
      {"C, 200,D,150ms", {{262, 0}, {294, 150}}},
      {"C,,D,-200", {{262, 0}, {294, 0}}},
      {"C_0.5,100", {{370, 100}}},
      // A ";" ends the note part: "C;5" is an octave "C", that is 0, of the last note, for 5 ms.
      {"A_1,100,C;5,100", {{880, 100}, {440, 5}}},
      // Octave texts at the ends of the number range: a zero is octave 0 whatever its
      // exponent, a huge octave overflows the tone and is silent.
      {"C_e400,100,C_0e400,100,C_0.001e3,100,C_1e309,100",
       {{262, 100}, {262, 100}, {523, 100}, {0, 100}}},
  };
  for (const Case& c : cases) {
    std::vector<Sound> expected{kPause};
    expected.insert(expected.end(), c.pass.begin(), c.pass.end());
    EXPECT_EQ(played(c.notes, expected.size()), expected) << c.notes;
  }
}

TEST(Player, CurrentNoteCarriesOverItemsAndPasses) {
  struct Case {
    const char* notes;
    std::vector<Sound> sounds;  // from the start-up pause on
  } cases[] = {
      // A rest sounds the last note for its own length, however many follow.
      {"E,100,REST,200,REST,50", {kPause, {330, 100}, {330, 200}, {330, 50}}},
      // Before any note since start-up a rest is silent; from the second pass on it sounds
      // the last note of the pass before.
      {"REST,100,C,100", {kPause, {0, 100}, {262, 100}, kPause, {262, 100}, {262, 100}}},
      // A long field without "_" keeps the name and is read whole as the octave.
      {"A,100,Cp1,100,REST,100", {kPause, {440, 100}, {880, 100}, {880, 100}}},
      // A name the table does not know silences the rests after it too.
      {"C,100,c,100,REST,100", {kPause, {262, 100}, {0, 100}, {0, 100}}},
      // An octave so high that the tone overflows is a silent wait; playing goes on.
      {"D,100,C_99999,100,E,100,C_-99999,100",
       {kPause, {294, 100}, {0, 100}, {330, 100}, {0, 100}}},
  };
  for (const Case& c : cases) EXPECT_EQ(played(c.notes, c.sounds.size()), c.sounds) << c.notes;
}

TEST(Player, NoteStateSurvivesStopAndAChangeOfMelody) {
  TestToneDevice tones(2);
  MelodyPlayer player(tones);
  player.addMelody("E,100");
  player.addMelody("REST,300");
  player.prepare(0);
  player.start();
  ASSERT_TRUE(tones.waitForRecords(2));
  player.stop();
  tones.setLimit(4);
  player.prepare(1);
  player.start();
  ASSERT_TRUE(tones.waitForRecords(4));
  player.stop();
  EXPECT_EQ(soundsOf(tones.records()),
            (std::vector<Sound>{kPause, {330, 100}, kPause, {330, 300}}));
  EXPECT_EQ(tones.sessionsOpened(), 2);
}

TEST(Player, PrepareTakesTheMelodyOfTheIndex) {
  struct Case {
    int index;
    std::vector<Sound> sounds;
  } cases[] = {
      {1, {kPause, {294, 100}}},
      {0, {kPause, {262, 100}}},
      {2, {kPause, kPause}},
      {-1, {kPause, kPause}},
  };
  for (const Case& c : cases) {
    TestToneDevice tones(2);
    MelodyPlayer player(tones);
    player.addMelody("C,100");
    player.addMelody("D,100");
    player.prepare(c.index);
    player.start();
    ASSERT_TRUE(tones.waitForRecords(2));
    player.stop();
    EXPECT_EQ(soundsOf(tones.records()), c.sounds) << c.index;
  }
}

TEST(Player, WithoutPrepareOnlyThePausesRun) {
  TestToneDevice tones(3);
  MelodyPlayer player(tones);
  player.addMelody("C,100");
  player.start();
  ASSERT_TRUE(tones.waitForRecords(3));
  player.stop();
  EXPECT_EQ(soundsOf(tones.records()), (std::vector<Sound>{kPause, kPause, kPause}));
}

TEST(Player, StartWhilePlayingDoesNotRestart) {
  SteppedToneDevice tones;
  MelodyPlayer player(tones);
  player.addMelody("C,100,D,100,E,100");
  player.prepare(0);
  player.start();
  tones.grant(1);
  ASSERT_TRUE(tones.waitForCall(2));  // inside C
  player.start();
  tones.grant(3);
  ASSERT_TRUE(tones.waitForCall(4));  // inside E
  player.stop();
  EXPECT_EQ(tones.sounds(), (std::vector<Sound>{kPause, {262, 100}, {294, 100}, {330, 100}}));
  EXPECT_EQ(tones.sessionsOpened(), 1);
}

TEST(Player, PrepareWhilePlayingGoesOnAtTheNextPosition) {
  SteppedToneDevice tones;
  MelodyPlayer player(tones);
  player.addMelody("C,100,D,100,E,100");
  player.addMelody("G,100,A,100,B,100,Cp,100");
  player.addMelody("F,100");
  player.prepare(0);
  player.start();
  tones.grant(1);
  ASSERT_TRUE(tones.waitForCall(2));  // inside C, position 0 of the first melody
  player.prepare(1);
  tones.grant(5);
  ASSERT_TRUE(tones.waitForCall(6));  // inside the next pass's pause
  player.prepare(2);
  tones.grant(6);
  ASSERT_TRUE(tones.waitForCall(7));
  player.stop();
  EXPECT_EQ(tones.sounds(),
            (std::vector<Sound>{
                kPause, {262, 100}, {440, 100}, {494, 100}, {277, 100}, kPause, {349, 100}}));
  EXPECT_EQ(tones.sessionsOpened(), 1);
}

TEST(Player, StopEndsALongToneAndNoneIsPlayedAfterIt) {
  SteppedToneDevice tones;
  MelodyPlayer player(tones);
  player.addMelody("C,60000,D,100");
  player.prepare(0);
  player.start();
  tones.grant(1);
  ASSERT_TRUE(tones.waitForCall(2));  // held inside the minute-long C
  player.stop();
  EXPECT_EQ(tones.sounds(), (std::vector<Sound>{kPause, {262, 60000}}));
}

TEST(Player, StopLetsTheSessionGoAndStartOpensANewOne) {
  TestToneDevice tones(2);
  MelodyPlayer player(tones);
  player.addMelody("C,100");
  player.prepare(0);
  player.stop();  // idle: none happens
  EXPECT_EQ(tones.sessionsOpened(), 0);
  player.start();
  ASSERT_TRUE(tones.waitForRecords(2));
  EXPECT_EQ(tones.sessionsOpen(), 1);
  player.stop();
  EXPECT_TRUE(tones.waitUntilClosed());
  player.stop();
  tones.setLimit(4);
  player.start();
  ASSERT_TRUE(tones.waitForRecords(4));
  player.stop();
  EXPECT_EQ(tones.sessionsOpened(), 2);
  EXPECT_TRUE(tones.waitUntilClosed());
  // The second run starts again with its pause and the first item.
  EXPECT_EQ(soundsOf(tones.records()),
            (std::vector<Sound>{kPause, {262, 100}, kPause, {262, 100}}));
}

TEST(Player, DestructionWhilePlayingStops) {
  TestToneDevice tones(3);
  {
    MelodyPlayer player(tones);
    player.addMelody("C,60000");
    player.prepare(0);
    player.start();
    ASSERT_TRUE(tones.waitForRecords(2));
  }
  EXPECT_EQ(tones.sessionsOpened(), 1);
  EXPECT_TRUE(tones.waitUntilClosed());
}

// A device that hangs, as it opens or inside a tone, whatever the stop says.
struct HangCase {
  Stall where;
  const char* name;
};
const HangCase kHangs[] = {{Stall::Opening, "opening"}, {Stall::Writing, "writing"}};

// Makes the window thread's call on a thread of the test's: true when it returned while the
// device still hung. A call that waits for the device fails here instead of hanging the
// suite, and the device is let go.
bool returnsWhileHung(TestToneDevice& tones, const std::function<void()>& call) {
  std::promise<void> returned;
  std::thread caller([&] {
    call();
    returned.set_value();
  });
  const bool inTime =
      returned.get_future().wait_for(std::chrono::seconds(20)) == std::future_status::ready;
  const bool stillHung = tones.isStalled();
  if (!inTime) tones.release();
  caller.join();
  return inTime && stillHung;
}

TEST(Player, AHungDeviceHoldsOnlyItsOwnSession) {
  for (const HangCase& hang : kHangs) {
    SCOPED_TRACE(hang.name);
    TestToneDevice tones(3);
    MelodyPlayer player(tones);
    player.addMelody("C,100");
    player.prepare(0);
    tones.stallNextSession(hang.where);
    player.start();
    ASSERT_TRUE(tones.waitUntilStalled());
    EXPECT_TRUE(returnsWhileHung(tones, [&] { player.stop(); }));
    // A new Start plays on a fresh session while the old one still hangs.
    EXPECT_TRUE(returnsWhileHung(tones, [&] { player.start(); }));
    ASSERT_TRUE(tones.waitForRecords(3));
    EXPECT_TRUE(tones.isStalled());
    EXPECT_TRUE(returnsWhileHung(tones, [&] { player.stop(); }));
    // Let go, the stopped session plays none more and closes.
    tones.release();
    EXPECT_TRUE(tones.waitUntilClosed());
    EXPECT_EQ(tones.sessionsOpened(), 2);
    const std::vector<Sound> expected = hang.where == Stall::Opening
                                            ? std::vector<Sound>{kPause, {262, 100}, kPause}
                                            : std::vector<Sound>{kPause, kPause, {262, 100}};
    EXPECT_EQ(soundsOf(tones.records()), expected);
  }
}

TEST(Player, DestroyedWhileItsDeviceHangsLeavesTheThreadWhatItUses) {
  for (const HangCase& hang : kHangs) {
    SCOPED_TRACE(hang.name);
    TestToneDevice tones(8);
    auto player = std::make_unique<MelodyPlayer>(tones);
    player->addMelody("C,100,D,100");
    player->prepare(0);
    tones.stallNextSession(hang.where);
    player->start();
    ASSERT_TRUE(tones.waitUntilStalled());
    EXPECT_TRUE(returnsWhileHung(tones, [&] { player.reset(); }));
    // The thread goes on with what it owns; a touch of the player's memory is a fault that
    // the address and thread sanitizers report.
    tones.release();
    EXPECT_TRUE(tones.waitUntilClosed());
    EXPECT_LE(tones.records().size(), 1u);
  }
}

}  // namespace
}  // namespace zelmo
