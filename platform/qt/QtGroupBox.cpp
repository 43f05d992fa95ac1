/*
 * Paints a group box by hand, with a one-pixel grey frame and the caption set into its top line,
 * and passes each caption change on to the accessible names.
 */
#include "platform/qt/QtGroupBox.h"

#include <QPainter>

#include "platform/qt/AccessibleName.h"
#include "platform/qt/QtText.h"

namespace zelmo::qt {

namespace {

constexpr int kCaptionLeft = 8;  // where the caption interrupts the top line
constexpr int kCaptionGap = 2;   // blank space on each side of the caption
constexpr QRgb kBorder = qRgb(128, 128, 128);

}  // namespace

GroupBoxWidget::GroupBoxWidget(QWidget* parent) : QGroupBox(parent) {}

void GroupBoxWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QFontMetrics metrics(font());
  // The top line runs through the middle of the caption: a text height of 16 gives row 8, and in a
  // box 100 high the rectangle is 91 tall and ends on row 99, the last.
  const int lineTop = metrics.height() / 2;
  painter.setPen(QColor(kBorder));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(0, lineTop, width() - 1, height() - 1 - lineTop);

  const QString caption = title();
  if (caption.isEmpty()) return;
  const int captionWidth = metrics.horizontalAdvance(caption);
  const QRect captionBand(kCaptionLeft, 0, captionWidth + 2 * kCaptionGap, metrics.height());
  // Erases the frame behind the caption, so it must come after drawRect and before drawText.
  painter.fillRect(captionBand, palette().color(QPalette::Window));
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(captionBand, Qt::AlignCenter | Qt::TextSingleLine, caption);
}

QtGroupBox::QtGroupBox(QWidget* parent)
    : WidgetControl(new GroupBoxWidget(parent), Surface::Window) {
  qtWidget()->setAutoFillBackground(true);
  showAsChild(*qtWidget());
}

void QtGroupBox::setText(const std::string& caption) {
  auto* widget = qtWidget();
  if (!widget) return;
  // Read before setTitle replaces it, since renameByGroupCaption needs the old caption too.
  const QString oldCaption = widget->title();
  widget->setTitle(toQString(caption));
  renameByGroupCaption(*widget, oldCaption);
}

}  // namespace zelmo::qt
