#pragma once
// A 24-bit colour of red, green and blue.

#include <cstdint>

namespace zelmo::platform {

class Color {
 public:
  constexpr Color() = default;  // black
  static constexpr Color fromRgb(int r, int g, int b) {
    return Color((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
  }
  // The integer with red in the low byte, then green, then blue: the form Windows takes.
  static constexpr Color fromPacked(uint32_t packed) { return Color(packed & 0xFFFFFF); }
  constexpr uint32_t packed() const { return packed_; }

  constexpr int red() const { return packed_ & 0xFF; }
  constexpr int green() const { return (packed_ >> 8) & 0xFF; }
  constexpr int blue() const { return (packed_ >> 16) & 0xFF; }

  friend constexpr bool operator==(Color, Color) = default;

 private:
  constexpr explicit Color(uint32_t packed) : packed_(packed) {}
  uint32_t packed_ = 0;
};

constexpr Color rgb(int r, int g, int b) {
  return Color::fromRgb(r, g, b);
}
constexpr int redOf(Color c) {
  return c.red();
}
constexpr int greenOf(Color c) {
  return c.green();
}
constexpr int blueOf(Color c) {
  return c.blue();
}

// The two colours the window takes from the system by role.
enum class SystemColor { ButtonFace, ActiveCaption };

}  // namespace zelmo::platform
