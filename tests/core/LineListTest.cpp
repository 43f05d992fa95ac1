// Texts made of lines: the melody base, the note tables, the settings entry list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/LineList.h"

namespace zelmo {
namespace {

TEST(LineList, LinesEndAtCrAndAnLfAfterItBelongsToTheEnd) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\nb\nc", {"a\nb\nc"}},
      {"a\r\n\nb", {"a", "\nb"}},
      {"\r\n\r\na\r\n\r\n", {"", "", "a", ""}},
      {"\r", {""}},
      {"\n", {"\n"}},
  };
  for (const Case& c : cases) EXPECT_EQ(splitLines(c.text), c.lines) << c.text;
}

}  // namespace
}  // namespace zelmo
