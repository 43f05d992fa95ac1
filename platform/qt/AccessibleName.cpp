/*
 * Changes what the toolkit tells assistive technology, through two factories that Qt asks for an
 * object's accessible interface: one answers for the application object, the other for marked
 * widgets and plain top-level windows. A null answer leaves the object to the other factories. The
 * marks are dynamic properties read while the interface is made, and Qt keeps an interface once
 * made, so a widget has to be marked before its interface is first asked for. The group caption
 * functions need no factory: they set accessible names directly.
 */
#include "platform/qt/AccessibleName.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QGroupBox>
#include <QListView>

namespace zelmo::qt {

namespace {

const QString kProgramName = QStringLiteral("Zelmo");

class NamedApplication final : public QAccessibleApplication {
 public:
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return kProgramName;
    return QAccessibleApplication::text(kind);
  }
};

// Asked for every object's class in turn; answers only for the application itself.
QAccessibleInterface* applicationInterface(const QString& /*className*/, QObject* object) {
  if (object == nullptr || object != QCoreApplication::instance()) return nullptr;
  return new NamedApplication;
}

const char kAlert[] = "zelmoAlert";
const char kUnseen[] = "zelmoUnseen";

class UnseenWidget final : public QAccessibleWidget {
 public:
  explicit UnseenWidget(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Indicator) {}
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.invisible = true;
    return state;
  }
};

QAccessibleInterface* roleInterface(const QString& className, QObject* object) {
  if (object == nullptr || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  // The order decides: a widget marked both ways is a notification, and either mark wins over the
  // window role.
  if (widget->property(kAlert).toBool())
    return new QAccessibleWidget(widget, QAccessible::Notification);
  if (widget->property(kUnseen).toBool()) return new UnseenWidget(widget);
  // A plain top-level widget: the program's window, not a filler inside one.
  if (className == QLatin1String("QWidget") && widget->isWindow())
    return new QAccessibleWidget(widget, QAccessible::Window);
  return nullptr;
}

}  // namespace

void nameApplicationForAssistiveTechnology() {
  QAccessible::installFactory(applicationInterface);
}

void describeRolesForAssistiveTechnology() {
  // The static's initialiser runs on the first call only, so every Announcer may call this without
  // adding the factory again.
  static const bool installed = [] {
    QAccessible::installFactory(roleInterface);
    return true;
  }();
  (void)installed;
}

void markAsAlert(QWidget& widget) {
  widget.setProperty(kAlert, true);
}

void markAsUnseen(QWidget& widget) {
  widget.setProperty(kUnseen, true);
}

void nameByGroupCaption(QWidget& widget) {
  auto* group = qobject_cast<QGroupBox*>(widget.parentWidget());
  if (group && widget.accessibleName().isEmpty()) widget.setAccessibleName(group->title());
}

void renameByGroupCaption(QWidget& group, const QString& oldCaption) {
  const QString caption =
      qobject_cast<QGroupBox*>(&group) ? static_cast<QGroupBox&>(group).title() : QString();
  for (QListView* list : group.findChildren<QListView*>(Qt::FindDirectChildrenOnly)) {
    // When "Tunes" becomes "Songs", a list named "Tunes" or not named at all becomes "Songs"; one
    // named "Days" keeps its name.
    if (list->accessibleName().isEmpty() || list->accessibleName() == oldCaption)
      list->setAccessibleName(caption);
  }
}

}  // namespace zelmo::qt
