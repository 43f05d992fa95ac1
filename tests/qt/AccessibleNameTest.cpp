// What a screen reader hears: the program's name for the application, the group's caption
// for the melody list, the roles of the window, of an alert and of the hidden indicator, the
// names and descriptions the program gives, and the pickers' part that the arrows change.

#include <QAccessible>
#include <QApplication>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QListView>
#include <QTest>

#include "QtTestSupport.h"
#include "platform/qt/AccessibleName.h"

namespace zelmo::qt::testing {
namespace {

QString accessibleName(QObject* object) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
  return face ? face->text(QAccessible::Name) : QStringLiteral("<none>");
}

TEST(AccessibleName, TheApplicationIsCalledZelmoNotByItsDesktopId) {
  const QString id = QApplication::applicationName();
  QApplication::setApplicationName(QStringLiteral("example.dudazo_zazoz.Zelmo"));
  nameApplicationForAssistiveTechnology();
  EXPECT_EQ(accessibleName(qApp), QStringLiteral("Zelmo"));
  // The window's class keeps the id.
  EXPECT_EQ(QApplication::applicationName(), QStringLiteral("example.dudazo_zazoz.Zelmo"));
  QApplication::setApplicationName(id);
}

class GroupedList : public WindowFixture {};

TEST_F(GroupedList, TheListIsNamedByItsGroupsCaptionWhicheverComesFirst) {
  // The caption before the list, as the melody panel makes them, and after it.
  for (bool captionFirst : {true, false}) {
    SCOPED_TRACE(captionFirst);
    auto group = windows.createGroupBox(*main);
    if (captionFirst) group->setText("Выбор мелодии будильника");
    auto list = windows.createListBox(*group);
    if (!captionFirst) group->setText("Выбор мелодии будильника");
    EXPECT_EQ(accessibleName(widgetOf(*list)), utf8(u8"Выбор мелодии будильника"));
    group->setText("Другая");
    EXPECT_EQ(accessibleName(widgetOf(*list)), utf8(u8"Другая"));
  }
}

TEST_F(GroupedList, AListOutsideAGroupOrNamedOtherwiseKeepsItsName) {
  auto loose = windows.createListBox(*main);
  EXPECT_EQ(widgetOf(*loose)->accessibleName(), QString());
  auto group = windows.createGroupBox(*main);
  auto list = windows.createListBox(*group);
  widgetOf(*list)->setAccessibleName(QStringLiteral("own"));
  group->setText("Выбор мелодии будильника");
  EXPECT_EQ(accessibleName(widgetOf(*list)), QStringLiteral("own"));
}

QAccessibleInterface* faceOf(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

class Heard : public WindowFixture {};

TEST_F(Heard, TheWindowIsAFrameAndTheIndicatorIsLeftOut) {
  auto indicator = windows.createIndicator(*main);
  showMain();
  EXPECT_EQ(faceOf(&mainWidget())->role(), QAccessible::Window);
  QAccessibleInterface* unseen = faceOf(widgetOf(*indicator));
  EXPECT_TRUE(unseen->state().invisible);
  EXPECT_TRUE(widgetOf(*indicator)->isVisible()) << "its colour still shows where it lies";
}

TEST_F(Heard, AnAnnouncementIsANotificationThatShowsNothing) {
  showMain();
  const QImage before = mainWidget().grab().toImage();
  main->announce("Будильник остановлен.");
  QWidget* alert = nullptr;
  for (QWidget* child : mainWidget().findChildren<QWidget*>()) {
    QAccessibleInterface* face = faceOf(child);
    if (face && face->role() == QAccessible::Notification) alert = child;
  }
  ASSERT_NE(alert, nullptr);
  EXPECT_TRUE(alert->isVisible());
  EXPECT_EQ(faceOf(alert)->text(QAccessible::Name), utf8(u8"Будильник остановлен."));
  EXPECT_EQ(alert->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(mainWidget().grab().toImage(), before);
}

// The description given, the sentence on the keys and the tooltip, in that order; a name left
// empty keeps the caption.
TEST_F(Heard, NamesAndDescriptionsJoinTheToolTip) {
  auto box = windows.createCheckBox(*main);
  box->setText("Поверх всех окон");
  box->setAccessibleText("", "Держит окно поверх других окон.");
  QAccessibleInterface* face = faceOf(widgetOf(*box));
  EXPECT_EQ(face->text(QAccessible::Name), utf8(u8"Поверх всех окон"));
  EXPECT_EQ(face->text(QAccessible::Description), utf8(u8"Держит окно поверх других окон."));
  box->setToolTip("Этот рабочий стол сам решает.");
  EXPECT_EQ(face->text(QAccessible::Description),
            utf8(u8"Держит окно поверх других окон. Этот рабочий стол сам решает."));
  EXPECT_EQ(widgetOf(*box)->toolTip(), utf8(u8"Этот рабочий стол сам решает."));
  box->setAccessibleText("Сверху", "");
  EXPECT_EQ(face->text(QAccessible::Name), utf8(u8"Сверху"));
  EXPECT_EQ(face->text(QAccessible::Description), utf8(u8"Этот рабочий стол сам решает."));
}

// The value is the part that holds the cursor, within its range; a new value steps that part
// by the difference, as the arrow keys would, and the description names the part.
TEST_F(Heard, APickersValueIsThePartTheArrowsChange) {
  auto date = windows.createPicker(*main, platform::PickerField::Date);
  auto* edit = static_cast<QDateTimeEdit*>(widgetOf(*date));
  edit->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
  edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  edit->setDate(QDate(2024, 2, 27));
  date->setAccessibleText("Дата сигнала", "День сигнала.");
  QAccessibleInterface* face = faceOf(edit);
  QAccessibleValueInterface* value = face->valueInterface();
  ASSERT_NE(value, nullptr);
  struct Part {
    int cursor;
    int value, minimum, maximum;
    const char8_t* keys;
  };
  for (const Part& part : {Part{0, 27, 1, 29, u8"день"}, Part{3, 2, 1, 12, u8"месяц"},
                           Part{6, 2024, 1752, 9999, u8"год"}}) {
    SCOPED_TRACE(part.value);
    edit->findChild<QLineEdit*>()->setCursorPosition(part.cursor);
    EXPECT_EQ(value->currentValue().toInt(), part.value);
    EXPECT_EQ(value->minimumValue().toInt(), part.minimum);
    EXPECT_EQ(value->maximumValue().toInt(), part.maximum);
    EXPECT_EQ(face->text(QAccessible::Description),
              utf8(u8"День сигнала. Стрелки вверх и вниз меняют ") + utf8(part.keys) + u'.');
  }
  edit->findChild<QLineEdit*>()->setCursorPosition(0);
  value->setCurrentValue(29);
  EXPECT_EQ(edit->date(), QDate(2024, 2, 29));
  value->setCurrentValue(28);
  EXPECT_EQ(edit->date(), QDate(2024, 2, 28));
  EXPECT_EQ(value->currentValue().toInt(), 28);
}

}  // namespace
}  // namespace zelmo::qt::testing
