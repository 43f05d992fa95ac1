// Melody bases that no one would write by hand: huge, binary, endless lines. Each gives a
// defined result; none crashes.

#include <gtest/gtest.h>

#include <memory>

#include "melody/MelodyBaseLoader.h"
#include "melody/MelodyPanel.h"
#include "melody/MelodyPlayer.h"
#include "platform/test/TestPlatform.h"
#include "tests/melody/BadBases.h"

namespace zelmo {
namespace {

using testing::ControlType;
using testing::TestControl;
using testing::TestPlatform;
using testing::ToneRecord;

class BadBase : public ::testing::Test {
 protected:
  BadBase() {
    loader.melodyFound.connect([&](const MelodyLine& melody) {
      panel.addName(melody.name);
      player.addMelody(melody.notes);
    });
  }
  void load(std::string base) {
    platform.memoryFiles.files["Speaker.txt"] = std::move(base);
    loader.load();
  }
  const std::vector<std::string>& names() {
    return platform.windows.nth(ControlType::ListBox, 0)->items;
  }
  std::vector<ToneRecord> play(int index, size_t records) {
    platform.tones.setLimit(records);
    player.prepare(index);
    player.start();
    EXPECT_TRUE(platform.tones.waitForRecords(records));
    player.stop();
    return platform.tones.records();
  }

  TestPlatform platform;
  std::unique_ptr<platform::MainWindow> window = platform.windows.createMainWindow();
  MelodyPanel panel{platform.windows, *window};
  MelodyBaseLoader loader{platform.memoryFiles, platform.desktop};
  MelodyPlayer player{platform.tones};
};

TEST_F(BadBase, FiftyMegabytes) {
  const badbases::Large base = badbases::fiftyMegabytes();
  load(base.text);
  ASSERT_EQ(names().size(), base.melodies);
  EXPECT_EQ(names().back(), base.lastName);
  EXPECT_EQ(play(static_cast<int>(base.melodies) - 1, 3),
            (std::vector<ToneRecord>{{0, 100, 0}, {262, 100, 100}, {294, 100, 200}}));
}

TEST_F(BadBase, BinaryBytes) {
  load(badbases::binary());
  // Every line but the first holds a blank and then an "=".
  ASSERT_EQ(names().size(), badbases::kBinaryCycles);
  for (const std::string& name : names()) ASSERT_EQ(name, "!\"#$%&'()*+,-./0123456789:;<");
  // Their notes hold no comma: no items, so only the pauses run.
  EXPECT_EQ(play(7, 3), (std::vector<ToneRecord>{{0, 100, 0}, {0, 100, 100}, {0, 100, 200}}));
}

TEST_F(BadBase, AMillionCommas) {
  load(badbases::millionCommas());
  ASSERT_EQ(names(), std::vector<std::string>{"Запятые"});
  // Half a million empty fields paired: silent items that take no time.
  EXPECT_EQ(play(0, 4),
            (std::vector<ToneRecord>{{0, 100, 0}, {0, 0, 100}, {0, 0, 100}, {0, 0, 100}}));
}

TEST_F(BadBase, ANameOfAHundredThousandCharacters) {
  load(badbases::longName());
  ASSERT_EQ(names().size(), 1u);
  EXPECT_EQ(names()[0], "Я" + std::string(badbases::kLongName - 1, 'я'));
  EXPECT_EQ(play(0, 2), (std::vector<ToneRecord>{{0, 100, 0}, {262, 100, 100}}));
}

}  // namespace
}  // namespace zelmo
