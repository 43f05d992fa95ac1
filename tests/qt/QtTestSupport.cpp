/*
 * Shows the fixture's main window and waits for its exposure.
 */
#include "QtTestSupport.h"

#include <QTest>

namespace zelmo::qt::testing {

void WindowFixture::showMain() {
  main->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWidget()));
}

}  // namespace zelmo::qt::testing
