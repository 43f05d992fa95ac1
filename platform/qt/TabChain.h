#pragma once
// The keyboard goes only where the eye can follow: of the window's controls, only those that
// lie wholly inside its client area take the focus from Tab, in their usual order. Each
// change of the client area's size, and its showing, makes the chain again: a control
// uncovered joins it, a covered one leaves it, and a covered one that holds the focus hands
// it to the nearest one in view (or to the window when none is). The mouse and a screen
// reader's focus action reach every control as before.

#include <QObject>

class QWidget;

namespace zelmo::qt {

class TabChain final : public QObject {
 public:
  // Watches the client area, which holds the controls; a child of it.
  explicit TabChain(QWidget& client);

  // Makes the chain for the client area as it is now.
  void update();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& client_;
};

}  // namespace zelmo::qt
