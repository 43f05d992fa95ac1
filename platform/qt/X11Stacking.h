#pragma once
// Keeping a window above the others on an X11 desktop: the window manager's
// _NET_WM_STATE_ABOVE state, asked for with a client message to the root window, so the
// window stays mapped where it is.

#include <optional>

class QWindow;

namespace zelmo::qt {

// The X window is the one the toolkit shows at this moment: it makes a new one when the
// window's flags change, so a handle taken earlier may name a window that is gone.
// False when the request could not be made (the display is not X11, or the X window is not
// there), so that the caller takes another way.
bool askWindowManagerAbove(QWindow& window, bool above);

// Whether the window manager keeps the window above the others now, as its _NET_WM_STATE
// says; false as well where the window manager has no such state (_NET_SUPPORTED does not
// name it). None where nobody can be asked: the display is not X11, or no window manager
// runs (_NET_SUPPORTING_WM_CHECK).
std::optional<bool> windowManagerKeepsAbove(QWindow& window);

}  // namespace zelmo::qt
