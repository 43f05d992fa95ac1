#include "platform/qt/TabChain.h"

#include <QEvent>
#include <QGroupBox>
#include <QWidget>
#include <limits>

namespace zelmo::qt {

namespace {

// The focus policy a control had before it was covered.
const char kPolicyInView[] = "zelmoPolicyInView";

// The controls the program made: children of the client area or of a group box in it, not
// the parts a control is made of (a picker's edit, a list's viewport).
bool isControlOf(const QWidget& client, const QWidget& widget) {
  const QWidget* parent = widget.parentWidget();
  return parent == &client ||
         (qobject_cast<const QGroupBox*>(parent) && parent->parentWidget() == &client);
}

QRect placeIn(const QWidget& client, const QWidget& widget) {
  return QRect(widget.mapTo(&client, QPoint(0, 0)), widget.size());
}

Qt::FocusPolicy policyInView(const QWidget& widget) {
  const QVariant kept = widget.property(kPolicyInView);
  return kept.isValid() ? static_cast<Qt::FocusPolicy>(kept.toInt()) : widget.focusPolicy();
}

}  // namespace

TabChain::TabChain(QWidget& client) : QObject(&client), client_(client) {
  client.installEventFilter(this);
}

bool TabChain::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &client_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
    update();
  return QObject::eventFilter(watched, event);
}

void TabChain::update() {
  const QRect view = client_.rect();
  QWidget* focused = client_.focusWidget();
  QWidget* coveredFocus = nullptr;
  QList<QWidget*> inView;
  for (QWidget* widget : client_.findChildren<QWidget*>()) {
    if (!isControlOf(client_, *widget)) continue;
    const Qt::FocusPolicy policy = policyInView(*widget);
    if (!(policy & Qt::TabFocus)) continue;
    const bool seen = view.contains(placeIn(client_, *widget));
    if (seen) {
      widget->setFocusPolicy(policy);
      widget->setProperty(kPolicyInView, QVariant());
      inView << widget;
      continue;
    }
    // Clicks still focus it; only Tab passes it by.
    widget->setProperty(kPolicyInView, static_cast<int>(policy));
    widget->setFocusPolicy(static_cast<Qt::FocusPolicy>(policy & ~Qt::TabFocus));
    if (focused && widget->isAncestorOf(focused)) coveredFocus = widget;
    if (focused == widget) coveredFocus = widget;
  }
  if (!coveredFocus || !client_.isVisible()) return;
  // The nearest control in view, centre to centre.
  const QPoint from = placeIn(client_, *coveredFocus).center();
  QWidget* nearest = nullptr;
  int best = std::numeric_limits<int>::max();
  for (QWidget* widget : inView) {
    const int distance = (placeIn(client_, *widget).center() - from).manhattanLength();
    if (distance < best) {
      best = distance;
      nearest = widget;
    }
  }
  if (nearest)
    nearest->setFocus(Qt::TabFocusReason);
  else
    client_.window()->setFocus(Qt::OtherFocusReason);
}

}  // namespace zelmo::qt
