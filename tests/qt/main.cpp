// Runs the widget tests inside one Qt application. Without a display the offscreen
// platform stands in, so that the tests run on a machine without X.

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>

namespace {

QtMessageHandler standardHandler = nullptr;

// The offscreen platform says so whenever a window takes a fixed size; none to see.
void quietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.contains(QLatin1String("plugin does not support"))) return;
  standardHandler(type, context, text);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  standardHandler = qInstallMessageHandler(quietOffscreenNotes);
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
