// The toolkit's floor for the program benchmark: a bare Qt window with one label that shows
// the time, set anew by a one-second timer started with the program, as a plain program
// made with the toolkit would do it.

#include <QApplication>
#include <QLabel>
#include <QTime>
#include <QTimer>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QLabel label;
  label.setWindowTitle(QStringLiteral("bare label"));
  const auto show = [&] {
    label.setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
  };
  show();
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, show);
  timer.start(1000);
  label.show();
  return application.exec();
}
