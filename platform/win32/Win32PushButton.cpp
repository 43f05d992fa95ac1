#include "platform/win32/Win32PushButton.h"

namespace zelmo::win32 {

Win32PushButton::Win32PushButton(platform::Container& parent)
    : WindowControl(createChildWindow(L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0, parent)) {}

// BN_CLICKED comes from the user's mouse or keyboard; the program never clicks.
void Win32PushButton::onCommand(WORD code) {
  if (code == BN_CLICKED && onClick_) onClick_();
}

}  // namespace zelmo::win32
