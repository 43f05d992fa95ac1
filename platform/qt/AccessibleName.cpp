#include "platform/qt/AccessibleName.h"

#include <QAccessible>
#include <QAccessibleObject>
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

}  // namespace

void nameApplicationForAssistiveTechnology() {
  QAccessible::installFactory(applicationInterface);
}

void nameByGroupCaption(QWidget& widget) {
  auto* group = qobject_cast<QGroupBox*>(widget.parentWidget());
  if (group && widget.accessibleName().isEmpty()) widget.setAccessibleName(group->title());
}

void renameByGroupCaption(QWidget& group, const QString& oldCaption) {
  const QString caption =
      qobject_cast<QGroupBox*>(&group) ? static_cast<QGroupBox&>(group).title() : QString();
  for (QListView* list : group.findChildren<QListView*>(Qt::FindDirectChildrenOnly)) {
    if (list->accessibleName().isEmpty() || list->accessibleName() == oldCaption)
      list->setAccessibleName(caption);
  }
}

}  // namespace zelmo::qt
