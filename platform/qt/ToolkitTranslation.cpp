/*
 * Loads Qt's own Russian texts and keeps them installed in the application for the lifetime of one
 * object.
 */
#include "platform/qt/ToolkitTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace zelmo::qt {

ToolkitTranslation::ToolkitTranslation() {
  loaded_ =
      translator_.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
      QCoreApplication::installTranslator(&translator_);
}

ToolkitTranslation::~ToolkitTranslation() {
  // Only a translator that was loaded and installed is taken out again.
  if (loaded_) QCoreApplication::removeTranslator(&translator_);
}

}  // namespace zelmo::qt
