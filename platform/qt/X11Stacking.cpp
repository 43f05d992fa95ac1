/*
 * Asks the window manager to keep a window above others, and reads back whether it does. The
 * request goes through askWindowState and needs a flush; the reading goes through propertyOf,
 * which waits for the server's replies. Since a request is answered later, if at all, its true
 * result does not mean that the state has changed.
 */
#include "platform/qt/X11Stacking.h"

#include <QGuiApplication>
#include <QWindow>
#include <algorithm>

#include "platform/qt/X11WindowState.h"

namespace zelmo::qt {

namespace {

xcb_connection_t* x11Connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

// An atom that could not be had is none, and must not match a zero item in the list.
bool holds(const std::vector<uint32_t>& atoms, xcb_atom_t atom) {
  return atom != XCB_ATOM_NONE && std::find(atoms.begin(), atoms.end(), atom) != atoms.end();
}

}  // namespace

std::optional<bool> windowManagerKeepsAbove(QWindow& window) {
  xcb_connection_t* connection = x11Connection();
  // The handle is checked before winId(), which would create a platform window where there is
  // none.
  if (!connection || !window.handle()) return std::nullopt;
  const auto target = static_cast<xcb_window_t>(window.winId());
  const xcb_window_t root = rootOf(connection, target);
  if (root == XCB_WINDOW_NONE) return std::nullopt;
  if (propertyOf(connection, root, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW).empty())
    return std::nullopt;
  const xcb_atom_t above = internAtom(connection, "_NET_WM_STATE_ABOVE");
  if (!holds(propertyOf(connection, root, "_NET_SUPPORTED", XCB_ATOM_ATOM), above)) return false;
  // A window without the property gives an empty list, hence false.
  return holds(propertyOf(connection, target, "_NET_WM_STATE", XCB_ATOM_ATOM), above);
}

bool askWindowManagerAbove(QWindow& window, bool above) {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection || !window.handle()) return false;

  const auto target = static_cast<xcb_window_t>(window.winId());
  if (!askWindowState(connection, target, "_NET_WM_STATE_ABOVE", above)) return false;
  xcb_flush(connection);
  return true;
}

}  // namespace zelmo::qt
