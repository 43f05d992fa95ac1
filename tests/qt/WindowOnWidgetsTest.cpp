// The real program on real Qt widgets: the user's clicks on "СТАРТ", "СТОП" and the size
// buttons reach it, its texts reach the screen converted from Windows-1251, and the
// pickers' values feed the alarm moment. Time runs on the virtual clock.

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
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
  test.desktop.runEntries["Zelmob.exe"] = "/opt/zelmo/Zelmo.exe";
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
  EXPECT_EQ(test.desktop.runEntries["Zelmob.exe"], "/opt/zelmo/Zelmo.exe");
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

}  // namespace
}  // namespace zelmo::qt::testing

namespace zelmo::qt::testing {
namespace {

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
