#include "platform/qt/QtMainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QImageReader>
#include <QPainter>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>

#include "platform/qt/CaptionBar.h"
#include "platform/qt/QtText.h"
#include "platform/qt/StackingNote.h"
#include "platform/qt/TabChain.h"
#include "platform/qt/WaylandAttention.h"
#include "platform/qt/X11Attention.h"
#include "platform/qt/X11FixedFrame.h"
#include "platform/qt/X11Stacking.h"

namespace zelmo::qt {

namespace {

// A fixed single frame: caption, system menu, minimise and close, no maximise.
constexpr Qt::WindowFlags kFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                   Qt::WindowCloseButtonHint;

// No frame from the desktop: the window draws its own. The toolkit drops the frameless
// hint when any caption part is asked for with it.
constexpr Qt::WindowFlags kOwnFrame = Qt::Window | Qt::FramelessWindowHint;

// The widest real decoration: borders of a few pixels, a caption bar of a few tens. A window
// manager that publishes no frame extents (weston's, on XWayland) leaves the toolkit to take
// the frame window's size, drop shadow included, which would squeeze the client to nothing.
constexpr int kWidestBorder = 16;
constexpr int kTallestCaption = 48;

// The on-top state is read back this often, until the window manager agrees or a second
// has passed.
constexpr std::chrono::milliseconds kStackingReadEvery{100};
constexpr int kStackingReads = 10;

// Where the window manager cannot be asked directly: the toolkit's stay-on-top flag.
// Changing it hides a shown window, which is then shown again at the same place.
void setStaysOnTopFlag(QWidget& window, bool topmost) {
  if (window.windowFlags().testFlag(Qt::WindowStaysOnTopHint) == topmost) return;
  const bool shown = window.isVisible();
  const QPoint place = window.pos();
  window.setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
  if (!shown) return;
  window.move(place);
  window.show();
}

bool isDecoration(const QMargins& frame) {
  return frame.left() <= kWidestBorder && frame.right() <= kWidestBorder &&
         frame.bottom() <= kWidestBorder && frame.top() <= kTallestCaption;
}

// The icon's PNG read by the toolkit's own PNG reader alone: a reader left to find the format
// asks every image format plugin (GIF, ICO, JPEG) whether it reads the file, loading each.
QIcon programIcon() {
  QImageReader reader(QStringLiteral(":/ICON0.png"), "png");
  reader.setAutoDetectImageFormat(false);
  const QImage image = reader.read();
  return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

}  // namespace

MainWindowWidget::MainWindowWidget(bool drawnCaption)
    : QWidget(nullptr, drawnCaption ? kOwnFrame : kFrame), drawnCaption_(drawnCaption) {}

// Around a drawn caption, a border of the caption's colour keeps the window apart from what
// lies behind it.
void MainWindowWidget::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (!drawnCaption_) return;
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void MainWindowWidget::closeEvent(QCloseEvent* event) {
  // Closing is never refused.
  event->accept();
  if (closeRequested) closeRequested();
}

bool MainWindowWidget::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
      if (frameMayHaveChanged) frameMayHaveChanged();
      break;
    case QEvent::Paint:
      if (afterFirstFrame) QTimer::singleShot(0, this, std::exchange(afterFirstFrame, nullptr));
      break;
    default:
      break;
  }
  return handled;
}

QtMainWindow::QtMainWindow(std::function<void()> closed, bool drawnCaption)
    : WidgetControl(new MainWindowWidget(drawnCaption), Surface::Window),
      closed_(std::move(closed)),
      announcer_(*qtWidget()) {
  MainWindowWidget* window = qtWidget();
  window->closeRequested = [&] { close(); };
  window->frameMayHaveChanged = [&] { learnFrame(); };
  window->setAutoFillBackground(true);
  if (drawnCaption) {
    caption_ = new CaptionBar(window);
    client_ = new QWidget(window);
    frame_ = QMargins(CaptionBar::kBorder, CaptionBar::kHeight, CaptionBar::kBorder,
                      CaptionBar::kBorder);
  }
  new TabChain(*widget());  // owned by the client area
  stackingCheck_.setInterval(kStackingReadEvery);
  QObject::connect(&stackingCheck_, &QTimer::timeout, window, [this] { readBackStacking(); });
}

QWidget* QtMainWindow::widget() const {
  return client_ ? client_ : WidgetControl::widget();
}

QtMainWindow::~QtMainWindow() {
  if (auto* widget = qtWidget()) {
    widget->closeRequested = nullptr;
    widget->frameMayHaveChanged = nullptr;
    widget->afterFirstFrame = nullptr;
  }
  if (!isClosed_ && closed_) closed_();
}

void QtMainWindow::setBounds(const platform::Rect& bounds) {
  setPosition(bounds.left, bounds.top);
  setOuterSize(bounds.width, bounds.height);
}

void QtMainWindow::setText(const std::string& caption) {
  if (auto* widget = qtWidget()) widget->setWindowTitle(toQString(caption));
  if (caption_) caption_->update();
}

void QtMainWindow::setPosition(int left, int top) {
  // For a window, move() places the outer frame's corner.
  if (auto* widget = qtWidget()) widget->move(left, top);
}

void QtMainWindow::setOuterSize(int width, int height) {
  outer_ = QSize(width, height);
  applyOuterSize();
}

// The size the program asked for; before that, what the window has.
int QtMainWindow::outerWidth() const {
  if (outer_.isValid()) return outer_.width();
  auto* widget = qtWidget();
  return widget ? widget->frameGeometry().width() : 0;
}

int QtMainWindow::outerHeight() const {
  if (outer_.isValid()) return outer_.height();
  auto* widget = qtWidget();
  return widget ? widget->frameGeometry().height() : 0;
}

// The first frame does not need the icon: decoding it, and handing the window system its
// pixels, follow the first paint.
void QtMainWindow::setProgramIcon() {
  auto* widget = qtWidget();
  if (!widget) return;
  widget->afterFirstFrame = [widget] {
    const QIcon icon = programIcon();
    if (!icon.isNull()) widget->setWindowIcon(icon);
  };
}

// The window itself takes the keyboard focus: the first control of the tab order is the alarm
// date field, which lies outside the small window, and its blinking cursor would wake the
// program twice a second. Tab moves into the controls as usual.
void QtMainWindow::show() {
  auto* widget = qtWidget();
  if (!widget) return;
  widget->setFocus(Qt::OtherFocusReason);
  widget->show();
  if (wantsTopmost_ == true) checkStacking();
}

void QtMainWindow::requestAttention(bool wanted) {
  // Asked on every ringing tick: only a change reaches the desktop.
  auto* widget = qtWidget();
  if (!widget || wanted == wantsAttention_) return;
  wantsAttention_ = wanted;
  // The native window as it is now: the toolkit makes it anew for some changes (the on-top
  // flag), which the widget's own id does not follow.
  QWindow* native = widget->windowHandle();
  if (!widget->isVisible() || !native) return;
  if (askX11Attention(native->winId(), wanted)) return;
  if (!wanted) return;
  // On native Wayland the toolkit's alert marks nothing: the compositor is asked directly.
  if (!waylandAttention_.ask(*native)) QApplication::alert(widget, 0);
}

void QtMainWindow::announce(const std::string& text) {
  announcer_.announce(toQString(text));
}

void QtMainWindow::setTopmost(bool topmost) {
  auto* widget = qtWidget();
  if (!widget) return;
  if (onNativeWayland()) {
    // The flag would only hide and show the window again. Said once per run, when it is
    // first asked for; the on-top box carries the same note.
    if (topmost && !toldStackingLimit_) {
      toldStackingLimit_ = true;
      std::fputs(stackingLine(currentDesktop()).c_str(), stderr);
    }
    return;
  }
  // A window shown is asked for by the X window it has at this moment; one not yet shown
  // takes the state with it when it is mapped.
  wantsTopmost_ = topmost;
  QWindow* shown = widget->isVisible() ? widget->windowHandle() : nullptr;
  if (shown && askWindowManagerAbove(*shown, topmost)) {
    checkStacking();
    return;
  }
  setStaysOnTopFlag(*widget, topmost);
}

void QtMainWindow::checkStacking() {
  if (toldStackingLimit_ || !wantsTopmost_) return;
  stackingReads_ = 0;
  if (!stackingCheck_.isActive()) stackingCheck_.start();
}

void QtMainWindow::readBackStacking() {
  auto* widget = qtWidget();
  QWindow* shown = widget && widget->isVisible() ? widget->windowHandle() : nullptr;
  const std::optional<bool> above = shown ? windowManagerKeepsAbove(*shown) : std::nullopt;
  ++stackingReads_;
  // No window manager to ask, or one that does what it was asked.
  if (!above || *above == wantsTopmost_) {
    stackingCheck_.stop();
    return;
  }
  if (stackingReads_ < kStackingReads) return;
  stackingCheck_.stop();
  tellStackingNotKept();
}

// Once per run, however often the box changes; the box keeps the user's choice.
void QtMainWindow::tellStackingNotKept() {
  if (toldStackingLimit_) return;
  toldStackingLimit_ = true;
  const std::string desktop = currentDesktop();
  std::fputs(stackingLine(desktop).c_str(), stderr);
  if (onStackingNote_) onStackingNote_(stackingNote(desktop));
}

void QtMainWindow::close() {
  if (isClosed_) return;
  isClosed_ = true;
  if (onClose_) onClose_();
  if (closed_) closed_();
}

// A window manager that maximised the window anyway (fluxbox widens it on a horizontal
// maximise) is asked to take that back, and the window keeps its size.
void QtMainWindow::keepFixedSize() {
  auto* widget = qtWidget();
  QWindow* shown = widget && widget->isVisible() ? widget->windowHandle() : nullptr;
  if (!shown || caption_) return;
  if (!markedFixedFrame_) {
    markedFixedFrame_ = true;
    markFixedFrame(*shown);
  }
  if (widget->size() == widget->minimumSize() || widget->minimumSize() != widget->maximumSize())
    return;
  refuseMaximise(*shown);
  widget->resize(widget->minimumSize());
}

void QtMainWindow::learnFrame() {
  auto* widget = qtWidget();
  keepFixedSize();
  // A caption of its own is the whole frame.
  if (!widget || !widget->isVisible() || caption_) return;
  const QRect outer = widget->frameGeometry();
  const QRect inner = widget->geometry();
  const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                       outer.right() - inner.right(), outer.bottom() - inner.bottom());
  // A frame no decoration has is not trusted: the window keeps the frame it knew.
  if (frame == frame_ || !isDecoration(frame)) return;
  frame_ = frame;
  applyOuterSize();
}

void QtMainWindow::applyOuterSize() {
  auto* widget = qtWidget();
  if (!widget || outer_.isEmpty()) return;
  const QSize client(std::max(1, outer_.width() - frame_.left() - frame_.right()),
                     std::max(1, outer_.height() - frame_.top() - frame_.bottom()));
  // A fixed size: the user cannot resize the window, and the window manager offers no
  // maximise.
  if (!caption_) {
    widget->setFixedSize(client);
    return;
  }
  widget->setFixedSize(outer_);
  caption_->setGeometry(frame_.left(), frame_.left(),
                        outer_.width() - frame_.left() - frame_.right(),
                        frame_.top() - frame_.left());
  client_->setGeometry(QRect(QPoint(frame_.left(), frame_.top()), client));
}

}  // namespace zelmo::qt
