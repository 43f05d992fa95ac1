#pragma once
// Where the desktop, not the program, decides which window stays on top: a native Wayland
// session always (its protocol has no request for it), and an X11 window manager found not
// to do what it was asked. The note for the user says so and names the desktop's own way
// where it is known.

#include <string>

namespace zelmo::qt {

// A Wayland compositor decides itself where windows go and which stay above.
bool onNativeWayland();

// The note of the on-top box, as Windows-1251 text, and the line for the standard error
// output, said once per run. desktop: XDG_CURRENT_DESKTOP.
std::string stackingNote(const std::string& desktop);
std::string stackingLine(const std::string& desktop);

// XDG_CURRENT_DESKTOP of this session.
std::string currentDesktop();

}  // namespace zelmo::qt
