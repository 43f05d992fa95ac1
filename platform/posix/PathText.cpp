/*
 * Turns native paths into Windows-1251 text and back. pathText keeps ASCII, converts a character
 * only if it survives the return trip, and escapes the rest byte by byte. nativePath decodes the
 * escapes and converts the plain stretches between them.
 */
#include "platform/posix/PathText.h"

#include "text/FileText.h"

namespace zelmo::posix {
namespace {

constexpr char kEscape = '\x98';
constexpr char kHexDigits[] = "0123456789ABCDEF";

// Gives -1 for lower case too, since appendEscape writes upper case only.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The Windows-1251 byte of one UTF-8 character, when it has one that converts back to the
// same character; the undefined byte never stands for itself here, it starts escapes.
bool appendCp1251(std::string_view character, std::string& text) {
  const std::string converted = zelmo::text::utf8ToCp1251(character);
  if (converted.size() != 1 || converted[0] == kEscape) return false;
  if (zelmo::text::cp1251ToUtf8(converted) != character) return false;
  text += converted;
  return true;
}

void appendEscape(unsigned char byte, std::string& text) {
  text += kEscape;
  text += kHexDigits[byte >> 4];
  text += kHexDigits[byte & 0xF];
}

}  // namespace

std::string pathText(std::string_view nativePath) {
  std::string text;
  for (size_t i = 0; i < nativePath.size();) {
    const auto byte = static_cast<unsigned char>(nativePath[i]);
    if (byte < 0x80) {
      text += nativePath[i++];
      continue;
    }
    const size_t length = zelmo::text::utf8CharacterLength(nativePath.substr(i));
    if (length > 1 && appendCp1251(nativePath.substr(i, length), text)) {
      i += length;
      continue;
    }
    // Only one byte is escaped, then the next is tried afresh: Ω (CE A9) becomes 98 "CE" 98 "A9".
    appendEscape(byte, text);
    ++i;
  }
  return text;
}

std::string nativePath(std::string_view text) {
  std::string native;
  size_t plainStart = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // A 0x98 without two digits behind it stays in the plain stretch.
    if (text[i] != kEscape || i + 2 >= text.size()) continue;
    const int high = hexValue(text[i + 1]), low = hexValue(text[i + 2]);
    if (high < 0 || low < 0) continue;
    native += zelmo::text::cp1251ToUtf8(text.substr(plainStart, i - plainStart));
    native += static_cast<char>(high * 16 + low);
    // With the loop's own ++i this passes the digits: an escape at 4 resumes at 7.
    i += 2;
    plainStart = i + 1;
  }
  native += zelmo::text::cp1251ToUtf8(text.substr(plainStart));
  return native;
}

}  // namespace zelmo::posix
