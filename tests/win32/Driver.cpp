// zelmo-driver <command> ...: drives a running Windows program from outside, as a user
// would, for the end-to-end test under wine. Texts on the command line and in the output
// are UTF-8. Each command waits for what it needs up to a bound and exits 1 when it is not
// there.
//
//   window <title>                  "left top width height clientLeft clientTop"
//   topmost <title>                 "topmost 1" when the window has WS_EX_TOPMOST, else 0
//   dpi <title>                     the dots per inch the window is drawn for
//   bounds <title> <class> <n>      "left top width height" of that descendant in the
//                                   window's client area
//   click <title> <caption>         clicks the button or check box with that caption
//   text <title> <class> <n>        the text of the n-th (from 0) descendant of that class
//   find <title> <prefix>           the first descendant text that starts with the prefix
//   items <title>                   the list box's items, one a line, then "selected <n>"
//   choose <title> <n>              clicks item n of the list box
//   press <title> <class> <n> <x> <y>  a mouse click at x, y inside that descendant
//   box <title>                     a message box: "owner <owner title>" and its text; OK
//   close <title>                   asks the window to close
//   place <title> <prefix>         "left top width height" of the first descendant whose
//                                   text starts with the prefix
//   version <file>                  the file's version resource: the numbers, then each text
//                                   as "name=value"
//   shortcut <file.lnk>             the shortcut's "target", "folder" (its working folder)
//                                   and "icon", one a line

#include <windows.h>
// clang-format off: after windows.h
#include <objbase.h>
#include <shellapi.h>
#include <shobjidl.h>
// clang-format on

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr DWORD kBoundMs = 20000;
constexpr UINT kMessageTimeoutMs = 5000;

void print(const std::wstring& text) {
  const int n =
      WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), nullptr, 0, nullptr, nullptr);
  std::string bytes(n, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), bytes.data(), n, nullptr,
                      nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fputc('\n', stdout);
}

template <class Find>
auto waitFor(Find find) -> decltype(find()) {
  const ULONGLONG deadline = GetTickCount64() + kBoundMs;
  for (;;) {
    if (auto found = find()) return found;
    if (GetTickCount64() > deadline) return {};
    Sleep(50);
  }
}

std::wstring textOf(HWND window) {
  DWORD_PTR length = 0;
  SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kMessageTimeoutMs, &length);
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(text.data()),
                      SMTO_ABORTIFHUNG, kMessageTimeoutMs, &copied);
  text.resize(copied);
  return text;
}

std::wstring classOf(HWND window) {
  wchar_t name[128] = {};
  RealGetWindowClassW(window, name, 128);
  return name;
}

std::vector<HWND> descendants(HWND top) {
  std::vector<HWND> found;
  EnumChildWindows(
      top,
      [](HWND child, LPARAM list) {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

HWND topWindow(const wchar_t* windowClass, const std::wstring& title) {
  return waitFor([&] {
    HWND window = FindWindowW(windowClass, title.c_str());
    return window && IsWindowVisible(window) ? window : HWND{};
  });
}

HWND descendant(HWND top, const std::wstring& windowClass, int n) {
  for (HWND child : descendants(top)) {
    if (lstrcmpiW(classOf(child).c_str(), windowClass.c_str()) == 0 && n-- == 0) return child;
  }
  return nullptr;
}

HWND withCaption(HWND top, const std::wstring& caption) {
  return waitFor([&] {
    for (HWND child : descendants(top)) {
      if (textOf(child) == caption) return child;
    }
    return HWND{};
  });
}

int fail(const char* what) {
  std::fprintf(stderr, "zelmo-driver: %s\n", what);
  return 1;
}

int topmost(HWND top) {
  const bool on = (GetWindowLongPtrW(top, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  std::printf("topmost %d\n", on ? 1 : 0);
  return 0;
}

int bounds(HWND top, HWND control) {
  RECT rect{};
  GetWindowRect(control, &rect);
  MapWindowPoints(nullptr, top, reinterpret_cast<POINT*>(&rect), 2);
  std::printf("%ld %ld %ld %ld\n", rect.left, rect.top, rect.right - rect.left,
              rect.bottom - rect.top);
  return 0;
}

int window(HWND top) {
  RECT outer{};
  GetWindowRect(top, &outer);
  POINT client{0, 0};
  ClientToScreen(top, &client);
  std::printf("%ld %ld %ld %ld %ld %ld\n", outer.left, outer.top, outer.right - outer.left,
              outer.bottom - outer.top, client.x, client.y);
  return 0;
}

// Posted, so that a message box that the click opens does not hold the driver.
int click(HWND top, const std::wstring& caption) {
  HWND button = withCaption(top, caption);
  if (!button) return fail("no control with that caption");
  PostMessageW(button, BM_CLICK, 0, 0);
  return 0;
}

// The state of a check box: 1 ticked, 0 cleared.
int checked(HWND top, const std::wstring& caption) {
  HWND box = withCaption(top, caption);
  if (!box) return fail("no control with that caption");
  std::printf("%d\n", SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0);
  return 0;
}

int items(HWND top) {
  HWND list = waitFor([&] { return descendant(top, L"ListBox", 0); });
  if (!list) return fail("no list box");
  const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    std::wstring item(SendMessageW(list, LB_GETTEXTLEN, i, 0) + 1, L'\0');
    item.resize(SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(item.data())));
    print(item);
  }
  std::printf("selected %d\n", static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0)));
  return 0;
}

int press(HWND control, int x, int y) {
  const LPARAM at = MAKELPARAM(x, y);
  PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageW(control, WM_LBUTTONUP, 0, at);
  return 0;
}

// A click of the mouse on the item, which the list box tells its parent as the user's choice.
int choose(HWND top, int n) {
  HWND list = waitFor([&] { return descendant(top, L"ListBox", 0); });
  if (!list) return fail("no list box");
  SendMessageW(list, LB_SETTOPINDEX, n, 0);
  const int height = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
  const int top0 = static_cast<int>(SendMessageW(list, LB_GETTOPINDEX, 0, 0));
  return press(list, 4, (n - top0) * height + height / 2);
}

int box(const std::wstring& title) {
  HWND shown = topWindow(L"#32770", title);
  if (!shown) return fail("no message box with that title");
  HWND owner = GetWindow(shown, GW_OWNER);
  print(L"owner " + (owner ? textOf(owner) : std::wstring()));
  for (HWND child : descendants(shown)) {
    if (classOf(child) == L"Static" && !textOf(child).empty()) print(textOf(child));
  }
  PostMessageW(shown, WM_COMMAND, IDOK, 0);
  return 0;
}

// The texts of the first translation that the resource names.
// The shortcut as the shell reads it.
int shortcut(const wchar_t* file) {
  if (FAILED(CoInitialize(nullptr))) return fail("no COM");
  IShellLinkW* link = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(&link))))
    return fail("no shell link");
  IPersistFile* persisted = nullptr;
  int status = 1;
  if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persisted))) &&
      SUCCEEDED(persisted->Load(file, STGM_READ))) {
    wchar_t target[MAX_PATH] = L"", folder[MAX_PATH] = L"", icon[MAX_PATH] = L"";
    int index = 0;
    link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH);
    link->GetWorkingDirectory(folder, MAX_PATH);
    link->GetIconLocation(icon, MAX_PATH, &index);
    print(std::wstring(L"target ") + target);
    print(std::wstring(L"folder ") + folder);
    print(std::wstring(L"icon ") + icon);
    status = 0;
  } else {
    fail("the shortcut does not load");
  }
  if (persisted) persisted->Release();
  link->Release();
  return status;
}

int version(const wchar_t* file) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(file, &ignored);
  if (size == 0) return fail("no version resource");
  std::vector<char> data(size);
  if (!GetFileVersionInfoW(file, 0, size, data.data())) return fail("the version does not read");
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) || !fixed)
    return fail("no fixed version");
  std::printf("file %u.%u.%u.%u product %u.%u.%u.%u\n", HIWORD(fixed->dwFileVersionMS),
              LOWORD(fixed->dwFileVersionMS), HIWORD(fixed->dwFileVersionLS),
              LOWORD(fixed->dwFileVersionLS), HIWORD(fixed->dwProductVersionMS),
              LOWORD(fixed->dwProductVersionMS), HIWORD(fixed->dwProductVersionLS),
              LOWORD(fixed->dwProductVersionLS));
  WORD* translation = nullptr;
  if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation",
                      reinterpret_cast<void**>(&translation), &length) ||
      length < 4)
    return fail("no translation");
  wchar_t block[64];
  std::swprintf(block, 64, L"\\StringFileInfo\\%04x%04x\\", translation[0], translation[1]);
  for (const wchar_t* name : {L"FileDescription", L"ProductName", L"FileVersion", L"ProductVersion",
                              L"LegalCopyright", L"OriginalFilename", L"CompanyName"}) {
    wchar_t* value = nullptr;
    const std::wstring path = std::wstring(block) + name;
    if (VerQueryValueW(data.data(), path.c_str(), reinterpret_cast<void**>(&value), &length))
      print(std::wstring(name) + L"=" + value);
  }
  return 0;
}

int run(int argc, wchar_t** argv) {
  if (argc < 3) return fail("usage: zelmo-driver <command> <title> ...");
  const std::wstring command = argv[1];
  const std::wstring title = argv[2];
  if (command == L"box") return box(title);
  if (command == L"version") return version(argv[2]);
  if (command == L"shortcut") return shortcut(argv[2]);
  HWND top = topWindow(nullptr, title);
  if (!top) return fail("no window with that title");
  if (command == L"window") return window(top);
  if (command == L"topmost") return topmost(top);
  if (command == L"dpi") {
    std::printf("%u\n", GetDpiForWindow(top));
    return 0;
  }
  if (command == L"close") return PostMessageW(top, WM_CLOSE, 0, 0) ? 0 : 1;
  if (command == L"items") return items(top);
  if (command == L"click" && argc == 4) return click(top, argv[3]);
  if (command == L"checked" && argc == 4) return checked(top, argv[3]);
  if (command == L"choose" && argc == 4) return choose(top, _wtoi(argv[3]));
  if ((command == L"find" || command == L"place") && argc == 4) {
    const std::wstring prefix = argv[3];
    HWND found = waitFor([&] {
      for (HWND child : descendants(top)) {
        if (textOf(child).rfind(prefix, 0) == 0) return child;
      }
      return HWND{};
    });
    if (!found) return fail("no text with that beginning");
    if (command == L"place") return bounds(top, found);
    print(textOf(found));
    return 0;
  }
  if ((command == L"text" && argc == 5) || (command == L"press" && argc == 7) ||
      (command == L"bounds" && argc == 5)) {
    HWND control = waitFor([&] { return descendant(top, argv[3], _wtoi(argv[4])); });
    if (!control) return fail("no such control");
    if (command == L"bounds") return bounds(top, control);
    if (command == L"press") return press(control, _wtoi(argv[5]), _wtoi(argv[6]));
    print(textOf(control));
    return 0;
  }
  return fail("unknown command");
}

}  // namespace

// The arguments in UTF-16 from the system: the C library's would be in the ANSI code page.
int main() {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  // Lines end in LF alone, as the shell reads them.
  _setmode(_fileno(stdout), _O_BINARY);
  const int status = argv ? run(argc, argv) : 1;
  std::fflush(stdout);
  return status;
}
