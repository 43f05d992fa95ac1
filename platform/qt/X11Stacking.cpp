#include "platform/qt/X11Stacking.h"

#include <QGuiApplication>
#include <QWindow>

#include "platform/qt/X11WindowState.h"

namespace zelmo::qt {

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
