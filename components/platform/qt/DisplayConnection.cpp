/*
 * Chooses the window systems to try from the environment and takes over the toolkit's messages
 * while the application is being made. The constructor must run before the application exists and
 * connected() after it, with the message handler in between. That handler is a plain function
 * without an object, so it reaches the waiting messages through the static held_. Ordinary
 * messages are stored and replayed by connected(); a fatal one becomes a single line on stderr and
 * ends the process.
 */
#include "components/platform/qt/DisplayConnection.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zelmo::qt {

namespace {

// An unset variable and one set to nothing both give "", so the callers test only for empty.
std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

bool names(const std::string& platforms, const char* plugin) {
  return platforms.find(plugin) != std::string::npos;
}

std::string xPart(const DisplayEnvironment& environment) {
  if (environment.display.empty()) return "DISPLAY is not set";
  return "the X display \"" + environment.display + "\" cannot be opened";
}

std::string waylandPart(const DisplayEnvironment& environment, bool pluginMissing) {
  if (environment.waylandDisplay.empty()) return "WAYLAND_DISPLAY is not set";
  const std::string named = "the Wayland display \"" + environment.waylandDisplay + "\"";
  if (pluginMissing) return named + " needs the package qt6-wayland, which is not installed";
  return named + " cannot be opened";
}

}  // namespace

DisplayEnvironment DisplayEnvironment::current() {
  return {variable("QT_QPA_PLATFORM"), variable("DISPLAY"), variable("WAYLAND_DISPLAY")};
}

// Empty when QT_QPA_PLATFORM is set, since the user's own choice stands. With neither display
// variable set the answer is still "xcb", so a list made here is never empty.
std::string chosenPlatforms(const DisplayEnvironment& environment) {
  if (!environment.qpaPlatform.empty()) return {};
  const bool x11 = !environment.display.empty();
  const bool wayland = !environment.waylandDisplay.empty();
  if (x11 && wayland) return "xcb;wayland";
  if (wayland) return "wayland";
  return "xcb";
}

std::string noDisplayLine(const DisplayEnvironment& environment, bool waylandPluginMissing) {
  std::string line = "zelmo: no display to show the alarm on: ";
  const std::string& named = environment.qpaPlatform;
  if (named.empty() && environment.display.empty() && environment.waylandDisplay.empty())
    return line + "neither DISPLAY nor WAYLAND_DISPLAY is set";
  const std::string tried = named.empty() ? chosenPlatforms(environment) : named;
  const bool x11 = names(tried, "xcb");
  const bool wayland = names(tried, "wayland");
  // Reached only with QT_QPA_PLATFORM set, for instance to "offscreen": a list from
  // chosenPlatforms holds at least one of the two names.
  if (!x11 && !wayland) {
    return line + "the window system \"" + named + "\" named by QT_QPA_PLATFORM cannot be started";
  }
  if (x11) line += xPart(environment);
  if (x11 && wayland) line += ", and ";
  if (wayland) line += waylandPart(environment, waylandPluginMissing);
  return line;
}

DisplayConnection::DisplayConnection()
    : platforms_(chosenPlatforms(DisplayEnvironment::current())) {
  held_ = &messages_;
  waylandPluginMissing_ = false;
  previous_ = qInstallMessageHandler(&DisplayConnection::hold);
}

void DisplayConnection::connected() {
  // The destructor calls this again; without the check it would put the previous handler back a
  // second time.
  if (!connecting_) return;
  connecting_ = false;
  // The previous handler must be back before the replay, or the messages would come to hold()
  // again instead of being passed on.
  qInstallMessageHandler(previous_);
  held_ = nullptr;
  for (const Held& m : messages_) {
    const QMessageLogContext context(m.file.constData(), m.line, m.function.constData(),
                                     m.category.constData());
    qt_message_output(m.type, context, m.text);
  }
  messages_.clear();
}

// The toolkit's fatal message while it connects is its failure to reach a display: the
// application is not made yet and none of the user's has been touched, so the process
// ends here, without the abort.
void DisplayConnection::hold(QtMsgType type, const QMessageLogContext& context,
                             const QString& text) {
  if (type == QtFatalMsg) {
    const std::string line = noDisplayLine(DisplayEnvironment::current(), waylandPluginMissing_);
    std::fprintf(stderr, "%s\n", line.c_str());
    std::_Exit(kNoDisplayExitCode);
  }
  // Noted before the check below, so it counts even when nothing is being held; a later fatal
  // message reads it to name the missing package.
  if (text.contains(QStringLiteral("Could not find the Qt platform plugin \"wayland")))
    waylandPluginMissing_ = true;
  if (held_ == nullptr) return;
  // The context's texts are bare pointers, so they are copied to last until the replay.
  held_->append({type, QByteArray(context.file), context.line, QByteArray(context.function),
                 QByteArray(context.category), text});
}

}  // namespace zelmo::qt
