#include "options/SizeToggle.h"

namespace zelmo {

SizeToggle::SizeToggle(std::string onSize, std::string offSize, std::string onCaption,
                       std::string offCaption)
    : captionSwitch(TData(std::move(onCaption)), TData(std::move(offCaption))),
      sizeSwitch(TData(std::move(onSize)), TData(std::move(offSize))) {
  connect(sizeSwitch.Changed, sizeFanOut.Event);
  connect(sizeFanOut.Out[0], Size);
  connect(sizeFanOut.Out[1], captionSwitch.Flip);
  connect(captionSwitch.Changed, Caption);
}

}  // namespace zelmo
