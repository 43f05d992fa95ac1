// The main window's outer geometry, frame, icon, handle, close and message loop, and the
// message box it owns.

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "QtTestSupport.h"
#include "platform/qt/CaptionBar.h"
#include "platform/qt/QtMainWindow.h"
#include "platform/qt/QtTimers.h"

namespace zelmo::qt::testing {
namespace {

class MainWindow : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    main->setOuterSize(198, 93);
  }
  // A window manager decorates and moves the window a while after it is shown.
  QRect outerOnceSettled(const QRect& expected) {
    (void)QTest::qWaitFor([&] { return mainWidget().frameGeometry() == expected; }, 3000);
    return mainWidget().frameGeometry();
  }
};

// The frame and caption are part of the size: without a window manager there is none,
// on the offscreen platform a small one, under a window manager its own.
TEST_F(MainWindow, OuterSizeIncludesTheFrameWhateverItIs) {
  showMain();
  EXPECT_EQ(outerOnceSettled(QRect(20, 105, 198, 93)), QRect(20, 105, 198, 93));
  const QSize client = mainWidget().size();
  EXPECT_LE(client.width(), 198);
  EXPECT_LE(client.height(), 93);
  EXPECT_EQ(main->outerWidth(), 198);
  EXPECT_EQ(main->outerHeight(), 93);
}

TEST_F(MainWindow, SizeChangesKeepTheTopLeftCorner) {
  showMain();
  outerOnceSettled(QRect(20, 105, 198, 93));
  for (auto [width, height] : {std::pair{423, 93}, {423, 183}, {195, 183}, {195, 93}}) {
    main->setOuterSize(width, height);
    EXPECT_EQ(outerOnceSettled(QRect(20, 105, width, height)), QRect(20, 105, width, height));
  }
}

TEST_F(MainWindow, UserCannotResizeOrMaximise) {
  showMain();
  EXPECT_EQ(mainWidget().minimumSize(), mainWidget().maximumSize());
  const Qt::WindowFlags flags = mainWidget().windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(MainWindow, StaysHiddenUntilShown) {
  auto label = windows.createLabel(*main, {});
  EXPECT_FALSE(mainWidget().isVisible());
  showMain();
  EXPECT_TRUE(widgetOf(*label)->isVisible());
}

TEST_F(MainWindow, CarriesTheProgramIcon) {
  EXPECT_TRUE(QIcon(QStringLiteral(":/ICON0.png")).availableSizes().contains(QSize(256, 256)));
  main->setProgramIcon();
  QCoreApplication::processEvents();
  EXPECT_TRUE(mainWidget().windowIcon().isNull()) << "not before the first frame";
  showMain();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !mainWidget().windowIcon().isNull(); }));
  EXPECT_TRUE(mainWidget().windowIcon().availableSizes().contains(QSize(256, 256)));
}

// A close request is never refused; it is reported once and ends the message loop.
TEST_F(MainWindow, CloseEndsTheLoopAfterTellingTheHandler) {
  int closings = 0;
  bool visibleWhenTold = false;
  main->onClose([&] {
    ++closings;
    visibleWhenTold = mainWidget().isVisible();
  });
  showMain();
  QTimer::singleShot(0, &mainWidget(), [&] { mainWidget().close(); });
  windows.run();
  EXPECT_EQ(closings, 1);
  EXPECT_TRUE(visibleWhenTold);
  EXPECT_FALSE(mainWidget().isVisible());
  mainWidget().close();
  EXPECT_EQ(closings, 1);
  windows.run();  // returns at once: no main window is open any more
}

// Where the desktop's caption would offer maximise (Wayland), the window draws its own:
// title, minimise and close, inside the same outer size, the controls below it.
TEST(DrawnCaption, HasMinimiseAndCloseOnlyAndKeepsTheOuterSize) {
  bool closed = false;
  QtMainWindow main([&] { closed = true; }, true);
  QtWindows windows;
  main.setText("zelmob V1.1");
  main.setPosition(20, 105);
  main.setOuterSize(198, 93);
  auto button = windows.createPushButton(main);
  button->setBounds({6, 10, 50, 15});
  int closings = 0;
  main.onClose([&] { ++closings; });
  main.show();

  QWidget* window = widgetOf(*button)->window();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(window->size(), QSize(198, 93));
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  EXPECT_EQ(main.outerWidth(), 198);
  // The controls' coordinates start below the caption, inside the border.
  EXPECT_EQ(widgetOf(*button)->mapTo(window, QPoint(0, 0)),
            QPoint(CaptionBar::kBorder + 6, CaptionBar::kHeight + 10));

  CaptionBar* caption = main.caption();
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->findChildren<QAbstractButton*>().size(), 2);
  EXPECT_EQ(caption->minimiseButton()->accessibleName(), utf8(u8"Свернуть"));
  EXPECT_EQ(caption->closeButton()->accessibleName(), utf8(u8"Закрыть"));
  main.setOuterSize(423, 183);
  EXPECT_EQ(window->size(), QSize(423, 183));
  EXPECT_LT(caption->closeButton()->geometry().right(), 423);
  EXPECT_GT(caption->minimiseButton()->x(), 423 / 2);

  caption->closeButton()->click();
  EXPECT_EQ(closings, 1);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(window->isVisible());
}

class MessageBox : public WindowFixture {
 protected:
  // Answers the box once it is up, after looking at it.
  void whenShown(std::function<void(QMessageBox&)> look) {
    QTimer::singleShot(0, [look = std::move(look)] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      look(*box);
      box->button(QMessageBox::Ok)->click();
    });
  }
};

TEST_F(MessageBox, IsOwnedByTheMainWindowWithTextTitleAndOk) {
  bool looked = false;
  whenShown([&](QMessageBox& box) {
    looked = true;
    EXPECT_EQ(box.parentWidget(), &mainWidget());
    EXPECT_TRUE(box.isModal());
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Dudazo-Zazoz"));
    EXPECT_EQ(box.text(), utf8(u8"Ошибка синтаксиса\nОбнаружена в позиции 3"));
    EXPECT_EQ(box.buttons().size(), 1);
    EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
  });
  windows.messageBox(main.get(), "Ошибка синтаксиса\r\nОбнаружена в позиции 3", "Dudazo-Zazoz");
  EXPECT_TRUE(looked);
}

TEST_F(MessageBox, WithoutOwnerStandsAlone) {
  bool looked = false;
  whenShown([&](QMessageBox& box) {
    looked = true;
    EXPECT_EQ(box.parentWidget(), nullptr);
    EXPECT_EQ(box.text(), utf8(u8"Сделано в Skhema."));
  });
  windows.messageBox(nullptr, "Сделано в Skhema.", "Skhema Info");
  EXPECT_TRUE(looked);
}

// The box's own loop goes on delivering the clock's ticks; the first of them closes it.
TEST_F(MessageBox, TimersTickWhileItIsOpen) {
  int ticks = 0;
  QtTimers timers;
  auto timer = timers.createSecondTimer(platform::FirstTick::NextSecond, [&] {
    ++ticks;
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
  });
  timer->start();
  windows.messageBox(main.get(), "Ждём", "Dudazo-Zazoz");
  EXPECT_GE(ticks, 1);
}

}  // namespace
}  // namespace zelmo::qt::testing
