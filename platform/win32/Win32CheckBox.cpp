#include "platform/win32/Win32CheckBox.h"

namespace zelmo::win32 {

Win32CheckBox::Win32CheckBox(platform::Container& parent)
    : WindowControl(createChildWindow(L"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, 0, parent)) {}

bool Win32CheckBox::isChecked() const {
  return SendMessageW(window(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// BM_SETCHECK sends no BN_CLICKED.
void Win32CheckBox::setChecked(bool checked) {
  SendMessageW(window(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

// The box has changed its state already when the click is told.
void Win32CheckBox::onCommand(WORD code) {
  if (code == BN_CLICKED && onChange_) onChange_(isChecked() ? 1 : 0);
}

}  // namespace zelmo::win32
