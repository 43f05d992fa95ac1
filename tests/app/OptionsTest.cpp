// The options as the user meets them in the window: size toggles, on top, start with the
// session, the publisher link, and the settings file written at closing.

#include <gtest/gtest.h>

#include "WindowOnTestPlatform.h"

namespace zelmo {
namespace {

class Options : public WindowOnTestPlatform {
 protected:
  TestControl& flat(int n) { return *test.windows.nth(ControlType::FlatButton, n); }
  TestControl& widthButton() { return flat(1); }
  TestControl& heightButton() { return flat(2); }
};

// A screen reader hears what a press does next, whatever the caption's arrow.
TEST_F(Options, SizeButtonsAreNamedByWhatTheyDoNext) {
  run();
  struct Heard {
    std::string name, description;
  };
  auto heard = [](const TestControl& c) {
    return Heard{c.accessibleName, c.accessibleDescription};
  };
  auto expect = [](const Heard& heard, const Heard& wanted) {
    EXPECT_EQ(heard.name, wanted.name);
    EXPECT_EQ(heard.description, wanted.description);
  };
  const Heard wider{"Шире", "Показывает правую часть окна."};
  const Heard narrower{"Уже", "Скрывает правую часть окна."};
  const Heard taller{"Выше", "Показывает нижнюю часть окна."};
  const Heard shorter{"Ниже", "Скрывает нижнюю часть окна."};
  expect(heard(widthButton()), wider);
  expect(heard(heightButton()), taller);
  widthButton().click();
  expect(heard(widthButton()), narrower);
  heightButton().click();
  expect(heard(heightButton()), shorter);
  widthButton().click();
  heightButton().click();
  expect(heard(widthButton()), wider);
  expect(heard(heightButton()), taller);
}

TEST_F(Options, SizeTogglesWidenAndCollapseWithTheirCaptions) {
  run();
  const int widths[] = {423, 195, 423, 195};
  const char* captions[] = {"<", ">", "<", ">"};
  for (int i = 0; i < 4; ++i) {
    widthButton().click();
    EXPECT_EQ(window().outerWidth, widths[i]) << i;
    EXPECT_EQ(widthButton().text, captions[i]) << i;
    EXPECT_EQ(window().outerHeight, 93);
  }
  heightButton().click();
  EXPECT_EQ(window().outerHeight, 183);
  EXPECT_EQ(heightButton().text, "^");
  EXPECT_EQ(window().outerWidth, 195);
  widthButton().click();
  EXPECT_EQ(window().outerWidth, 423);
  EXPECT_EQ(window().outerHeight, 183);
  heightButton().click();
  EXPECT_EQ(window().outerHeight, 93);
  EXPECT_EQ(heightButton().text, "V");
  EXPECT_EQ(window().left, 20);
  EXPECT_EQ(window().top, 105);
}

TEST_F(Options, FirstRunWritesTheSettingsFileAtClosing) {
  run();
  EXPECT_TRUE(test.memoryFiles.files.empty()) << "none is written while the program runs";
  window().close();
  EXPECT_EQ(test.memoryFiles.files[kSettingsPath], "[save]\r\nмелодия=4\r\nповерх всех окон=1\r\n");
}

// A settings file that is there but was not read is not replaced by what the run knows: the
// user is told once, at closing, naming it and why. A failed save is told the same way.
TEST(OptionsSaved, ASettingsFileNotReadIsLeftAsItWasAndOneWordSaysTheRunIsNotSaved) {
  struct Case {
    const char* name;
    const char* unreadBecause;  // empty: the file is read whole
    bool writable;
    std::string told;  // what the user is told, empty for nothing
  } cases[] = {
      {"too large", "it is larger than 16 MB", true, "it was not read (it is larger than 16 MB)"},
      {"a directory", "it is a directory", true, "it was not read (it is a directory)"},
      {"unreadable", "Permission denied", true, "it was not read (Permission denied)"},
      {"read whole, saved", "", true, ""},
      {"read whole, the disk full", "", false, "No space left on device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TestPlatform test;
    const std::string old = "[save]\r\nмелодия=2\r\n";
    test.memoryFiles.files["Speaker.txt"] = "1 гимн=C,100\r\n2 утро=D,100\r\n3 день=E,100\r\n";
    test.memoryFiles.files[kSettingsPath] = old;
    if (*c.unreadBecause) test.memoryFiles.unreadable[kSettingsPath] = c.unreadBecause;
    test.memoryFiles.writable = c.writable;
    AlarmWindow alarm(test.platform());
    alarm.start();
    test.windows.nth(testing::ControlType::ListBox, 0)->choose(1);
    test.windows.mainWindow()->close();
    if (c.told.empty()) {
      EXPECT_EQ(test.memoryFiles.files[kSettingsPath],
                "[save]\r\nмелодия=1\r\nповерх всех окон=1\r\n");
      EXPECT_TRUE(test.desktop.notSaved.empty());
      continue;
    }
    EXPECT_EQ(test.memoryFiles.files[kSettingsPath], old);
    if (*c.unreadBecause) {
      EXPECT_TRUE(test.memoryFiles.writes.empty()) << "not even tried";
    }
    ASSERT_EQ(test.desktop.notSaved.size(), 1u);
    EXPECT_EQ(test.desktop.notSaved[0].place, kSettingsPath);
    EXPECT_EQ(test.desktop.notSaved[0].why, c.told);
  }
}

TEST_F(Options, TheStoredOnTopOptionIsRestoredAndFollowsTheBox) {
  test.memoryFiles.files[kSettingsPath] = "[save]\r\nмелодия=2\r\nповерх всех окон=1\r\n";
  run();
  EXPECT_TRUE(box("Поверх всех окон").checked);
  EXPECT_EQ(window().topmostCalls, std::vector<bool>{true});

  box("Поверх всех окон").toggle();
  EXPECT_EQ(window().topmostCalls, (std::vector<bool>{true, false}));
  window().close();
  EXPECT_EQ(test.memoryFiles.files[kSettingsPath], "[save]\r\nмелодия=2\r\nповерх всех окон=0\r\n");
}

// A desktop found not to keep the window as the box says: the box carries the note and keeps
// the user's choice, which is what the settings keep.
TEST_F(Options, TheDesktopsNoteOnStackingIsTheOnTopBoxsToolTip) {
  run();
  ASSERT_TRUE(window().stackingNoteHandler);
  window().stackingNoteHandler("Этот рабочий стол сам решает.");
  EXPECT_EQ(box("Поверх всех окон").toolTip, "Этот рабочий стол сам решает.");
  EXPECT_TRUE(box("Поверх всех окон").checked);
  EXPECT_EQ(window().topmostCalls, std::vector<bool>{true}) << "nothing asked again";
  window().close();
  EXPECT_EQ(test.memoryFiles.files[kSettingsPath], "[save]\r\nмелодия=4\r\nповерх всех окон=1\r\n");
}

TEST_F(Options, AnOnTopOptionOfZeroLeavesTheWindowInTheNormalOrder) {
  test.memoryFiles.files[kSettingsPath] = "[save]\r\nповерх всех окон=0\r\n";
  run();
  EXPECT_FALSE(box("Поверх всех окон").checked);
  EXPECT_TRUE(window().topmostCalls.empty());
}

TEST_F(Options, AutostartTickedWritesTheEntryAndClearedRemovesIt) {
  run();
  EXPECT_FALSE(box("Автозагрузка будильника").checked);
  box("Автозагрузка будильника").toggle();
  ASSERT_EQ(test.desktop.runEntryWrites.size(), 1u);
  EXPECT_EQ(test.desktop.runEntryWrites[0].name, "Zelmob.exe");
  EXPECT_EQ(test.desktop.runEntryWrites[0].entry.programFile, "/opt/zelmo/zelmo");
  EXPECT_TRUE(box("Автозагрузка будильника").checked);
  box("Автозагрузка будильника").toggle();
  EXPECT_FALSE(box("Автозагрузка будильника").checked);
  EXPECT_EQ(test.desktop.runEntryWrites.size(), 1u);
  EXPECT_EQ(test.desktop.runEntryRemovals, std::vector<std::string>{"Zelmob.exe"});
  EXPECT_TRUE(test.desktop.runEntries.empty());
  EXPECT_TRUE(test.windows.boxes().empty());
}

// At start the box shows the entry of this program, ticked without writing it again.
TEST_F(Options, AutostartBoxStartsTickedForAnEntryOfThisProgram) {
  test.desktop.runEntries["Zelmob.exe"] = {"/opt/zelmo/zelmo", ""};
  run();
  EXPECT_TRUE(box("Автозагрузка будильника").checked);
  EXPECT_TRUE(test.desktop.runEntryWrites.empty());
  EXPECT_TRUE(test.desktop.runEntryRemovals.empty());
}

TEST_F(Options, AutostartBoxStartsClearedForAnEntryOfAnotherCopy) {
  test.desktop.runEntries["Zelmob.exe"] = {"/elsewhere/zelmo", ""};
  run();
  EXPECT_FALSE(box("Автозагрузка будильника").checked);
  EXPECT_TRUE(test.desktop.runEntryRemovals.empty());
}

// The session starts the program where this run read its melodies, so that it reads the
// same ones; an installed base, or none, is read from anywhere.
TEST_F(Options, TheAutostartEntryStartsTheProgramWhereItsMelodyBaseWasRead) {
  struct Case {
    const char* base;
    const char* startDirectory;
  } cases[] = {
      {"Speaker.txt", "."},
      {"/opt/zelmo/Speaker.txt", "/opt/zelmo/"},
      {"/usr/share/zelmo/Speaker.txt", ""},
      {nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base ? c.base : "none");
    zelmo::testing::TestPlatform platform;
    platform.desktop.sharedDataDirectoriesValue = {"/usr/share/zelmo/"};
    if (c.base) platform.memoryFiles.files[c.base] = "1 гимн=C,100\r\n";
    AlarmWindow window(platform.platform());
    window.start();
    platform.windows.find(ControlType::CheckBox, "Автозагрузка будильника")->toggle();
    ASSERT_EQ(platform.desktop.runEntryWrites.size(), 1u);
    EXPECT_EQ(platform.desktop.runEntryWrites[0].entry,
              (zelmo::testing::TestDesktop::RunEntry{"/opt/zelmo/zelmo", c.startDirectory}));
    EXPECT_TRUE(platform.windows.find(ControlType::CheckBox, "Автозагрузка будильника")->checked);
  }
}

// The box then shows what the session will do: clear after a write that failed, ticked after
// a removal that failed.
TEST_F(Options, AnAutostartEntryThatCannotBeWrittenOrRemovedShowsOneErrorBoxPerChange) {
  test.desktop.runEntryWritable = false;
  test.desktop.runEntryRemovable = false;
  run();
  int ticksDuringTheBox = 0;
  test.windows.whileBoxOpen = [&] {
    test.clock.advance(1000);  // the timers go on while the box is open
    ++ticksDuringTheBox;
  };
  box("Автозагрузка будильника").toggle();
  EXPECT_FALSE(box("Автозагрузка будильника").checked) << "no entry was written";
  EXPECT_TRUE(test.desktop.runEntries.empty());
  // Ticked with an entry written, then cleared with an entry that stays behind.
  test.desktop.runEntryWritable = true;
  box("Автозагрузка будильника").toggle();
  box("Автозагрузка будильника").toggle();
  EXPECT_TRUE(box("Автозагрузка будильника").checked) << "the entry stayed";
  ASSERT_EQ(test.windows.boxes().size(), 2u);
  for (const auto& shown : test.windows.boxes()) {
    EXPECT_TRUE(shown.ownedByMainWindow);
    EXPECT_EQ(shown.text, "Не удалось произвести запись в реестр");
    EXPECT_EQ(shown.title, "Dudazo-Zazoz");
  }
  EXPECT_EQ(test.windows.find(ControlType::Label, " 07:08:11")->parent->text, "Текущее время");
}

TEST_F(Options, ThePublisherLinkOpensThePageOncePerClick) {
  run();
  flat(0).click();
  flat(0).click();
  ASSERT_EQ(test.desktop.opened.size(), 2u);
  EXPECT_EQ(test.desktop.opened[0], "https://www.dudazo-zazoz.example/");
}

}  // namespace
}  // namespace zelmo
