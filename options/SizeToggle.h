#pragma once
// A window size toggle: each toggle() flips between the wide (or tall) size and the
// collapsed one, and gives the new outer size in pixels with the button's new caption. It
// starts collapsed.

#include <string>

namespace zelmo {

struct SizeStep {
  int pixels;
  std::string caption;
};

class SizeToggle {
 public:
  SizeToggle(SizeStep expanded, SizeStep collapsed)
      : expanded_(std::move(expanded)), collapsed_(std::move(collapsed)) {}

  const SizeStep& toggle() {
    expandedNow_ = !expandedNow_;
    return expandedNow_ ? expanded_ : collapsed_;
  }

 private:
  SizeStep expanded_;
  SizeStep collapsed_;
  bool expandedNow_ = false;
};

}  // namespace zelmo
