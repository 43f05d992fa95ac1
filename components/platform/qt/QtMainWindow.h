#pragma once
// The program's one top-level window. Its size is the outer size, frame and caption
// included: the frame is learnt from the window manager once the window is decorated,
// and the client area is set to what is left.

#include <QMargins>
#include <QWidget>
#include <functional>

#include "components/platform/qt/WidgetControl.h"

namespace zelmo::qt {

class MainWindowWidget : public QWidget {
 public:
  MainWindowWidget();

  std::function<void()> closeRequested;
  std::function<void()> frameMayHaveChanged;
  // Run once, in the pass of the event loop after the window's first paint.
  std::function<void()> afterFirstFrame;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
};

class QtMainWindow final : public WidgetControl<platform::MainWindow, MainWindowWidget> {
 public:
  // closed: told once, when the window has closed or is destroyed unclosed.
  explicit QtMainWindow(std::function<void()> closed);
  ~QtMainWindow() override;

  void setBounds(const platform::Rect& bounds) override;
  void setText(const std::string& caption) override;

  void setPosition(int left, int top) override;
  void setOuterSize(int width, int height) override;
  int outerWidth() const override;
  int outerHeight() const override;
  void setProgramIcon() override;
  void show() override;
  void onClose(std::function<void()> handler) override { onClose_ = std::move(handler); }
  int64_t handle() const override;

 private:
  void close();
  void learnFrame();
  void applyOuterSize();

  std::function<void()> closed_;
  std::function<void()> onClose_;
  bool isClosed_ = false;
  QSize outer_;
  QMargins frame_;  // zero until the window manager has decorated the window
};

}  // namespace zelmo::qt
