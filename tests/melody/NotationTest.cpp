// The note text of a melody turned into items, and the lines of a melody base.

#include <gtest/gtest.h>

#include "melody/MelodyItems.h"
#include "melody/MelodyLine.h"
#include "melody/MelodyStore.h"

namespace zelmo {
namespace {

using Items = std::vector<std::string>;

Items itemsOf(const MelodyItems& items) {
  Items all;
  for (size_t i = 0; i < items.size(); ++i) all.push_back(items.at(i).value_or("?"));
  EXPECT_EQ(items.at(items.size()), std::nullopt);
  return all;
}

TEST(PrepareItems, FieldsArePairedIntoItems) {
  struct Case {
    const char* notes;
    Items items;
  } cases[] = {
      {"C,200,D_1,150,REST,400,Cp", {"C_0;200", "D_1;150", "REST;400"}},
      {"C,200,D", {"C_0;200"}},
      {"C,,D,100", {"C_0;", "D_0;100"}},
      {",100", {"_0;100"}},
      {"C, 200", {"C_0; 200"}},
      {"", {}},
      {"C", {}},
      {"Cp_1,100", {"Cp_1;100"}},
      {"A_-1,100", {"A_-1;100"}},
      {"Cp,100", {"Cp_0;100"}},
      {"C4,100", {"C4_0;100"}},
      {"Cp1,100", {"Cp1;100"}},
      {"REST,100", {"REST;100"}},
      {" C,100", {" C_0;100"}},
      {"C;5,100", {"C;5;100"}},
      {",,,", {"_0;", "_0;"}},
  };
  for (const Case& c : cases) {
    MelodyStore store;
    store.add(c.notes);
    EXPECT_EQ(itemsOf(prepareItems(store.entry(0))), c.items) << '\'' << c.notes << '\'';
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
      expected.push_back(name + (name.size() < 3 ? "_0;" : ";") + std::to_string(i) +
                         (i % 5 == 0 ? " ms" : ""));
    }
    text += "E";  // unfinished: dropped
    SCOPED_TRACE(notes);
    EXPECT_EQ(itemsOf(prepareItems(text + ",")), expected);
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
