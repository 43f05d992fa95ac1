#include "components/platform/qt/DisplayConnection.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zelmo::qt {

std::string noDisplayLine(const char* qpaPlatform, const char* display) {
  std::string line = "zelmo: no display to show the alarm on: ";
  const bool x11 =
      qpaPlatform == nullptr || *qpaPlatform == '\0' || std::strncmp(qpaPlatform, "xcb", 3) == 0;
  if (!x11) {
    line += "the window system \"" + std::string(qpaPlatform) +
            "\" named by QT_QPA_PLATFORM cannot be started";
  } else if (display == nullptr || *display == '\0') {
    line += "DISPLAY is not set";
  } else {
    line += "the X display \"" + std::string(display) + "\" cannot be opened";
  }
  return line;
}

DisplayConnection::DisplayConnection() {
  held_ = &messages_;
  previous_ = qInstallMessageHandler(&DisplayConnection::hold);
}

void DisplayConnection::connected() {
  if (!connecting_) return;
  connecting_ = false;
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
    const std::string line =
        noDisplayLine(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY")) + "\n";
    std::fputs(line.c_str(), stderr);
    std::_Exit(kNoDisplayExitCode);
  }
  if (held_ == nullptr) return;
  held_->append({type, QByteArray(context.file), context.line, QByteArray(context.function),
                 QByteArray(context.category), text});
}

}  // namespace zelmo::qt
