/*
 * Paints rectangles and polygons through a painter that must outlive the canvas. For a polygon,
 * fillPolygon collects and sorts the points where edges cross each row's centre line, and fillRow
 * paints the inside runs as rectangles one pixel high.
 */
#include "platform/qt/QtCanvas.h"

#include <algorithm>

#include "platform/qt/WidgetControl.h"

namespace zelmo::qt {

QtCanvas::QtCanvas(QPainter& painter, int width, int height)
    : painter_(painter), width_(width), height_(height) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setPen(Qt::NoPen);
}

void QtCanvas::fillRect(const platform::Rect& r, platform::Color color) {
  if (r.width <= 0 || r.height <= 0) return;
  painter_.fillRect(QRect(r.left, r.top, r.width, r.height), toQColor(color));
}

void QtCanvas::fillPolygon(const std::vector<platform::Point>& corners, platform::Color color) {
  if (corners.size() < 3) return;
  const QColor fill = toQColor(color);
  int top = corners.front().y;
  int bottom = top;
  for (const platform::Point& corner : corners) {
    top = std::min(top, corner.y);
    bottom = std::max(bottom, corner.y);
  }
  std::vector<double> crossings;
  // Corners from y 2 to y 5 fill rows 2 to 4, cut to the canvas.
  for (int row = std::max(0, top); row < std::min(height_, bottom); ++row) {
    // Even-odd rule along the row's line of pixel centres.
    const double y = row + 0.5;
    crossings.clear();
    // j trails i and starts at the last corner, so the closing edge is counted.
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
      const platform::Point& a = corners[i];
      const platform::Point& b = corners[j];
      // A horizontal edge fails this test, so the division below is never by zero.
      if ((a.y > y) != (b.y > y)) {
        crossings.push_back((b.x - a.x) * (y - a.y) / double(b.y - a.y) + a.x);
      }
    }
    std::sort(crossings.begin(), crossings.end());
    fillRow(row, crossings, fill);
  }
}

// A pixel is inside when an odd number of crossings lie right of its centre.
void QtCanvas::fillRow(int row, const std::vector<double>& crossings, const QColor& fill) {
  if (crossings.empty()) return;
  size_t passed = 0;  // crossings at or left of the current pixel's centre
  int runStart = -1;
  // With crossings 1.5 and 4, pixels 1 to 3 are filled. The extra step at width_ closes a run that
  // reaches the right edge.
  for (int x = 0; x <= width_; ++x) {
    bool inside = false;
    if (x < width_) {
      const double centre = x + 0.5;
      while (passed < crossings.size() && crossings[passed] <= centre) ++passed;
      inside = (crossings.size() - passed) % 2 == 1;
    }
    if (inside && runStart < 0) runStart = x;
    if (!inside && runStart >= 0) {
      painter_.fillRect(QRect(runStart, row, x - runStart, 1), fill);
      runStart = -1;
    }
  }
}

}  // namespace zelmo::qt
