/*
 * Sets or clears a window's call for attention over Qt's own X connection, by two routes in one
 * call. The urgency bit is read, changed and written back in the window's WM_HINTS property, while
 * the state goes out as a request through askWindowState. Both are sure to leave the program only
 * with the flush at the end.
 */
#include "platform/qt/X11Attention.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/qt/X11WindowState.h"

namespace zelmo::qt {

namespace {

// ICCCM 4.1.2.4: WM_HINTS is nine 32-bit fields, the first one the flags.
constexpr uint32_t kUrgencyHint = 1u << 8;
constexpr size_t kHintFields = 9;

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// The hints as they are, with the urgency flag set or cleared; the other fields kept.
void setUrgencyHint(xcb_connection_t* connection, xcb_window_t window, bool urgent) {
  std::array<uint32_t, kHintFields> hints{};
  Reply<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(connection,
                             xcb_get_property(connection, 0, window, XCB_ATOM_WM_HINTS,
                                              XCB_ATOM_WM_HINTS, 0, kHintFields),
                             nullptr),
      &std::free);
  if (reply && reply->format == 32) {
    // The length is in bytes: 36 gives nine fields, while 32 gives eight and leaves the ninth
    // zero. The cap keeps the copy inside the array.
    const auto count =
        std::min<size_t>(size_t(xcb_get_property_value_length(reply.get())) / 4, kHintFields);
    std::memcpy(hints.data(), xcb_get_property_value(reply.get()), count * 4);
  }
  // Flags of 3 become 259 when urgent and 3 again when cleared. Without a readable property every
  // field starts at zero, so no other field is flagged as valid.
  hints[0] = urgent ? hints[0] | kUrgencyHint : hints[0] & ~kUrgencyHint;
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_HINTS,
                      XCB_ATOM_WM_HINTS, 32, kHintFields, hints.data());
}

}  // namespace

bool askX11Attention(WId window, bool wanted) {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return false;
  const auto target = static_cast<xcb_window_t>(window);
  setUrgencyHint(connection, target, wanted);
  askWindowState(connection, target, "_NET_WM_STATE_DEMANDS_ATTENTION", wanted);
  xcb_flush(connection);
  return true;
}

}  // namespace zelmo::qt
