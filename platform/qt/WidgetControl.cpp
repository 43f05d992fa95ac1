#include "platform/qt/WidgetControl.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QPalette>
#include <QStringList>
#include <algorithm>

#include "platform/qt/QtText.h"

namespace zelmo::qt {

QWidget* widgetOf(platform::Container& container) {
  auto* host = dynamic_cast<WidgetHost*>(&container);
  return host ? host->widget() : nullptr;
}

QColor toQColor(platform::Color color) {
  return QColor(platform::redOf(color), platform::greenOf(color), platform::blueOf(color));
}

platform::Color fromQColor(const QColor& color) {
  return platform::rgb(color.red(), color.green(), color.blue());
}

void applyBounds(QWidget& widget, const platform::Rect& bounds) {
  widget.setGeometry(bounds.left, bounds.top, std::max(0, bounds.width),
                     std::max(0, bounds.height));
}

void applyBackground(QWidget& widget, Surface surface, platform::Color color) {
  QPalette palette = widget.palette();
  switch (surface) {
    case Surface::Window:
      palette.setColor(QPalette::Window, toQColor(color));
      widget.setAutoFillBackground(true);
      break;
    case Surface::Button:
      palette.setColor(QPalette::Button, toQColor(color));
      break;
    case Surface::Base:
      palette.setColor(QPalette::Base, toQColor(color));
      break;
  }
  widget.setPalette(palette);
}

// Where the named face is missing (the classic "MS Sans Serif" on a Linux desktop), a
// narrow sans stands in: the layout's sizes were made for the classic face's widths, which
// the usual wide substitutes overrun. Deciding it once per name spares every control the
// font system's search for fallbacks of a face that is not there.
QString installedFamily(const std::string& name) {
  static QHash<QString, QString> chosen;
  const QString family = toQString(name);
  auto it = chosen.find(family);
  if (it == chosen.end())
    it = chosen.insert(family, QFontDatabase::hasFamily(family)
                                   ? family
                                   : QStringLiteral("DejaVu Sans Condensed"));
  return *it;
}

QFont toQFont(const platform::Font& font, int dotsPerInch) {
  QFont qfont;
  qfont.setFamilies({installedFamily(font.name), QStringLiteral("DejaVu Sans Condensed")});
  qfont.setStyleHint(QFont::SansSerif);
  qfont.setPixelSize(std::max(1, platform::characterHeight(font.points, dotsPerInch)));
  qfont.setBold(font.bold);
  return qfont;
}

void applyFont(QWidget& widget, const platform::Font& font) {
  widget.setFont(toQFont(font, widget.logicalDpiY()));

  QPalette palette = widget.palette();
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
    palette.setColor(role, toQColor(font.color));
  }
  widget.setPalette(palette);
}

void raiseAndShow(QWidget& widget) {
  widget.raise();
  showAsChild(widget);
}

namespace {

// The description a control was given, kept with the widget so that a tooltip set later
// adds to it rather than replacing it.
const char kOwnDescription[] = "zelmoDescription";
const char kDescribedState[] = "zelmoDescribedState";

// The parts that are there, a blank between each two.
void describe(QWidget& widget) {
  QStringList parts;
  for (const QString& part : {widget.property(kOwnDescription).toString(),
                              widget.property(kDescribedState).toString(), widget.toolTip()}) {
    if (!part.isEmpty()) parts << part;
  }
  widget.setAccessibleDescription(parts.join(u' '));
}

}  // namespace

void applyToolTip(QWidget& widget, const std::string& text) {
  widget.setToolTip(toQString(text));
  describe(widget);
}

void applyAccessibleText(QWidget& widget, const std::string& name, const std::string& description) {
  // Without a name of its own the control keeps the one it has (its caption, its group's).
  if (!name.empty()) widget.setAccessibleName(toQString(name));
  widget.setProperty(kOwnDescription, toQString(description));
  describe(widget);
}

void setDescribedState(QWidget& widget, const QString& state) {
  widget.setProperty(kDescribedState, state);
  describe(widget);
}

void showAsChild(QWidget& widget) {
  if (widget.parentWidget()) widget.show();
}

}  // namespace zelmo::qt
