#include "platform/qt/QtCheckBox.h"

#include "platform/qt/QtText.h"

namespace zelmo::qt {

QtCheckBox::QtCheckBox(QWidget* parent) : WidgetControl(new QCheckBox(parent), Surface::Window) {
  // toggled comes with every change: the mouse and Space emit clicked as well, but a screen
  // reader's Toggle action calls toggle(), which emits toggled alone. The program's own
  // setChecked is told apart by the flag it raises around the change.
  QObject::connect(qtWidget(), &QCheckBox::toggled, qtWidget(), [&](bool checked) {
    if (!changingByProgram_ && onChange_) onChange_(checked ? 1 : 0);
  });
  // A button's background is its button colour; a check box shows the window colour
  // around its box.
  qtWidget()->setBackgroundRole(QPalette::Window);
  qtWidget()->setAutoFillBackground(true);
  showAsChild(*qtWidget());
}

void QtCheckBox::setText(const std::string& caption) {
  if (auto* widget = qtWidget()) widget->setText(toQString(caption));
}

bool QtCheckBox::isChecked() const {
  auto* widget = qtWidget();
  return widget && widget->isChecked();
}

void QtCheckBox::setChecked(bool checked) {
  auto* widget = qtWidget();
  if (!widget) return;
  changingByProgram_ = true;
  widget->setChecked(checked);
  changingByProgram_ = false;
}

}  // namespace zelmo::qt
