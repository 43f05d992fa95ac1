#pragma once
// Painting an owner-drawn control on a device context: solid rectangles and polygons, the
// pixels whose centres lie inside (even-odd), no outline. The painter works in pixels of the
// 96 dpi layout; every corner is drawn at the monitor's dots per inch.

#include "platform/Controls.h"
#include "platform/win32/WinApi.h"

namespace zelmo::win32 {

class GdiCanvas final : public platform::Canvas {
 public:
  // width, height: the device context's, in its own pixels.
  GdiCanvas(HDC dc, int width, int height, UINT dpi);

  int width() const override { return width_; }
  int height() const override { return height_; }
  void fillRect(const platform::Rect& r, platform::Color color) override;
  void fillPolygon(const std::vector<platform::Point>& corners, platform::Color color) override;

 private:
  HDC dc_;
  int width_;
  int height_;
  UINT dpi_;
};

}  // namespace zelmo::win32
