#pragma once
// The seven-segment digit display: SetText shows a text on it, Raise brings it on top.

#include <memory>
#include <string>

#include "components/kinds/ControlPoints.h"
#include "components/kinds/Look.h"
#include "components/platform/Windows.h"

namespace zelmo::kinds {

class DigitDisplay {
 public:
  // inputs
  Input SetText{[&](Value& v) { show(v.toText()); }};
  Input Raise{[&](Value&) { display_->raiseToTop(); }};

  DigitDisplay(platform::Windows& windows, platform::Container& parent, const Look& look,
               platform::Color lit);

 private:
  void show(std::string text);

  std::unique_ptr<platform::Painted> display_;
  platform::Color lit_;
  platform::Color background_;
  std::string text_;
};

}  // namespace zelmo::kinds
