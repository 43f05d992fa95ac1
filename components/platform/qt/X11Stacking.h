#pragma once
// Keeping a window above the others on an X11 desktop: the window manager's
// _NET_WM_STATE_ABOVE state, asked for with a client message to the root window, so the
// window stays mapped where it is.

#include <QtGui/qwindowdefs.h>

namespace zelmo::qt {

// False when the display is not X11, so that the caller takes another way.
bool askWindowManagerAbove(WId window, bool above);

}  // namespace zelmo::qt
