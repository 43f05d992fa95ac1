// Keeping the main window on top: it stays where it is and stays shown; and the note for a
// desktop that decides the stacking itself names the desktop's own way only where it is known.

#include <QGuiApplication>
#include <QTest>

#include "QtTestSupport.h"
#include "platform/qt/StackingNote.h"

namespace zelmo::qt::testing {
namespace {

class Topmost : public WindowFixture {
 protected:
  bool onX11() const { return QGuiApplication::platformName() == QStringLiteral("xcb"); }
};

TEST_F(Topmost, KeepsTheWindowShownWhereItIs) {
  main->setOuterSize(198, 93);
  showMain();
  const QRect place(20, 105, 198, 93);
  auto settled = [&] {
    // A window manager answers a while later.
    (void)QTest::qWaitFor([&] { return mainWidget().frameGeometry() == place; }, 3000);
    return mainWidget().frameGeometry();
  };
  ASSERT_EQ(settled(), place);
  for (bool topmost : {true, false, true}) {
    main->setTopmost(topmost);
    QTest::qWait(20);
    EXPECT_TRUE(mainWidget().isVisible()) << topmost;
    EXPECT_EQ(settled(), place) << topmost;
    // Off X11 the state is Qt's own flag; on X11 the window manager holds it.
    if (!onX11()) {
      EXPECT_EQ(mainWidget().windowFlags().testFlag(Qt::WindowStaysOnTopHint), topmost);
    }
  }
}

TEST_F(Topmost, AWindowNotYetShownTakesTheStateAlong) {
  main->setTopmost(true);
  EXPECT_FALSE(mainWidget().isVisible());
  EXPECT_TRUE(mainWidget().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  main->setTopmost(false);
  EXPECT_FALSE(mainWidget().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

// XDG_CURRENT_DESKTOP is a list, the most specific name first; only GNOME's and KDE's ways
// are named, and no desktop is told of a menu it does not have.
TEST(StackingNoteText, NamesTheWayOnlyOfTheDesktopsThatHaveOne) {
  struct Case {
    const char* desktop;
    const char* noteHolds;  // empty: no way named
    const char* lineHolds;
  };
  const Case cases[] = {{"GNOME", "Alt+Пробел", "\"Always on Top\""},
                        {"ubuntu:GNOME", "Alt+Пробел", "\"Always on Top\""},
                        {"KDE", "Alt+F3", "\"Keep Above Others\""},
                        {"sway", "", ""},
                        {"GNOMEish", "", ""},
                        {"", "", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.desktop);
    const std::string note = stackingNote(c.desktop);
    const std::string line = stackingLine(c.desktop);
    EXPECT_EQ(note.rfind("Этот рабочий стол сам решает", 0), 0u);
    EXPECT_EQ(line.rfind("zelmo: this desktop decides itself", 0), 0u);
    EXPECT_EQ(line.back(), '\n');
    if (*c.noteHolds == '\0') {
      EXPECT_EQ(note.find("меню"), std::string::npos) << note;
      EXPECT_EQ(line.find("menu"), std::string::npos) << line;
    } else {
      EXPECT_NE(note.find(c.noteHolds), std::string::npos) << note;
      EXPECT_NE(line.find(c.lineHolds), std::string::npos) << line;
    }
  }
}

}  // namespace
}  // namespace zelmo::qt::testing
