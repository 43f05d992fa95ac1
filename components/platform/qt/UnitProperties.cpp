#include "components/platform/qt/UnitProperties.h"

#include <QDBusMetaType>

namespace zelmo::qt {

void registerUnitPropertyTypes() {
  qDBusRegisterMetaType<UnitProperty>();
  qDBusRegisterMetaType<UnitProperties>();
  qDBusRegisterMetaType<AuxiliaryUnit>();
  qDBusRegisterMetaType<QList<AuxiliaryUnit>>();
  qDBusRegisterMetaType<CalendarTrigger>();
  qDBusRegisterMetaType<QList<CalendarTrigger>>();
  qDBusRegisterMetaType<ExecCommand>();
  qDBusRegisterMetaType<QList<ExecCommand>>();
}

QDBusArgument& operator<<(QDBusArgument& out, const UnitProperty& p) {
  out.beginStructure();
  out << p.name << p.value;
  out.endStructure();
  return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, UnitProperty& p) {
  in.beginStructure();
  in >> p.name >> p.value;
  in.endStructure();
  return in;
}

QDBusArgument& operator<<(QDBusArgument& out, const AuxiliaryUnit& u) {
  out.beginStructure();
  out << u.name << u.properties;
  out.endStructure();
  return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, AuxiliaryUnit& u) {
  in.beginStructure();
  in >> u.name >> u.properties;
  in.endStructure();
  return in;
}

QDBusArgument& operator<<(QDBusArgument& out, const CalendarTrigger& t) {
  out.beginStructure();
  out << t.base << t.spec;
  out.endStructure();
  return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, CalendarTrigger& t) {
  in.beginStructure();
  in >> t.base >> t.spec;
  in.endStructure();
  return in;
}

QDBusArgument& operator<<(QDBusArgument& out, const ExecCommand& c) {
  out.beginStructure();
  out << c.path << c.argv << c.ignoreFailure;
  out.endStructure();
  return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, ExecCommand& c) {
  in.beginStructure();
  in >> c.path >> c.argv >> c.ignoreFailure;
  in.endStructure();
  return in;
}

}  // namespace zelmo::qt
