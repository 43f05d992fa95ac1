#include "platform/win32/Win32Windows.h"

#include "platform/win32/WideText.h"
#include "platform/win32/Win32CheckBox.h"
#include "platform/win32/Win32Edit.h"
#include "platform/win32/Win32FlatButton.h"
#include "platform/win32/Win32GroupBox.h"
#include "platform/win32/Win32Indicator.h"
#include "platform/win32/Win32Label.h"
#include "platform/win32/Win32ListBox.h"
#include "platform/win32/Win32MainWindow.h"
#include "platform/win32/Win32Painted.h"
#include "platform/win32/Win32Picker.h"
#include "platform/win32/Win32PushButton.h"

namespace zelmo::win32 {

using namespace platform;

namespace {

Color fromColorRef(COLORREF color) {
  return rgb(GetRValue(color), GetGValue(color), GetBValue(color));
}

}  // namespace

// The date and time pickers live in the common controls library.
Win32Windows::Win32Windows() {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_DATE_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
}

std::unique_ptr<MainWindow> Win32Windows::createMainWindow() {
  ++openMainWindows_;
  return std::make_unique<Win32MainWindow>([&] { mainWindowClosed(); });
}

std::unique_ptr<Container> Win32Windows::createGroupBox(Container& parent) {
  return std::make_unique<Win32GroupBox>(parent);
}

std::unique_ptr<Button> Win32Windows::createPushButton(Container& parent) {
  return std::make_unique<Win32PushButton>(parent);
}

std::unique_ptr<Button> Win32Windows::createFlatButton(Container& parent, Color frame) {
  return std::make_unique<Win32FlatButton>(parent, frame);
}

std::unique_ptr<CheckBox> Win32Windows::createCheckBox(Container& parent) {
  return std::make_unique<Win32CheckBox>(parent);
}

std::unique_ptr<Control> Win32Windows::createLabel(Container& parent, const LabelStyle& style) {
  return std::make_unique<Win32Label>(parent, style);
}

std::unique_ptr<Control> Win32Windows::createEdit(Container& parent, const EditStyle& style) {
  return std::make_unique<Win32Edit>(parent, style);
}

std::unique_ptr<ListBox> Win32Windows::createListBox(Container& parent) {
  return std::make_unique<Win32ListBox>(parent);
}

std::unique_ptr<Picker> Win32Windows::createPicker(Container& parent, PickerField kind) {
  return std::make_unique<Win32Picker>(parent, kind);
}

std::unique_ptr<Painted> Win32Windows::createPainted(Container& parent) {
  return std::make_unique<Win32Painted>(parent);
}

std::unique_ptr<Control> Win32Windows::createIndicator(Container& parent) {
  return std::make_unique<Win32Indicator>(parent);
}

Color Win32Windows::systemColor(SystemColor role) const {
  switch (role) {
    case SystemColor::ButtonFace:
      return fromColorRef(GetSysColor(COLOR_BTNFACE));
    case SystemColor::ActiveCaption:
      return fromColorRef(GetSysColor(COLOR_ACTIVECAPTION));
  }
  return {};
}

// The box's own loop goes on dispatching the timers' ticks while it is open.
void Win32Windows::messageBox(MainWindow* owner, const std::string& text,
                              const std::string& title) {
  auto* control = dynamic_cast<NativeControl*>(owner);
  MessageBoxW(control ? control->window() : nullptr, toWide(text).c_str(), toWide(title).c_str(),
              MB_OK);
}

// The loop ends when the last main window has closed, looked at after every message: a
// loop of the system's that the closing came in (a menu's) may have taken the quit message
// for itself. The quit message only wakes the loop for a closing that came outside it.
void Win32Windows::run() {
  MSG message{};
  while (openMainWindows_ > 0 && GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Tab and the arrow keys move between the controls, as in a dialog.
    HWND top = GetAncestor(message.hwnd, GA_ROOT);
    if (top && IsDialogMessageW(top, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // Not left behind for a later loop of the thread.
  PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
}

void Win32Windows::mainWindowClosed() {
  if (--openMainWindows_ == 0) PostQuitMessage(0);
}

}  // namespace zelmo::win32
