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
//   box <title> [open]              a message box: "owner <owner title>" and its text; OK,
//                                   or with "open" left open
//   close <title>                   asks the window to close
//   place <title> <prefix>         "left top width height" of the first descendant whose
//                                   text starts with the prefix
//   version <file>                  the file's version resource: the numbers, then each text
//                                   as "name=value"
//   clock <title>                   the time the window's clock shows, "hh:mm:ss"
//   alarm-ahead <title> <seconds>   types into the time picker the clock's time that many
//                                   seconds ahead, as digits on the keyboard, and clicks
//                                   "СТАРТ"; prints the time typed
//   rings <title>                   waits for the publisher link's face to change colour, as
//                                   it does on the first ringing tick, and prints the time
//                                   the clock showed then
//   keys <title> <how>              the user's keys in the window: "alt" (Alt pressed and
//                                   let go, into the menu bar), "alt-space" (the system
//                                   menu), "alt-space-esc" (the system menu, closed again
//                                   with Esc: the menu bar stays), "alt-f4"; waits for the
//                                   window's thread to be in the menu and prints
//                                   "menu <0|1> popup <0|1>"
//   syscommand <title> <command>    posts WM_SYSCOMMAND: "close" (the close button)
//   endsession <title>              sends WM_QUERYENDSESSION and WM_ENDSESSION, as a logoff
//   access <HKLM|HKCU> <key> [<sddl>]  the key's access list as SDDL; with one given, sets
//                                   it (so a test can make the Run keys refuse writes)
//   shortcut <file.lnk>             the shortcut's "target", "folder" (its working folder)
//                                   and "icon", one a line

#include <windows.h>
// clang-format off: after windows.h
#include <objbase.h>
#include <sddl.h>
#include <shellapi.h>
#include <shobjidl.h>
// clang-format on

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>
#include <utility>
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

// The visible one: a window of a program that has not ended may linger hidden.
HWND topWindow(const wchar_t* windowClass, const std::wstring& title) {
  return waitFor([&] {
    for (HWND window = FindWindowExW(nullptr, nullptr, windowClass, title.c_str()); window;
         window = FindWindowExW(nullptr, window, windowClass, title.c_str())) {
      if (IsWindowVisible(window)) return window;
    }
    return HWND{};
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

int box(const std::wstring& title, bool leaveOpen) {
  HWND shown = topWindow(L"#32770", title);
  if (!shown) return fail("no message box with that title");
  HWND owner = GetWindow(shown, GW_OWNER);
  print(L"owner " + (owner ? textOf(owner) : std::wstring()));
  for (HWND child : descendants(shown)) {
    if (classOf(child) == L"Static" && !textOf(child).empty()) print(textOf(child));
  }
  if (!leaveOpen) PostMessageW(shown, WM_COMMAND, IDOK, 0);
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

// The time of day in the window's clock: the one text of the form " hh:mm:ss".
bool isClockText(const std::wstring& text) {
  const std::wstring pattern = L" 00:00:00";
  if (text.size() != pattern.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool digit = text[i] >= L'0' && text[i] <= L'9';
    if (pattern[i] == L'0' ? !digit : text[i] != pattern[i]) return false;
  }
  return true;
}

HWND clockOf(HWND top) {
  return waitFor([&] {
    for (HWND child : descendants(top)) {
      if (isClockText(textOf(child))) return child;
    }
    return HWND{};
  });
}

std::wstring clockText(HWND clock) {
  const std::wstring text = textOf(clock);
  return isClockText(text) ? text.substr(1) : std::wstring();
}

int clock(HWND top) {
  HWND shown = clockOf(top);
  if (!shown) return fail("no clock in the window");
  print(clockText(shown));
  return 0;
}

// A message handed straight to the control's procedure, as the window's loop hands it over;
// returns when the control has taken it.
void hand(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD_PTR ignored = 0;
  SendMessageTimeoutW(control, message, wParam, lParam, SMTO_NORMAL, kMessageTimeoutMs, &ignored);
}

// A key pressed and let go, with the character it makes.
void typeKey(HWND control, UINT key, wchar_t character) {
  hand(control, WM_KEYDOWN, key, 1);
  if (character) hand(control, WM_CHAR, character, 1);
  hand(control, WM_KEYUP, key, 0xC0000001);
}

int alarmAhead(HWND top, int seconds) {
  HWND shown = clockOf(top);
  HWND picker = waitFor([&] { return descendant(top, L"SysDateTimePick32", 1); });
  HWND start = withCaption(top, L"СТАРТ");
  if (!shown || !picker || !start) return fail("no clock, time picker or \"СТАРТ\"");
  const std::wstring now = clockText(shown);
  if (now.empty()) return fail("the clock shows no time");
  const int daySecond =
      (_wtoi(now.substr(0, 2).c_str()) * 3600 + _wtoi(now.substr(3, 2).c_str()) * 60 +
       _wtoi(now.substr(6, 2).c_str()) + seconds) %
      86400;
  wchar_t digits[7];
  std::swprintf(digits, 7, L"%02d%02d%02d", daySecond / 3600, daySecond / 60 % 60, daySecond % 60);
  // A click on the hours, then each field's two digits, Right to the next field.
  const LPARAM hours = MAKELPARAM(8, 8);
  hand(picker, WM_LBUTTONDOWN, MK_LBUTTON, hours);
  hand(picker, WM_LBUTTONUP, 0, hours);
  for (int field = 0; field < 3; ++field) {
    if (field > 0) typeKey(picker, VK_RIGHT, 0);
    for (wchar_t digit : {digits[2 * field], digits[2 * field + 1]}) typeKey(picker, digit, digit);
  }
  PostMessageW(start, BM_CLICK, 0, 0);
  const std::wstring typed = digits;
  print(typed.substr(0, 2) + L":" + typed.substr(2, 2) + L":" + typed.substr(4, 2));
  return 0;
}

COLORREF screenPixel(int x, int y) {
  HDC screen = GetDC(nullptr);
  const COLORREF colour = GetPixel(screen, x, y);
  ReleaseDC(nullptr, screen);
  return colour;
}

int rings(HWND top) {
  HWND shown = clockOf(top);
  HWND link = withCaption(top, L"Dudazo-Zazoz");
  if (!shown || !link) return fail("no clock or publisher link");
  RECT face{};
  GetWindowRect(link, &face);
  const int x = face.left + 6;
  const int y = face.top + 6;
  const COLORREF before = screenPixel(x, y);
  const ULONGLONG deadline = GetTickCount64() + kBoundMs;
  // The clock changes in the same pass as the ringing tick, just before it.
  while (GetTickCount64() < deadline) {
    if (screenPixel(x, y) != before) {
      print(clockText(shown));
      return 0;
    }
    Sleep(5);
  }
  return fail("the link's face kept its colour");
}

// The menu state of the window's thread: in the menu loop, and a menu's pop-up shown (the
// system's menu window class).
std::pair<bool, bool> menuState(HWND top) {
  const DWORD thread = GetWindowThreadProcessId(top, nullptr);
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  GetGUIThreadInfo(thread, &info);
  HWND popup = FindWindowW(L"#32768", nullptr);
  const bool shown =
      popup && IsWindowVisible(popup) && GetWindowThreadProcessId(popup, nullptr) == thread;
  return {(info.flags & GUI_INMENUMODE) != 0, shown};
}

// The Alt key's down and up as the window receives them: WM_SYSKEYDOWN carries the key's
// context, Alt held.
constexpr LPARAM kAltHeld = 0x20000001;

int keys(HWND top, const std::wstring& how) {
  if (how == L"alt-f4") {
    PostMessageW(top, WM_SYSKEYDOWN, VK_MENU, kAltHeld);
    PostMessageW(top, WM_SYSKEYDOWN, VK_F4, kAltHeld);
    PostMessageW(top, WM_SYSKEYUP, VK_F4, kAltHeld | 0xC0000000);
    PostMessageW(top, WM_KEYUP, VK_MENU, 0xC0000001);
    return 0;
  }
  PostMessageW(top, WM_SYSKEYDOWN, VK_MENU, kAltHeld);
  if (how == L"alt") {
    PostMessageW(top, WM_SYSKEYUP, VK_MENU, 0xC0000001);
  } else {
    PostMessageW(top, WM_SYSKEYDOWN, VK_SPACE, kAltHeld);
  }
  const bool wanted = waitFor([&] {
    const auto [menu, shownPopup] = menuState(top);
    return menu && (how == L"alt" || shownPopup);
  });
  if (!wanted) return fail("the window's thread did not enter the menu");
  if (how == L"alt-space-esc") {
    PostMessageW(top, WM_KEYDOWN, VK_ESCAPE, 1);
    PostMessageW(top, WM_KEYUP, VK_ESCAPE, 0xC0000001);
    waitFor([&] { return !menuState(top).second; });
  }
  const auto [menu, shownPopup] = menuState(top);
  std::printf("menu %d popup %d\n", menu ? 1 : 0, shownPopup ? 1 : 0);
  return 0;
}

int endSession(HWND top) {
  DWORD_PTR answer = 0;
  SendMessageTimeoutW(top, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_NORMAL, kMessageTimeoutMs,
                      &answer);
  std::printf("query %d\n", static_cast<int>(answer));
  SendMessageTimeoutW(top, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_NORMAL, kMessageTimeoutMs,
                      &answer);
  return 0;
}

// The access list of a registry key, read or set as SDDL text.
int access(const std::wstring& rootName, const std::wstring& path, const wchar_t* sddl) {
  HKEY root = rootName == L"HKLM" ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
  HKEY key = nullptr;
  if (RegOpenKeyExW(root, path.c_str(), 0, READ_CONTROL | WRITE_DAC, &key) != ERROR_SUCCESS)
    return fail("the key does not open");
  int status = 0;
  if (sddl) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl, SDDL_REVISION_1, &descriptor,
                                                              nullptr) ||
        RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, descriptor) != ERROR_SUCCESS)
      status = fail("the access list is not set");
    LocalFree(descriptor);
  } else {
    DWORD size = 0;
    RegGetKeySecurity(key, DACL_SECURITY_INFORMATION, nullptr, &size);
    std::vector<char> descriptor(size);
    wchar_t* text = nullptr;
    if (RegGetKeySecurity(key, DACL_SECURITY_INFORMATION, descriptor.data(), &size) ==
            ERROR_SUCCESS &&
        ConvertSecurityDescriptorToStringSecurityDescriptorW(
            descriptor.data(), SDDL_REVISION_1, DACL_SECURITY_INFORMATION, &text, nullptr)) {
      print(text);
      LocalFree(text);
    } else {
      status = fail("the access list does not read");
    }
  }
  RegCloseKey(key);
  return status;
}

int run(int argc, wchar_t** argv) {
  if (argc < 3) return fail("usage: zelmo-driver <command> <title> ...");
  const std::wstring command = argv[1];
  const std::wstring title = argv[2];
  if (command == L"box") return box(title, argc == 4 && std::wstring(argv[3]) == L"open");
  if (command == L"version") return version(argv[2]);
  if (command == L"access" && (argc == 4 || argc == 5))
    return access(argv[2], argv[3], argc == 5 ? argv[4] : nullptr);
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
  if (command == L"clock") return clock(top);
  if (command == L"rings") return rings(top);
  if (command == L"endsession") return endSession(top);
  if (command == L"alarm-ahead" && argc == 4) return alarmAhead(top, _wtoi(argv[3]));
  if (command == L"keys" && argc == 4) return keys(top, argv[3]);
  if (command == L"syscommand" && argc == 4 && std::wstring(argv[3]) == L"close")
    return PostMessageW(top, WM_SYSCOMMAND, SC_CLOSE, 0) ? 0 : 1;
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
