/*
 * Turns a D-Bus argument into text by recursion, switching between two overloads. The one for a
 * QVariant picks out the wrapped kinds, and the one for a QDBusArgument walks containers and hands
 * each basic value back as a QVariant.
 */
#pragma once
// The arguments of a call received by a stand-in, as one line of text: "[...]" an array,
// "(...)" a structure, a variant's signature before its value.

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QStringList>
#include <QVariant>

namespace zelmo::qt::testing {

// Declared ahead because the functions above its definition call it and it calls them.
inline QString describe(const QVariant& value);

// A compound value takes its signature from the argument itself, a plain one from its Qt type: a
// byte 2 gives "y 2".
inline QString describeVariant(const QVariant& variant) {
  const QVariant inner = variant.value<QDBusVariant>().variant();
  const QString signature =
      inner.metaType() == QMetaType::fromType<QDBusArgument>()
          ? inner.value<QDBusArgument>().currentSignature()
          : QString::fromLatin1(QDBusMetaType::typeToSignature(inner.metaType()));
  return signature + QLatin1Char(' ') + describe(inner);
}

// Each call consumes one value and moves the read position on, so every begin needs its matching
// end. An empty array gives "[]".
inline QString describe(const QDBusArgument& arg) {
  QStringList parts;
  switch (arg.currentType()) {
    case QDBusArgument::ArrayType:
      arg.beginArray();
      while (!arg.atEnd()) parts << describe(arg);
      arg.endArray();
      return QLatin1Char('[') + parts.join(QLatin1String(", ")) + QLatin1Char(']');
    case QDBusArgument::MapType:
      arg.beginMap();
      while (!arg.atEnd()) {
        arg.beginMapEntry();
        // Read in its own statement: the operands of + have no fixed order, and the key must be
        // consumed before its value.
        const QString key = describe(arg);
        parts << key + QLatin1Char('=') + describe(arg);
        arg.endMapEntry();
      }
      arg.endMap();
      return QLatin1Char('{') + parts.join(QLatin1String(", ")) + QLatin1Char('}');
    case QDBusArgument::StructureType:
      arg.beginStructure();
      while (!arg.atEnd()) parts << describe(arg);
      arg.endStructure();
      return QLatin1Char('(') + parts.join(QLatin1String(", ")) + QLatin1Char(')');
    default:
      return describe(arg.asVariant());
  }
}

inline QString describe(const QVariant& value) {
  if (value.metaType() == QMetaType::fromType<QDBusArgument>())
    return describe(value.value<QDBusArgument>());
  if (value.metaType() == QMetaType::fromType<QDBusVariant>()) return describeVariant(value);
  if (value.metaType() == QMetaType::fromType<QStringList>())
    return QLatin1Char('[') + value.toStringList().join(QLatin1String(", ")) + QLatin1Char(']');
  // A byte is written as a number: 65 gives "65", not a letter.
  if (value.metaType() == QMetaType::fromType<uchar>())
    return QString::number(value.value<uchar>());
  if (value.metaType() == QMetaType::fromType<bool>())
    return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
  return value.toString();
}

}  // namespace zelmo::qt::testing
