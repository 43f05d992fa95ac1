#include "components/platform/win32/FontCache.h"

#include <map>
#include <string>
#include <tuple>

#include "components/platform/win32/WideText.h"

namespace zelmo::win32 {

namespace {

int screenDotsPerInch() {
  HDC screen = GetDC(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
  if (screen) ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : 96;
}

using FontKey = std::tuple<std::string, int, bool>;

// Where the named face is a bitmap font without the size asked for (the classic "MS Sans
// Serif" has a few sizes only), a scaled bitmap would look coarse or, under wine, draws its
// glyphs unscaled on scaled spacing: Tahoma, scalable and on every Windows, stands in.
constexpr wchar_t kScalableFace[] = L"Tahoma";

HFONT create(const std::wstring& face, int height, bool bold) {
  // Negative: the character height rather than the cell height.
  return CreateFontW(-height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                     DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_SWISS, face.c_str());
}

struct SizeSearch {
  int height;
  bool scalable = false;
  bool found = false;
};

int CALLBACK noteSize(const LOGFONTW*, const TEXTMETRICW* metrics, DWORD type, LPARAM context) {
  auto* search = reinterpret_cast<SizeSearch*>(context);
  if (!(type & RASTER_FONTTYPE)) search->scalable = true;
  if (metrics->tmHeight - metrics->tmInternalLeading == search->height) search->found = true;
  return 1;
}

// A raster face lists each of the sizes it has; a scalable face has them all.
bool faceHasSize(const std::wstring& face, int height) {
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  face.copy(wanted.lfFaceName, LF_FACESIZE - 1);
  SizeSearch search{height};
  HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(screen, &wanted, noteSize, reinterpret_cast<LPARAM>(&search), 0);
  ReleaseDC(nullptr, screen);
  return search.scalable || search.found;
}

class Fonts {
 public:
  ~Fonts() {
    for (auto& [key, font] : fonts_) DeleteObject(font);
  }
  HFONT get(const platform::Font& font) {
    const int height = platform::characterHeight(font.points, screenDotsPerInch());
    const FontKey key{font.name, height, font.bold};
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    const std::wstring face = toWide(font.name);
    HFONT made = create(faceHasSize(face, height) ? face : kScalableFace, height, font.bold);
    fonts_.emplace(key, made);
    return made;
  }

 private:
  std::map<FontKey, HFONT> fonts_;
};

}  // namespace

HFONT fontFor(const platform::Font& font) {
  static Fonts fonts;
  return fonts.get(font);
}

}  // namespace zelmo::win32
