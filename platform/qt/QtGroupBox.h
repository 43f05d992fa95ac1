#pragma once
// A group box drawn with a flat single-line border, its caption set into the top line.
// Children are placed relative to the box's own corner, as the layout tables give them.

#include <QGroupBox>

#include "platform/qt/WidgetControl.h"

namespace zelmo::qt {

class GroupBoxWidget : public QGroupBox {
 public:
  explicit GroupBoxWidget(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class QtGroupBox final : public WidgetControl<platform::Container, GroupBoxWidget> {
 public:
  explicit QtGroupBox(QWidget* parent);
  void setText(const std::string& caption) override;
};

}  // namespace zelmo::qt
