#pragma once
// An owner-drawn control: the program paints it through a canvas.

#include <QWidget>
#include <functional>

#include "platform/qt/WidgetControl.h"

namespace zelmo::qt {

class PaintedWidget : public QWidget {
 public:
  explicit PaintedWidget(QWidget* parent);

  std::function<void(platform::Canvas&)> painter;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class QtPainted final : public WidgetControl<platform::Painted, PaintedWidget> {
 public:
  explicit QtPainted(QWidget* parent);
  void onPaint(std::function<void(platform::Canvas&)> painter) override;
  void repaint() override;
};

}  // namespace zelmo::qt
