#pragma once
// Requests to an X11 window manager about one of our windows, as the freedesktop window
// manager hints tell them: a state of the window (_NET_WM_STATE) added or removed.

#include <xcb/xcb.h>

#include <cstdint>
#include <vector>

namespace zelmo::qt {

// The atom of that name; none when the server cannot give it.
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name);

// The root window of the screen that holds the window; none when the window is gone.
xcb_window_t rootOf(xcb_connection_t* connection, xcb_window_t window);

// The values of a property of 32-bit items (a list of atoms, a window); empty when the
// window does not have it.
std::vector<uint32_t> propertyOf(xcb_connection_t* connection, xcb_window_t window,
                                 const char* propertyName, xcb_atom_t type);

// Asks the window manager of the window's screen to add or remove the state; false when the
// window is gone or the atoms cannot be had. A server without a window manager takes the
// request and nobody answers it: that is no failure.
bool askWindowState(xcb_connection_t* connection, xcb_window_t window, const char* stateName,
                    bool add);

}  // namespace zelmo::qt
