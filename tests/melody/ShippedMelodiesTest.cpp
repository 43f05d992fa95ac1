// The melody base that ships with the program: Windows-1251 text with CR LF line ends,
// at least six melodies, and a default melody (index 4) made of real notes.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/LineList.h"
#include "melody/CurrentNote.h"
#include "melody/MelodyItem.h"
#include "melody/MelodyItems.h"
#include "melody/MelodyLine.h"

namespace zelmo {
namespace {

constexpr int kDefaultMelody = 4;

std::string shippedBase() {
  std::ifstream file(ZELMO_SOURCE_DIR "/data/Speaker.txt", std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

std::vector<MelodyLine> melodiesOf(const std::string& base) {
  std::vector<MelodyLine> melodies;
  for (const std::string& line : splitLines(base))
    if (auto melody = readMelodyLine(line)) melodies.push_back(*melody);
  return melodies;
}

TEST(ShippedBase, IsWindows1251WithCrLfLineEnds) {
  const std::string base = shippedBase();
  ASSERT_FALSE(base.empty());
  EXPECT_EQ(base.substr(base.size() - 2), "\r\n");
  for (size_t i = 0; i < base.size(); ++i) {
    if (base[i] == '\n') {
      EXPECT_EQ(base[i - 1], '\r') << "a lone LF at " << i;
    }
    if (base[i] == '\r') {
      EXPECT_EQ(base[i + 1], '\n') << "a lone CR at " << i;
    }
    // A UTF-8 Cyrillic letter would be D0 or D1 followed by a continuation byte.
    const auto byte = static_cast<unsigned char>(base[i]);
    const auto next = i + 1 < base.size() ? static_cast<unsigned char>(base[i + 1]) : 0;
    EXPECT_FALSE((byte == 0xD0 || byte == 0xD1) && next >= 0x80 && next <= 0xBF)
        << "UTF-8 at " << i;
  }
  // Every line is a melody: no line is skipped.
  EXPECT_EQ(melodiesOf(base).size(), splitLines(base).size());
}

TEST(ShippedBase, HoldsAtLeastSixNamedMelodies) {
  const std::vector<MelodyLine> melodies = melodiesOf(shippedBase());
  ASSERT_GE(melodies.size(), 6u);
  ASSERT_GT(melodies.size(), static_cast<size_t>(kDefaultMelody));
  for (const MelodyLine& melody : melodies) {
    EXPECT_FALSE(melody.name.empty());
    EXPECT_GE(prepareItems(melody.notes + ",").size(), 16u) << melody.name;
  }
}

// Every item is a note of the table at an audible pitch or a short silent pause (a note
// name the table does not know, "P"), each of a length a melody can use; none is a rest.
TEST(ShippedBase, EveryMelodyIsMadeOfTableNotesAndPauses) {
  const std::vector<MelodyLine> melodies = melodiesOf(shippedBase());
  for (size_t m = 0; m < melodies.size(); ++m) {
    CurrentNote note;
    int tones = 0;
    const MelodyItems items = prepareItems(melodies[m].notes + ",");
    for (size_t i = 0; i < items.size(); ++i) {
      const MelodyItem item = *items.at(i);
      const Tone tone = note.toneOf(item);
      const std::string where = melodies[m].name + ": item " + std::to_string(i);
      EXPECT_EQ(item.change, MelodyItem::Change::NoteAndOctave) << where;
      if (!item.note) {
        EXPECT_EQ(tone.hz, 0) << where;
        EXPECT_GE(tone.ms, 20) << where;
        EXPECT_LE(tone.ms, 800) << where;
        continue;
      }
      ++tones;
      EXPECT_GE(tone.hz, 200) << where;
      EXPECT_LE(tone.hz, 2100) << where;
      EXPECT_GE(tone.ms, 90) << where;
      EXPECT_LE(tone.ms, 1000) << where;
    }
    EXPECT_GE(tones, 16) << melodies[m].name;
    if (static_cast<int>(m) == kDefaultMelody) {
      EXPECT_GE(tones, 20) << "the default melody";
    }
  }
}

}  // namespace
}  // namespace zelmo
