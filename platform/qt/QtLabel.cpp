/*
 * Sets up a plain-text label and, when autoSize_ is set, resizes it to its text after each change
 * of bounds, font or text.
 */
#include "platform/qt/QtLabel.h"

#include "platform/qt/QtText.h"

namespace zelmo::qt {

QtLabel::QtLabel(QWidget* parent, const platform::LabelStyle& style)
    : WidgetControl(new QLabel(parent), Surface::Window), autoSize_(style.autoSize) {
  QLabel* label = qtWidget();
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(false);
  // With no margin or indent, the bare text size measured in fitToText is enough to hold the text.
  label->setMargin(0);
  label->setIndent(0);
  label->setAlignment(style.align == platform::Align::Center ? Qt::AlignHCenter | Qt::AlignTop
                                                             : Qt::AlignLeft | Qt::AlignTop);
  label->setAutoFillBackground(true);
  fitToText();
  showAsChild(*label);
}

void QtLabel::setBounds(const platform::Rect& bounds) {
  WidgetControl::setBounds(bounds);
  fitToText();
}

void QtLabel::setFont(const platform::Font& font) {
  // The font goes in first, because fitToText measures with the label's current font.
  WidgetControl::setFont(font);
  fitToText();
}

void QtLabel::setText(const std::string& text) {
  if (auto* label = qtWidget()) label->setText(toQString(text));
  fitToText();
}

void QtLabel::fitToText() {
  auto* label = qtWidget();
  if (!label || !autoSize_) return;
  const QFontMetrics metrics(label->font());
  label->resize(metrics.size(0, label->text()));
}

}  // namespace zelmo::qt
