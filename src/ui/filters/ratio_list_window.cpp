#include "ui/filters/ratio_list_window.h"

#include "ui/app/session.h"

namespace sorvanta::ui {

RatioListWindow::RatioListWindow(Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session) {
  setObjectName(QStringLiteral("TPrExtraform"));
  setWindowTitle(QStringLiteral("Prozentfilterextras"));
}

void RatioListWindow::Open() {}

}  // namespace sorvanta::ui
