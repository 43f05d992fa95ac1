#pragma once
// The colours and fonts the window's layout tables name.

#include "platform/Color.h"
#include "platform/Font.h"

namespace zelmo::palette {

constexpr platform::Color kLightBlue = platform::rgb(166, 202, 240);
constexpr platform::Color kPaleGreen = platform::rgb(192, 220, 192);
constexpr platform::Color kBlack = platform::rgb(0, 0, 0);
constexpr platform::Color kRed = platform::rgb(255, 0, 0);
constexpr platform::Color kYellow = platform::rgb(255, 255, 0);
constexpr platform::Color kNavy = platform::rgb(0, 0, 128);
constexpr platform::Color kGrey = platform::rgb(128, 128, 128);

inline platform::Font font(int points, bool bold, platform::Color color = kBlack) {
  return platform::Font{"MS Sans Serif", points, bold, color};
}
inline platform::Font regular8() {
  return font(8, false);
}
inline platform::Font bold8() {
  return font(8, true);
}

}  // namespace zelmo::palette
