#pragma once
// The moment the application connects to the window system. Where it cannot (no DISPLAY,
// a display that does not answer, a window system plugin that is not there), the toolkit
// would abort with advice meant for developers; instead the program prints one line that
// names the display it tried and exits with kNoDisplayExitCode. The toolkit's other messages
// of that moment are passed on once it has connected.

#include <QList>
#include <QString>
#include <QtGlobal>
#include <string>

namespace zelmo::qt {

constexpr int kNoDisplayExitCode = 1;

// "zelmo: no display to show the alarm on: ..." for the environment given.
std::string noDisplayLine(const char* qpaPlatform, const char* display);

class DisplayConnection {
 public:
  // Before the application is made.
  DisplayConnection();
  // Once it is made (or with the object's end): the toolkit's messages go their usual way.
  void connected();
  ~DisplayConnection() { connected(); }
  DisplayConnection(const DisplayConnection&) = delete;
  DisplayConnection& operator=(const DisplayConnection&) = delete;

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
  QtMessageHandler previous_;
  QList<Held> messages_;
  bool connecting_ = true;
};

}  // namespace zelmo::qt
