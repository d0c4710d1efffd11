#include "ui/evaluation/tip_distribution_window.h"

#include "ui/app/session.h"

namespace sorvanta::ui {

TipDistributionWindow::TipDistributionWindow(Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
  setObjectName(QStringLiteral("TTippverteilung"));
  setWindowTitle(QStringLiteral("Tippverteilung"));
}

void TipDistributionWindow::Open() {}

}  // namespace sorvanta::ui
