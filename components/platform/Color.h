#pragma once
// Colours travel as integers with red in the low byte, then green, then blue.

#include <cstdint>

namespace zelmo::platform {

using Color = int32_t;

constexpr Color rgb(int r, int g, int b) {
  return r | (g << 8) | (b << 16);
}
constexpr int redOf(Color c) {
  return c & 0xFF;
}
constexpr int greenOf(Color c) {
  return (c >> 8) & 0xFF;
}
constexpr int blueOf(Color c) {
  return (c >> 16) & 0xFF;
}

// The two colours the window takes from the system by role.
enum class SystemColor { ButtonFace, ActiveCaption };

}  // namespace zelmo::platform
