#include "ui/filters/filter_display.h"

#include "ui/app/session.h"

namespace sorvanta::ui {

FilterDisplay::FilterDisplay(Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session) {
  setObjectName(QStringLiteral("TFilteranzeige"));
  setWindowTitle(QStringLiteral("Filteranzeige"));
}

void FilterDisplay::SetShown(bool shown) { setVisible(shown); }

}  // namespace sorvanta::ui
