// The controls driven as a screen reader drives them: through the accessible actions and
// interfaces that the accessibility bridge calls for AT-SPI's Action and Selection. They must
// reach the program as the mouse and the keys do; the program's own changes stay silent.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QListView>
#include <QTest>
#include <vector>

#include "QtTestSupport.h"

namespace zelmo::qt::testing {
namespace {

class AccessibleActions : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    showMain();
  }
  static QAccessibleInterface* accessible(const platform::Control& control) {
    return QAccessible::queryAccessibleInterface(widgetOf(control));
  }
  // The named action, as the bridge runs it; false when the control does not offer it.
  static bool act(const platform::Control& control, const QString& action) {
    QAccessibleInterface* face = accessible(control);
    QAccessibleActionInterface* actions = face ? face->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(action)) return false;
    actions->doAction(action);
    return true;
  }
};

TEST_F(AccessibleActions, CheckBoxToggleReportsTheNewStateAndTheProgramsChangeStaysSilent) {
  auto box = windows.createCheckBox(*main);
  box->setBounds({209, 119, 120, 15});
  box->setText("Поверх всех окон");
  std::vector<int> changes;
  box->onChange([&](int state) { changes.push_back(state); });

  box->setChecked(true);  // as the remembered option ticks it at start-up
  ASSERT_TRUE(act(*box, QAccessibleActionInterface::toggleAction()));
  EXPECT_FALSE(box->isChecked());
  ASSERT_TRUE(act(*box, QAccessibleActionInterface::toggleAction()));
  EXPECT_TRUE(box->isChecked());
  box->setChecked(false);
  // Space on the focused box, then a click: each change once, with the state it left.
  QWidget* widget = widgetOf(*box);
  widget->setFocus();
  QTest::keyClick(widget, Qt::Key_Space);
  QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(6, 7));
  EXPECT_EQ(changes, (std::vector<int>{0, 1, 1, 0}));
  EXPECT_TRUE(accessible(*box)->state().checkable);
  EXPECT_EQ(accessible(*box)->text(QAccessible::Name), utf8(u8"Поверх всех окон"));
}

TEST_F(AccessibleActions, ButtonsPressAndReturnClickOnce) {
  auto push = windows.createPushButton(*main);
  auto flat = windows.createFlatButton(*main, kGrey);
  push->setBounds({209, 103, 95, 15});
  flat->setBounds({171, 35, 15, 22});
  for (platform::Button* button : {push.get(), flat.get()}) {
    int clicks = 0;
    button->onClick([&] { ++clicks; });
    button->setText(">");
    ASSERT_TRUE(act(*button, QAccessibleActionInterface::pressAction()));
    // The press is shown briefly, as a click is, before it fires.
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicks == 1; }, 2000));
    QWidget* widget = widgetOf(*button);
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_Return);
    QTest::keyClick(widget, Qt::Key_Enter);
    QTest::qWait(300);
    EXPECT_EQ(clicks, 3) << widget->metaObject()->className();
    EXPECT_EQ(accessible(*button)->role(), QAccessible::Button);
  }
}

TEST_F(AccessibleActions, ListItemsChosenByTheScreenReaderAreTheUsersChoices) {
  auto list = windows.createListBox(*main);
  list->setBounds({8, 14, 180, 90});
  for (const char* name : {"Будильник", "Утро в лесу", "Марш"}) list->addItem(name);
  std::vector<int> choices;
  list->onUserChoice([&](int index) { choices.push_back(index); });
  list->select(0);

  QAccessibleInterface* face = accessible(*list);
  ASSERT_NE(face, nullptr);
  QAccessibleTableInterface* table = face->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rowCount(), 3);
  EXPECT_TRUE(table->selectRow(1));
  EXPECT_EQ(list->selected(), 1);
  EXPECT_EQ(table->selectedRows(), QList<int>{1});
  // The keys go on from the item chosen, not from the one the program had selected.
  auto* view = widgetOf(*list);
  view->setFocus();
  QTest::keyClick(view, Qt::Key_Down);
  EXPECT_EQ(list->selected(), 2);
  // The chosen item's own Toggle keeps it chosen: a single-selection list is never emptied.
  QAccessibleInterface* chosen = table->cellAt(2, 0);
  ASSERT_NE(chosen, nullptr);
  ASSERT_NE(chosen->actionInterface(), nullptr);
  chosen->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(list->selected(), 2);
  QAccessibleInterface* first = table->cellAt(0, 0);
  first->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(list->selected(), 0);
  EXPECT_EQ(choices, (std::vector<int>{1, 2, 0}));
}

// A screen reader's Increase on a picker (the accessibility bridge raises the spin box's
// value by its step) steps the part of the date or time that holds the cursor, as Up does.
TEST_F(AccessibleActions, PickersStepWithTheScreenReadersIncreaseAsWithTheArrows) {
  auto time = windows.createPicker(*main, platform::PickerField::Time);
  time->setBounds({319, 94, 80, 20});
  auto secondsOf = [](const LocalTime& t) { return t.hour * 3600 + t.minute * 60 + t.second; };
  const int start = secondsOf(time->value());
  QAccessibleValueInterface* value = accessible(*time)->valueInterface();
  ASSERT_NE(value, nullptr);
  const QVariant step = value->minimumStepSize();
  value->setCurrentValue(value->currentValue().toDouble() + step.toDouble());
  const int stepped = secondsOf(time->value()) - start;
  EXPECT_TRUE(stepped == 3600 || stepped == 3600 - 86400) << stepped;  // the hour, first part
  value->setCurrentValue(value->currentValue().toDouble() - step.toDouble());
  EXPECT_EQ(secondsOf(time->value()), start);
  QWidget* widget = widgetOf(*time);
  widget->setFocus();
  QTest::keyClick(widget, Qt::Key_Up);
  EXPECT_EQ(secondsOf(time->value()) - start, stepped);
}

}  // namespace
}  // namespace zelmo::qt::testing
