#include "platform/qt/ReadOnlyLine.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace zelmo::qt {

namespace {

// The application's style, with the field of a read-only line drawn from its picture.
class FieldPictureStyle final : public QProxyStyle {
 public:
  explicit FieldPictureStyle(QStyle* base) : QProxyStyle(base) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    auto* line = dynamic_cast<ReadOnlyLine*>(const_cast<QWidget*>(widget));
    if (element == PE_PanelLineEdit && line != nullptr && option != nullptr) {
      line->drawField(*option, *painter, *baseStyle());
      return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
};

// One for every read-only line, made with the first of them.
QStyle* fieldPictureStyle() {
  static QStyle* style = [] {
    auto* proxy = new FieldPictureStyle(QStyleFactory::create(QApplication::style()->name()));
    proxy->setParent(qApp);
    return proxy;
  }();
  return style;
}

}  // namespace

ReadOnlyLine::ReadOnlyLine(QWidget* parent) : QLineEdit(parent) {
  setReadOnly(true);
  setStyle(fieldPictureStyle());
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// The box behind shows at the field's rounded corners: a plain colour, its background.
QColor ReadOnlyLine::behind() const {
  const QWidget* box = parentWidget();
  return box != nullptr ? box->palette().color(box->backgroundRole())
                        : palette().color(QPalette::Window);
}

void ReadOnlyLine::drawField(const QStyleOption& option, QPainter& painter, const QStyle& style) {
  const QColor boxColour = behind();
  const FieldKey key{option.rect, option.state, option.palette.cacheKey(),
                     quint64(boxColour.rgba64()), devicePixelRatioF()};
  if (field_.isNull() || !(key == key_)) {
    key_ = key;
    field_ = QPixmap(option.rect.size() * key.pixelRatio);
    field_.setDevicePixelRatio(key.pixelRatio);
    field_.fill(boxColour);
    QPainter picture(&field_);
    picture.translate(-option.rect.topLeft());
    style.drawPrimitive(QStyle::PE_PanelLineEdit, &option, &picture, this);
  }
  painter.drawPixmap(option.rect.topLeft(), field_);
}

}  // namespace zelmo::qt
