/*
 * Converts layout coordinates to device pixels and paints them with GDI. Each call makes its own
 * brush and deletes it before returning, so the canvas holds no GDI object between calls; the
 * device context stays the caller's.
 */
#include "platform/win32/GdiCanvas.h"

#include "platform/win32/Dpi.h"
#include "platform/win32/NativeControl.h"

namespace zelmo::win32 {

GdiCanvas::GdiCanvas(HDC dc, int width, int height, UINT dpi)
    : dc_(dc), width_(toLayout(width, dpi)), height_(toLayout(height, dpi)), dpi_(dpi) {}

// Each edge scaled on its own, so that rectangles that touch in the layout touch on screen.
void GdiCanvas::fillRect(const platform::Rect& r, platform::Color color) {
  if (r.width <= 0 || r.height <= 0) return;
  // At 144 dpi a rectangle at 1 of width 1 covers 2 to 3. Its width scaled alone would round to 2
  // and reach 4, over a neighbour that starts at 3.
  const RECT area{toDevice(r.left, dpi_), toDevice(r.top, dpi_), toDevice(r.left + r.width, dpi_),
                  toDevice(r.top + r.height, dpi_)};
  HBRUSH brush = CreateSolidBrush(toColorRef(color));
  FillRect(dc_, &area, brush);
  DeleteObject(brush);
}

void GdiCanvas::fillPolygon(const std::vector<platform::Point>& corners, platform::Color color) {
  if (corners.size() < 3) return;
  std::vector<POINT> points;
  points.reserve(corners.size());
  for (const platform::Point& corner : corners)
    points.push_back({toDevice(corner.x, dpi_), toDevice(corner.y, dpi_)});
  HBRUSH brush = CreateSolidBrush(toColorRef(color));
  HGDIOBJ oldBrush = SelectObject(dc_, brush);
  HGDIOBJ oldPen = SelectObject(dc_, GetStockObject(NULL_PEN));
  SetPolyFillMode(dc_, ALTERNATE);
  Polygon(dc_, points.data(), static_cast<int>(points.size()));
  // The old objects go back first, as a brush must not be deleted while it is selected into a
  // device context.
  SelectObject(dc_, oldPen);
  SelectObject(dc_, oldBrush);
  DeleteObject(brush);
}

}  // namespace zelmo::win32
