/*
 * Wraps a QLineEdit as a platform::Control, adding a styled constructor and setText to
 * WidgetControl.
 */
#pragma once
// A one-line edit field.

#include <QLineEdit>

#include "platform/qt/WidgetControl.h"

namespace zelmo::qt {

class QtEdit final : public WidgetControl<platform::Control, QLineEdit> {
 public:
  QtEdit(QWidget* parent, const platform::EditStyle& style);
  void setText(const std::string& text) override;
};

}  // namespace zelmo::qt
