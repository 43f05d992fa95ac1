#pragma once
// A static text on one line, which may size itself to its text.

#include "platform/win32/NativeControl.h"

namespace zelmo::win32 {

class Win32Label final : public WindowControl<platform::Control> {
 public:
  Win32Label(platform::Container& parent, const platform::LabelStyle& style);
  void setBounds(const platform::Rect& bounds) override;
  void setFont(const platform::Font& font) override;
  void setText(const std::string& text) override;
  void changeDpi(UINT dpi) override;

 private:
  void fitToText();

  bool autoSize_;
};

}  // namespace zelmo::win32
