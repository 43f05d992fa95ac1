#pragma once
// What the window tells assistive technology at once: a child in the notification role,
// transparent and one pixel small, shown with the text as its name (a screen reader speaks a
// notification as it appears; orca does not speak an alert that takes no focus) and an alert
// event sent for it; hidden again a few seconds later, so that the next text appears anew. Nothing
// shows on the screen and the mouse passes through it.

#include <QPointer>
#include <QString>
#include <QTimer>

class QWidget;

namespace zelmo::qt {

class Announcer {
 public:
  explicit Announcer(QWidget& window);
  void announce(const QString& text);

 private:
  QPointer<QWidget> alert_;  // owned by the window
  QTimer hiding_;
};

}  // namespace zelmo::qt
