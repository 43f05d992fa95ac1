#pragma once
// The keyboard goes only where the eye can follow: of the window's controls, only those that
// lie wholly inside its client area are Tab stops, in their usual order. Made again after
// each change of the client area's size: a control uncovered becomes a stop again, a covered
// one is passed by, and a covered one that holds the focus hands it to the nearest one in
// view (or to the window when none is). Clicks and a screen reader reach every control.

#include "platform/win32/WinApi.h"

namespace zelmo::win32 {

void keepTabChainInView(HWND window);

}  // namespace zelmo::win32
