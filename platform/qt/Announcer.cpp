/*
 * Reuses one hidden child widget for every text: each announcement hides, renames and shows it,
 * then restarts the timer that hides it.
 */
#include "platform/qt/Announcer.h"

#include <QAccessible>
#include <QWidget>
#include <chrono>

#include "platform/qt/AccessibleName.h"

namespace zelmo::qt {

namespace {
// Long enough for a screen reader to ask for the alert's name after it appeared.
constexpr std::chrono::seconds kShownFor{5};
}  // namespace

Announcer::Announcer(QWidget& window) : alert_(new QWidget(&window)) {
  describeRolesForAssistiveTechnology();
  markAsAlert(*alert_);
  alert_->setAttribute(Qt::WA_TransparentForMouseEvents);
  alert_->setFocusPolicy(Qt::NoFocus);
  alert_->setGeometry(0, 0, 1, 1);
  alert_->hide();
  hiding_.setSingleShot(true);
  hiding_.setInterval(kShownFor);
  QObject::connect(&hiding_, &QTimer::timeout, alert_, [alert = alert_] {
    if (alert) alert->hide();
  });
}

void Announcer::announce(const QString& text) {
  if (!alert_) return;
  // On a widget still visible from the last text, show() would do nothing, so it is hidden first.
  alert_->hide();
  alert_->setAccessibleName(text);
  alert_->show();
  QAccessibleEvent event(alert_.data(), QAccessible::Alert);
  QAccessible::updateAccessibility(&event);
  // Restarts a running count: a second text after 3 seconds stays until second 8.
  hiding_.start();
}

}  // namespace zelmo::qt
