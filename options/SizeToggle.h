#pragma once
// A window size toggle: each Toggle flips between the wide (or tall) size and the collapsed
// one, hands the new size to the main window through Size and then the new caption to the
// button through Caption. Both switches start off: collapsed size and caption current.

#include <string>

#include "components/core/Points.h"
#include "components/kinds/FanOut.h"
#include "components/kinds/Switch.h"

namespace zelmo {

class SizeToggle {
 public:
  // inputs
  Input Toggle{[&](Value& v) { sizeSwitch_.Flip(v); }};
  // outputs
  Output Size;     // 0: the size as text, in pixels
  Output Caption;  // 1: the button's caption

  SizeToggle(std::string onSize, std::string offSize, std::string onCaption,
             std::string offCaption);

 private:
  kinds::Switch captionSwitch_;
  kinds::Switch sizeSwitch_;
  kinds::FanOut sizeFanOut_{2};
};

}  // namespace zelmo
