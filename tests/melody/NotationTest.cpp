// The note text of a melody turned into items, the reading of each item's fields, the tones
// of the note table, the current note carried from item to item, and the lines of a melody
// base.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <utility>

#include "melody/CurrentNote.h"
#include "melody/MelodyItem.h"
#include "melody/MelodyItems.h"
#include "melody/MelodyLine.h"
#include "melody/MelodyStore.h"
#include "melody/NoteFrequency.h"

namespace zelmo {

inline void PrintTo(const MelodyItem& item, std::ostream* os) {
  static const char* const kChanges[] = {"none", "note and octave", "octave"};
  *os << "{" << kChanges[static_cast<int>(item.change)] << ", note ";
  if (item.note) {
    *os << *item.note;
  } else {
    *os << "none";
  }
  *os << ", octave " << item.octave << ", " << item.ms << " ms}";
}

namespace {

using Fields = std::pair<const char*, const char*>;  // a note field and its duration field
using Items = std::vector<MelodyItem>;

Items itemsOf(const MelodyItems& items) {
  Items all;
  for (size_t i = 0; i < items.size(); ++i) all.push_back(items.at(i).value_or(MelodyItem{}));
  EXPECT_EQ(items.at(items.size()), std::nullopt);
  return all;
}

Items itemsOf(const std::vector<Fields>& fields) {
  Items all;
  for (const auto& [note, duration] : fields) all.push_back(melodyItem(note, duration));
  return all;
}

MelodyItem noteItem(const char* name, double octave, int ms) {
  return {MelodyItem::Change::NoteAndOctave, noteNamed(name), octave, ms};
}
MelodyItem unknownNoteItem(double octave, int ms) {
  return {MelodyItem::Change::NoteAndOctave, std::nullopt, octave, ms};
}
MelodyItem octaveItem(double octave, int ms) {
  return {MelodyItem::Change::Octave, std::nullopt, octave, ms};
}
MelodyItem restItem(int ms) {
  return {MelodyItem::Change::None, std::nullopt, 0.0, ms};
}

TEST(PrepareItems, FieldsArePairedIntoItems) {
  struct Case {
    const char* notes;
    std::vector<Fields> fields;
  } cases[] = {
      {"C,200,D_1,150,REST,400,Cp", {{"C", "200"}, {"D_1", "150"}, {"REST", "400"}}},
      {"C,200,D", {{"C", "200"}}},
      {"C,,D,100", {{"C", ""}, {"D", "100"}}},
      {",100", {{"", "100"}}},
      {"C, 200", {{"C", " 200"}}},
      {"", {}},
      {"C", {}},
      {" C,100", {{" C", "100"}}},
      {"C;5,100", {{"C;5", "100"}}},
      {",,,", {{"", ""}, {"", ""}}},
  };
  for (const Case& c : cases) {
    MelodyStore store;
    store.add(c.notes);
    EXPECT_EQ(itemsOf(prepareItems(store.entry(0))), itemsOf(c.fields)) << '\'' << c.notes << '\'';
  }
}

TEST(MelodyStore, EntriesEndWithACommaAndOutsideIndexesAreEmpty) {
  MelodyStore store;
  store.add("C,200");
  store.add("");
  EXPECT_EQ(store.entry(0), "C,200,");
  EXPECT_EQ(store.entry(1), ",");
  EXPECT_EQ(store.entry(2), "");
  EXPECT_EQ(store.entry(-1), "");
  EXPECT_EQ(prepareItems(store.entry(1)).size(), 0u);
}

// Items are made on demand from marks every few items: every position of long melodies,
// across and at the marks, is the item of its pair of fields.
TEST(PrepareItems, LongMelodiesGiveEveryItemInPlace) {
  for (int notes : {15, 16, 17, 32, 33, 100}) {
    std::string text;
    Items expected;
    for (int i = 0; i < notes; ++i) {
      const std::string name = i % 3 == 0 ? "Cp_" + std::to_string(i) : (i % 3 == 1 ? "D" : "");
      text += name + "," + std::to_string(i) + (i % 5 == 0 ? " ms" : "") + ",";
      if (i % 3 == 0) {
        expected.push_back(noteItem("Cp", i, i));
      } else if (i % 3 == 1) {
        expected.push_back(noteItem("D", 0, i));
      } else {
        expected.push_back(unknownNoteItem(0, i));
      }
    }
    text += "E";  // unfinished: dropped
    SCOPED_TRACE(notes);
    EXPECT_EQ(itemsOf(prepareItems(text + ",")), expected);
  }
}

TEST(MelodyItem, NoteAndDurationFields) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* note;
    const char* duration;
    MelodyItem item;
  } cases[] = {
      // A short field is at octave 0; "_" gives the octave, whole or not, signed or not.
      {"C", "200", noteItem("C", 0, 200)},
      {"Cp", "100", noteItem("Cp", 0, 100)},
      {"Cp_1", "100", noteItem("Cp", 1, 100)},
      {"A_-1", "100", noteItem("A", -1, 100)},
      {"C_0.5", "100", noteItem("C", 0.5, 100)},
      {"C_", "100", noteItem("C", 0, 100)},
      // Octave texts at the ends of the number range: a zero is 0 whatever its exponent.
      {"C_e400", "100", noteItem("C", 0, 100)},
      {"C_0e400", "100", noteItem("C", 0, 100)},
      {"C_0.001e3", "100", noteItem("C", 1, 100)},
      {"C_1e309", "100", noteItem("C", inf, 100)},
      // Names are exact: a name the table does not know is no note.
      {"c", "100", unknownNoteItem(0, 100)},
      {"C4", "100", unknownNoteItem(0, 100)},
      {"", "100", unknownNoteItem(0, 100)},
      {" C", "100", unknownNoteItem(0, 100)},
      {"REST_1", "100", unknownNoteItem(1, 100)},
      // A long field without "_" is read whole as the octave; the note stays.
      {"Cp1", "100", octaveItem(1, 100)},
      {"Cde", "100", octaveItem(0, 100)},
      {"REST", "400", restItem(400)},
      // Durations are integers of milliseconds; anything else reads as far as it goes.
      {"D", "150ms", noteItem("D", 0, 150)},
      {"D", " 200", noteItem("D", 0, 0)},
      {"D", "", noteItem("D", 0, 0)},
      {"D", "-200", noteItem("D", 0, 0)},
      {"D", "+20", noteItem("D", 0, 20)},
      {"D", "99999999999", noteItem("D", 0, std::numeric_limits<int32_t>::max())},
      // A ";" in the note field ends the note part; the rest goes before the duration.
      {"C;5", "100", octaveItem(0, 5)},
      {";5", "100", octaveItem(0, 5)},
      {"REST;", "100", restItem(0)},
      {"E_1;x", "100", noteItem("E", 1, 0)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(melodyItem(c.note, c.duration), c.item)
        << '\'' << c.note << "', '" << c.duration << '\'';
}

TEST(NoteFrequency, NamesOfTheTable) {
  const char* const names[] = {"C", "Cp", "D", "Dp", "E", "F", "Fp",
                               "G", "Gp", "A", "Ap", "B", "H"};
  for (int k = 0; k < 13; ++k) EXPECT_EQ(noteNamed(names[k]), k) << names[k];
  for (const char* unknown : {"", "c", "h", "CP", "C ", " C", "Cp_0", "P", "REST"})
    EXPECT_EQ(noteNamed(unknown), std::nullopt) << '\'' << unknown << '\'';
}

TEST(NoteFrequency, TonesOfNotesAndOctaves) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;  // nullptr: no note
    double octave;
    int hz;
  } cases[] = {
      {"C", 0, 262},
      {"Cp", 0, 277},
      {"D", 0, 294},
      {"Dp", 0, 311},
      {"E", 0, 330},
      {"F", 0, 349},
      {"Fp", 0, 370},
      {"G", 0, 392},
      {"Gp", 0, 415},
      {"A", 0, 440},
      {"Ap", 0, 466},
      {"B", 0, 494},
      {"H", 0, 467},
      {"C", 1, 523},
      {"C", -1, 131},
      {"A", -2, 110},
      {"Cp", 1, 554},
      {"A", 1, 880},
      {"C", 0.5, 370},
      {"A", -0.25, 370},
      // Exact powers far down and up: A at octave 22 is 1845493760 Hz, still an integer.
      {"A", -20, 0},
      {"A", 22, 1845493760},
      // A tone beyond the integers saturates; one that overflows the reals is silent.
      {"A", 23, std::numeric_limits<int32_t>::max()},
      {"C", 99999, 0},
      {"C", inf, 0},
      {"C", -99999, 0},
      {"C", -inf, 0},
      {"C", std::nan(""), 0},
      {nullptr, 0, 0},
      {nullptr, 99999, 0},
      {nullptr, inf, 0},
  };
  for (const Case& c : cases) {
    const std::optional<int> note = c.name ? noteNamed(c.name) : std::nullopt;
    EXPECT_EQ(noteFrequency(note, c.octave), c.hz)
        << (c.name ? c.name : "no note") << " at " << c.octave;
  }
}

// The tones the current note gives for a sequence of items from a fresh start-up.
std::vector<Tone> tonesOf(const std::vector<Fields>& fields) {
  CurrentNote note;
  std::vector<Tone> tones;
  for (const MelodyItem& item : itemsOf(fields)) tones.push_back(note.toneOf(item));
  return tones;
}

TEST(CurrentNote, CarriesTheNoteAndOctaveFromItemToItem) {
  struct Case {
    std::vector<Fields> fields;
    std::vector<Tone> tones;
  } cases[] = {
      // Before any note a rest, or an octave alone, is silent.
      {{{"REST", "100"}, {"Cp1", "100"}, {"C", "50"}}, {{0, 100}, {0, 100}, {262, 50}}},
      // A rest sounds the last note at its octave, for its own length, however many follow.
      {{{"E_1", "100"}, {"REST", "200"}, {"REST", "50"}}, {{659, 100}, {659, 200}, {659, 50}}},
      // A field without "_" keeps the note and changes its octave, for the rests after it too.
      {{{"A", "100"}, {"Cp1", "100"}, {"REST", "100"}, {"xx2", "100"}},
       {{440, 100}, {880, 100}, {880, 100}, {1760, 100}}},
      // The octave of a note is its own: a note without "_" is at octave 0 again.
      {{{"A_1", "100"}, {"C", "100"}}, {{880, 100}, {262, 100}}},
      // An unknown name is a silent wait, and silences the rests and octaves after it.
      {{{"C", "100"}, {"c", "100"}, {"REST", "100"}, {"Cp1", "100"}, {"D", "100"}},
       {{262, 100}, {0, 100}, {0, 100}, {0, 100}, {294, 100}}},
      // An octave that overflows is a silent wait; the note is kept for what follows.
      {{{"D", "100"}, {"D_99999", "100"}, {"REST", "100"}, {"Cp1", "100"}},
       {{294, 100}, {0, 100}, {0, 100}, {587, 100}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields.front().first);
    const std::vector<Tone> tones = tonesOf(c.fields);
    ASSERT_EQ(tones.size(), c.tones.size());
    for (size_t i = 0; i < tones.size(); ++i) {
      EXPECT_EQ(tones[i].hz, c.tones[i].hz) << "item " << i;
      EXPECT_EQ(tones[i].ms, c.tones[i].ms) << "item " << i;
    }
  }
}

TEST(MelodyLine, LabelBlankNameEqualsNotes) {
  struct Case {
    const char* line;
    bool accepted;
    const char* name;
    const char* notes;
  } cases[] = {
      {"1 будильник=C,200,D,200", true, "будильник", "C,200,D,200"},
      {"07 Утро в лесу=E,100,REST,100", true, "Утро в лесу", "E,100,REST,100"},
      {"Будильник=C,200", false, "", ""},
      {"x будильник C,200", false, "", ""},
      {" Мелодия=C,200", true, "Мелодия", "C,200"},
      {"1 =C,200", true, "", "C,200"},
      {"1 мелодия=", true, "мелодия", ""},
      {"1 a=b=c", true, "a", "b=c"},
      {"1  two=C", true, " two", "C"},
      {"x=y z", false, "", ""},
      {"1 ", false, "", ""},
      {"", false, "", ""},
  };
  for (const Case& c : cases) {
    std::optional<MelodyLine> melody = readMelodyLine(c.line);
    ASSERT_EQ(melody.has_value(), c.accepted) << c.line;
    if (!melody) continue;
    EXPECT_EQ(melody->name, c.name) << c.line;
    EXPECT_EQ(melody->notes, c.notes) << c.line;
  }
}

}  // namespace
}  // namespace zelmo
