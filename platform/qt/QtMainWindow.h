#pragma once
// The program's one top-level window. Its size is the outer size, frame and caption
// included: the frame is learnt from the window manager once the window is decorated,
// and the client area is set to what is left.

#include <QMargins>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

#include "platform/qt/Announcer.h"
#include "platform/qt/WaylandAttention.h"
#include "platform/qt/WidgetControl.h"

namespace zelmo::qt {

class CaptionBar;

class MainWindowWidget : public QWidget {
 public:
  explicit MainWindowWidget(bool drawnCaption);

  std::function<void()> closeRequested;
  std::function<void()> frameMayHaveChanged;
  // Run once, in the pass of the event loop after the window's first paint.
  std::function<void()> afterFirstFrame;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool drawnCaption_;
};

class QtMainWindow final : public WidgetControl<platform::MainWindow, MainWindowWidget> {
 public:
  // closed: told once, when the window has closed or is destroyed unclosed. drawnCaption:
  // the window draws its own caption and border (CaptionBar) instead of the desktop's; the
  // controls then lie in a client area below the caption.
  QtMainWindow(std::function<void()> closed, bool drawnCaption);
  ~QtMainWindow() override;

  // The client area, which holds the controls.
  QWidget* widget() const override;
  CaptionBar* caption() const { return caption_; }

  void setBounds(const platform::Rect& bounds) override;
  void setText(const std::string& caption) override;

  void setPosition(int left, int top) override;
  void setOuterSize(int width, int height) override;
  int outerWidth() const override;
  int outerHeight() const override;
  void setProgramIcon() override;
  void show() override;
  void onClose(std::function<void()> handler) override { onClose_ = std::move(handler); }
  // X11: the window manager's _NET_WM_STATE_ABOVE while the window is shown, the toolkit's
  // stay-on-top flag before; native Wayland: nothing, said once on the standard error output.
  void setTopmost(bool topmost) override;
  // X11: a second after each request (and after showing with one), or as soon as the
  // window manager's _NET_WM_STATE agrees, the state is read back; where it does not agree
  // (a window manager that ignores the request or has no such state) the note is told.
  void onStackingNote(std::function<void(const std::string&)> handler) override {
    onStackingNote_ = std::move(handler);
  }
  // X11: the urgency hint and the window manager's attention state, until false; native
  // Wayland: the compositor's activation request (xdg_activation_v1); other displays: the
  // toolkit's alert. The last two last until the window is activated.
  void requestAttention(bool wanted) override;
  void announce(const std::string& text) override;

 private:
  void close();
  void checkStacking();
  void readBackStacking();
  void tellStackingNotKept();
  void learnFrame();
  void keepFixedSize();
  void applyOuterSize();

  std::function<void()> closed_;
  std::function<void()> onClose_;
  bool isClosed_ = false;
  bool wantsAttention_ = false;
  bool toldStackingLimit_ = false;
  bool markedFixedFrame_ = false;
  std::optional<bool> wantsTopmost_;
  std::function<void(const std::string&)> onStackingNote_;
  QTimer stackingCheck_;
  int stackingReads_ = 0;
  QSize outer_;
  QMargins frame_;                 // zero until the window manager has decorated the window
  CaptionBar* caption_ = nullptr;  // owned by the window, with client_
  QWidget* client_ = nullptr;
  Announcer announcer_;
  WaylandAttention waylandAttention_;
};

}  // namespace zelmo::qt
