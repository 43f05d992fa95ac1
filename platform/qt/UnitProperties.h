#pragma once
// The D-Bus forms in which the user's service manager takes the properties of a unit made
// at run time: a list of (name, variant) pairs, "a(sv)", and further units that come with
// it, "a(sa(sv))"; a timer's calendar triggers, "a(ss)", and a service's command, "a(sasb)".

#include <QDBusArgument>
#include <QDBusVariant>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace zelmo::qt {

struct UnitProperty {
  QString name;
  QDBusVariant value;
};
using UnitProperties = QList<UnitProperty>;

struct AuxiliaryUnit {
  QString name;
  UnitProperties properties;
};

struct CalendarTrigger {
  QString base;      // "OnCalendar"
  QString calendar;  // a calendar time, "2026-12-31 06:30:15"
};

struct ExecCommand {
  QString path;
  QStringList argv;
  bool ignoreFailure = false;
};

// Makes the forms known to Qt's D-Bus module; idempotent.
void registerUnitPropertyTypes();

template <class T>
UnitProperty property(const QString& name, const T& value) {
  return {name, QDBusVariant(QVariant::fromValue(value))};
}

QDBusArgument& operator<<(QDBusArgument& out, const UnitProperty& p);
const QDBusArgument& operator>>(const QDBusArgument& in, UnitProperty& p);
QDBusArgument& operator<<(QDBusArgument& out, const AuxiliaryUnit& u);
const QDBusArgument& operator>>(const QDBusArgument& in, AuxiliaryUnit& u);
QDBusArgument& operator<<(QDBusArgument& out, const CalendarTrigger& t);
const QDBusArgument& operator>>(const QDBusArgument& in, CalendarTrigger& t);
QDBusArgument& operator<<(QDBusArgument& out, const ExecCommand& c);
const QDBusArgument& operator>>(const QDBusArgument& in, ExecCommand& c);

}  // namespace zelmo::qt

Q_DECLARE_METATYPE(zelmo::qt::UnitProperty)
Q_DECLARE_METATYPE(zelmo::qt::AuxiliaryUnit)
Q_DECLARE_METATYPE(zelmo::qt::CalendarTrigger)
Q_DECLARE_METATYPE(zelmo::qt::ExecCommand)
