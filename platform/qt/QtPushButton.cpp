#include "platform/qt/QtPushButton.h"

#include "platform/qt/QtText.h"

namespace zelmo::qt {

QtPushButton::QtPushButton(QWidget* parent)
    : WidgetControl(new QPushButton(parent), Surface::Button) {
  // Return and Enter on the focused button click it, as Space does, also outside a dialog.
  qtWidget()->setAutoDefault(true);
  // clicked comes from the user only (mouse, keys, a screen reader's Press); the program
  // never clicks.
  QObject::connect(qtWidget(), &QPushButton::clicked, qtWidget(), [&] {
    if (onClick_) onClick_();
  });
  showAsChild(*qtWidget());
}

void QtPushButton::setText(const std::string& caption) {
  if (auto* widget = qtWidget()) widget->setText(toQString(caption));
}

}  // namespace zelmo::qt
