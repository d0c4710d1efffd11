#include "ui/editing/manual_entry_window.h"

#include "ui/app/session.h"

namespace sorvanta::ui {

ManualEntryWindow::ManualEntryWindow(Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
  setObjectName(QStringLiteral("TSystemeingabe"));
  setWindowTitle(QStringLiteral("Systemeingabe"));
}

void ManualEntryWindow::Open() {}

}  // namespace sorvanta::ui
