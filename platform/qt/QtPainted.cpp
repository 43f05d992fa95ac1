/*
 * Hands a widget's paint events to a callback set by the program, through a QtCanvas of the
 * widget's current size.
 */
#include "platform/qt/QtPainted.h"

#include <QPainter>

#include "platform/qt/QtCanvas.h"

namespace zelmo::qt {

PaintedWidget::PaintedWidget(QWidget* parent) : QWidget(parent) {}

void PaintedWidget::paintEvent(QPaintEvent*) {
  // Until a painter is set, only the auto-filled background shows.
  if (!painter) return;
  QPainter qpainter(this);
  // The canvas and its QPainter end with this call, so the callback must not keep the reference.
  QtCanvas canvas(qpainter, width(), height());
  painter(canvas);
}

QtPainted::QtPainted(QWidget* parent) : WidgetControl(new PaintedWidget(parent), Surface::Window) {
  qtWidget()->setAutoFillBackground(true);
  showAsChild(*qtWidget());
}

void QtPainted::onPaint(std::function<void(platform::Canvas&)> painter) {
  auto* widget = qtWidget();
  if (!widget) return;
  widget->painter = std::move(painter);
  widget->update();
}

void QtPainted::repaint() {
  // Painting waits for the loop, so several changes in one tick paint once.
  if (auto* widget = qtWidget()) widget->update();
}

}  // namespace zelmo::qt
