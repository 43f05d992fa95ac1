#pragma once
// A canvas of plain pixels, clipped at its edges, for looking at what a painter drew.

#include <vector>

#include "platform/Controls.h"

namespace zelmo::testing {

class PixelCanvas : public platform::Canvas {
 public:
  // What a pixel holds before anything is painted on it: a colour that no fill uses.
  static constexpr platform::Color kUnpainted = platform::rgb(1, 2, 3);

  PixelCanvas(int width, int height)
      : width_(width), height_(height), pixels_(size_t(width * height), kUnpainted) {}

  int width() const override { return width_; }
  int height() const override { return height_; }
  void fillRect(const platform::Rect& r, platform::Color color) override {
    for (int y = r.top; y < r.top + r.height; ++y)
      for (int x = r.left; x < r.left + r.width; ++x) set(x, y, color);
  }
  // Fills the pixels whose centres lie inside the polygon (even-odd rule).
  void fillPolygon(const std::vector<platform::Point>& corners, platform::Color color) override {
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x)
        if (inside(corners, x + 0.5, y + 0.5)) set(x, y, color);
  }

  platform::Color at(int x, int y) const { return pixels_[size_t(y * width_ + x)]; }

 private:
  void set(int x, int y, platform::Color color) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) pixels_[size_t(y * width_ + x)] = color;
  }
  static bool inside(const std::vector<platform::Point>& p, double x, double y) {
    bool in = false;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
      if ((p[i].y > y) != (p[j].y > y) &&
          x < (p[j].x - p[i].x) * (y - p[i].y) / double(p[j].y - p[i].y) + p[i].x)
        in = !in;
    }
    return in;
  }

  int width_, height_;
  std::vector<platform::Color> pixels_;
};

}  // namespace zelmo::testing
