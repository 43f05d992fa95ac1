// The owner-drawn control and its canvas: exact pixels, painted when asked and resized.

#include <QTest>
#include <vector>

#include "QtTestSupport.h"
#include "platform/test/PixelCanvas.h"

namespace zelmo::qt::testing {
namespace {

using platform::Canvas;
using platform::Point;

// Puts a painted control in the main window and tests it through its paint callback, either by
// rendering it to an image and comparing each pixel of its 40 by 25 area, or by showing the window
// and counting paints. Polygons have no hand-written expectation: the same callback also draws on
// a PixelCanvas, and the two results must agree.
constexpr platform::Color kWhite = platform::rgb(255, 255, 255);

class Painted : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    painted = windows.createPainted(*main);
    // The pixel loops and the reference canvas repeat this 40 by 25 size, so change them together.
    painted->setBounds({4, 18, 40, 25});
  }
  std::unique_ptr<platform::Painted> painted;
};

TEST_F(Painted, RectanglesAreExact) {
  painted->onPaint([](Canvas& canvas) {
    canvas.fillRect({0, 0, canvas.width(), canvas.height()}, kLightBlue);
    canvas.fillRect({3, 4, 5, 6}, kNavy);
    canvas.fillRect({10, 10, 0, 5}, kYellow);  // empty: none
  });
  const QImage image = rendered(*widgetOf(*painted));
  for (int y = 0; y < 25; ++y) {
    for (int x = 0; x < 40; ++x) {
      // Right and bottom edges are exclusive: 3 + 5 gives columns 3 to 7, and 4 + 6 gives rows 4
      // to 9.
      const bool inside = x >= 3 && x < 8 && y >= 4 && y < 10;
      ASSERT_EQ(pixel(image, x, y), inside ? kNavy : kLightBlue) << x << "," << y;
    }
  }
}

struct Shape {
  const char* name;
  std::vector<Point> corners;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Shape.
void PrintTo(const Shape& value, std::ostream* out) {
  *out << value.name;
}

// Shapes of the digit display: bevelled strokes, a dot, and slanted and clipped ones.
const Shape kShapes[] = {
    {"Rectangle", {{2, 3}, {12, 3}, {12, 9}, {2, 9}}},
    {"HorizontalStroke", {{5, 2}, {18, 2}, {20, 4}, {18, 6}, {5, 6}, {3, 4}}},
    {"VerticalStroke", {{3, 3}, {6, 6}, {6, 11}, {3, 14}, {0, 11}, {0, 6}}},
    {"Triangle", {{1, 1}, {30, 7}, {9, 22}}},
    {"Clipped", {{-5, -3}, {15, -3}, {15, 30}, {-5, 30}}},
    {"Degenerate", {{4, 4}, {9, 4}, {14, 4}}},
};

class PaintedShape : public Painted, public ::testing::WithParamInterface<Shape> {};

// Filled as the reference canvas fills it: the pixels whose centres lie inside.
TEST_P(PaintedShape, PolygonsFillThePixelsWhoseCentresLieInside) {
  const auto& corners = GetParam().corners;
  auto paint = [&](Canvas& canvas) {
    canvas.fillRect({0, 0, canvas.width(), canvas.height()}, kWhite);
    // Corners may lie outside the canvas: "Clipped" spans -5 to 15 across, leaving columns 0 to 14
    // in view.
    canvas.fillPolygon(corners, kNavy);
  };
  painted->onPaint(paint);
  const QImage image = rendered(*widgetOf(*painted));
  zelmo::testing::PixelCanvas reference(40, 25);
  paint(reference);
  for (int y = 0; y < 25; ++y) {
    for (int x = 0; x < 40; ++x) {
      ASSERT_EQ(pixel(image, x, y), reference.at(x, y)) << x << "," << y;
    }
  }
}

// The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Shapes, PaintedShape, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Painted, PaintsAfterRepaintAndAfterAResize) {
  int paints = 0;
  int lastWidth = 0;
  painted->onPaint([&](Canvas& canvas) {
    ++paints;
    lastWidth = canvas.width();
  });
  showMain();
  ASSERT_TRUE(QTest::qWaitFor([&] { return paints > 0; }));
  // Showing may paint more than once, so later waits compare with the count reached, not with 1.
  const int shown = paints;
  painted->repaint();
  painted->repaint();
  // One further paint is enough, as two requests may be merged into one.
  ASSERT_TRUE(QTest::qWaitFor([&] { return paints > shown; }));
  const int repainted = paints;
  painted->setBounds({4, 18, 155, 25});
  ASSERT_TRUE(QTest::qWaitFor([&] { return paints > repainted; }));
  EXPECT_EQ(lastWidth, 155);
}

}  // namespace
}  // namespace zelmo::qt::testing
