/*
 * Ties a window to its C++ object. The constructor enters the window in a map and installs
 * procedure, which finds the object for each message, offers it to onMessage and, if that
 * declines, calls the class's former procedure. Notifications that Windows sends to the parent
 * return to the child through routeToChild and the same map. applyFont and applyBounds keep the
 * layout values they are given, so that changeDpi can run them again at another resolution.
 */
#include "platform/win32/NativeControl.h"

#include <unordered_map>

#include "platform/win32/Dpi.h"
#include "platform/win32/FontCache.h"
#include "platform/win32/WideText.h"

namespace zelmo::win32 {

namespace {

// The controls behind the program's windows, kept in the process: every message looks its
// control up, and a window property would ask the window server each time.
std::unordered_map<HWND, NativeControl*>& controls() {
  // The pointers own nothing; detach() takes an entry out before its control or window is gone.
  static std::unordered_map<HWND, NativeControl*> byWindow;
  return byWindow;
}

}  // namespace

COLORREF toColorRef(platform::Color color) {
  return RGB(platform::redOf(color), platform::greenOf(color), platform::blueOf(color));
}

NativeControl* NativeControl::of(HWND window) {
  const auto it = controls().find(window);
  return it == controls().end() ? nullptr : it->second;
}

bool NativeControl::routeToChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_COMMAND:
      // lParam is 0 for a menu or an accelerator. A null window is never entered in the map, so
      // those return false here.
      if (NativeControl* child = of(reinterpret_cast<HWND>(lParam))) {
        child->onCommand(HIWORD(wParam));
        result = 0;
        return true;
      }
      return false;
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      NativeControl* child = item ? of(item->hwndItem) : nullptr;
      if (!child || !child->onDrawItem(*item)) return false;
      result = TRUE;
      return true;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX: {
      NativeControl* child = of(reinterpret_cast<HWND>(lParam));
      // The answer to these messages is the brush itself, so a child without a background of its
      // own counts as not having answered.
      HBRUSH brush = child ? child->colorsFor(reinterpret_cast<HDC>(wParam)) : nullptr;
      if (!brush) return false;
      result = reinterpret_cast<LRESULT>(brush);
      return true;
    }
    default:
      return false;
  }
}

NativeControl::NativeControl(HWND window) : window_(window), dpi_(dpiOf(window)) {
  if (!window_) return;
  // Entered before the procedure is swapped: for a window missing from the map, procedure falls
  // back to DefWindowProcW and the class's own behaviour would be lost.
  controls()[window_] = this;
  classProcedure_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&procedure)));
}

NativeControl::~NativeControl() {
  // The tooltip is owned by the root window, so destroying a child control's window would leave it
  // behind.
  if (toolTip_) DestroyWindow(toolTip_);
  // Null if WM_NCDESTROY has already come through, in which case the window must not be destroyed
  // again.
  if (window_) {
    // Detached first: the window's last messages must not reach a control half destroyed.
    detach();
    DestroyWindow(window_);
  }
  if (brush_) DeleteObject(brush_);
}

void NativeControl::detach() {
  SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(classProcedure_));
  controls().erase(window_);
}

HBRUSH NativeControl::colorsFor(HDC dc) const {
  SetTextColor(dc, toColorRef(textColor_));
  if (!brush_) return nullptr;
  // A brush is made only in applyBackground, right after background_ is set, so the colour is
  // present whenever brush_ is.
  SetBkColor(dc, toColorRef(*background_));
  return brush_;
}

void NativeControl::applyBackground(platform::Color color) {
  if (brush_) DeleteObject(brush_);
  background_ = color;
  brush_ = CreateSolidBrush(toColorRef(color));
  InvalidateRect(window_, nullptr, TRUE);
}

void NativeControl::applyBounds(const platform::Rect& bounds) {
  bounds_ = bounds;
  MoveWindow(window_, toDevice(bounds.left, dpi_), toDevice(bounds.top, dpi_),
             toDevice(std::max(0, bounds.width), dpi_), toDevice(std::max(0, bounds.height), dpi_),
             TRUE);
}

void NativeControl::applyFont(const platform::Font& font) {
  fontAsked_ = font;
  textColor_ = font.color;
  // The handle belongs to the font cache and may be shared with other controls, so unlike brush_
  // it is never deleted here.
  font_ = fontFor(font, dpi_);
  SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
  InvalidateRect(window_, nullptr, TRUE);
}

void NativeControl::changeDpi(UINT dpi) {
  // Set before the two calls below, as both scale by dpi_. A font or place that was never given is
  // left alone.
  dpi_ = dpi;
  if (fontAsked_) applyFont(*fontAsked_);
  if (bounds_) applyBounds(*bounds_);
  InvalidateRect(window_, nullptr, TRUE);
}

// A text set again unchanged (the date, once a second) costs the window system none.
void NativeControl::applyText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  SetWindowTextW(window_, toWide(text).c_str());
}

// The system's tooltip window, one per control that has a note, watching the control's own
// window for the pointer.
void NativeControl::applyToolTip(const std::string& text) {
  if (!window_) return;
  if (!toolTip_) {
    toolTip_ =
        CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                        GetAncestor(window_, GA_ROOT), nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!toolTip_) return;
  }
  toolTipText_ = toWide(text);
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  // hwnd and uId together identify the tool, so they are formed the same way each time for the
  // delete to find the earlier entry.
  tool.hwnd = GetParent(window_) ? GetParent(window_) : window_;
  tool.uId = reinterpret_cast<UINT_PTR>(window_);
  tool.lpszText = toolTipText_.data();
  // A changed note is a delete followed by an add, and an empty one stops after the delete. The
  // tooltip window itself stays for a later note.
  SendMessageW(toolTip_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  if (!toolTipText_.empty())
    SendMessageW(toolTip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

LRESULT CALLBACK NativeControl::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  NativeControl* control = of(window);
  if (!control) return DefWindowProcW(window, message, wParam, lParam);
  // Copied now because a handler may destroy the control; nothing after onMessage reads the object
  // again.
  const WNDPROC classProcedure = control->classProcedure_;
  if (message == WM_NCDESTROY) {
    // Destroyed with its parent before the control itself goes.
    control->detach();
    control->window_ = nullptr;
    return CallWindowProcW(classProcedure, window, message, wParam, lParam);
  }
  LRESULT result = 0;
  if (control->onMessage(message, wParam, lParam, result)) return result;
  return CallWindowProcW(classProcedure, window, message, wParam, lParam);
}

HWND windowOf(platform::Container& container) {
  // A cast across to the other base class, as Container and NativeControl meet only in the
  // object's full type.
  auto* control = dynamic_cast<NativeControl*>(&container);
  return control ? control->window() : nullptr;
}

HWND createChildWindow(const wchar_t* windowClass, DWORD style, DWORD extendedStyle,
                       platform::Container& parent) {
  // For a child window the menu argument is its identifier. Routing goes by window handle, so the
  // numbers only have to differ.
  static int nextId = 100;
  // Made at zero size, so nothing shows until the control is given its bounds.
  return CreateWindowExW(extendedStyle, windowClass, L"",
                         WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, 0, 0, 0, 0,
                         windowOf(parent), reinterpret_cast<HMENU>(INT_PTR{nextId++}),
                         GetModuleHandleW(nullptr), nullptr);
}

}  // namespace zelmo::win32
