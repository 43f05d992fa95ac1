#pragma once
// Painting an owner-drawn control on a device context: solid rectangles and polygons, the
// pixels whose centres lie inside (even-odd), no outline.

#include "components/platform/Controls.h"
#include "components/platform/win32/WinApi.h"

namespace zelmo::win32 {

class GdiCanvas final : public platform::Canvas {
 public:
  GdiCanvas(HDC dc, int width, int height) : dc_(dc), width_(width), height_(height) {}

  int width() const override { return width_; }
  int height() const override { return height_; }
  void fillRect(const platform::Rect& r, platform::Color color) override;
  void fillPolygon(const std::vector<platform::Point>& corners, platform::Color color) override;

 private:
  HDC dc_;
  int width_;
  int height_;
};

}  // namespace zelmo::win32
