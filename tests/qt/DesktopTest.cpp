// Keeping the main window on top: it stays where it is and stays shown.

#include <QGuiApplication>
#include <QTest>

#include "QtTestSupport.h"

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

}  // namespace
}  // namespace zelmo::qt::testing
