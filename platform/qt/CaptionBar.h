#pragma once
// The main window's caption where the desktop draws none that fits it: on a Wayland desktop
// without server-side decorations the toolkit's own title bar offers maximise to a window of
// fixed size. This one shows the window's title, a minimise and a close button, and moves
// the window when dragged; double-clicking does nothing, as the window has one size.

#include <QWidget>

class QToolButton;

namespace zelmo::qt {

class CaptionBar : public QWidget {
 public:
  // Height of the bar, and of the border drawn around the window beside it.
  static constexpr int kHeight = 20;
  static constexpr int kBorder = 1;

  explicit CaptionBar(QWidget* window);

  QToolButton* minimiseButton() const { return minimise_; }
  QToolButton* closeButton() const { return close_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QToolButton* minimise_;
  QToolButton* close_;
};

}  // namespace zelmo::qt
