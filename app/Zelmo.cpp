#include "app/Zelmo.h"

#include <memory>

#include "app/AlarmWindow.h"

namespace zelmo {

namespace {

// Only the first argument counts, with a pair of double quotes around it removed.
bool asksForInformation(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return false;
  std::string first = arguments.front();
  if (first.size() >= 2 && first.front() == '"' && first.back() == '"')
    first = first.substr(1, first.size() - 2);
  return first == "/ih";
}

}  // namespace

int runZelmo(const std::vector<std::string>& arguments, platform::Platform& platform) {
  if (asksForInformation(arguments)) {
    platform.windows.messageBox(nullptr, "Сделано в Skhema.", "Skhema Info");
    return 0;
  }
  auto alarmWindow = std::make_unique<AlarmWindow>(platform);
  alarmWindow->start();
  platform.windows.run();
  alarmWindow.reset();
  return 0;
}

}  // namespace zelmo
