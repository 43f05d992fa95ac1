#include "platform/win32/TabChain.h"

#include <climits>
#include <cstdlib>
#include <vector>

namespace zelmo::win32 {

namespace {

// Marks a control that was a Tab stop before the window covered it.
const wchar_t kCoveredStop[] = L"ZelmoCoveredTabStop";

struct Stop {
  HWND control;
  RECT place;  // in the window's client coordinates
};

// The controls of the window and of its group boxes (which hold their own), not the parts a
// control is made of.
std::vector<HWND> controlsOf(HWND window) {
  struct Search {
    HWND window;
    std::vector<HWND> found;
  } search{window, {}};
  EnumChildWindows(
      window,
      [](HWND child, LPARAM data) -> BOOL {
        auto* search = reinterpret_cast<Search*>(data);
        HWND parent = GetParent(child);
        const bool inGroup = parent != search->window &&
                             (GetWindowLongPtrW(parent, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) &&
                             GetParent(parent) == search->window;
        if (parent == search->window || inGroup) search->found.push_back(child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

RECT placeIn(HWND window, HWND control) {
  RECT place{};
  GetWindowRect(control, &place);
  MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&place), 2);
  return place;
}

bool inside(const RECT& view, const RECT& place) {
  return place.left >= view.left && place.top >= view.top && place.right <= view.right &&
         place.bottom <= view.bottom;
}

void setStop(HWND control, bool stop) {
  const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
  SetWindowLongPtrW(control, GWL_STYLE, stop ? style | WS_TABSTOP : style & ~WS_TABSTOP);
}

LONG distance(const RECT& a, const RECT& b) {
  return std::labs((a.left + a.right) / 2 - (b.left + b.right) / 2) +
         std::labs((a.top + a.bottom) / 2 - (b.top + b.bottom) / 2);
}

}  // namespace

void keepTabChainInView(HWND window) {
  RECT view{};
  GetClientRect(window, &view);
  HWND focused = GetFocus();
  const Stop* coveredFocus = nullptr;
  std::vector<Stop> inView;
  std::vector<Stop> covered;
  for (HWND control : controlsOf(window)) {
    const bool wasCovered = GetPropW(control, kCoveredStop) != nullptr;
    if (!wasCovered && !(GetWindowLongPtrW(control, GWL_STYLE) & WS_TABSTOP)) continue;
    const RECT place = placeIn(window, control);
    if (inside(view, place)) {
      if (wasCovered) RemovePropW(control, kCoveredStop);
      setStop(control, true);
      inView.push_back({control, place});
    } else {
      SetPropW(control, kCoveredStop, reinterpret_cast<HANDLE>(1));
      setStop(control, false);
      covered.push_back({control, place});
    }
  }
  for (const Stop& stop : covered) {
    if (focused && (focused == stop.control || IsChild(stop.control, focused)))
      coveredFocus = &stop;
  }
  if (!coveredFocus) return;
  const Stop* nearest = nullptr;
  LONG best = LONG_MAX;
  for (const Stop& stop : inView) {
    const LONG d = distance(stop.place, coveredFocus->place);
    if (d < best) {
      best = d;
      nearest = &stop;
    }
  }
  SetFocus(nearest ? nearest->control : window);
}

}  // namespace zelmo::win32
