#include "ui/evaluation/win_determination_window.h"

#include "ui/app/session.h"

namespace sorvanta::ui {

WinDeterminationWindow::WinDeterminationWindow(Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
  setObjectName(QStringLiteral("Tgewinnermittlung"));
  setWindowTitle(QStringLiteral("Gewinnermittlung"));
}

void WinDeterminationWindow::Open() {}

}  // namespace sorvanta::ui
