#pragma once
// A read-only line edit that looks as the toolkit's own and costs little to repaint, for a
// text that changes every second (the countdown). Its empty field (the frame, the fill and,
// at the rounded corners, the background of the box behind it) is drawn once into a picture
// kept while its size, colours and state stay the same; and it covers all of its rectangle,
// so a new text repaints neither the field's frame nor the box behind it. The text, the
// selection and the accessible text are the line edit's own.

#include <QLineEdit>
#include <QPixmap>
#include <QStyle>

namespace zelmo::qt {

class ReadOnlyLine final : public QLineEdit {
 public:
  explicit ReadOnlyLine(QWidget* parent);

  // Draws the field of the option (its rectangle and state) with the picture, made anew
  // with the style where any of them changed.
  void drawField(const QStyleOption& option, QPainter& painter, const QStyle& style);

 private:
  struct FieldKey {
    QRect rect;
    QStyle::State state;
    qint64 palette = 0;
    quint64 behind = 0;
    qreal pixelRatio = 1;
    bool operator==(const FieldKey&) const = default;
  };

  QColor behind() const;

  QPixmap field_;
  FieldKey key_;
};

}  // namespace zelmo::qt
