#pragma once
// The moment the application connects to the window system. Where it cannot (no display, a
// display that does not answer, a window system plugin that is not there), the toolkit
// would abort with advice meant for developers; instead the program prints one line that
// names the displays it tried and exits with kNoDisplayExitCode. The toolkit's other messages
// of that moment are passed on once it has connected.
//
// Where the user named no window system (QT_QPA_PLATFORM), an X server is preferred: on a
// Wayland session that is XWayland, where the window gets its place and can stay on top,
// which the Wayland protocol lets no program ask for. Native Wayland is for a session
// without an X server.

#include <QList>
#include <QString>
#include <QtGlobal>
#include <string>

namespace zelmo::qt {

constexpr int kNoDisplayExitCode = 1;

// What the environment offers, as read before the application is made.
struct DisplayEnvironment {
  std::string qpaPlatform;     // QT_QPA_PLATFORM
  std::string display;         // DISPLAY
  std::string waylandDisplay;  // WAYLAND_DISPLAY
  static DisplayEnvironment current();
};

// The toolkit's window system plugin to use ("xcb", "wayland"); empty where the user named
// one.
std::string chosenPlatform(const DisplayEnvironment& environment);

// "zelmo: no display to show the alarm on: ..." for the environment given. waylandPluginMissing:
// the toolkit said that it has no Wayland plugin.
std::string noDisplayLine(const DisplayEnvironment& environment, bool waylandPluginMissing);

class DisplayConnection {
 public:
  // Before the application is made.
  DisplayConnection();
  // Once it is made (or with the object's end): the toolkit's messages go their usual way.
  void connected();
  ~DisplayConnection() { connected(); }
  DisplayConnection(const DisplayConnection&) = delete;
  DisplayConnection& operator=(const DisplayConnection&) = delete;

  // The plugin for the application's "-platform" argument; empty: the toolkit's own choice.
  const std::string& platform() const { return platform_; }

 private:
  struct Held {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
  };
  static void hold(QtMsgType type, const QMessageLogContext& context, const QString& text);

  static inline QList<Held>* held_ = nullptr;
  static inline bool waylandPluginMissing_ = false;
  QtMessageHandler previous_;
  QList<Held> messages_;
  std::string platform_;
  bool connecting_ = true;
};

}  // namespace zelmo::qt
