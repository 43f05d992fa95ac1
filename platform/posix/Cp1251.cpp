#include "platform/posix/Cp1251.h"

#include <iconv.h>

#include <cerrno>

namespace zelmo::posix {
namespace {

// The one Windows-1251 byte without a character; it travels as U+0098 so that no text
// loses a byte on its way through the display and back.
constexpr unsigned char kUndefinedByte = 0x98;
constexpr char kUndefinedUtf8[] = {'\xC2', '\x98'};

// One conversion descriptor per direction and thread: iconv keeps state between calls
// and must not be shared by two threads at once.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (usable()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool usable() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts as much as it can; returns false at the first input it cannot convert,
  // with in and out moved up to there.
  bool convert(const char*& in, size_t& inLeft, char*& out, size_t& outLeft) {
    char* source = const_cast<char*>(in);
    const size_t result = iconv(cd_, &source, &inLeft, &out, &outLeft);
    in = source;
    return result != static_cast<size_t>(-1);
  }
  void reset() { iconv(cd_, nullptr, nullptr, nullptr, nullptr); }

 private:
  iconv_t cd_;
};

Converter& toUtf8() {
  thread_local Converter converter("UTF-8", "CP1251");
  return converter;
}

Converter& fromUtf8() {
  thread_local Converter converter("CP1251", "UTF-8");
  return converter;
}

bool isAscii(unsigned char c) {
  return c < 0x80;
}

std::string asciiOnly(std::string_view text) {
  std::string result;
  for (char c : text) {
    if (isAscii(static_cast<unsigned char>(c))) result += c;
  }
  return result;
}

// The length of the UTF-8 sequence that starts at text[0], or 1 for a byte that starts none.
size_t sequenceLength(const char* text, size_t left) {
  const auto lead = static_cast<unsigned char>(text[0]);
  size_t length = 1;
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  if (lead >= 0xE0 && lead <= 0xEF) length = 3;
  if (lead >= 0xF0 && lead <= 0xF4) length = 4;
  if (length > left) return 1;
  for (size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 1;
  }
  return length;
}

}  // namespace

std::string cp1251ToUtf8(std::string_view text) {
  Converter& converter = toUtf8();
  if (!converter.usable()) return asciiOnly(text);
  converter.reset();
  std::string result(text.size() * 3, '\0');  // no Windows-1251 character takes more
  const char* in = text.data();
  size_t inLeft = text.size();
  char* out = result.data();
  size_t outLeft = result.size();
  while (!converter.convert(in, inLeft, out, outLeft)) {
    if (errno != EILSEQ || inLeft == 0) break;
    // Only the undefined byte stops the conversion.
    const bool undefined = static_cast<unsigned char>(*in) == kUndefinedByte;
    if (undefined && outLeft >= 2) {
      *out++ = kUndefinedUtf8[0];
      *out++ = kUndefinedUtf8[1];
      outLeft -= 2;
    }
    ++in;
    --inLeft;
  }
  result.resize(result.size() - outLeft);
  return result;
}

std::string utf8ToCp1251(std::string_view text) {
  Converter& converter = fromUtf8();
  if (!converter.usable()) return asciiOnly(text);
  converter.reset();
  std::string result(text.size(), '\0');  // every character takes at least one UTF-8 byte
  const char* in = text.data();
  size_t inLeft = text.size();
  char* out = result.data();
  size_t outLeft = result.size();
  while (!converter.convert(in, inLeft, out, outLeft)) {
    if ((errno != EILSEQ && errno != EINVAL) || inLeft == 0) break;
    // A character without a Windows-1251 form, or a broken sequence: dropped.
    const size_t skipped = sequenceLength(in, inLeft);
    if (skipped == 2 && in[0] == kUndefinedUtf8[0] && in[1] == kUndefinedUtf8[1] && outLeft > 0) {
      *out++ = static_cast<char>(kUndefinedByte);
      --outLeft;
    }
    in += skipped;
    inLeft -= skipped;
  }
  result.resize(result.size() - outLeft);
  return result;
}

size_t utf8CharacterLength(std::string_view text) {
  if (text.empty()) return 0;
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return 1;
  // The allowed range of the second byte keeps out overlong forms and surrogates.
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  if (lead >= 0xE0 && lead <= 0xEF) length = 3;
  if (lead >= 0xF0 && lead <= 0xF4) length = 4;
  if (lead == 0xE0) low = 0xA0;
  if (lead == 0xED) high = 0x9F;
  if (lead == 0xF0) low = 0x90;
  if (lead == 0xF4) high = 0x8F;
  if (length == 0 || length > text.size()) return 0;
  const auto second = static_cast<unsigned char>(text[1]);
  if (second < low || second > high) return 0;
  for (size_t i = 2; i < length; ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0;
  return length;
}

bool isUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const size_t length = utf8CharacterLength(text.substr(i));
    if (length == 0) return false;
    i += length;
  }
  return true;
}

}  // namespace zelmo::posix
