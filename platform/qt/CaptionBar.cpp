#include "platform/qt/CaptionBar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QWindow>

#include "platform/qt/QtText.h"

namespace zelmo::qt {

namespace {

constexpr int kButtonSize = CaptionBar::kHeight - 4;

// A caption button: reachable by a screen reader's Press under its name, kept out of the
// keyboard's Tab order of the window's own controls.
QToolButton* captionButton(QWidget* bar, const char* name, QStyle::StandardPixmap icon) {
  auto* button = new QToolButton(bar);
  button->setIcon(bar->style()->standardIcon(icon, nullptr, bar));
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setFixedSize(kButtonSize, kButtonSize);
  button->setAccessibleName(toQString(name));
  button->setToolTip(toQString(name));
  return button;
}

}  // namespace

CaptionBar::CaptionBar(QWidget* window)
    : QWidget(window),
      minimise_(captionButton(this, "Свернуть", QStyle::SP_TitleBarMinButton)),
      close_(captionButton(this, "Закрыть", QStyle::SP_TitleBarCloseButton)) {
  connect(minimise_, &QToolButton::clicked, window, &QWidget::showMinimized);
  connect(close_, &QToolButton::clicked, window, &QWidget::close);
  setAutoFillBackground(false);
}

void CaptionBar::resizeEvent(QResizeEvent*) {
  const int top = (height() - kButtonSize) / 2;
  close_->move(width() - kButtonSize - 2, top);
  minimise_->move(close_->x() - kButtonSize - 2, top);
}

// Drawn as active or inactive, as the desktop's captions are.
void CaptionBar::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange) update();
  QWidget::changeEvent(event);
}

void CaptionBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const bool active = window()->isActiveWindow();
  const QPalette& colours = palette();
  painter.fillRect(
      rect(), colours.color(active ? QPalette::Active : QPalette::Inactive, QPalette::Highlight));
  painter.setPen(
      colours.color(active ? QPalette::Active : QPalette::Inactive, QPalette::HighlightedText));
  QFont bold = font();
  bold.setBold(true);
  painter.setFont(bold);
  const QRect text = rect().adjusted(4, 0, -(2 * kButtonSize + 8), 0);
  painter.drawText(
      text, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
      painter.fontMetrics().elidedText(window()->windowTitle(), Qt::ElideRight, text.width()));
}

// The compositor moves the window while the button is held: a Wayland client cannot place
// itself.
void CaptionBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  if (QWindow* shown = window()->windowHandle()) shown->startSystemMove();
}

}  // namespace zelmo::qt
