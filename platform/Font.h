#pragma once

#include <string>

#include "platform/Color.h"

namespace zelmo::platform {

struct Font {
  std::string name = "MS Sans Serif";
  int points = 8;
  bool bold = false;
  Color color;
};

// The character height in pixels: (points x vertical dots per inch + 36) / 72, rounded down.
constexpr int characterHeight(int points, int dotsPerInch) {
  return (points * dotsPerInch + 36) / 72;
}

}  // namespace zelmo::platform
