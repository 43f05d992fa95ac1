#include "platform/qt/QtText.h"

#include "platform/posix/Cp1251.h"

namespace zelmo::qt {

QString toQString(const std::string& cp1251) {
  return QString::fromStdString(posix::cp1251ToUtf8(cp1251));
}

std::string fromQString(const QString& text) {
  return posix::utf8ToCp1251(text.toStdString());
}

}  // namespace zelmo::qt
