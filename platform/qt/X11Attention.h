#pragma once
// A window asking for the user's attention on an X11 desktop: the urgency hint of its
// WM_HINTS, which taskbars and pagers mark, and the window manager's
// _NET_WM_STATE_DEMANDS_ATTENTION state; both set and cleared by the program, not only when
// the user brings the window forward.

#include <QtGui/qwindowdefs.h>

namespace zelmo::qt {

// False when the display is not X11, so that the caller takes another way.
bool askX11Attention(WId window, bool wanted);

}  // namespace zelmo::qt
