#pragma once
// Requests to an X11 window manager about one of our windows, as the freedesktop window
// manager hints tell them: a state of the window (_NET_WM_STATE) added or removed.

#include <xcb/xcb.h>

namespace zelmo::qt {

// The atom of that name; none when the server cannot give it.
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name);

// Asks the window manager of the window's screen to add or remove the state; false when the
// window is gone or the atoms cannot be had. A server without a window manager takes the
// request and nobody answers it: that is no failure.
bool askWindowState(xcb_connection_t* connection, xcb_window_t window, const char* stateName,
                    bool add);

}  // namespace zelmo::qt
