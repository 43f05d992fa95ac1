#include "components/platform/qt/QtCheckBox.h"

#include "components/platform/qt/QtText.h"

namespace zelmo::qt {

QtCheckBox::QtCheckBox(QWidget* parent) : WidgetControl(new QCheckBox(parent), Surface::Window) {
  // clicked comes from the user's mouse or keyboard, with the new state; setChecked
  // stays silent.
  QObject::connect(qtWidget(), &QCheckBox::clicked, qtWidget(), [&](bool checked) {
    if (onChange_) onChange_(checked ? 1 : 0);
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
  if (auto* widget = qtWidget()) widget->setChecked(checked);
}

}  // namespace zelmo::qt
