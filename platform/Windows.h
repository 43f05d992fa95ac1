#pragma once
// The factory of the window library and its message loop.

#include <memory>
#include <string>

#include "platform/Controls.h"

namespace zelmo::platform {

class Windows {
 public:
  virtual ~Windows() = default;

  // Created hidden: fixed single frame with caption, minimise box and no maximise box.
  virtual std::unique_ptr<MainWindow> createMainWindow() = 0;
  virtual std::unique_ptr<Container> createGroupBox(Container& parent) = 0;
  virtual std::unique_ptr<Button> createPushButton(Container& parent) = 0;
  // Drawn flat: its own background, a one-pixel frame, a raised edge under the mouse,
  // a sunken edge while pressed, the caption centred in the font's colour.
  virtual std::unique_ptr<Button> createFlatButton(Container& parent, Color frame) = 0;
  virtual std::unique_ptr<CheckBox> createCheckBox(Container& parent) = 0;
  virtual std::unique_ptr<Control> createLabel(Container& parent, const LabelStyle& style) = 0;
  virtual std::unique_ptr<Control> createEdit(Container& parent, const EditStyle& style) = 0;
  virtual std::unique_ptr<ListBox> createListBox(Container& parent) = 0;
  virtual std::unique_ptr<Picker> createPicker(Container& parent, PickerField kind) = 0;
  virtual std::unique_ptr<Painted> createPainted(Container& parent) = 0;
  // A two-state indicator; only its place and colour are shown.
  virtual std::unique_ptr<Control> createIndicator(Container& parent) = 0;

  virtual Color systemColor(SystemColor role) const = 0;

  // A modal box with the text and a single OK button; returns when it is closed.
  // Timers go on ticking meanwhile. Owned by the given window, or by none.
  virtual void messageBox(MainWindow* owner, const std::string& text, const std::string& title) = 0;

  // Runs the message loop until the main window has closed.
  virtual void run() = 0;
};

}  // namespace zelmo::platform
