#include "ui/evaluation/filter_check_window.h"

#include "ui/app/session.h"

namespace sorvanta::ui {

FilterCheckWindow::FilterCheckWindow(Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
  setObjectName(QStringLiteral("TFiltercheck"));
  setWindowTitle(QStringLiteral("Filtercheck"));
}

void FilterCheckWindow::Open() {}

}  // namespace sorvanta::ui
