#include "platform/win32/FontCache.h"

#include <map>
#include <string>
#include <tuple>

#include "platform/win32/WideText.h"

namespace zelmo::win32 {

namespace {

using FontKey = std::tuple<std::string, int, bool>;

// The faces that stand in where the named face is a bitmap font without the size asked
// for, as a scaled bitmap looks coarse or, under wine, draws its glyphs unscaled on scaled
// spacing: the first that the system has. Both are scalable and have a bold of their own.
// Arial is on every Windows; wine has no Arial, and would draw it with a wider face of the
// system's, so there the Linux window's face comes first.
constexpr const wchar_t* kScalableFaces[] = {L"Arial", L"DejaVu Sans Condensed"};
// The window's classic face is such a bitmap font, of a few sizes and no bold of its own
// (wine's copy of it has no bold either and runs its glyphs together at 6 pt), and on a
// monitor of more dots per inch it has no size at all; Tahoma, the system dialogs' face
// after it, is as thin in wine's bold as in its regular.
constexpr char kClassicFace[] = "MS Sans Serif";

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

int CALLBACK noteFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool faceInstalled(const wchar_t* face) {
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  lstrcpynW(wanted.lfFaceName, face, LF_FACESIZE);
  bool found = false;
  HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(screen, &wanted, noteFace, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return found;
}

const wchar_t* scalableFace() {
  static const wchar_t* const chosen = [] {
    for (const wchar_t* face : kScalableFaces) {
      if (faceInstalled(face)) return face;
    }
    return kScalableFaces[0];
  }();
  return chosen;
}

class Fonts {
 public:
  ~Fonts() {
    for (auto& [key, font] : fonts_) DeleteObject(font);
  }
  HFONT get(const platform::Font& font, UINT dpi) {
    const int height = platform::characterHeight(font.points, static_cast<int>(dpi));
    const FontKey key{font.name, height, font.bold};
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    const std::wstring face = toWide(font.name);
    const bool drawable = font.name != kClassicFace && faceHasSize(face, height);
    HFONT made = create(drawable ? face : scalableFace(), height, font.bold);
    fonts_.emplace(key, made);
    return made;
  }

 private:
  std::map<FontKey, HFONT> fonts_;
};

}  // namespace

HFONT fontFor(const platform::Font& font, UINT dpi) {
  static Fonts fonts;
  return fonts.get(font, dpi);
}

}  // namespace zelmo::win32
