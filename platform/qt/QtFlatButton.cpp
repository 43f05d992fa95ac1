/*
 * Draws a flat button by hand and passes its clicks to the program. FlatButtonWidget paints from
 * its hover flag, the pressed state and the focus; QtFlatButton wraps it, sets the caption and
 * forwards the clicked signal, in which mouse and keyboard both end.
 */
#include "platform/qt/QtFlatButton.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "platform/qt/QtText.h"

namespace zelmo::qt {

FlatButtonWidget::FlatButtonWidget(QWidget* parent, QColor frame)
    : QAbstractButton(parent), frame_(frame) {
  // Takes the focus by Tab as well as by a click; the key handling depends on it.
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_Hover);
}

QSize FlatButtonWidget::sizeHint() const {
  const QFontMetrics metrics(font());
  return {metrics.horizontalAdvance(text()) + 8, metrics.height() + 6};
}

void FlatButtonWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect all = rect();
  painter.fillRect(all, palette().color(QPalette::Button));
  painter.setPen(frame_);
  // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so a 20 by 10
  // button passes 19 by 9 to keep the right and bottom lines visible.
  painter.drawRect(all.adjusted(0, 0, -1, -1));

  const QRect inside = all.adjusted(1, 1, -1, -1);
  const bool pressed = isDown();
  // At rest there is no edge. A press shows the sunken one even without the mouse over the button,
  // as when Space is held.
  if (pressed || hot_) drawEdge(painter, inside, pressed);

  // A pressed caption moves down and right by a pixel, as if pushed in.
  const QRect captionArea = pressed ? inside.translated(1, 1) : inside;
  painter.setPen(palette().color(QPalette::ButtonText));
  painter.drawText(captionArea, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic,
                   text());

  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    // One pixel further in, so that the focus mark does not cover the edge.
    focus.rect = inside.adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
}

// Light above and left, dark below and right for a raised edge; the other way when sunken.
void FlatButtonWidget::drawEdge(QPainter& painter, QRect inside, bool sunken) const {
  const QColor face = palette().color(QPalette::Button);
  const QColor light = face.lighter(160);
  const QColor dark = face.darker(200);
  painter.setPen(sunken ? dark : light);
  painter.drawLine(inside.topLeft(), inside.topRight());
  painter.drawLine(inside.topLeft(), inside.bottomLeft());
  // These two lines come last and so colour the shared corners at bottom left and top right.
  painter.setPen(sunken ? light : dark);
  painter.drawLine(inside.bottomLeft(), inside.bottomRight());
  painter.drawLine(inside.topRight(), inside.bottomRight());
}

// Return and Enter click the focused button, as they do a push button.
void FlatButtonWidget::keyPressEvent(QKeyEvent* event) {
  // A held key clicks once; its repeats go to the base class, which also handles Space.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
    click();
    return;
  }
  QAbstractButton::keyPressEvent(event);
}

void FlatButtonWidget::enterEvent(QEnterEvent* event) {
  // The flag is set before the repaint is requested, since paintEvent reads it.
  hot_ = true;
  update();
  QAbstractButton::enterEvent(event);
}

void FlatButtonWidget::leaveEvent(QEvent* event) {
  hot_ = false;
  update();
  QAbstractButton::leaveEvent(event);
}

QtFlatButton::QtFlatButton(QWidget* parent, platform::Color frame)
    : WidgetControl(new FlatButtonWidget(parent, toQColor(frame)), Surface::Button) {
  QObject::connect(qtWidget(), &QAbstractButton::clicked, qtWidget(), [&] {
    // The handler is looked up at each click, so it may be set later or left empty.
    if (onClick_) onClick_();
  });
  showAsChild(*qtWidget());
}

void QtFlatButton::setText(const std::string& caption) {
  auto* widget = qtWidget();
  if (!widget) return;
  widget->setText(toQString(caption));
  // Set with every caption, so that a screen reader's name for the button does not lag behind it.
  widget->setAccessibleName(widget->text());
}

}  // namespace zelmo::qt
