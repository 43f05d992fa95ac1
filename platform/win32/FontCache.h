#pragma once
// Fonts are made once for each face, character height and weight, and live as long as the
// program: many controls share the few fonts of the window.

#include "platform/Font.h"
#include "platform/win32/WinApi.h"

namespace zelmo::win32 {

// The font at its character height on a monitor of that many dots per inch.
HFONT fontFor(const platform::Font& font, UINT dpi);

}  // namespace zelmo::win32
