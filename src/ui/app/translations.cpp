/*
 * Makes German the default locale and installs Qt's German qtbase translation, looked up in Qt's
 * own translation path.
 */
#include "ui/app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace sorvanta::ui {

bool LoadGermanTranslations(QCoreApplication& app) {
  const QLocale german(QLocale::German, QLocale::Germany);
  QLocale::setDefault(german);
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(german, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    return false;
  }
  // The application becomes the parent only after loading succeeds. On failure the unique_ptr
  // frees the translator when the function returns; on success the app owns it for its whole life.
  translator->setParent(&app);
  return QCoreApplication::installTranslator(translator.release());
}

}  // namespace sorvanta::ui
