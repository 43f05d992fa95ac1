// The seven-segment drawing, looked at pixel by pixel.

#include <gtest/gtest.h>

#include "controls/SevenSegment.h"
#include "platform/test/PixelCanvas.h"

namespace zelmo {
namespace {

// Draws short texts with drawSevenSegment on a 155 x 25 test canvas and checks which strokes came
// out in the lit colour. cell() turns a character's index and the text length into the left edge
// of its cell, and Cell probes pixels relative to that edge. The probes of a digit are folded into
// a seven-character pattern, so a failed comparison shows which strokes differ.
constexpr platform::Color kLit = platform::rgb(0, 0, 128);
constexpr platform::Color kBack = platform::rgb(166, 202, 240);

// For a 155 x 25 control: cells 15 wide, 18 apart, the last ending 3 pixels before the edge.
struct Cell {
  int left;
  // Columns outside the canvas count as unlit, so a cell that starts at -7 can still be probed. dy
  // has no such check and must stay within the canvas height.
  bool lit(const testing::PixelCanvas& c, int dx, int dy) const {
    int x = left + dx;
    return x >= 0 && x < c.width() && c.at(x, dy) == kLit;
  }
  // The seven segments, probed in the middle of each stroke.
  bool top(const testing::PixelCanvas& c) const { return lit(c, 7, 0); }
  bool middle(const testing::PixelCanvas& c) const { return lit(c, 7, 12); }
  bool bottom(const testing::PixelCanvas& c) const { return lit(c, 7, 24); }
  bool upperLeft(const testing::PixelCanvas& c) const { return lit(c, 0, 6); }
  bool upperRight(const testing::PixelCanvas& c) const { return lit(c, 14, 6); }
  bool lowerLeft(const testing::PixelCanvas& c) const { return lit(c, 0, 18); }
  bool lowerRight(const testing::PixelCanvas& c) const { return lit(c, 14, 18); }
  // Letters run clockwise from the top bar, a to f, then g for the middle; a dark stroke leaves a
  // dot in its place.
  std::string segments(const testing::PixelCanvas& c) const {
    std::string s;
    s += top(c) ? 'a' : '.';
    s += upperRight(c) ? 'b' : '.';
    s += lowerRight(c) ? 'c' : '.';
    s += bottom(c) ? 'd' : '.';
    s += lowerLeft(c) ? 'e' : '.';
    s += upperLeft(c) ? 'f' : '.';
    s += middle(c) ? 'g' : '.';
    return s;
  }
  // Covers the full cell, so it also finds stray pixels that the seven probes miss.
  int litPixels(const testing::PixelCanvas& c) const {
    int n = 0;
    for (int dx = 0; dx < 15; ++dx)
      for (int y = 0; y < c.height(); ++y) n += lit(c, dx, y);
    return n;
  }
};

// Counts back from the right edge: the last cell starts at 155 - 18 = 137 whatever the length, and
// longer texts grow to the left.
Cell cell(int i, int length) {
  return Cell{155 - 18 * (length - i)};
}

TEST(SevenSegment, TimeTextLightsTheRightSegmentsInTheRightCells) {
  testing::PixelCanvas canvas(155, 25);
  const std::string text = " 07:08:09";
  controls::drawSevenSegment(canvas, text, kLit, kBack);

  EXPECT_EQ(cell(0, 9).left, -7) << "the leading blank's cell lies partly left of the control";
  EXPECT_EQ(cell(0, 9).litPixels(canvas), 0);
  EXPECT_EQ(cell(1, 9).segments(canvas), "abcdef.");  // 0
  EXPECT_EQ(cell(2, 9).segments(canvas), "abc....");  // 7
  EXPECT_EQ(cell(4, 9).segments(canvas), "abcdef.");  // 0
  EXPECT_EQ(cell(5, 9).segments(canvas), "abcdefg");  // 8
  EXPECT_EQ(cell(8, 9).segments(canvas), "abcd.fg");  // 9 with its bottom bar
  // The colon: two dots, at a quarter and three quarters of the height, none between.
  Cell colon = cell(3, 9);
  EXPECT_TRUE(colon.lit(canvas, 7, 6));
  EXPECT_TRUE(colon.lit(canvas, 7, 18));
  EXPECT_FALSE(colon.lit(canvas, 7, 12));
  // Background between the cells, and the 3 pixels after the last one.
  EXPECT_EQ(canvas.at(cell(1, 9).left + 16, 0), kBack);
  // The last cell covers columns 137 to 151, so 154 and 152 are the two ends of the margin.
  EXPECT_EQ(canvas.at(154, 12), kBack);
  EXPECT_EQ(canvas.at(152, 12), kBack);
}

TEST(SevenSegment, EveryDigitAndSign) {
  const struct {
    char ch;
    const char* segments;
  } cases[] = {
      {'0', "abcdef."}, {'1', ".bc...."}, {'2', "ab.de.g"}, {'3', "abcd..g"},
      {'4', ".bc..fg"}, {'5', "a.cd.fg"}, {'6', "a.cdefg"}, {'7', "abc...."},
      {'8', "abcdefg"}, {'9', "abcd.fg"}, {'-', "......g"}, {'_', "...d..."},
  };
  for (const auto& c : cases) {
    // A new canvas per character keeps strokes of the previous one out of the probes.
    testing::PixelCanvas canvas(155, 25);
    controls::drawSevenSegment(canvas, std::string(1, c.ch), kLit, kBack);
    EXPECT_EQ(cell(0, 1).segments(canvas), c.segments) << c.ch;
  }
}

TEST(SevenSegment, UnknownCharactersAndPointsDrawNoneOrADot) {
  testing::PixelCanvas canvas(155, 25);
  controls::drawSevenSegment(canvas, "x A.", kLit, kBack);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(cell(i, 4).litPixels(canvas), 0) << i;
  Cell dot = cell(3, 4);
  // The point is looked for in the bottom right corner, column 137 + 14 = 151; the dark left
  // corner tells it from a full bottom bar.
  EXPECT_TRUE(dot.lit(canvas, 14, 24));
  EXPECT_FALSE(dot.lit(canvas, 0, 24));
  EXPECT_FALSE(dot.top(canvas));
}

}  // namespace
}  // namespace zelmo
