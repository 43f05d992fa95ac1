#pragma once
// A two-state indicator of which only the place and the colour show; a screen reader, which
// has nothing to read of it, leaves it out.

#include <QFrame>

#include "platform/qt/AccessibleName.h"
#include "platform/qt/WidgetControl.h"

namespace zelmo::qt {

class QtIndicator final : public WidgetControl<platform::Control, QFrame> {
 public:
  explicit QtIndicator(QWidget* parent) : WidgetControl(new QFrame(parent), Surface::Window) {
    qtWidget()->setAutoFillBackground(true);
    markAsUnseen(*qtWidget());
    showAsChild(*qtWidget());
  }
};

}  // namespace zelmo::qt
