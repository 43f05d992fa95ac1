// The encodings a file may come in, and the conversions between the program's Windows-1251
// texts and UTF-8.

#include <gtest/gtest.h>

#include <string>

#include "text/FileText.h"

namespace zelmo::text {
namespace {

// Sources are compiled to Windows-1251: u8 literals keep their UTF-8.
std::string utf8(const char8_t* text) {
  return reinterpret_cast<const char*>(text);
}

TEST(FileText, TheEncodingOfAFileIsUtf8OnlyWhenItIsWellFormedUtf8BeyondAscii) {
  struct Case {
    const char* name;
    std::string bytes;
    FileEncoding expected;
  } cases[] = {
      {"empty", "", FileEncoding::Cp1251},
      {"ascii", "[save]\r\nkey=1\r\n", FileEncoding::Cp1251},
      {"windows-1251 cyrillic", "[save]\r\nмелодия=4\r\n", FileEncoding::Cp1251},
      {"utf-8 cyrillic", utf8(u8"[save]\r\nмелодия=4\r\n"), FileEncoding::Utf8},
      {"utf-8 with the mark", utf8(u8"\uFEFF[save]\r\nмелодия=4\r\n"), FileEncoding::Utf8WithMark},
      {"the mark alone", "\xEF\xBB\xBF", FileEncoding::Utf8WithMark},
      {"the mark before ascii", "\xEF\xBB\xBF[save]", FileEncoding::Utf8WithMark},
      // Bytes after the mark that are no UTF-8: the mark was three Windows-1251 letters.
      {"the mark before windows-1251", "\xEF\xBB\xBF\xEC\xE5", FileEncoding::Cp1251},
      {"a broken sequence at the end", utf8(u8"мелодия") + "\xD0", FileEncoding::Cp1251},
      {"an overlong slash", "a\xC0\xAF", FileEncoding::Cp1251},
      {"a surrogate half", "a\xED\xA0\x80", FileEncoding::Cp1251},
      // "Ёж" in Windows-1251 is A8 E6: no UTF-8 at all.
      {"windows-1251 pair", "\xA8\xE6", FileEncoding::Cp1251},
      {"utf-8 beyond the first plane", utf8(u8"ноты 🎵"), FileEncoding::Utf8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(encodingOf(c.bytes), c.expected);
  }
}

TEST(FileText, EveryWindows1251ByteGoesToUtf8AndBackUnchanged) {
  std::string all;
  for (int byte = 1; byte < 256; ++byte) all += static_cast<char>(byte);
  const std::string converted = cp1251ToUtf8(all);
  EXPECT_TRUE(isUtf8(converted));
  EXPECT_EQ(utf8ToCp1251Exactly(converted), all);
  EXPECT_EQ(utf8ToCp1251(converted), all);
}

// The window's own texts reach the display by this table alone: no converter of the system is
// asked, so they show where none is installed.
TEST(FileText, TheProgramsTextsGoToUtf8AndBack) {
  const std::pair<const char*, const char8_t*> texts[] = {
      {"СТАРТ", u8"СТАРТ"},   {"До звонка осталось:", u8"До звонка осталось:"},
      {"Ёё", u8"Ёё"},         {"zelmob V1.1", u8"zelmob V1.1"},
      {"№ «»—€", u8"№ «»—€"}, {"", u8""},
  };
  for (auto [cp1251, expected] : texts) {
    EXPECT_EQ(cp1251ToUtf8(cp1251), utf8(expected)) << utf8(expected);
    EXPECT_EQ(utf8ToCp1251(utf8(expected)), cp1251);
  }
  EXPECT_EQ(cp1251ToUtf8(std::string(1, '\0')), std::string(1, '\0'));
  EXPECT_EQ(utf8ToCp1251(std::string(1, '\0')), std::string(1, '\0'));
}

TEST(FileText, CharactersOfTheCodePageConvertToTheirBytes) {
  struct Case {
    std::string utf8;
    std::string cp1251;
  } cases[] = {
      {utf8(u8"АБВ абв"), "\xC0\xC1\xC2 \xE0\xE1\xE2"},
      {utf8(u8"Ёё"), "\xA8\xB8"},
      {utf8(u8"Яя"), "\xDF\xFF"},
      {utf8(u8"№«»—…€"), "\xB9\xAB\xBB\x97\x85\x88"},
      {utf8(u8"ЂЃЉЊЋЏђѓљњћџЎўЈҐґЄєЇїІіЅѕј"),
       "\x80\x81\x8A\x8C\x8E\x8F\x90\x83\x9A\x9C\x9E\x9F\xA1\xA2\xA3\xA5\xB4\xAA\xBA\xAF\xBF\xB2"
       "\xB3\xBD\xBE\xBC"},
      {"\xC2\x98", "\x98"},  // the undefined byte's stand-in
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cp1251);
    EXPECT_EQ(utf8ToCp1251Exactly(c.utf8), c.cp1251);
    EXPECT_EQ(cp1251ToUtf8(c.cp1251), c.utf8);
  }
}

TEST(FileText, WhatHasNoFormInTheCodePageIsMarkedOrRefused) {
  struct Case {
    std::string utf8;
    std::string marked;
  } cases[] = {
      {utf8(u8"ноты 🎵"), "\xED\xEE\xF2\xFB ?"},
      {utf8(u8"日本"), "??"},
      {utf8(u8"ä"), "?"},
      {"a\xFF"
       "b",
       "a?b"},             // a byte of no character
      {"\xE2\x82", "??"},  // a sequence cut off
      {"\xE2\x82x", "??x"},
      {utf8(u8"А日Ω!"),
       "\xC0?"
       "?!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.marked);
    EXPECT_EQ(utf8ToCp1251(c.utf8), c.marked);
    EXPECT_EQ(utf8ToCp1251Exactly(c.utf8), std::nullopt);
  }
}

TEST(FileText, AWholeFileBecomesTheProgramsTextWithoutTheMark) {
  EXPECT_EQ(fileToCp1251(utf8(u8"\uFEFF1 Гимн=C")), "1 \xC3\xE8\xEC\xED=C");
  EXPECT_EQ(fileToCp1251(utf8(u8"1 Гимн=C")), "1 \xC3\xE8\xEC\xED=C");
  EXPECT_EQ(fileToCp1251("1 \xC3\xE8\xEC\xED=C"), "1 \xC3\xE8\xEC\xED=C");
  EXPECT_EQ(fileToCp1251("\xEF\xBB\xBF\xEC"), "\xEF\xBB\xBF\xEC") << "no mark before no UTF-8";
}

}  // namespace
}  // namespace zelmo::text
