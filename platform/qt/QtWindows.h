/*
 * Lets the program create windows and controls through the platform interfaces alone, with no
 * widget class in sight. The caller owns what each create method returns. Controls need a
 * Container as their parent, so that has to exist first, and run comes after the main window is
 * created.
 */
#pragma once
// The window library on Qt Widgets.

#include "platform/Windows.h"

namespace zelmo::qt {

class QtWindows final : public platform::Windows {
 public:
  std::unique_ptr<platform::MainWindow> createMainWindow() override;
  std::unique_ptr<platform::Container> createGroupBox(platform::Container& parent) override;
  std::unique_ptr<platform::Button> createPushButton(platform::Container& parent) override;
  std::unique_ptr<platform::Button> createFlatButton(platform::Container& parent,
                                                     platform::Color frame) override;
  std::unique_ptr<platform::CheckBox> createCheckBox(platform::Container& parent) override;
  std::unique_ptr<platform::Control> createLabel(platform::Container& parent,
                                                 const platform::LabelStyle& style) override;
  std::unique_ptr<platform::Control> createEdit(platform::Container& parent,
                                                const platform::EditStyle& style) override;
  std::unique_ptr<platform::ListBox> createListBox(platform::Container& parent) override;
  std::unique_ptr<platform::Picker> createPicker(platform::Container& parent,
                                                 platform::PickerField kind) override;
  std::unique_ptr<platform::Painted> createPainted(platform::Container& parent) override;
  std::unique_ptr<platform::Control> createIndicator(platform::Container& parent) override;

  // The button face is the palette's button colour; the active caption is the palette's
  // highlight, the colour the desktop marks active controls with.
  platform::Color systemColor(platform::SystemColor role) const override;

  // Returns only when the box is dismissed; timer handlers can run meanwhile, so state may have
  // changed by then. The owner may be null.
  void messageBox(platform::MainWindow* owner, const std::string& text,
                  const std::string& title) override;

  // Blocks until the last open main window closes, and returns at once when none is open.
  void run() override;

 private:
  void mainWindowClosed();

  // Main windows created and not yet reported closed. Each must report its close exactly once, or
  // the loop ends too early or never.
  int openMainWindows_ = 0;
};

}  // namespace zelmo::qt
