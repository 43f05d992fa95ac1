#pragma once
// Texts cross between the program's Windows-1251 and Qt's Unicode only here.

#include <QString>
#include <string>

namespace zelmo::qt {

QString toQString(const std::string& cp1251);
std::string fromQString(const QString& text);

}  // namespace zelmo::qt
