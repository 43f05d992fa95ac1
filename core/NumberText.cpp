#include "core/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

namespace zelmo {

std::string realToText(double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  if (value == 0.0) return "0";
  // Rounded once to 15 significant digits, then laid out in fixed notation.
  char sci[64];
  auto [end, ec] = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific, 14);
  std::string_view text(sci, static_cast<size_t>(end - sci));
  bool negative = text.front() == '-';
  if (negative) text.remove_prefix(1);
  size_t e = text.find('e');
  int exponent = 0;
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exponent);
  std::string digits;
  digits += text[0];
  digits += text.substr(2, e - 2);

  std::string out;
  if (exponent >= 14) {
    out = digits + std::string(static_cast<size_t>(exponent - 14), '0');
  } else if (exponent >= 0) {
    out = digits.substr(0, static_cast<size_t>(exponent) + 1) + "." +
          digits.substr(static_cast<size_t>(exponent) + 1);
  } else {
    out = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  }
  if (out.find('.') != std::string::npos) {
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
  }
  return negative ? "-" + out : out;
}

int32_t roundHalfEven(double value) {
  if (std::isnan(value)) return 0;
  double r = std::nearbyint(value);  // the default rounding mode is to nearest, ties to even
  if (r >= static_cast<double>(std::numeric_limits<int32_t>::max()))
    return std::numeric_limits<int32_t>::max();
  if (r <= static_cast<double>(std::numeric_limits<int32_t>::min()))
    return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(r);
}

int32_t textToInteger(const std::string& text) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1) break;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

namespace {

// The decimal magnitude of a plain number's first significant digit: 0 for "1.5", 2 for
// "123", -3 for "0.001"; none when the number has no digit other than zeros.
std::optional<int64_t> leadingMagnitude(std::string_view number) {
  const size_t point = std::min(number.find('.'), number.size());
  const size_t first = number.find_first_of("123456789");
  if (first == std::string_view::npos) return std::nullopt;
  if (first < point) return static_cast<int64_t>(point - first) - 1;
  return -static_cast<int64_t>(first - point);
}

}  // namespace

double textToReal(const std::string& text) {
  // The accepted characters are gathered into one decimal number with its exponent, so that
  // the conversion rounds exactly once: "0.001e310" is 1e307, not 0.001 times infinity.
  std::string number;
  bool inFraction = false;
  int32_t exponent = 0;
  size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) ++i;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      number += c;
    } else if (c == '.') {
      if (inFraction) break;
      inFraction = true;
      number += '.';
    } else if (c == 'e' || c == 'E') {
      exponent = textToInteger(text.substr(i + 1));
      break;
    }
  }
  // No digit, or only zeros, is zero whatever the exponent.
  const std::optional<int64_t> magnitude = leadingMagnitude(number);
  if (!magnitude) return negative ? -0.0 : 0.0;
  if (number.front() == '.') number.insert(number.begin(), '0');
  const std::string scientific = number + "e" + std::to_string(exponent);
  double value = 0.0;
  const auto [end, error] =
      std::from_chars(scientific.data(), scientific.data() + scientific.size(), value);
  (void)end;
  if (error == std::errc::result_out_of_range) {
    // Beyond the range of a double: as large as it gets, or as small.
    value = *magnitude + exponent > 0 ? HUGE_VAL : 0.0;
  }
  return negative ? -value : value;
}

}  // namespace zelmo
