// Upper case by the Windows-1251 rules. The literals are stored as Windows-1251 bytes, so
// each pair below is the lower and upper byte of one letter.

#include <gtest/gtest.h>

#include <map>

#include "core/Cp1251Case.h"

namespace zelmo {
namespace {

TEST(LetterCase, EveryLowerCaseLetterOfThePageAndNoneElse) {
  const std::string lower =
      "abcdefghijklmnopqrstuvwxyzабвгдеёжзийклмнопрстуфхцчшщъыьэюяђѓєѕіїјљњћќўџґ";
  const std::string upper =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯЂЃЄЅІЇЈЉЊЋЌЎЏҐ";
  ASSERT_EQ(lower.size(), upper.size());
  ASSERT_EQ(lower.size(), 26u + 33u + 14u);  // one byte per letter: Windows-1251 literals
  std::map<unsigned char, unsigned char> expected;
  for (size_t i = 0; i < lower.size(); ++i)
    expected[static_cast<unsigned char>(lower[i])] = static_cast<unsigned char>(upper[i]);
  for (int byte = 0; byte < 256; ++byte) {
    auto it = expected.find(static_cast<unsigned char>(byte));
    const unsigned char want = it == expected.end() ? static_cast<unsigned char>(byte) : it->second;
    EXPECT_EQ(static_cast<unsigned char>(upperCp1251(static_cast<char>(byte))), want) << byte;
  }
}

TEST(LetterCase, OnlyTheFirstCharacterChanges) {
  EXPECT_EQ(withCapitalFirst("ёлка"), "Ёлка");
  EXPECT_EQ(withCapitalFirst("утро в лесу"), "Утро в лесу");
  EXPECT_EQ(withCapitalFirst("Уже"), "Уже");
  EXPECT_EQ(withCapitalFirst("7 нот"), "7 нот");
  EXPECT_EQ(withCapitalFirst(" ещё"), " ещё");
  EXPECT_EQ(withCapitalFirst(""), "");
}

}  // namespace
}  // namespace zelmo
