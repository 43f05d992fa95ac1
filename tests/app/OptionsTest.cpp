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
  EXPECT_EQ(test.desktop.runEntryWrites[0].programFile, "/opt/zelmo/Zelmo.exe");
  EXPECT_TRUE(test.desktop.runEntryExists("Zelmob.exe", "/opt/zelmo/Zelmo.exe"));
  box("Автозагрузка будильника").toggle();
  EXPECT_EQ(test.desktop.runEntryWrites.size(), 1u);
  EXPECT_EQ(test.desktop.runEntryRemovals, std::vector<std::string>{"Zelmob.exe"});
  EXPECT_TRUE(test.desktop.runEntries.empty());
  EXPECT_TRUE(test.windows.boxes().empty());
}

// At start the box shows the entry of this program, ticked without writing it again.
TEST_F(Options, AutostartBoxStartsTickedForAnEntryOfThisProgram) {
  test.desktop.runEntries["Zelmob.exe"] = "/opt/zelmo/Zelmo.exe";
  run();
  EXPECT_TRUE(box("Автозагрузка будильника").checked);
  EXPECT_TRUE(test.desktop.runEntryWrites.empty());
  EXPECT_TRUE(test.desktop.runEntryRemovals.empty());
}

TEST_F(Options, AutostartBoxStartsClearedForAnEntryOfAnotherCopy) {
  test.desktop.runEntries["Zelmob.exe"] = "/elsewhere/Zelmo.exe";
  run();
  EXPECT_FALSE(box("Автозагрузка будильника").checked);
  EXPECT_TRUE(test.desktop.runEntryRemovals.empty());
}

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
  // Cleared, with an entry that stays behind.
  test.desktop.runEntries["Zelmob.exe"] = "/opt/zelmo/Zelmo.exe";
  box("Автозагрузка будильника").toggle();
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
