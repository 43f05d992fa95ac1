#pragma once
// What the widget tests share: the widget behind a control, a shown main window, and
// pixels of a rendered widget as the program's colours.

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>
#include <memory>
#include <ostream>
#include <string>

#include "platform/qt/QtWindows.h"
#include "platform/qt/WidgetControl.h"

// Readable geometry in failure messages.
inline void PrintTo(const QRect& r, std::ostream* out) {
  *out << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}
inline void PrintTo(const QPoint& p, std::ostream* out) {
  *out << p.x() << "," << p.y();
}

namespace zelmo::qt::testing {

inline QWidget* widgetOf(const platform::Control& control) {
  auto* host = dynamic_cast<const WidgetHost*>(&control);
  return host ? host->widget() : nullptr;
}

// Qt's text of a UTF-8 literal: narrow literals of the program are Windows-1251.
inline QString utf8(const char8_t* text) {
  return QString::fromUtf8(reinterpret_cast<const char*>(text));
}

inline QImage rendered(QWidget& widget) {
  QImage image(widget.size(), QImage::Format_RGB32);
  image.fill(Qt::magenta);
  widget.render(&image);
  return image;
}

inline platform::Color pixel(const QImage& image, int x, int y) {
  return fromQColor(image.pixelColor(x, y));
}

constexpr platform::Color kLightBlue = platform::rgb(166, 202, 240);
constexpr platform::Color kPaleGreen = platform::rgb(192, 220, 192);
constexpr platform::Color kYellow = platform::rgb(255, 255, 0);
constexpr platform::Color kGrey = platform::rgb(128, 128, 128);
constexpr platform::Color kNavy = platform::rgb(0, 0, 128);

// A main window of the program's first size, with a factory for its children.
class WindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    main = windows.createMainWindow();
    main->setPosition(20, 105);
    main->setOuterSize(423, 183);
    main->setBackground(kLightBlue);
  }
  void showMain();
  QWidget& mainWidget() { return *widgetOf(*main); }

  QtWindows windows;
  std::unique_ptr<platform::MainWindow> main;
};

}  // namespace zelmo::qt::testing
