/*
 * Builds each control on the widget behind the given container and hands it to the caller as its
 * platform interface, while a count of open main windows governs the event loop. createMainWindow
 * raises the count and the window's close callback lowers it; run enters the loop only while the
 * count is above zero, and the close that brings it to zero ends the loop. A main window therefore
 * has to be created before run is called.
 */
#include "platform/qt/QtWindows.h"

#include <QApplication>
#include <QMessageBox>
#include <QPalette>

#include "platform/qt/QtCheckBox.h"
#include "platform/qt/QtEdit.h"
#include "platform/qt/QtFlatButton.h"
#include "platform/qt/QtGroupBox.h"
#include "platform/qt/QtIndicator.h"
#include "platform/qt/QtLabel.h"
#include "platform/qt/QtListBox.h"
#include "platform/qt/QtMainWindow.h"
#include "platform/qt/QtPainted.h"
#include "platform/qt/QtPicker.h"
#include "platform/qt/QtPushButton.h"
#include "platform/qt/QtText.h"

namespace zelmo::qt {

using namespace platform;

std::unique_ptr<MainWindow> QtWindows::createMainWindow() {
  ++openMainWindows_;
  // On a Wayland desktop the window's caption is the toolkit's own, which offers maximise;
  // the window draws one that fits it instead.
  const bool onWayland = QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
  // The callback keeps a pointer to this object, so the object must still exist whenever a main
  // window reports its close.
  return std::make_unique<QtMainWindow>([&] { mainWindowClosed(); }, onWayland);
}

std::unique_ptr<Container> QtWindows::createGroupBox(Container& parent) {
  return std::make_unique<QtGroupBox>(widgetOf(parent));
}

std::unique_ptr<Button> QtWindows::createPushButton(Container& parent) {
  return std::make_unique<QtPushButton>(widgetOf(parent));
}

std::unique_ptr<Button> QtWindows::createFlatButton(Container& parent, Color frame) {
  return std::make_unique<QtFlatButton>(widgetOf(parent), frame);
}

std::unique_ptr<CheckBox> QtWindows::createCheckBox(Container& parent) {
  return std::make_unique<QtCheckBox>(widgetOf(parent));
}

std::unique_ptr<Control> QtWindows::createLabel(Container& parent, const LabelStyle& style) {
  return std::make_unique<QtLabel>(widgetOf(parent), style);
}

std::unique_ptr<Control> QtWindows::createEdit(Container& parent, const EditStyle& style) {
  return std::make_unique<QtEdit>(widgetOf(parent), style);
}

std::unique_ptr<ListBox> QtWindows::createListBox(Container& parent) {
  return std::make_unique<QtListBox>(widgetOf(parent));
}

std::unique_ptr<Picker> QtWindows::createPicker(Container& parent, PickerField kind) {
  return std::make_unique<QtPicker>(widgetOf(parent), kind);
}

std::unique_ptr<Painted> QtWindows::createPainted(Container& parent) {
  return std::make_unique<QtPainted>(widgetOf(parent));
}

std::unique_ptr<Control> QtWindows::createIndicator(Container& parent) {
  return std::make_unique<QtIndicator>(widgetOf(parent));
}

Color QtWindows::systemColor(SystemColor role) const {
  const QPalette palette = QApplication::palette();
  switch (role) {
    case SystemColor::ButtonFace:
      return fromQColor(palette.color(QPalette::Active, QPalette::Button));
    case SystemColor::ActiveCaption:
      return fromQColor(palette.color(QPalette::Active, QPalette::Highlight));
  }
  // A role without a case above gets a value-initialised Color.
  return {};
}

void QtWindows::messageBox(MainWindow* owner, const std::string& text, const std::string& title) {
  QWidget* parent = nullptr;
  // A null owner, or one that is not a WidgetHost, leaves the parent null, and the box then opens
  // as a window of its own.
  if (auto* host = dynamic_cast<WidgetHost*>(owner)) parent = host->widget();
  // Line ends are CR LF in the program's texts; the box breaks lines at LF.
  QString message = toQString(text);
  // "a\r\nb" becomes "a\nb"; an LF that stands alone stays as it is.
  message.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QMessageBox box(QMessageBox::NoIcon, toQString(title), message, QMessageBox::Ok, parent);
  // Left to itself the box guesses the format, and a text holding something like "<b>" could be
  // shown as markup instead of as written.
  box.setTextFormat(Qt::PlainText);
  // The nested loop goes on delivering timer ticks while the box is open.
  box.exec();
}

void QtWindows::run() {
  // If the last window closed before this call, its quit found no loop to end; a loop entered now
  // would wait for a close that can no longer come.
  if (openMainWindows_ > 0) QApplication::exec();
}

void QtWindows::mainWindowClosed() {
  // With two windows open, the first close takes the count from 2 to 1 and the loop goes on; the
  // second takes it to 0 and ends it.
  if (--openMainWindows_ == 0) QApplication::quit();
}

}  // namespace zelmo::qt
