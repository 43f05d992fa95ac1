#pragma once
// An owner-drawn control's canvas on a QPainter: plain fills without antialiasing, so
// every pixel is exactly the colour asked for.

#include <QPainter>

#include "platform/Controls.h"

namespace zelmo::qt {

class QtCanvas final : public platform::Canvas {
 public:
  QtCanvas(QPainter& painter, int width, int height);

  int width() const override { return width_; }
  int height() const override { return height_; }
  void fillRect(const platform::Rect& r, platform::Color color) override;
  // Fills the pixels whose centres lie inside the polygon (even-odd rule), decided exactly
  // rather than by the painter's own rasteriser, which settles centres on an edge its own way.
  void fillPolygon(const std::vector<platform::Point>& corners, platform::Color color) override;

 private:
  void fillRow(int row, const std::vector<double>& crossings, const QColor& fill);

  QPainter& painter_;
  int width_;
  int height_;
};

}  // namespace zelmo::qt
