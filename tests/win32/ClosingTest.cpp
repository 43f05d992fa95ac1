// Closing the main window on the real system: however it is asked for, the closing steps
// run once, the window is destroyed and the message loop ends, also when the request comes
// inside a loop of the system's own (a menu's, a message box's), which dispatches it and
// goes on.

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <utility>

#include "platform/win32/NativeControl.h"
#include "platform/win32/Win32Windows.h"
#include "platform/win32/WinApi.h"

namespace zelmo::win32 {
namespace {

// The request to close, from another thread as from another program, once the window's
// thread is where the test wants it.
class Closer {
 public:
  Closer(HWND window, std::function<bool()> ready) : window_(window) {
    thread_ = std::thread([this, ready] {
      for (int i = 0; i < 400 && !ready(); ++i) Sleep(25);
      readySeen_ = ready();
      PostMessageW(window_, WM_CLOSE, 0, 0);
      PostMessageW(window_, WM_CLOSE, 0, 0);
    });
  }
  ~Closer() {
    if (thread_.joinable()) thread_.join();
  }
  bool readySeen() {
    if (thread_.joinable()) thread_.join();
    return readySeen_;
  }

 private:
  HWND window_;
  std::thread thread_;
  std::atomic<bool> readySeen_ = false;
};

class Win32ClosingTest;
// The test whose window a timer's tick opens the box over.
Win32ClosingTest* boxOwner = nullptr;

class Win32ClosingTest : public ::testing::Test {
 public:
  // The box of a failure the user must know of, owned by the window; returns when it is
  // closed.
  void openBox() {
    windows.messageBox(window.get(), "Не удалось произвести запись в реестр", "Dudazo-Zazoz");
    boxReturned = true;
  }

 protected:
  Win32ClosingTest() {
    window->setBounds({20, 105, 198, 93});
    window->setText("zelmob V1.1");
    window->onClose([this] { ++closings; });
    window->show();
  }
  HWND top() const { return dynamic_cast<NativeControl&>(*window).window(); }
  DWORD thread() const { return GetWindowThreadProcessId(top(), nullptr); }
  bool inMenu() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(thread(), &info) && (info.flags & GUI_INMENUMODE);
  }
  // A message box of the window's thread on the screen.
  bool boxShown() const {
    HWND box = FindWindowW(L"#32770", L"Dudazo-Zazoz");
    return box && IsWindowVisible(box) && GetWindowThreadProcessId(box, nullptr) == thread();
  }
  // run() until it returns, bounded by a timer of our own that ends a menu left open too.
  void runBounded() {
    const UINT_PTR bound = SetTimer(nullptr, 0, 15000, [](HWND, UINT, UINT_PTR id, DWORD) {
      KillTimer(nullptr, id);
      ADD_FAILURE() << "the loop still runs 15 s later";
      EndMenu();
      PostQuitMessage(1);
    });
    windows.run();
    KillTimer(nullptr, bound);
  }

  Win32Windows windows;
  std::unique_ptr<platform::MainWindow> window = windows.createMainWindow();
  int closings = 0;
  bool boxReturned = false;
};

// Each way of asking, on a window of its own. The end of the session is sent, not posted:
// the window's thread takes it inside its wait for the next message, from which only the
// quit message wakes the loop.
TEST_F(Win32ClosingTest, EachWayOfClosingRunsTheStepsOnceAndEndsTheLoop) {
  PostMessageW(top(), WM_CLOSE, 0, 0);
  runBounded();
  ASSERT_EQ(closings, 1);
  ASSERT_FALSE(IsWindow(top()));

  const std::pair<const char*, std::function<std::thread(HWND)>> ways[] = {
      {"WM_CLOSE, twice",
       [](HWND w) {
         PostMessageW(w, WM_CLOSE, 0, 0);
         PostMessageW(w, WM_CLOSE, 0, 0);
         return std::thread();
       }},
      {"the close button",
       [](HWND w) {
         PostMessageW(w, WM_SYSCOMMAND, SC_CLOSE, 0);
         return std::thread();
       }},
      {"the end of the session", [](HWND w) {
         return std::thread([w] {
           Sleep(200);
           SendMessageW(w, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF);
           SendMessageW(w, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
         });
       }}};
  for (const auto& [name, ask] : ways) {
    SCOPED_TRACE(name);
    auto other = windows.createMainWindow();
    int closed = 0;
    other->onClose([&] { ++closed; });
    other->show();
    HWND w = dynamic_cast<NativeControl&>(*other).window();
    std::thread asker = ask(w);
    runBounded();
    if (asker.joinable()) asker.join();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(IsWindow(w)) << "destroyed at the closing";
  }
}

// Alt, as the keyboard gives it: the thread runs the menu loop when the request comes.
TEST_F(Win32ClosingTest, ClosingInsideTheMenuLoopEndsTheMenuAndTheLoop) {
  PostMessageW(top(), WM_SYSKEYDOWN, VK_MENU, 0x20000001);
  PostMessageW(top(), WM_SYSKEYUP, VK_MENU, 0xC0000001);
  Closer closer(top(), [this] { return inMenu(); });
  runBounded();
  EXPECT_TRUE(closer.readySeen()) << "the menu loop ran";
  EXPECT_EQ(closings, 1);
  EXPECT_FALSE(IsWindow(top()));
  EXPECT_FALSE(inMenu());
}

// The box's own loop dispatches the request; the box goes with its window.
TEST_F(Win32ClosingTest, ClosingWhileAMessageBoxIsOpenTakesTheBoxAlongAndEndsTheLoop) {
  boxOwner = this;
  SetTimer(nullptr, 0, 10, [](HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    boxOwner->openBox();
  });
  Closer closer(top(), [this] { return boxShown(); });
  runBounded();
  EXPECT_TRUE(closer.readySeen()) << "the box was open";
  EXPECT_TRUE(boxReturned);
  EXPECT_EQ(closings, 1);
  EXPECT_FALSE(IsWindow(top()));
  EXPECT_FALSE(boxShown());
}

}  // namespace
}  // namespace zelmo::win32
