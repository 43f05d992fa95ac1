// The readings of a text as a number: the lenient real reading agrees with the C library's
// reading of the characters it takes, is never NaN, and a real written as text reads back;
// the integer reading is the decimal prefix, held to the 32-bit range.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "core/NumberText.h"
#include "fuzz/Rule.h"

namespace {

// The characters the lenient reading takes, as one plain number for strtod: the digits and
// the first point, up to a second point or an exponent letter, which brings its integer.
std::string takenNumber(const std::string& text, bool& negative) {
  std::string number = "0";
  size_t i = 0;
  negative = !text.empty() && text[0] == '-';
  if (negative) ++i;
  bool point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      number += c;
    } else if (c == '.') {
      if (point) break;
      point = true;
      number += c;
    } else if (c == 'e' || c == 'E') {
      return number + "e" + std::to_string(zelmo::textToInteger(text.substr(i + 1)));
    }
  }
  return number;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zelmo;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const double real = textToReal(text);
  ZELMO_RULE(!std::isnan(real));
  bool negative = false;
  const double expected = std::strtod(takenNumber(text, negative).c_str(), nullptr);
  ZELMO_RULE(real == (negative ? -expected : expected));
  if (std::isfinite(real) && (real == 0.0 || std::fabs(real) >= 1e-300)) {
    // Fifteen significant digits: back inside a few units of the fifteenth.
    const double back = textToReal(realToText(real));
    ZELMO_RULE(std::fabs(back - real) <= std::fabs(real) * 1e-14);
  }

  const int32_t integer = textToInteger(text);
  size_t i = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
  const size_t digits = i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  const std::string prefix = text.substr(0, i);
  if (i == digits) {
    ZELMO_RULE(integer == 0);
  } else {
    const long long wide = std::strtoll(prefix.c_str(), nullptr, 10);  // saturates too
    const long long held = std::min<long long>(std::max<long long>(wide, INT32_MIN), INT32_MAX);
    ZELMO_RULE(integer == held);
  }
  return 0;
}
