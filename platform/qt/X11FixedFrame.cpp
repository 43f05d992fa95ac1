/*
 * Limits what a window's frame offers and takes back a maximise. One function writes a property on
 * the window itself, the other sends state requests through askWindowState. Both get their
 * connection from x11Of, do nothing without one, and flush before they return.
 */
#include "platform/qt/X11FixedFrame.h"

#include <QGuiApplication>
#include <QWindow>
#include <cstdint>

#include "platform/qt/X11WindowState.h"

namespace zelmo::qt {

namespace {

// The Motif window manager hints, as window managers still read them.
constexpr uint32_t kHintFunctions = 1u << 0;
constexpr uint32_t kHintDecorations = 1u << 1;
constexpr uint32_t kFunctionMove = 1u << 2;
constexpr uint32_t kFunctionMinimise = 1u << 3;
constexpr uint32_t kFunctionClose = 1u << 5;
constexpr uint32_t kDecorBorder = 1u << 1;
constexpr uint32_t kDecorTitle = 1u << 3;
constexpr uint32_t kDecorMenu = 1u << 4;
constexpr uint32_t kDecorMinimise = 1u << 5;

// The property's layout, five 32-bit items in this order; flags tells which of the others count.
struct MotifHints {
  uint32_t flags, functions, decorations;
  int32_t inputMode;
  uint32_t status;
};

// Null as well while the window has no platform window, because winId() would then create one as a
// side effect.
xcb_connection_t* x11Of(QWindow& window) {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 && window.handle() ? x11->connection() : nullptr;
}

}  // namespace

void markFixedFrame(QWindow& window) {
  xcb_connection_t* connection = x11Of(window);
  if (!connection) return;
  const xcb_atom_t hints = internAtom(connection, "_MOTIF_WM_HINTS");
  if (hints == XCB_ATOM_NONE) return;
  // Flags of 3 make both masks count: functions are 4 + 8 + 32 = 44, decorations 2 + 8 + 16 + 32 =
  // 58. Resizing and maximising are refused by being left out.
  const MotifHints fixed{kHintFunctions | kHintDecorations,
                         kFunctionMove | kFunctionMinimise | kFunctionClose,
                         kDecorBorder | kDecorTitle | kDecorMenu | kDecorMinimise, 0, 0};
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                      hints, hints, 32, sizeof fixed / 4, &fixed);
  xcb_flush(connection);
}

void refuseMaximise(QWindow& window) {
  xcb_connection_t* connection = x11Of(window);
  if (!connection) return;
  const auto target = static_cast<xcb_window_t>(window.winId());
  // An askWindowState message carries one state, so the two directions need two requests.
  for (const char* state : {"_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_MAXIMIZED_VERT"})
    askWindowState(connection, target, state, false);
  xcb_flush(connection);
}

}  // namespace zelmo::qt
