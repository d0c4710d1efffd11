/*
 * Names the program for Qt's settings and loads the German translations before any window opens.
 */
#include "ui/app/application.h"

#include <QApplication>

#include "ui/app/translations.h"

namespace sorvanta::ui {

void SetUpApplication(QApplication& app) {
  QApplication::setOrganizationName(QStringLiteral("Sorvanta"));
  QApplication::setApplicationName(QStringLiteral("Sorvanta"));
  LoadGermanTranslations(app);
}

}  // namespace sorvanta::ui
