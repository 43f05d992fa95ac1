// What a screen reader hears: the program's name for the application, and the group's
// caption for the melody list.

#include <QAccessible>
#include <QApplication>
#include <QListView>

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

}  // namespace
}  // namespace zelmo::qt::testing
