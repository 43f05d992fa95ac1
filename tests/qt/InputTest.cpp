// Events of the user's clicks, keys and choices, and silence of the program's own changes.

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "QtTestSupport.h"
#include "platform/qt/QtFlatButton.h"
#include "platform/qt/QtPicker.h"
#include "platform/qt/ToolkitTranslation.h"

namespace zelmo::qt::testing {
namespace {

// Sends synthetic mouse, key and hover events to the Qt widgets behind the platform controls and
// checks what the controls then report, hold and paint. A test sets a control up through its
// platform interface, reaches the widget beneath with widgetOf, acts on it as a user would, and
// reads the result back through the interface or the widget. Changes made through the interface
// must reach no handler, while the user's changes must arrive once each and in order. The fixture
// shows the main window before the test body runs, and a derived one adds a filled list with a log
// of choices. Picker formats and the toolkit's translation are checked without that window.
class Input : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    showMain();
  }
};

TEST_F(Input, ButtonsReportUserClicksByMouseAndKeyboard) {
  auto push = windows.createPushButton(*main);
  auto flat = windows.createFlatButton(*main, kGrey);
  push->setBounds({209, 103, 95, 15});
  flat->setBounds({171, 35, 15, 22});
  for (platform::Button* button : {push.get(), flat.get()}) {
    int clicks = 0;
    // The handler refers to this round's counter, which is gone before the button is, so nothing
    // may click the button after the round ends.
    button->onClick([&] { ++clicks; });
    button->setText("СТОП");
    QWidget* widget = widgetOf(*button);
    QTest::mouseClick(widget, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_Space);
    EXPECT_EQ(clicks, 2);
    // A press that leaves the button before the release is no click.
    QTest::mousePress(widget, Qt::LeftButton);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(-20, -20));
    EXPECT_EQ(clicks, 2);
  }
  // Checked on its own because setFocus() in the loop works whatever the policy is. StrongFocus is
  // what lets Tab and a click bring the user's focus here.
  EXPECT_EQ(widgetOf(*flat)->focusPolicy(), Qt::StrongFocus);
}

TEST_F(Input, CheckBoxReportsOnlyTheUsersChangesWithTheNewState) {
  auto box = windows.createCheckBox(*main);
  box->setBounds({209, 119, 120, 15});
  std::vector<int> changes;
  // The expected log is {0, 1}: the mouse click clears the box the program had checked, and Space
  // checks it again. The two setChecked calls around them must add no entry.
  box->onChange([&](int state) { changes.push_back(state); });

  box->setChecked(true);
  EXPECT_TRUE(box->isChecked());
  EXPECT_TRUE(changes.empty());

  auto* widget = widgetOf(*box);
  // The box has no caption and is 120 pixels wide, so a click at its centre, the default, could
  // fall beside the part that reacts. This point is at the left end, about half way down the 15
  // pixels.
  QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(6, 7));
  EXPECT_FALSE(box->isChecked());
  widget->setFocus();
  QTest::keyClick(widget, Qt::Key_Space);
  EXPECT_TRUE(box->isChecked());
  box->setChecked(false);
  EXPECT_EQ(changes, (std::vector<int>{0, 1}));
}

// A list of four items, rows 0 to 3, with nothing selected, whose reported choices are logged in
// order for the tests to compare.
class ListBoxInput : public Input {
 protected:
  void SetUp() override {
    Input::SetUp();
    list = windows.createListBox(*main);
    list->setBounds({8, 14, 180, 90});
    for (const char* name : {"Будильник", "Утро в лесу", "Марш", "Ёлочка"}) list->addItem(name);
    // Set after the items are added, so the log cannot show a choice fired by those additions.
    // SelectingByProgramFiresNone adds one more item later for that reason.
    list->onUserChoice([&](int index) { choices.push_back(index); });
  }
  // The cast is unchecked: it holds only as long as the list box is built on a QListView.
  QListView& widget() { return static_cast<QListView&>(*widgetOf(*list)); }
  // visualRect answers in viewport coordinates, which is why the mouse events of these tests go to
  // viewport() and not to the list widget itself.
  QPoint centreOf(int row) { return widget().visualRect(widget().model()->index(row, 0)).center(); }
  QString textOf(int row) { return widget().model()->index(row, 0).data().toString(); }
  void clickRow(int row) {
    QTest::mouseClick(widget().viewport(), Qt::LeftButton, {}, centreOf(row));
  }

  std::unique_ptr<platform::ListBox> list;
  std::vector<int> choices;
};

TEST_F(ListBoxInput, KeepsItemsInTheOrderAdded) {
  EXPECT_EQ(list->count(), 4);
  EXPECT_EQ(textOf(3), utf8(u8"Ёлочка"));
  EXPECT_EQ(list->selected(), -1);
}

TEST_F(ListBoxInput, SelectingByProgramFiresNone) {
  list->select(2);
  EXPECT_EQ(list->selected(), 2);
  for (int outside : {-1, 4, 100}) {
    // Selecting row 1 anew in each round makes the -1 below the result of the outside index and
    // not a leftover. With four items, 4 is the first index past the end.
    list->select(1);
    list->select(outside);
    EXPECT_EQ(list->selected(), -1) << outside;
    // The view's current item must go as well as the selection, since the arrow keys start from
    // it.
    EXPECT_EQ(widget().currentIndex().row(), -1) << outside;
  }
  list->addItem("Ещё одна");
  EXPECT_TRUE(choices.empty());
}

TEST_F(ListBoxInput, ReportsTheUsersMouseAndKeyboardChoices) {
  clickRow(1);
  EXPECT_EQ(list->selected(), 1);
  widget().setFocus();
  // From row 1, Down goes to row 2 and End to row 3, the last. The click on row 3 then adds
  // nothing, which leaves {1, 2, 3}.
  QTest::keyClick(&widget(), Qt::Key_Down);
  QTest::keyClick(&widget(), Qt::Key_End);
  // Clicking the item already chosen changes none.
  clickRow(3);
  EXPECT_EQ(choices, (std::vector<int>{1, 2, 3}));
}

// As in the system's single-selection lists, the user moves the selection but cannot empty
// it: the melody shown stays the one the alarm plays.
TEST_F(ListBoxInput, TheUserCannotEmptyTheSelection) {
  clickRow(1);
  const QPoint belowTheItems(20, widget().viewport()->height() - 3);
  // If taller rows filled the 90 pixels, the point would hit an item and the clicks below would
  // choose it, so the test stops here in that case.
  ASSERT_FALSE(widget().indexAt(belowTheItems).isValid());
  // The attempts run one after another on the same list. Each must leave row 1 selected, which is
  // also the state the next one starts from.
  const std::function<void()> attempts[] = {
      [&] {
        QTest::mouseClick(widget().viewport(), Qt::LeftButton, Qt::ControlModifier, centreOf(1));
      },
      [&] { QTest::keyClick(&widget(), Qt::Key_Space, Qt::ControlModifier); },
      [&] { QTest::keyClick(&widget(), Qt::Key_Select, Qt::ControlModifier); },
      [&] { QTest::mouseClick(widget().viewport(), Qt::LeftButton, {}, belowTheItems); },
      [&] {
        QTest::mouseClick(widget().viewport(), Qt::LeftButton, Qt::ControlModifier, belowTheItems);
      },
      [&] { QTest::keyClick(&widget(), Qt::Key_Space); },
      [&] {  // a drag from the item to beside the items
        const QPoint item = centreOf(1);
        QTest::mousePress(widget().viewport(), Qt::LeftButton, {}, item);
        QTest::mouseMove(widget().viewport(), belowTheItems);
        QTest::mouseRelease(widget().viewport(), Qt::LeftButton, {}, belowTheItems);
      },
  };
  widget().setFocus();
  for (size_t i = 0; i < std::size(attempts); ++i) {
    attempts[i]();
    EXPECT_EQ(list->selected(), 1) << "attempt " << i;
  }
  // A selection made by the program holds the same way.
  list->select(3);
  QTest::keyClick(&widget(), Qt::Key_Space, Qt::ControlModifier);
  EXPECT_EQ(list->selected(), 3);
  // Ctrl+click on another item still chooses it.
  QTest::mouseClick(widget().viewport(), Qt::LeftButton, Qt::ControlModifier, centreOf(0));
  EXPECT_EQ(list->selected(), 0);
  // Only the first click and the last one are logged. An attempt that cleared the selection and
  // restored it with a report would show up here, though selected() would look right.
  EXPECT_EQ(choices, (std::vector<int>{1, 0}));
}

TEST_F(ListBoxInput, FocusAloneChoosesNone) {
  widget().setFocus();
  // A Qt item view that gains focus without a current item may make its first item current without
  // selecting it. That must not be taken for a choice of row 0.
  QCoreApplication::processEvents();
  EXPECT_TRUE(choices.empty());
  EXPECT_EQ(list->selected(), -1);
}

TEST_F(ListBoxInput, ProgramSelectionIsTheStartForTheUsersKeys) {
  list->select(2);
  widget().setFocus();
  // Up leads from row 2 to row 1 only if select() moved the view's current item too, and not just
  // the highlight.
  QTest::keyClick(&widget(), Qt::Key_Up);
  EXPECT_EQ(choices, (std::vector<int>{1}));
}

TEST_F(Input, FlatButtonEdgesFollowTheMouse) {
  auto button = windows.createFlatButton(*main, kGrey);
  button->setBounds({6, 115, 180, 30});
  button->setBackground(kLightBlue);
  button->setFont({"MS Sans Serif", 8, false, kYellow});
  button->setText("Издатель");
  auto& widget = static_cast<FlatButtonWidget&>(*widgetOf(*button));
  const QColor face = toQColor(kLightBlue);
  // The edge colours derive from the face: lighter(160) raises its brightness to 160 percent and
  // darker(200) halves it. The widget has to use the same factors for the exact comparisons below
  // to hold.
  const auto light = fromQColor(face.lighter(160));
  const auto dark = fromQColor(face.darker(200));

  QImage image = rendered(widget);
  // In a 180 by 30 button the outermost pixels, from (0, 0) to (179, 29), keep the grey given at
  // creation. The edge lies one pixel further in, from (1, 1) to (178, 28), and has the face
  // colour while idle.
  EXPECT_EQ(pixel(image, 0, 0), kGrey);
  EXPECT_EQ(pixel(image, 179, 29), kGrey);
  EXPECT_EQ(pixel(image, 1, 1), kLightBlue);
  EXPECT_EQ(pixel(image, 5, 5), kLightBlue);
  // Smoothed letters blend into the face; their cores come near the font's colour.
  bool yellow = false;
  for (int x = 40; x < 140 && !yellow; ++x) {
    for (int y = 8; y < 22 && !yellow; ++y) {
      const QColor c = image.pixelColor(x, y);
      yellow = c.red() > 230 && c.green() > 230 && c.blue() < 100;
    }
  }
  EXPECT_TRUE(yellow) << "caption in the font's colour";

  // Sent directly, so the result does not depend on where the real pointer is.
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QApplication::sendEvent(&widget, &enter);
  image = rendered(widget);
  EXPECT_EQ(pixel(image, 1, 1), light) << "raised while the mouse is over it";
  EXPECT_EQ(pixel(image, 178, 28), dark);
  EXPECT_EQ(pixel(image, 0, 0), kGrey);

  QTest::mousePress(&widget, Qt::LeftButton);
  image = rendered(widget);
  // Pressing swaps the two colours: dark at the top left and light at the bottom right.
  EXPECT_EQ(pixel(image, 1, 1), dark) << "sunken while pressed";
  EXPECT_EQ(pixel(image, 178, 28), light);
  // Released before the leave event, so that the last check sees a button neither pressed nor
  // under the mouse.
  QTest::mouseRelease(&widget, Qt::LeftButton);

  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&widget, &leave);
  EXPECT_EQ(pixel(rendered(widget), 1, 1), kLightBlue);
}

// Reads the fields as local time, which makes a picker's value comparable with
// currentMSecsSinceEpoch().
qint64 msecsOf(const LocalTime& t) {
  return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second, t.millisecond))
      .toMSecsSinceEpoch();
}

TEST_F(Input, PickersStartAtTheirCreationAndChangeOnlyTheirOwnPart) {
  const qint64 before = QDateTime::currentMSecsSinceEpoch();
  auto date = windows.createPicker(*main, platform::PickerField::Date);
  auto time = windows.createPicker(*main, platform::PickerField::Time);
  const qint64 after = QDateTime::currentMSecsSinceEpoch();
  // At the whole second they were made in, as they show it.
  for (platform::Picker* picker : {date.get(), time.get()}) {
    // The lower bound is cut to the whole second because the picker's value is. With before at
    // 10750 and a picker made at 10800, the value is 10000: less than before, but not less than
    // 10000.
    EXPECT_GE(msecsOf(picker->value()), before - before % 1000);
    EXPECT_LE(msecsOf(picker->value()), after);
    EXPECT_EQ(picker->value().millisecond, 0);
  }
  const LocalTime created = date->value();

  auto& dateEdit = static_cast<QDateTimeEdit&>(*widgetOf(*date));
  auto& timeEdit = static_cast<QDateTimeEdit&>(*widgetOf(*time));
  EXPECT_TRUE(dateEdit.calendarPopup());
  dateEdit.setDate(QDate(2024, 12, 31));
  timeEdit.setTime(QTime(23, 59, 59));

  const LocalTime d = date->value();
  EXPECT_EQ((std::tuple{d.year, d.month, d.day}), (std::tuple{2024, 12, 31}));
  // Setting the date must leave the time of day from creation untouched; the time picker is
  // checked the other way round below.
  EXPECT_EQ((std::tuple{d.hour, d.minute, d.second, d.millisecond}),
            (std::tuple{created.hour, created.minute, created.second, created.millisecond}));
  const LocalTime t = time->value();
  EXPECT_EQ((std::tuple{t.hour, t.minute, t.second}), (std::tuple{23, 59, 59}));
  EXPECT_EQ((std::tuple{t.year, t.month, t.day}),
            (std::tuple{created.year, created.month, created.day}));
}

TEST(PickerFormats, DatesKeepFourDigitYearsAndTimesDropTheZone) {
  // A two-digit year grows to four digits, a four-digit one is not extended again, and a quoted
  // 'yy' is literal text that stays.
  const std::pair<const char*, const char*> dates[] = {{"dd.MM.yyyy", "dd.MM.yyyy"},
                                                       {"M/d/yy", "M/d/yyyy"},
                                                       {"yy-MM-dd", "yyyy-MM-dd"},
                                                       {"d 'yy' yy", "d 'yy' yyyy"},
                                                       {"d MMM yyyy", "d MMM yyyy"}};
  for (auto [format, expected] : dates) {
    EXPECT_EQ(withFullYear(QString::fromLatin1(format)), QString::fromLatin1(expected)) << format;
  }
  // The zone goes together with the space that joined it, at the end or at the start. The t inside
  // the quoted 'at' is literal and stays.
  const std::pair<const char*, const char*> times[] = {{"HH:mm:ss t", "HH:mm:ss"},
                                                       {"h:mm:ss AP t", "h:mm:ss AP"},
                                                       {"H:mm:ss", "H:mm:ss"},
                                                       {"tt HH:mm:ss", "HH:mm:ss"},
                                                       {"HH:mm:ss 'at' t", "HH:mm:ss 'at'"}};
  for (auto [format, expected] : times) {
    EXPECT_EQ(withoutTimeZone(QString::fromLatin1(format)), QString::fromLatin1(expected))
        << format;
  }
}

// In a locale whose time does not fit the field ("2:11:08 PM" in 80 pixels of bold text), the
// field shows 24 hours with seconds; one that fits keeps its own. The date keeps the locale's
// short form where it fits.
TEST_F(Input, PickersNeverCutTheirText) {
  struct Case {
    const char* locale;
    platform::PickerField field;
    int width;
    const char* format;
  };
  const Case cases[] = {{"ru_RU", platform::PickerField::Time, 80, "HH:mm:ss"},
                        {"en_US", platform::PickerField::Time, 80, "HH:mm:ss"},
                        {"en_US", platform::PickerField::Time, 200, "h:mm:ss AP"},
                        {"ru_RU", platform::PickerField::Date, 90, "dd.MM.yyyy"},
                        {"en_US", platform::PickerField::Date, 90, "M/d/yyyy"}};
  // Keeps the default locale for the restore after the loop. The checks inside are EXPECTs, which
  // go on after a failure; an ASSERT there would skip the restore and leave later tests in a
  // foreign locale.
  const QLocale system;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.locale) + " " + std::to_string(c.width));
    QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
    auto picker = windows.createPicker(*main, c.field);
    // Font and width both decide whether a format fits, so they are set before the format is read.
    // Bold text needs more room.
    picker->setFont({"MS Sans Serif", 8, true, platform::rgb(255, 0, 0)});
    picker->setBounds({0, 0, c.width, 21});
    auto* edit = static_cast<QDateTimeEdit*>(widgetOf(*picker));
    // In 12-hour form this is 10:58:58 PM, with a two-digit hour, so it needs more room than a
    // time such as 2:11:08 PM.
    edit->setTime(QTime(22, 58, 58));
    EXPECT_EQ(edit->displayFormat(), QString::fromLatin1(c.format));
    // The text is drawn in the inner line edit, so its width is the limit, not that of the whole
    // field with its buttons.
    const QLineEdit* line = edit->findChild<QLineEdit*>();
    EXPECT_LE(edit->fontMetrics().horizontalAdvance(line->text()), line->contentsRect().width())
        << line->text().toStdString();
    EXPECT_EQ(edit->time(), QTime(22, 58, 58)) << "a changed format keeps the value";
  }
  QLocale::setDefault(system);
}

// The toolkit's own menus in the program's language, where its translations are installed.
TEST(ToolkitTranslation, AFieldsContextMenuSpeaksRussian) {
  QLineEdit field;
  // Taken before the translation exists, for comparison. The temporary menu lives until the end of
  // the statement, long enough for its text to be copied.
  const QString english =
      std::unique_ptr<QMenu>(field.createStandardContextMenu())->actions().value(0)->text();
  ToolkitTranslation translation;
  if (!translation.loaded()) GTEST_SKIP() << "the toolkit's translations are not installed";
  // A second menu is needed because the entries get their texts when the menu is created.
  std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
  const QString first = menu->actions().value(0)->text();
  EXPECT_NE(first, english);
  // One Cyrillic letter is enough, since an entry may also hold Latin characters such as a
  // shortcut. Differing from the earlier text alone would not show that the language is the right
  // one.
  EXPECT_TRUE(std::any_of(first.begin(), first.end(), [](QChar c) {
    return c.script() == QChar::Script_Cyrillic;
  })) << first.toStdString();
}

}  // namespace
}  // namespace zelmo::qt::testing
