// The whole program on the test backend: melody base and settings file in, the user's
// choices and the alarm through the window's controls, tones on the recording device.

#include <gtest/gtest.h>

#include "WindowOnTestPlatform.h"

namespace zelmo {
namespace {

using testing::ToneRecord;

constexpr const char* kThreeMelodies = "1 первая=C,100\r\n2 вторая=D,100\r\n3 третья=E,100\r\n";

class EndToEnd : public WindowOnTestPlatform {
 protected:
  void run(const char* settings) {
    test.memoryFiles.files["Speaker.txt"] = kThreeMelodies;
    if (settings) test.memoryFiles.files[kSettingsPath] = settings;
    WindowOnTestPlatform::run();
  }
  TestControl& list() { return *test.windows.nth(ControlType::ListBox, 0); }
  TestControl& countLabel() { return *test.windows.nth(ControlType::Label, 2); }
  void ringOnce() {
    setAlarm({2024, 3, 5, 6, 0, 0, 0});  // in the past
    button("СТАРТ").click();
    test.clock.advance(1000);
  }
  // The tones heard so far, pauses left out.
  std::vector<int> heard() {
    std::vector<int> tones;
    for (const ToneRecord& r : test.tones.records())
      if (r.hz != 0) tones.push_back(r.hz);
    return tones;
  }
};

TEST_F(EndToEnd, StartUpSelectsAndPreparesTheRememberedMelody) {
  run("[save]\r\nмелодия=1\r\n");
  EXPECT_EQ(list().items, (std::vector<std::string>{"Первая", "Вторая", "Третья"}));
  EXPECT_EQ(list().selected, 1);
  EXPECT_EQ(countLabel().text, "Мелодий в базе - 3 шт.");
  EXPECT_TRUE(test.windows.mainWindow()->shown);

  ringOnce();  // no choice made in that run: the remembered melody rings
  ASSERT_TRUE(test.tones.waitForRecords(4));
  auto records = test.tones.records();
  EXPECT_EQ(records[0], (ToneRecord{0, 100, 0}));
  EXPECT_EQ(records[1], (ToneRecord{294, 100, 100}));
  EXPECT_EQ(records[2], (ToneRecord{0, 100, 200}));
  EXPECT_EQ(records[3], (ToneRecord{294, 100, 300}));
  button("СТОП").click();
  EXPECT_TRUE(test.tones.waitUntilClosed());
}

TEST_F(EndToEnd, TheDefaultMelodyWithThreeMelodiesSelectsNoneAndRingsSilently) {
  run(nullptr);
  EXPECT_EQ(list().selected, -1);
  ringOnce();
  ASSERT_TRUE(test.tones.waitForRecords(5));
  EXPECT_TRUE(heard().empty());
  button("СТОП").click();
}

// The tone ends with the window, not later when the program lets go of it: nothing is left
// sounding while the program ends, however long that takes.
TEST_F(EndToEnd, ClosingWhileRingingEndsTheTone) {
  run("[save]\r\nмелодия=0\r\n");
  ringOnce();
  ASSERT_TRUE(test.tones.waitForRecords(2));
  window().close();
  EXPECT_TRUE(test.tones.waitUntilClosed()) << "while the window's objects still live";
  test.clock.advance(3000);
  EXPECT_EQ(test.tones.sessionsOpened(), 1) << "no later tick rings again";
}

TEST_F(EndToEnd, NoMelodyBaseCountsZero) {
  WindowOnTestPlatform::run();
  EXPECT_EQ(countLabel().text, "Мелодий в базе - 0 шт.");
  EXPECT_TRUE(list().items.empty());
}

TEST_F(EndToEnd, AChosenMelodyRingsAndIsRememberedAtClosing) {
  run("[save]\r\nмелодия=1\r\nповерх всех окон=0\r\n");
  list().choose(2);
  ringOnce();
  ASSERT_TRUE(test.tones.waitForRecords(4));
  EXPECT_EQ(heard().front(), 330);
  button("СТОП").click();
  test.windows.mainWindow()->close();
  EXPECT_EQ(test.memoryFiles.files[kSettingsPath], "[save]\r\nмелодия=2\r\nповерх всех окон=0\r\n");
}

// Installed where the user may not write: the melodies come from the installed base and
// the choice is read from, and kept in, the user's own settings file.
TEST_F(EndToEnd, AnInstalledProgramUsesTheInstalledBaseAndTheUsersSettings) {
  constexpr const char* kUserSettings = "/home/u/.config/zelmo/zelmo.ft";
  test.desktop.sharedDataDirectoriesValue = {"/home/u/.local/share/zelmo/", "/usr/share/zelmo/"};
  test.desktop.userSettingsDirectory = "/home/u/.config/zelmo/";
  test.memoryFiles.files["/usr/share/zelmo/Speaker.txt"] = kThreeMelodies;
  test.memoryFiles.files[kUserSettings] = "[save]\r\nмелодия=1\r\n";
  WindowOnTestPlatform::run();
  EXPECT_EQ(list().items, (std::vector<std::string>{"Первая", "Вторая", "Третья"}));
  EXPECT_EQ(list().selected, 1);
  list().choose(2);
  test.windows.mainWindow()->close();
  EXPECT_EQ(test.memoryFiles.files[kUserSettings], "[save]\r\nмелодия=2\r\nповерх всех окон=1\r\n");
  EXPECT_FALSE(test.memoryFiles.files.count(kSettingsPath));
  // The place is looked up for reading at start and for saving at closing.
  ASSERT_EQ(test.desktop.settingsLookups.size(), 2u);
  EXPECT_FALSE(test.desktop.settingsLookups[0].forSaving);
  EXPECT_TRUE(test.desktop.settingsLookups[1].forSaving);
  EXPECT_EQ(test.desktop.settingsLookups[1].programDirectory, "/opt/zelmo/");
}

TEST_F(EndToEnd, ChoosingWhilePlayingSwitchesTheMelody) {
  run("[save]\r\nмелодия=0\r\n");
  test.tones.setLimit(4);
  ringOnce();
  ASSERT_TRUE(test.tones.waitForRecords(4));
  list().choose(1);
  test.tones.setLimit(40);
  ASSERT_TRUE(test.tones.waitForRecords(40));
  button("СТОП").click();
  std::vector<int> tones = heard();
  EXPECT_EQ(tones.front(), 262);
  EXPECT_EQ(tones.back(), 294);
}

TEST_F(EndToEnd, RingingStartsThePlayerOnceAndStopEndsIt) {
  run("[save]\r\nмелодия=0\r\n");
  ringOnce();
  test.clock.advance(3000);  // three more ringing ticks find it playing
  ASSERT_TRUE(test.tones.waitForRecords(2));
  EXPECT_EQ(test.tones.sessionsOpened(), 1);
  button("СТОП").click();
  EXPECT_TRUE(test.tones.waitUntilClosed());
  test.clock.advance(3000);
  EXPECT_EQ(test.tones.sessionsOpened(), 1) << "no ticks after СТОП";
}

TEST_F(EndToEnd, StartAfterAnOddNumberOfRingingTicksStartsTheMelodyAtOnce) {
  run("[save]\r\nмелодия=0\r\n");
  ringOnce();  // one ringing tick: the alarm toggle is on
  ASSERT_TRUE(test.tones.waitForRecords(1));
  button("СТОП").click();
  ASSERT_TRUE(test.tones.waitUntilClosed());

  setAlarm({2024, 3, 6, 6, 0, 0, 0});  // a day ahead
  button("СТАРТ").click();
  EXPECT_EQ(test.tones.sessionsOpened(), 2) << "switching the toggle off sends Start";
  EXPECT_EQ(test.tones.sessionsOpen(), 1);
  button("СТОП").click();
}

TEST_F(EndToEnd, StartAfterAnEvenNumberOfRingingTicksStartsNone) {
  run("[save]\r\nмелодия=0\r\n");
  ringOnce();
  test.clock.advance(1000);  // two ringing ticks: the toggle is off again
  button("СТОП").click();

  setAlarm({2024, 3, 6, 6, 0, 0, 0});
  button("СТАРТ").click();
  EXPECT_EQ(test.tones.sessionsOpened(), 1);
  EXPECT_TRUE(test.tones.waitUntilClosed());
}

// A sound device that stops answering, as it opens or inside a tone, holds the player's
// thread alone: "СТОП" returns, the clock goes on, a new ringing plays on a fresh session,
// and closing saves the settings, all while the device still hangs.
class HungDevice : public EndToEnd {
 protected:
  void ringStopAndCarryOn(testing::TestToneDevice::Stall where) {
    test.tones.stallNextSession(where);
    run("[save]\r\nмелодия=0\r\n");
    ringOnce();
    ASSERT_TRUE(test.tones.waitUntilStalled());
    button("СТОП").click();
    TestControl* time = test.windows.nth(ControlType::Label, 1);  // the time panel's label
    ASSERT_NE(time, nullptr);
    const std::string before = time->text;
    test.clock.advance(2000);
    EXPECT_NE(time->text, before) << "the clock goes on";

    const size_t heardBefore = test.tones.records().size();
    test.tones.setLimit(heardBefore + 2);
    ringOnce();
    EXPECT_TRUE(test.tones.waitForRecords(heardBefore + 2))
        << "a new ringing plays while the old session hangs";
    EXPECT_EQ(test.tones.sessionsOpened(), 2);
    button("СТОП").click();

    window().close();
    EXPECT_NE(test.memoryFiles.files[kSettingsPath].find("мелодия=0"), std::string::npos);
    alarmWindow.reset();
    EXPECT_TRUE(test.tones.isStalled());
    test.tones.release();
    EXPECT_TRUE(test.tones.waitUntilClosed());
  }
};

TEST_F(HungDevice, WhileOpening) {
  ringStopAndCarryOn(testing::TestToneDevice::Stall::Opening);
}
TEST_F(HungDevice, InsideATone) {
  ringStopAndCarryOn(testing::TestToneDevice::Stall::Writing);
}

}  // namespace
}  // namespace zelmo
