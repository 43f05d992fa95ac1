/*
 * Lets Qt's D-Bus module write and read the structures of unit properties. Each pair of operators
 * hands the same fields in the same order to two shared templates, which bracket them as one D-Bus
 * structure. Registration has to come before such values are sent.
 */
#include "platform/qt/UnitProperties.h"

#include <QDBusMetaType>

namespace zelmo::qt {

namespace {

// A D-Bus structure is its fields in order, both ways.
template <class... Fields>
QDBusArgument& writeStructure(QDBusArgument& out, const Fields&... fields) {
  // The fold streams the fields left to right, so the order of the arguments is the order on the
  // wire: path, argv, ignoreFailure gives (sasb).
  out.beginStructure();
  (out << ... << fields);
  out.endStructure();
  return out;
}

template <class... Fields>
const QDBusArgument& readStructure(const QDBusArgument& in, Fields&... fields) {
  in.beginStructure();
  (in >> ... >> fields);
  in.endStructure();
  return in;
}

}  // namespace

void registerUnitPropertyTypes() {
  // A list is a type of its own to the D-Bus module, so it is registered beside its element.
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
  return writeStructure(out, p.name, p.value);
}
const QDBusArgument& operator>>(const QDBusArgument& in, UnitProperty& p) {
  return readStructure(in, p.name, p.value);
}
QDBusArgument& operator<<(QDBusArgument& out, const AuxiliaryUnit& u) {
  return writeStructure(out, u.name, u.properties);
}
const QDBusArgument& operator>>(const QDBusArgument& in, AuxiliaryUnit& u) {
  return readStructure(in, u.name, u.properties);
}
QDBusArgument& operator<<(QDBusArgument& out, const CalendarTrigger& t) {
  return writeStructure(out, t.base, t.calendar);
}
const QDBusArgument& operator>>(const QDBusArgument& in, CalendarTrigger& t) {
  return readStructure(in, t.base, t.calendar);
}
QDBusArgument& operator<<(QDBusArgument& out, const ExecCommand& c) {
  return writeStructure(out, c.path, c.argv, c.ignoreFailure);
}
const QDBusArgument& operator>>(const QDBusArgument& in, ExecCommand& c) {
  return readStructure(in, c.path, c.argv, c.ignoreFailure);
}

}  // namespace zelmo::qt
