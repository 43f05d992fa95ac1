// The real program on real Qt widgets: the user's clicks on "СТАРТ", "СТОП" and the size
// buttons reach it, its texts reach the screen converted from Windows-1251, and the
// pickers' values feed the alarm moment. Time runs on the virtual clock.

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include "QtTestSupport.h"
#include "app/AlarmWindow.h"
#include "platform/qt/QtText.h"
#include "platform/test/TestPlatform.h"

namespace zelmo::qt::testing {
namespace {

class WindowOnWidgets : public ::testing::Test {
 protected:
  WindowOnWidgets() {
    test.clock.setNow({2024, 3, 5, 7, 8, 9, 0});
    test.memoryFiles.files["Speaker.txt"] = "1 первая=C,100\r\n2 ёлка=D,100\r\n";
    alarmWindow = std::make_unique<AlarmWindow>(bundle);
    alarmWindow->start();
    window = QApplication::topLevelWidgets().isEmpty() ? nullptr : findWindow();
  }
  ~WindowOnWidgets() override { alarmWindow.reset(); }

  static QWidget* findWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->windowTitle() == utf8(u8"zelmob V1.1") && w->isVisible()) return w;
    return nullptr;
  }
  template <class W>
  W* child(const char8_t* text) {
    for (W* w : window->findChildren<W*>())
      if (w->text() == utf8(text)) return w;
    return nullptr;
  }
  QLineEdit* countdownField() {
    for (QLineEdit* e : window->findChildren<QLineEdit*>())
      if (e->isReadOnly()) return e;
    return nullptr;
  }
  void click(QAbstractButton* button) {
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
  }

  zelmo::testing::TestPlatform test;
  QtWindows windows;
  platform::Platform bundle{windows,          test.clock,   test.clock,
                            test.memoryFiles, test.desktop, test.tones};
  std::unique_ptr<AlarmWindow> alarmWindow;
  QWidget* window = nullptr;
};

TEST_F(WindowOnWidgets, TheWindowShowsItsTextsInItsOwnLetters) {
  ASSERT_NE(window, nullptr);
  auto* list = window->findChild<QListView*>();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->model()->rowCount(), 2);
  EXPECT_EQ(list->model()->index(1, 0).data().toString(), utf8(u8"Ёлка"));
  QLineEdit* field = countdownField();
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->text(), utf8(u8"0 дней 0 часов 0 минут"));
}

// The melody list is heard by its group's caption; the autostart box starts ticked only
// when an entry starts this program with the session.
TEST_F(WindowOnWidgets, TheMelodyListIsNamedAndTheAutostartBoxTellsTheTruthAtStart) {
  ASSERT_NE(window, nullptr);
  auto* list = window->findChild<QListView*>();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->accessibleName(), utf8(u8"Выбор мелодии будильника"));
  auto* box = child<QCheckBox>(u8"Автозагрузка будильника");
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->isChecked());

  alarmWindow.reset();
  // The melody base lies in the current directory: the session starts the program there.
  test.desktop.runEntries["Zelmob.exe"] = {"/opt/zelmo/zelmo", "."};
  alarmWindow = std::make_unique<AlarmWindow>(bundle);
  alarmWindow->start();
  window = findWindow();
  ASSERT_NE(window, nullptr);
  box = child<QCheckBox>(u8"Автозагрузка будильника");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isChecked());
  EXPECT_TRUE(test.desktop.runEntryWrites.empty()) << "ticked without writing";
  click(box);
  EXPECT_TRUE(test.desktop.runEntries.empty());
  click(box);
  EXPECT_EQ(test.desktop.runEntries["Zelmob.exe"],
            (zelmo::testing::TestDesktop::RunEntry{"/opt/zelmo/zelmo", "."}));
  EXPECT_TRUE(box->isChecked());
}

TEST_F(WindowOnWidgets, StartAndStopClicksReachTheAlarm) {
  ASSERT_NE(window, nullptr);
  click(child<QAbstractButton>(u8">"));
  click(child<QAbstractButton>(u8"V"));
  EXPECT_NE(child<QAbstractButton>(u8"<"), nullptr);
  EXPECT_EQ(window->frameGeometry().width(), 423);

  // The pickers' values feed the moment: the date of the one, the time of day of the other.
  auto pickers = window->findChildren<QDateTimeEdit*>();
  ASSERT_EQ(pickers.size(), 2);
  pickers[0]->setDate(QDate(2024, 3, 5));
  pickers[1]->setTime(QTime(7, 9, 12));

  // 07:09:12 is 62 s after the first tick; its day fraction, cut to nine decimals, rounds up.
  click(child<QPushButton>(u8"СТАРТ"));
  QLineEdit* field = countdownField();
  EXPECT_EQ(field->text(), QString());
  test.clock.advance(1000);
  EXPECT_EQ(field->text(), utf8(u8"  1 минута 2 секунды"));

  click(child<QPushButton>(u8"СТОП"));
  test.clock.advance(3000);
  EXPECT_EQ(field->text(), utf8(u8"  1 минута 2 секунды")) << "СТОП freezes the countdown";
}

// A time typed into the picker is that second, to the millisecond: typed 3 s ahead of the
// clock, the alarm rings on the tick at which the clock shows it, whatever the milliseconds
// of the moment the picker was made at.
TEST_F(WindowOnWidgets, ATimeTypedThreeSecondsAheadRingsOnTheTickThatShowsIt) {
  // The pickers start at the real clock: made well inside one of its seconds.
  alarmWindow.reset();
  while (QTime::currentTime().msec() < 100 || QTime::currentTime().msec() > 800) QTest::qSleep(5);
  alarmWindow = std::make_unique<AlarmWindow>(bundle);
  alarmWindow->start();
  window = findWindow();
  ASSERT_NE(window, nullptr);
  click(child<QAbstractButton>(u8">"));
  click(child<QAbstractButton>(u8"V"));
  auto pickers = window->findChildren<QDateTimeEdit*>();
  ASSERT_EQ(pickers.size(), 2);
  EXPECT_EQ(pickers[1]->time().msec(), 0) << "it starts at a whole second";

  // Its digits in the picker's own format, from its first part on, as the user types them.
  auto type = [](QDateTimeEdit* picker, QString text) {
    picker->setFocus();
    picker->setSelectedSection(picker->sectionAt(0));
    text.removeIf([](QChar c) { return !c.isDigit(); });
    QTest::keyClicks(picker, text);
    QTest::keyClick(picker, Qt::Key_Return);
  };
  type(pickers[0], QDate(2024, 3, 5).toString(pickers[0]->displayFormat()));
  type(pickers[1], QTime(7, 8, 12).toString(pickers[1]->displayFormat()));
  ASSERT_EQ(pickers[0]->date(), QDate(2024, 3, 5));
  ASSERT_EQ(pickers[1]->time().toString(u"HH:mm:ss").toStdString(), "07:08:12");

  QLabel* clock = nullptr;
  for (QLabel* label : window->findChildren<QLabel*>())
    if (label->text().contains(u"07:08:09")) clock = label;
  ASSERT_NE(clock, nullptr);
  auto* link = child<QAbstractButton>(u8"Dudazo-Zazoz");
  ASSERT_NE(link, nullptr);
  const QPalette before = link->palette();
  click(child<QPushButton>(u8"СТАРТ"));
  while (link->palette() == before && test.clock.now().second < 20) test.clock.advance(1);
  EXPECT_EQ(clock->text().trimmed().toStdString(), "07:08:12");
  EXPECT_EQ(test.clock.now().second, 12);
  EXPECT_EQ(test.clock.now().millisecond, 0);
}

}  // namespace
}  // namespace zelmo::qt::testing

namespace zelmo::qt::testing {
namespace {

// Tab walks only through the controls that can be seen, in each of the four sizes, and
// reaches every one of them; a control the window covers again gives its focus back to one in
// view.
TEST_F(WindowOnWidgets, TabGoesOnlyWhereTheEyeCanFollow) {
  ASSERT_NE(window, nullptr);
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  QWidget* client = window;
  auto inView = [&](QWidget* w) {
    return client->rect().contains(QRect(w->mapTo(client, QPoint(0, 0)), w->size()));
  };
  // The controls that take the keyboard's focus and lie wholly in view: what Tab must reach.
  auto reachable = [&] {
    QSet<QWidget*> found;
    for (QWidget* w : client->findChildren<QWidget*>()) {
      QWidget* parent = w->parentWidget();
      const bool control = parent == client || qobject_cast<QGroupBox*>(parent);
      if (control && w->isVisible() && inView(w) && w->focusProxy() == nullptr &&
          w->property("zelmoPolicyInView").isNull() && (w->focusPolicy() & Qt::TabFocus))
        found << w;
    }
    return found;
  };
  auto owner = [&](QWidget* w) {
    while (w && w->parentWidget() != client && !qobject_cast<QGroupBox*>(w->parentWidget()))
      w = w->parentWidget();
    return w;
  };
  const QSize sizes[] = {{198, 93}, {423, 93}, {423, 183}, {195, 183}};
  for (int step = 0; step < 4; ++step) {
    SCOPED_TRACE(step);
    if (step == 1 || step == 3) click(child<QAbstractButton>(step == 1 ? u8">" : u8"<"));
    if (step == 2) click(child<QAbstractButton>(u8"V"));
    QCoreApplication::processEvents();
    EXPECT_EQ(window->frameGeometry().size(), sizes[step]);
    window->setFocus(Qt::OtherFocusReason);
    QSet<QWidget*> stops;
    for (int tab = 0; tab < 20; ++tab) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* stop = owner(QApplication::focusWidget());
      ASSERT_NE(stop, nullptr);
      EXPECT_TRUE(inView(stop)) << stop->metaObject()->className() << " at "
                                << stop->mapTo(client, QPoint(0, 0)).x() << ","
                                << stop->mapTo(client, QPoint(0, 0)).y();
      stops << stop;
    }
    EXPECT_EQ(stops, reachable());
    EXPECT_FALSE(stops.isEmpty());
  }
  // At the whole size the focus on the melody list, then the window narrowed: the list is
  // covered and the focus goes to a control in view.
  click(child<QAbstractButton>(u8">"));
  QListView* list = window->findChild<QListView*>();
  ASSERT_NE(list, nullptr);
  list->setFocus(Qt::OtherFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), list);
  click(child<QAbstractButton>(u8"<"));
  QCoreApplication::processEvents();
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_TRUE(inView(owner(QApplication::focusWidget())));
}

// Where the desktop keeps the stacking to itself, the on-top box carries its note, on the
// recording backend and on the real check box alike; elsewhere it has none.
TEST(StackingNote, IsTheOnTopBoxsToolTipWhereTheDesktopHasOne) {
  for (const std::string& note : {std::string("Этот рабочий стол не даёт..."), std::string()}) {
    zelmo::testing::TestPlatform recorded;
    recorded.desktop.stackingNoteValue = note;
    {
      AlarmWindow alarmWindow(recorded.platform());
      const auto* box =
          recorded.windows.find(zelmo::testing::ControlType::CheckBox, "Поверх всех окон");
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->toolTip, note);
      const auto* other = recorded.windows.find(zelmo::testing::ControlType::CheckBox, "Вид цифр");
      EXPECT_EQ(other->toolTip, "");
    }

    zelmo::testing::TestPlatform test;
    test.desktop.stackingNoteValue = note;
    QtWindows windows;
    platform::Platform bundle{windows,          test.clock,   test.clock,
                              test.memoryFiles, test.desktop, test.tones};
    AlarmWindow alarmWindow(bundle);
    QCheckBox* onTop = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
      for (QCheckBox* box : top->findChildren<QCheckBox*>())
        if (box->text() == utf8(u8"Поверх всех окон")) onTop = box;
    ASSERT_NE(onTop, nullptr);
    EXPECT_EQ(onTop->toolTip(), toQString(note));
    // Read after what the box does.
    const QString does = utf8(u8"Держит окно будильника поверх других окон.");
    EXPECT_EQ(onTop->accessibleDescription(), note.empty() ? does : does + u' ' + toQString(note));
  }
}

}  // namespace
}  // namespace zelmo::qt::testing
