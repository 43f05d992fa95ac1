/*
 * Converts text between UTF-8 and a single-byte code page, and decides which of the two a file's
 * bytes are in. One strict decoder of the first character underlies the well-formedness test, the
 * character length and the conversion to single bytes, so they agree on what counts as a
 * character. The way back looks each upper byte up in the 128-entry table, which the forward way
 * searches in reverse. A caller first gets the encoding from the whole file and then passes it to
 * the mark-stripping and converting functions. No state is kept between calls.
 */
#include "text/FileText.h"

#include <array>
#include <cstdint>

namespace zelmo::text {
namespace {

// The characters of the bytes 0x80 to 0xFF.
constexpr std::array<char16_t, 128> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // C0: А..я
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423,
    0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B,
    0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// The byte of a character, 0 when it has none.
unsigned char byteOf(char32_t c) {
  // ASCII maps to itself, so U+0000 also yields 0; a caller must tell that apart from "no byte".
  if (c < 0x80) return static_cast<unsigned char>(c);
  for (size_t i = 0; i < kUpperHalf.size(); ++i)
    if (kUpperHalf[i] == c) return static_cast<unsigned char>(0x80 + i);
  return 0;
}

// Writes at most three bytes, enough because the table's entries are 16-bit. U+0410 becomes D0 90,
// and U+2116 becomes E2 84 96.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The character that starts the text and its length in bytes; length 0 when the text starts
// with no well-formed character (a stray, overlong or surrogate sequence, or none).
struct Decoded {
  char32_t character = 0;
  // The length, not the character, tells failure: a zero byte decodes to character 0 with length
  // 1.
  size_t length = 0;
};

Decoded firstCharacter(std::string_view text) {
  if (text.empty()) return {};
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {lead, 1};
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the second byte's range keeps out overlong forms
  char32_t c = 0;
  // Leads C0 and C1 could only start overlong forms, so they match no range and the length stays
  // 0.
  if (lead >= 0xC2 && lead <= 0xDF) length = 2, c = lead & 0x1F;
  if (lead >= 0xE0 && lead <= 0xEF) length = 3, c = lead & 0x0F;
  if (lead >= 0xF0 && lead <= 0xF4) length = 4, c = lead & 0x07;
  if (lead == 0xE0) low = 0xA0;
  if (lead == 0xED) high = 0x9F;  // no surrogates
  if (lead == 0xF0) low = 0x90;
  // Keeps the result at or below U+10FFFF.
  if (lead == 0xF4) high = 0x8F;
  // Must come before the second byte is read: a sequence cut off by the end of the text is refused
  // here.
  if (length == 0 || length > text.size()) return {};
  const auto second = static_cast<unsigned char>(text[1]);
  if (second < low || second > high) return {};
  // Starts again at the second byte to fold in its bits: for D0 90, c goes from 0x10 to 0x410.
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return {};
    c = (c << 6) | (next & 0x3F);
  }
  return {c, length};
}

bool isAscii(std::string_view bytes) {
  for (char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// Converts; a character without a form becomes the replacement, or ends the conversion
// (false) when there is none.
bool toCp1251(std::string_view utf8, std::string& out, std::optional<char> replacement) {
  // Enough for the whole result, since each step takes at least one byte and adds one.
  out.reserve(out.size() + utf8.size());
  while (!utf8.empty()) {
    const Decoded d = firstCharacter(utf8);
    // Zero is let through by name, because byteOf gives 0 for it as well as for a missing form.
    const bool hasForm = d.length > 0 && (d.character == 0 || byteOf(d.character) != 0);
    if (hasForm) {
      out += static_cast<char>(byteOf(d.character));
    } else if (replacement) {
      out += *replacement;
    } else {
      return false;
    }
    // A malformed sequence is skipped one byte at a time, so E2 82 at the end of the text gives
    // two replacements, while a whole character without a form gives one.
    utf8.remove_prefix(d.length ? d.length : 1);
  }
  return true;
}

}  // namespace

FileEncoding encodingOf(std::string_view fileBytes) {
  const bool marked = fileBytes.substr(0, kUtf8Mark.size()) == kUtf8Mark;
  const std::string_view body = marked ? fileBytes.substr(kUtf8Mark.size()) : fileBytes;
  // Tested before the mark counts: a marked file with a malformed body is Cp1251, and its three
  // mark bytes stay in the text.
  if (!isUtf8(body)) return FileEncoding::Cp1251;
  if (marked) return FileEncoding::Utf8WithMark;
  // Pure ASCII reads the same either way; it and an empty file count as Cp1251.
  return isAscii(body) ? FileEncoding::Cp1251 : FileEncoding::Utf8;
}

std::string_view withoutMark(std::string_view fileBytes, FileEncoding encoding) {
  return encoding == FileEncoding::Utf8WithMark ? fileBytes.substr(kUtf8Mark.size()) : fileBytes;
}

std::string cp1251ToUtf8(std::string_view cp1251) {
  std::string out;
  // Two bytes per character is a starting size only; some table entries need three and the string
  // then grows.
  out.reserve(cp1251.size() * 2);
  for (char c : cp1251) {
    const auto byte = static_cast<unsigned char>(c);
    appendUtf8(out, byte < 0x80 ? char32_t{byte} : char32_t{kUpperHalf[byte - 0x80]});
  }
  return out;
}

std::string utf8ToCp1251(std::string_view utf8) {
  std::string out;
  toCp1251(utf8, out, '?');
  return out;
}

std::optional<std::string> utf8ToCp1251Exactly(std::string_view utf8) {
  std::string out;
  // The partly filled text is dropped on failure.
  if (!toCp1251(utf8, out, std::nullopt)) return std::nullopt;
  return out;
}

size_t utf8CharacterLength(std::string_view text) {
  return firstCharacter(text).length;
}

bool isUtf8(std::string_view bytes) {
  while (!bytes.empty()) {
    const size_t length = utf8CharacterLength(bytes);
    if (length == 0) return false;
    bytes.remove_prefix(length);
  }
  return true;
}

std::string fileToCp1251(std::string fileBytes) {
  const FileEncoding encoding = encodingOf(fileBytes);
  if (encoding == FileEncoding::Cp1251) return fileBytes;
  return utf8ToCp1251(withoutMark(fileBytes, encoding));
}

std::string fileToCp1251(std::string_view bytes, FileEncoding encoding) {
  if (encoding == FileEncoding::Cp1251) return std::string(bytes);
  return utf8ToCp1251(bytes);
}

std::string cp1251ToFile(std::string_view cp1251, FileEncoding encoding) {
  if (encoding == FileEncoding::Cp1251) return std::string(cp1251);
  return cp1251ToUtf8(cp1251);
}

}  // namespace zelmo::text
