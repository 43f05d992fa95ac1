#include "components/platform/win32/GdiCanvas.h"

#include "components/platform/win32/NativeControl.h"

namespace zelmo::win32 {

void GdiCanvas::fillRect(const platform::Rect& r, platform::Color color) {
  if (r.width <= 0 || r.height <= 0) return;
  const RECT area{r.left, r.top, r.left + r.width, r.top + r.height};
  HBRUSH brush = CreateSolidBrush(toColorRef(color));
  FillRect(dc_, &area, brush);
  DeleteObject(brush);
}

void GdiCanvas::fillPolygon(const std::vector<platform::Point>& corners, platform::Color color) {
  if (corners.size() < 3) return;
  std::vector<POINT> points;
  points.reserve(corners.size());
  for (const platform::Point& corner : corners) points.push_back({corner.x, corner.y});
  HBRUSH brush = CreateSolidBrush(toColorRef(color));
  HGDIOBJ oldBrush = SelectObject(dc_, brush);
  HGDIOBJ oldPen = SelectObject(dc_, GetStockObject(NULL_PEN));
  SetPolyFillMode(dc_, ALTERNATE);
  Polygon(dc_, points.data(), static_cast<int>(points.size()));
  SelectObject(dc_, oldPen);
  SelectObject(dc_, oldBrush);
  DeleteObject(brush);
}

}  // namespace zelmo::win32
