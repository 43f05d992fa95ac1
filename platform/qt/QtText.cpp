/*
 * Both directions go through UTF-8, the form that QString and the text converters share.
 */
#include "platform/qt/QtText.h"

#include "text/FileText.h"

namespace zelmo::qt {

QString toQString(const std::string& cp1251) {
  return QString::fromStdString(text::cp1251ToUtf8(cp1251));
}

std::string fromQString(const QString& text) {
  return text::utf8ToCp1251(text.toStdString());
}

}  // namespace zelmo::qt
