/*
 * Builds the line edit from an EditStyle, with a ReadOnlyLine for a read-only one, and puts the
 * program's text into it.
 */
#include "platform/qt/QtEdit.h"

#include "platform/qt/QtText.h"
#include "platform/qt/ReadOnlyLine.h"

namespace zelmo::qt {

QtEdit::QtEdit(QWidget* parent, const platform::EditStyle& style)
    : WidgetControl(style.readOnly ? new ReadOnlyLine(parent) : new QLineEdit(parent),
                    Surface::Base) {
  QLineEdit* edit = qtWidget();
  edit->setReadOnly(style.readOnly);
  // Only Center is centred; any other alignment goes left.
  edit->setAlignment((style.align == platform::Align::Center ? Qt::AlignHCenter : Qt::AlignLeft) |
                     Qt::AlignVCenter);
  edit->setFrame(style.sunkenBorder);
  showAsChild(*edit);
}

void QtEdit::setText(const std::string& text) {
  auto* edit = qtWidget();
  // Without a widget the text is dropped.
  if (!edit) return;
  edit->setText(toQString(text));
  // A text wider than the field shows its beginning.
  edit->setCursorPosition(0);
}

}  // namespace zelmo::qt
