// The melody base loader feeding the melody panel and the player, wired as the main
// window wires them, on melody bases held in memory.

#include <gtest/gtest.h>

#include <memory>

#include "melody/MelodyBaseLoader.h"
#include "melody/MelodyPanel.h"
#include "melody/MelodyPlayer.h"
#include "platform/test/TestPlatform.h"

namespace zelmo {
namespace {

using testing::ControlType;
using testing::TestControl;
using testing::TestPlatform;
using testing::ToneRecord;

// Feeds a base text held in memory through the loader, whose melodyFound handler gives each name
// to the panel and its notes to the player, so one index means the same melody in both. A choice
// in the list travels back through chosen and prepares that index in the player. The handlers also
// log what passes through, which lets the tests check order as well as outcome. A test calls load
// first, then chooses or prepares, and only then asks firstTone for a sound.
class MelodyBase : public ::testing::Test {
 protected:
  // A melody base of these bytes, or none at all.
  void load(const std::optional<std::string>& base) {
    // With no text the file is never created, which differs from an empty text: that creates a
    // file of no bytes.
    if (base) platform.memoryFiles.files["Speaker.txt"] = *base;
    loader.load();
  }
  TestControl& list() { return *platform.windows.nth(ControlType::ListBox, 0); }
  int count() { return panel.count(); }
  // What the player plays for the melody prepared now: the first item after the pause.
  ToneRecord firstTone() {
    player.start();
    EXPECT_TRUE(platform.tones.waitForRecords(2));
    player.stop();
    // Record 0 is the pause before the pass, so record 1 is the first item, or a second pause when
    // the melody has no items.
    return platform.tones.records().at(1);
  }

  // Declared first and so destroyed last: the window, panel, loader and player below are all built
  // on its parts.
  TestPlatform platform;
  std::unique_ptr<platform::MainWindow> window = platform.windows.createMainWindow();
  MelodyPanel panel{platform.windows, *window};
  MelodyBaseLoader loader{platform.memoryFiles, platform.desktop};
  MelodyPlayer player{platform.tones};
  std::vector<std::string> events;
  std::vector<int> chosen;

  MelodyBase() {
    platform.tones.setLimit(2);
    loader.melodyFound.connect([&](const MelodyLine& melody) {
      panel.addName(melody.name);
      player.addMelody(melody.notes);
      events.push_back("name " + melody.name);
      events.push_back("notes " + melody.notes);
    });
    panel.chosen().connect([&](int index) {
      player.prepare(index);
      chosen.push_back(index);
    });
  }
};

TEST_F(MelodyBase, AcceptedLinesBecomeItemsInFileOrderAndTheChoicePreparesTheMelody) {
  load("1 будильник=C,200\r\n2 утро=D,150\r\n3 вечер=E,100\r\n");
  EXPECT_EQ(list().items, (std::vector<std::string>{"Будильник", "Утро", "Вечер"}));
  EXPECT_EQ(count(), 3);
  EXPECT_EQ(events, (std::vector<std::string>{"name Будильник", "notes C,200", "name Утро",
                                              "notes D,150", "name Вечер", "notes E,100"}));
  EXPECT_EQ(list().selected, -1);
  list().choose(1);
  EXPECT_EQ(chosen, std::vector<int>{1});
  // D at octave 0 is 294 Hz; it begins at 100 ms, when the pause ends.
  EXPECT_EQ(firstTone(), (ToneRecord{294, 150, 100}));
}

// A line needs a blank with an "=" somewhere after it. Of these nine lines four qualify, so the
// ninth gets index 3; an empty name or empty notes still count.
TEST_F(MelodyBase, SkippedLinesTakeNoIndex) {
  load(
      "Будильник=C,200\r\n"
      "x будильник C,200\r\n"
      "\r\n"
      " мелодия=C,100\r\n"
      "1 \r\n"
      "1 =D,100\r\n"
      "\r\n"
      "1 пустая=\r\n"
      "07 утро в лесу=E,100,REST,100");
  EXPECT_EQ(list().items, (std::vector<std::string>{"Мелодия", "", "Пустая", "Утро в лесу"}));
  list().choose(3);
  EXPECT_EQ(chosen, std::vector<int>{3});
  EXPECT_EQ(firstTone(), (ToneRecord{330, 100, 100}));
}

TEST_F(MelodyBase, LinesEndingWithLfAloneAreOneMelody) {
  load("1 первая=C,100\n2 вторая=D,100\n3 третья=E,100\n");
  EXPECT_EQ(list().items, std::vector<std::string>{"Первая"});
  // The name stops at the first "=", so everything after it, line feeds included, stays in the
  // notes.
  EXPECT_EQ(events.at(1), "notes C,100\n2 вторая=D,100\n3 третья=E,100\n");
}

TEST_F(MelodyBase, WithoutABaseThereAreNoMelodiesAndNoSound) {
  load(std::nullopt);
  EXPECT_EQ(count(), 0);
  EXPECT_TRUE(events.empty());
  panel.select(4);  // the remembered default
  player.prepare(4);
  EXPECT_EQ(list().selected, -1);
  // Index 4 has no melody, so the second record is just the next pause, starting at 100 ms.
  EXPECT_EQ(firstTone(), (ToneRecord{0, 100, 100}));
}

TEST_F(MelodyBase, AnEmptyBaseOrOneWithoutMelodiesGivesNone) {
  // The last text fails on both lines: the first has no "=", the second no blank before its "=".
  for (const char* base : {"", "\r\n\r\n", "заголовок\r\nбез=мелодий\r\n"}) {
    load(std::string(base));
    EXPECT_EQ(count(), 0) << base;
  }
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace zelmo
