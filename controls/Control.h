#pragma once
// A control of the window as a panel holds it: the native control that the window library
// made, set up from its row of the layout table, and what every control can be told.

#include <memory>
#include <string>
#include <utility>

#include "controls/Look.h"

namespace zelmo::controls {

template <typename Native>
class Control {
 public:
  void setColor(platform::Color color) { native_->setBackground(color); }
  void setText(const std::string& text) { native_->setText(text); }
  // To the top of its siblings' stack, and shown.
  void raise() { native_->raiseToTop(); }
  // A note shown while the pointer rests on the control.
  void setToolTip(const std::string& text) { native_->setToolTip(text); }
  // What a screen reader says of the control: a name (empty: the caption) and a description.
  void describe(const std::string& name, const std::string& description) {
    native_->setAccessibleText(name, description);
  }

 protected:
  Control(std::unique_ptr<Native> native, const Look& look) : native_(std::move(native)) {
    applyLook(*native_, look);
  }
  Native& native() { return *native_; }
  const Native& native() const { return *native_; }

 private:
  std::unique_ptr<Native> native_;
};

}  // namespace zelmo::controls
