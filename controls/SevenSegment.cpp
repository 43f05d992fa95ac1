#include "controls/SevenSegment.h"

#include <algorithm>
#include <cstdint>

namespace zelmo::controls {

namespace {

// Segment bits: a top, b upper right, c lower right, d bottom, e lower left, f upper left,
// g middle.
enum : uint8_t { A = 1, B = 2, C = 4, D = 8, E = 16, F = 32, G = 64 };

uint8_t segmentsOf(char ch) {
  switch (ch) {
    case '0':
      return A | B | C | D | E | F;
    case '1':
      return B | C;
    case '2':
      return A | B | G | E | D;
    case '3':
      return A | B | G | C | D;
    case '4':
      return F | G | B | C;
    case '5':
      return A | F | G | C | D;
    case '6':
      return A | F | G | E | D | C;
    case '7':
      return A | B | C;
    case '8':
      return A | B | C | D | E | F | G;
    case '9':
      return A | B | C | D | F | G;
    case '-':
      return G;
    case '_':
      return D;
    default:
      return 0;
  }
}

// Paints strokes line by line, each line one pixel shorter at both ends than the one
// before it, which bevels the stroke's ends.
class Cell {
 public:
  Cell(platform::Canvas& canvas, int left, int width, int height, platform::Color color)
      : canvas_(canvas),
        x_(left),
        w_(width),
        h_(height),
        color_(color),
        vertical_(width / 7 + 1),
        horizontal_(width / 10 + 1) {}

  void draw(uint8_t segments) {
    if (segments & A) horizontalStroke(0, +1);
    if (segments & D) horizontalStroke(h_ - 1, -1);
    if (segments & G) middleStroke();
    if (segments & F) verticalStroke(x_, +1, 0, h_ / 2);
    if (segments & E) verticalStroke(x_, +1, h_ / 2, h_);
    if (segments & B) verticalStroke(x_ + w_ - 1, -1, 0, h_ / 2);
    if (segments & C) verticalStroke(x_ + w_ - 1, -1, h_ / 2, h_);
  }

  void colon() {
    int dot = vertical_;
    int left = x_ + (w_ - dot) / 2;
    canvas_.fillRect({left, h_ / 4 - dot / 2, dot, dot}, color_);
    canvas_.fillRect({left, h_ * 3 / 4 - dot / 2, dot, dot}, color_);
  }

  void point() {
    int dot = vertical_;
    canvas_.fillRect({x_ + w_ - dot, h_ - dot, dot, dot}, color_);
  }

 private:
  void horizontalStroke(int edgeRow, int inward) {
    for (int k = 0; k < horizontal_; ++k) line(x_ + k, edgeRow + inward * k, w_ - 2 * k, 1);
  }
  void middleStroke() {
    int top = h_ / 2 - horizontal_ / 2;
    for (int k = 0; k < horizontal_; ++k) {
      int bevel = std::min(k, horizontal_ - 1 - k);
      line(x_ + 1 + bevel, top + k, w_ - 2 - 2 * bevel, 1);
    }
  }
  void verticalStroke(int edgeColumn, int inward, int from, int to) {
    for (int k = 0; k < vertical_; ++k)
      line(edgeColumn + inward * k, from + k, 1, to - from - 2 * k);
  }
  void line(int x, int y, int width, int height) {
    if (width > 0 && height > 0) canvas_.fillRect({x, y, width, height}, color_);
  }

  platform::Canvas& canvas_;
  int x_, w_, h_;
  platform::Color color_;
  int vertical_, horizontal_;
};

}  // namespace

void drawSevenSegment(platform::Canvas& canvas, const std::string& text, platform::Color lit,
                      platform::Color background) {
  const int width = canvas.width();
  const int height = canvas.height();
  canvas.fillRect({0, 0, width, height}, background);
  const int cell = height * 6 / 10;
  const int count = static_cast<int>(text.size());
  for (int i = 0; i < count; ++i) {
    int left = width - (cell + 3) * (count - i);
    if (left + cell <= 0) continue;  // wholly left of the control
    Cell painter(canvas, left, cell, height, lit);
    char ch = text[static_cast<size_t>(i)];
    if (ch == ':') {
      painter.colon();
    } else if (ch == '.' || ch == ',') {
      painter.point();
    } else {
      painter.draw(segmentsOf(ch));
    }
  }
}

}  // namespace zelmo::controls
