/*
 * Picks the window system plugin from the environment and stands in as Qt's message handler while
 * the application connects. The constructor settles the choice and installs hold; from then on a
 * message is either queued or, if fatal, turned into one line on stderr and an exit. connected()
 * restores the previous handler and replays the queue. A message handler is a plain function with
 * no object, so hold reaches the queue through the static held_, and only one object may be
 * connecting at a time.
 */
#include "platform/qt/DisplayConnection.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zelmo::qt {

namespace {

// An unset variable and an empty one both come back as "", so the empty() tests treat them alike.
std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// A substring test, because the variable may carry more than a bare name: "wayland-egl" counts as
// "wayland".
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

std::string chosenPlatform(const DisplayEnvironment& environment) {
  if (!environment.qpaPlatform.empty()) return {};
  // With DISPLAY empty and WAYLAND_DISPLAY "wayland-0" this gives "wayland"; with both set, or
  // neither, the answer is "xcb".
  if (environment.display.empty() && !environment.waylandDisplay.empty()) return "wayland";
  return "xcb";
}

std::string noDisplayLine(const DisplayEnvironment& environment, bool waylandPluginMissing) {
  const std::string line = "zelmo: no display to show the alarm on: ";
  const std::string& named = environment.qpaPlatform;
  if (!named.empty()) {
    if (names(named, "xcb")) return line + xPart(environment);
    if (names(named, "wayland")) return line + waylandPart(environment, waylandPluginMissing);
    return line + "the window system \"" + named + "\" named by QT_QPA_PLATFORM cannot be started";
  }
  if (environment.display.empty() && environment.waylandDisplay.empty())
    return line + "neither DISPLAY nor WAYLAND_DISPLAY is set";
  // The X display is tried where there is one; the Wayland display is named either way.
  if (environment.display.empty())
    return line + xPart(environment) + ", and " + waylandPart(environment, waylandPluginMissing);
  // DISPLAY is set from here on, so chosenPlatform gave "xcb" and Wayland was not tried; hence
  // other words than waylandPart's.
  const std::string wayland = environment.waylandDisplay.empty()
                                  ? "WAYLAND_DISPLAY is not set"
                                  : "the Wayland display \"" + environment.waylandDisplay +
                                        "\" is not used while DISPLAY is set";
  return line + xPart(environment) + ", and " + wayland;
}

DisplayConnection::DisplayConnection() : platform_(chosenPlatform(DisplayEnvironment::current())) {
  // The shared state is ready before the handler goes in, since hold can run as soon as it is
  // installed.
  held_ = &messages_;
  waylandPluginMissing_ = false;
  previous_ = qInstallMessageHandler(&DisplayConnection::hold);
}

void DisplayConnection::connected() {
  // The destructor calls this again; a second run would put previous_ over whatever handler has
  // been installed since.
  if (!connecting_) return;
  connecting_ = false;
  // This must come before the replay: with hold still installed, each replayed message would be
  // appended to the list being walked.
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
    // Ends the process without destructors or atexit handlers; as hold does not return, Qt does
    // not reach its abort.
    std::_Exit(kNoDisplayExitCode);
  }
  // Qt gives this warning before the fatal message, so the flag is up when the line is composed.
  // The pattern has no closing quote and so matches "wayland-egl" too.
  if (text.contains(QStringLiteral("Could not find the Qt platform plugin \"wayland")))
    waylandPluginMissing_ = true;
  if (held_ == nullptr) return;
  // The context's pointers are good only during this call, so the strings are copied.
  held_->append({type, QByteArray(context.file), context.line, QByteArray(context.function),
                 QByteArray(context.category), text});
}

}  // namespace zelmo::qt
