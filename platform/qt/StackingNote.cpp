#include "platform/qt/StackingNote.h"

#include <QGuiApplication>
#include <cstdlib>

namespace zelmo::qt {

namespace {

// XDG_CURRENT_DESKTOP is a colon-separated list, the most specific name first.
bool names(const std::string& desktop, const char* name) {
  const std::string wanted = name;
  for (std::size_t start = 0; start <= desktop.size();) {
    const std::size_t end = std::min(desktop.find(':', start), desktop.size());
    if (desktop.compare(start, end - start, wanted) == 0) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

bool onNativeWayland() {
  return QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

std::string currentDesktop() {
  const char* desktop = std::getenv("XDG_CURRENT_DESKTOP");
  return desktop ? desktop : "";
}

// GNOME's and KDE's window menus (Alt+Space) hold the state; other desktops get no advice
// that might name a menu they do not have.
std::string stackingNote(const std::string& desktop) {
  const std::string said =
      "Этот рабочий стол сам решает, какие окна держать поверх других, и не даёт этого "
      "программе.";
  if (names(desktop, "GNOME"))
    return said + " Включите это в меню окна (Alt+Пробел): «Поверх других окон» («Always on Top»).";
  if (names(desktop, "KDE"))
    return said +
           " Включите это в меню окна (Alt+F3): «Дополнительно», затем «Поддерживать поверх "
           "других» "
           "(«Keep Above Others»).";
  return said;
}

std::string stackingLine(const std::string& desktop) {
  const std::string said =
      "zelmo: this desktop decides itself which windows stay on top and does not let a program "
      "keep its window there";
  if (names(desktop, "GNOME")) return said + "; use the window menu's \"Always on Top\"\n";
  if (names(desktop, "KDE"))
    return said + "; use the window menu's More Actions, \"Keep Above Others\"\n";
  return said + "\n";
}

}  // namespace zelmo::qt
