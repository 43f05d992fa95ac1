#pragma once
// A window of a fixed size on an X11 desktop, for window managers that look past its size
// hints (minimum equal to maximum): the Motif hints that offer neither resizing nor
// maximising, and a maximise that happens anyway taken back.

class QWindow;

namespace zelmo::qt {

// _MOTIF_WM_HINTS: moving, minimising and closing; a border, a caption, its menu and a
// minimise button. Nothing where the display is not X11.
void markFixedFrame(QWindow& window);

// Asks the window manager to take its maximised states (horizontal, vertical) away again.
void refuseMaximise(QWindow& window);

}  // namespace zelmo::qt
