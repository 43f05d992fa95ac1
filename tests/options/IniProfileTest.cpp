// Reading and editing INI text the way the Windows private-profile functions do.

#include <gtest/gtest.h>

#include "options/IniProfile.h"

namespace zelmo {
namespace {

// Runs tables of INI texts through IniProfile. The first table reads one key and compares the
// answer; the second writes one key, compares the whole resulting text byte for byte and then
// reads the value back. Together they fix which line counts as the key's line, and that a write
// leaves the other lines and the kind of line end as they were.
TEST(IniProfileRead, FindsKeysAsThePrivateProfileFunctionsDo) {
  struct Case {
    const char* text;
    const char* section;
    const char* key;
    // An empty value and no value are different answers: "k=" gives an empty string, while a bare
    // "k" or an absent key gives nullopt.
    std::optional<std::string> value;
  } cases[] = {
      {"[Save]\r\nKey=1\r\n", "save", "KEY", "1"},
      {" [ save ] \r\n  key  =  a b  \r\n", "save", "key", "a b"},
      {"[save]\nk=lf only\nz=2", "save", "z", "2"},
      {"[other]\nk=1\n[save]\nk=2\n", "save", "k", "2"},
      {"[save]\nx=1\n[other]\nk=1\n", "save", "k", std::nullopt},
      {"k=1\n[save]\n", "save", "k", std::nullopt},  // before any section
      {"[save]\r\nk=\r\n", "save", "k", ""},
      {"[save]\r\nk\r\n", "save", "k", std::nullopt},  // no "=": the default
      {"[save]\r\nk=a=b\r\n", "save", "k", "a=b"},
      {"[save]\r\nk=\"a b\"\r\n", "save", "k", "a b"},
      {"[save]\r\nk='x'\r\n", "save", "k", "x"},
      {"[save]\r\nk=\"x\r\n", "save", "k", "\"x"},
      {"[save]\r\nk=1\r\nk=2\r\n", "save", "k", "1"},
      {"[save]\r\nk=1\r\n[save]\r\nj=2\r\n", "save", "j", std::nullopt},  // first section only
      {"[save\r\nk=1\r\n", "save", "k", std::nullopt},                    // no header
      {"[save]\r\nМелодия=1\r\n", "save", "мелодия", "1"},  // Windows-1251 letter case
      {"[СОХРАНИТЬ]\r\nЁЛКА=1\r\n", "сохранить", "ёлка", "1"},
      {"[save]\r\nмелодиЯ=1\r\n", "save", "мелодия1", std::nullopt},
      {"[save]\r\nмелодия=5\r\n", "save", "мелодия", "5"},
      {"", "save", "k", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IniProfile(c.text).read(c.section, c.key), c.value) << c.text;
  }
}

// A new key goes after the last line of its section that is not blank: with "a=1", a blank line
// and then "[t]", the line "k=v" lands before the blank one. A missing section is added at the
// end, after a line end if the text lacks one.
TEST(IniProfileWrite, ChangesOnlyTheKeysLineOrAddsLines) {
  struct Case {
    const char* before;
    const char* value;
    const char* after;
  } cases[] = {
      {"", "v", "[s]\r\nk=v\r\n"},
      {"[s]\r\na=1\r\nk=old\r\nb=2\r\n", "v", "[s]\r\na=1\r\nk=v\r\nb=2\r\n"},
      {"[s]\r\na=1\r\n\r\n[t]\r\nk=x\r\n", "v", "[s]\r\na=1\r\nk=v\r\n\r\n[t]\r\nk=x\r\n"},
      {"[t]\r\nk=x\r\n", "v", "[t]\r\nk=x\r\n[s]\r\nk=v\r\n"},
      {"[s]\nk=old\nb=2\n", "v", "[s]\nk=v\nb=2\n"},
      {"[s]\r\na=1", "v", "[s]\r\na=1\r\nk=v\r\n"},
      {"[s]", "v", "[s]\r\nk=v\r\n"},
      {"x=1", "v", "x=1\r\n[s]\r\nk=v\r\n"},
      {"x=1\r", "v", "x=1\r\n[s]\r\nk=v\r\n"},
      {"[S]\r\nK=old\r\n", "v", "[S]\r\nK=v\r\n"},
      {"[s]\r\n k = v \r\n", "v", "[s]\r\n k = v \r\n"},  // already says it
      {"[s]\r\n k = old \r\n", "v", "[s]\r\nk=v\r\n"},
      {"[s]\r\nk\r\n", "v", "[s]\r\nk=v\r\n"},
      {"[s]\r\nk=old\r\n", "", "[s]\r\nk=\r\n"},
      {"[s]\r\nk=old\r\n", "a\r\nb=c", "[s]\r\nk=a\r\n"},  // a line holds no line break
  };
  for (const Case& c : cases) {
    IniProfile profile(c.before);
    profile.write("s", "k", c.value);
    EXPECT_EQ(profile.text(), c.after) << c.before;
    // The value is expected back up to its first CR, so "a\r\nb=c" reads as "a". Without a CR,
    // find gives npos and substr returns the whole value.
    EXPECT_EQ(profile.read("s", "k"),
              std::string(c.value).substr(0, std::string(c.value).find('\r')))
        << c.before;
  }
}

}  // namespace
}  // namespace zelmo
