// zelmo-close-request <window-name>
//
// Asks the top-level window of that exact name to close, as a window manager does when
// the user clicks the close box: a WM_PROTOCOLS client message carrying WM_DELETE_WINDOW.
// Only a mapped window that takes part in that protocol is chosen. The name is read from
// _NET_WM_NAME (UTF-8) and else from WM_NAME.
// Exit 0 when the request was sent, 1 when no such window is there, 2 without a display.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <optional>
#include <string>

namespace {

std::optional<std::string> textProperty(Display* display, Window window, Atom property) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, property, 0, 1024, False, AnyPropertyType, &type, &format,
                         &count, &after, &data) != Success ||
      data == nullptr) {
    return std::nullopt;
  }
  std::optional<std::string> text;
  if (format == 8) text = std::string(reinterpret_cast<char*>(data), count);
  XFree(data);
  return text;
}

std::optional<std::string> nameOf(Display* display, Window window) {
  if (auto name = textProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False))) {
    return name;
  }
  return textProperty(display, window, XA_WM_NAME);
}

bool isMapped(Display* display, Window window) {
  XWindowAttributes attributes{};
  return XGetWindowAttributes(display, window, &attributes) != 0 &&
         attributes.map_state == IsViewable;
}

bool takesDeleteRequests(Display* display, Window window, Atom deleteWindow) {
  Atom* protocols = nullptr;
  int count = 0;
  if (XGetWMProtocols(display, window, &protocols, &count) == 0) return false;
  bool found = false;
  for (int i = 0; i < count; ++i) found = found || protocols[i] == deleteWindow;
  XFree(protocols);
  return found;
}

// Without a window manager the program's windows are children of the root; under one
// they are its frames' children: both levels are searched.
std::optional<Window> findWindow(Display* display, Window parent, const std::string& name,
                                 Atom deleteWindow, int depth) {
  Window root = 0;
  Window parentOut = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (XQueryTree(display, parent, &root, &parentOut, &children, &count) == 0) return std::nullopt;
  std::optional<Window> found;
  for (unsigned i = 0; i < count && !found; ++i) {
    const Window w = children[i];
    if (nameOf(display, w) == name && isMapped(display, w) &&
        takesDeleteRequests(display, w, deleteWindow)) {
      found = w;
    } else if (depth > 0) {
      found = findWindow(display, w, name, deleteWindow, depth - 1);
    }
  }
  if (children != nullptr) XFree(children);
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <window-name>\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "no X display\n");
    return 2;
  }
  const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
  const std::optional<Window> window =
      findWindow(display, DefaultRootWindow(display), argv[1], deleteWindow, 1);
  if (!window) {
    std::fprintf(stderr, "no mapped window named \"%s\"\n", argv[1]);
    XCloseDisplay(display);
    return 1;
  }
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = *window;
  event.xclient.message_type = protocols;
  event.xclient.format = 32;
  event.xclient.data.l[0] = long(deleteWindow);
  event.xclient.data.l[1] = CurrentTime;
  const bool sent = XSendEvent(display, *window, False, NoEventMask, &event) != 0;
  XSync(display, False);
  XCloseDisplay(display);
  return sent ? 0 : 1;
}
