#pragma once
// The text of a file a user may have written with any editor: Windows-1251, as the program
// has always written it, or UTF-8, as today's editors save by default, with or without the
// byte-order mark. The program's own texts are Windows-1251; these turn a file's bytes into
// them and back, so that a file is written again in the encoding it was read in.
//
// A file is taken for UTF-8 when it is well-formed UTF-8 and holds more than ASCII (or starts
// with the mark): Windows-1251 Cyrillic is practically never well-formed UTF-8. Anything else
// is Windows-1251.

#include <optional>
#include <string>
#include <string_view>

namespace zelmo::text {

enum class FileEncoding { Cp1251, Utf8, Utf8WithMark };

inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

FileEncoding encodingOf(std::string_view fileBytes);
// The bytes after the mark, if the encoding has one.
std::string_view withoutMark(std::string_view fileBytes, FileEncoding encoding);

// Every Windows-1251 byte has a character (the one undefined byte, 0x98, travels as U+0098).
std::string cp1251ToUtf8(std::string_view cp1251);
// Characters without a Windows-1251 form, and bytes of no character, become '?'.
std::string utf8ToCp1251(std::string_view utf8);
// None when a character has no Windows-1251 form or a byte is of no character.
std::optional<std::string> utf8ToCp1251Exactly(std::string_view utf8);
bool isUtf8(std::string_view bytes);
// The length of the well-formed UTF-8 character that starts the text (1 for ASCII), or 0 when
// the text starts with no character: a stray, overlong or surrogate sequence, or none.
size_t utf8CharacterLength(std::string_view text);

// The program's text of a whole file, the mark dropped. A Windows-1251 file is taken over as
// it is, without a copy.
std::string fileToCp1251(std::string fileBytes);
// The program's text in a file's encoding (without a mark: that starts the file only).
std::string cp1251ToFile(std::string_view cp1251, FileEncoding encoding);
// A piece of a file's text (after the mark) in the program's encoding; see utf8ToCp1251 for
// what has no form.
std::string fileToCp1251(std::string_view bytes, FileEncoding encoding);

}  // namespace zelmo::text
