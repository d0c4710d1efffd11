#include "ui/evaluation/win_table_window.h"

#include "ui/app/session.h"

namespace sorvanta::ui {

WinTableWindow::WinTableWindow(Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session) {
  setObjectName(QStringLiteral("TGewinntabelle"));
  setWindowTitle(QStringLiteral("Systemtuning / Gewinngarantietabelle"));
}

void WinTableWindow::Open() {}

}  // namespace sorvanta::ui
