#pragma once
// The system's list box: items in the order added, one selection, and a choice event for
// the user's changes only (LBN_SELCHANGE is never sent for the program's LB_SETCURSEL).

#include <functional>

#include "platform/win32/NativeControl.h"

namespace zelmo::win32 {

class Win32ListBox final : public WindowControl<platform::ListBox> {
 public:
  explicit Win32ListBox(platform::Container& parent);
  void addItem(const std::string& text) override;
  void select(int index) override;
  int selected() const override;
  int count() const override;
  std::string itemText(int index) const override;
  void onUserChoice(std::function<void(int index)> handler) override {
    onUserChoice_ = std::move(handler);
  }
  void onCommand(WORD code) override;

 private:
  std::function<void(int)> onUserChoice_;
};

}  // namespace zelmo::win32
