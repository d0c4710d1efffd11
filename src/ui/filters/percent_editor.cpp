#include "ui/filters/percent_editor.h"

#include "ui/app/session.h"

namespace sorvanta::ui {

PercentEditor::PercentEditor(Session& session, int filter, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session), filter_(filter) {
  setObjectName(filter == 1 ? QStringLiteral("TProzform")
                            : QStringLiteral("TProzform%1").arg(filter));
  setWindowTitle(QStringLiteral("Prozform%1").arg(filter));
}

void PercentEditor::Open() {}

}  // namespace sorvanta::ui
