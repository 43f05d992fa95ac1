// Windows-1251 to UTF-8 and back, as the display and the file system need it.

#include <gtest/gtest.h>

#include <string>

#include "platform/posix/Cp1251.h"

namespace zelmo::posix {
namespace {

std::string utf8(const char8_t* text) {
  return reinterpret_cast<const char*>(text);
}

TEST(Cp1251, ConvertsTheProgramsTextsToUtf8) {
  const std::pair<const char*, const char8_t*> texts[] = {
      {"СТАРТ", u8"СТАРТ"},
      {"Ё", u8"Ё"},
      {"ё", u8"ё"},
      {"До звонка осталось:", u8"До звонка осталось:"},
      {"zelmob V1.1", u8"zelmob V1.1"},
      {"№ «»—€", u8"№ «»—€"},
      {"", u8""},
  };
  for (auto [cp1251, expected] : texts) {
    EXPECT_EQ(cp1251ToUtf8(cp1251), utf8(expected)) << utf8(expected);
    EXPECT_EQ(utf8ToCp1251(utf8(expected)), cp1251);
  }
  EXPECT_EQ(cp1251ToUtf8("Ё"), "\xD0\x81");
  EXPECT_EQ(utf8ToCp1251("\xD1\x91"), "\xB8");
}

// Every byte, the undefined 0x98 and the zero byte included, comes back unchanged.
TEST(Cp1251, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  const std::string there = cp1251ToUtf8(all);
  EXPECT_EQ(utf8ToCp1251(there), all);
}

TEST(Cp1251, DropsWhatHasNoWindows1251Form) {
  const std::pair<std::string, std::string> texts[] = {
      {utf8(u8"a😀b"), "ab"}, {utf8(u8"中文"), ""}, {utf8(u8"Zürich"), "Zrich"},
      {"x\xFFy", "xy"},    // no UTF-8 at all
      {"x\xD0", "x"},      // a sequence cut off at the end
      {"\xE2\x82x", "x"},  // a sequence cut off in the middle
      {utf8(u8"Ёж😀"), "Ёж"},
  };
  for (const auto& [text, expected] : texts) EXPECT_EQ(utf8ToCp1251(text), expected) << text;
}

}  // namespace
}  // namespace zelmo::posix
