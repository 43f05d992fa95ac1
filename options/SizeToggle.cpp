/*
 * Wires two switches so that one drives the other: a change of the size switch gives out the size
 * and flips the caption switch, keeping both paired.
 */
#include "options/SizeToggle.h"

namespace zelmo {

SizeToggle::SizeToggle(std::string onSize, std::string offSize, std::string onCaption,
                       std::string offCaption)
    : captionSwitch_(Value(std::move(onCaption)), Value(std::move(offCaption))),
      sizeSwitch_(Value(std::move(onSize)), Value(std::move(offSize))) {
  connect(sizeSwitch_.Changed, sizeFanOut_.Event);
  connect(sizeFanOut_.Out[0], Size);
  connect(sizeFanOut_.Out[1], captionSwitch_.Flip);
  connect(captionSwitch_.Changed, Caption);
}

}  // namespace zelmo
