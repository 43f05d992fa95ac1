#pragma once
// The window library on the system's own windows and controls.

#include "platform/Windows.h"

namespace zelmo::win32 {

class Win32Windows final : public platform::Windows {
 public:
  Win32Windows();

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

  platform::Color systemColor(platform::SystemColor role) const override;

  void messageBox(platform::MainWindow* owner, const std::string& text,
                  const std::string& title) override;

  void run() override;

 private:
  void mainWindowClosed();

  int openMainWindows_ = 0;
};

}  // namespace zelmo::win32
