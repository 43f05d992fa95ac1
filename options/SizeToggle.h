#pragma once
// A window size toggle: each toggle() flips between the wide (or tall) size and the
// collapsed one, and gives the new outer size in pixels with the button's new caption and
// what a screen reader says of the button then: what a press does next. It starts collapsed.

#include <string>

namespace zelmo {

struct SizeStep {
  int pixels;
  std::string caption;
  std::string name;
  std::string description;
};

class SizeToggle {
 public:
  SizeToggle(SizeStep expanded, SizeStep collapsed)
      : expanded_(std::move(expanded)), collapsed_(std::move(collapsed)) {}

  const SizeStep& toggle() {
    expandedNow_ = !expandedNow_;
    return now();
  }
  const SizeStep& now() const { return expandedNow_ ? expanded_ : collapsed_; }

 private:
  SizeStep expanded_;
  SizeStep collapsed_;
  bool expandedNow_ = false;
};

}  // namespace zelmo
