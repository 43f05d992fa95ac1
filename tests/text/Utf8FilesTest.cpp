// The settings file and the melody base as today's editors save them, in UTF-8 with or
// without the byte-order mark: read right, and the settings file written back in the
// encoding it came in, every byte not written by the program as it was.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "melody/MelodyBaseLoader.h"
#include "options/IniProfile.h"
#include "platform/test/TestPlatform.h"

namespace zelmo {
namespace {

std::string utf8(const char8_t* text) {
  return reinterpret_cast<const char*>(text);
}
const std::string kMark = "\xEF\xBB\xBF";

TEST(Utf8Settings, AreReadAndWrittenBackInTheirOwnEncodingLosingNothing) {
  // Another program's section, with characters that Windows-1251 has no form for.
  const std::string others = utf8(u8"[другое]\r\nимя=日本 🎵\r\nÄrger=ja\r\n");
  struct Case {
    const char* name;
    std::string before;
    std::string after;  // once "мелодия" is set to 7 and "поверх всех окон" added
  } cases[] = {
      {"utf-8 with the mark", kMark + others + utf8(u8"[save]\r\nмелодия=4\r\n"),
       kMark + others + utf8(u8"[save]\r\nмелодия=7\r\nповерх всех окон=1\r\n")},
      {"utf-8", others + utf8(u8"[SAVE]\r\nМелодия = \"4\"\r\n"),
       others + utf8(u8"[SAVE]\r\nМелодия=7\r\nповерх всех окон=1\r\n")},
      {"utf-8 without the section", others,
       others + utf8(u8"[save]\r\nмелодия=7\r\nповерх всех окон=1\r\n")},
      {"windows-1251", "[save]\r\nмелодия=4\r\n", "[save]\r\nмелодия=7\r\nповерх всех окон=1\r\n"},
      {"new", "", "[save]\r\nмелодия=7\r\nповерх всех окон=1\r\n"},
      {"the mark alone", kMark, kMark + utf8(u8"[save]\r\nмелодия=7\r\nповерх всех окон=1\r\n")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IniProfile file(c.before);
    EXPECT_EQ(file.read("save", "мелодия").value_or("none"),
              c.before.find("4") != std::string::npos ? "4" : "none");
    file.write("save", "мелодия", "7");
    file.write("save", "поверх всех окон", "1");
    EXPECT_EQ(file.text(), c.after);
    EXPECT_EQ(IniProfile(file.text()).read("save", "поверх всех окон"), "1");
  }
}

TEST(Utf8Settings, ValuesAndNamesAreTheProgramsText) {
  const IniProfile file(kMark + utf8(u8"[Сохранение]\r\nЁлка=Ёж и 🎵\r\nключ 🎵=1\r\n"));
  EXPECT_EQ(file.read("сохранение", "ёлка"), "Ёж и ?");
  // A name with a character the program cannot spell is none of its names.
  EXPECT_EQ(file.read("сохранение", "ключ ?"), std::nullopt);
}

std::vector<std::string> melodyNames(const std::string& base) {
  testing::TestPlatform platform;
  platform.memoryFiles.files["Speaker.txt"] = base;
  MelodyBaseLoader loader(platform.memoryFiles, platform.desktop);
  std::vector<std::string> names;
  loader.melodyFound.connect([&](const MelodyLine& melody) { names.push_back(melody.name); });
  loader.load();
  return names;
}

TEST(Utf8MelodyBase, NamesReadTheSameInEitherEncoding) {
  const std::vector<std::string> expected = {"Гимн", "Ёлочка"};
  EXPECT_EQ(melodyNames("1 гимн=C,100\r\n2 ёлочка=C,100\r\n"), expected);
  EXPECT_EQ(melodyNames(utf8(u8"1 гимн=C,100\r\n2 ёлочка=C,100\r\n")), expected);
  EXPECT_EQ(melodyNames(kMark + utf8(u8"1 гимн=C,100\r\n2 ёлочка=C,100\r\n")), expected);
}

}  // namespace
}  // namespace zelmo
