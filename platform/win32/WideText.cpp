#include "platform/win32/WideText.h"

#include "platform/win32/WinApi.h"

namespace zelmo::win32 {

namespace {

constexpr UINT kCodePage = 1251;

}  // namespace

std::wstring toWide(std::string_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  // Every byte of the code page is one UTF-16 unit (0x98, which has no character, too).
  std::wstring wide(text.size(), L'\0');
  const int n = MultiByteToWideChar(kCodePage, 0, text.data(), size, wide.data(), size);
  wide.resize(n > 0 ? n : 0);
  return wide;
}

std::string fromWide(std::wstring_view text, bool* lossless) {
  if (lossless) *lossless = true;
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  // A surrogate pair becomes one "?", so no text grows in bytes beyond its units.
  std::string narrow(text.size(), '\0');
  BOOL usedDefault = FALSE;
  const int n = WideCharToMultiByte(kCodePage, 0, text.data(), size, narrow.data(), size, nullptr,
                                    &usedDefault);
  narrow.resize(n > 0 ? n : 0);
  if (lossless) *lossless = n > 0 && !usedDefault;
  return narrow;
}

}  // namespace zelmo::win32
