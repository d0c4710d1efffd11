#include "ui/editing/system_conversion_window.h"

#include "ui/app/session.h"

namespace sorvanta::ui {

SystemConversionWindow::SystemConversionWindow(Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
  setObjectName(QStringLiteral("TSystemumstellung"));
  setWindowTitle(QStringLiteral("Systemumstellung"));
}

void SystemConversionWindow::Open() {}

}  // namespace sorvanta::ui
