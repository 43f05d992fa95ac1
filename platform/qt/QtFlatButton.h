#pragma once
// A flat button: its own background, a one-pixel frame, a raised edge while the mouse is
// over it, a sunken edge while it is pressed, and its caption centred on one line in the
// font's colour.

#include <QAbstractButton>
#include <functional>

#include "platform/qt/WidgetControl.h"

namespace zelmo::qt {

class FlatButtonWidget : public QAbstractButton {
 public:
  FlatButtonWidget(QWidget* parent, QColor frame);

  bool isHot() const { return hot_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void drawEdge(QPainter& painter, QRect inside, bool sunken) const;

  QColor frame_;
  bool hot_ = false;
};

class QtFlatButton final : public WidgetControl<platform::Button, FlatButtonWidget> {
 public:
  QtFlatButton(QWidget* parent, platform::Color frame);
  void setText(const std::string& caption) override;
  void onClick(std::function<void()> handler) override { onClick_ = std::move(handler); }

 private:
  std::function<void()> onClick_;
};

}  // namespace zelmo::qt
