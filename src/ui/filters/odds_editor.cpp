#include "ui/filters/odds_editor.h"

#include "ui/app/session.h"

namespace sorvanta::ui {

OddsEditor::OddsEditor(Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session) {
  setObjectName(QStringLiteral("Tquotblockform"));
  setWindowTitle(QStringLiteral("Quotenblock"));
}

void OddsEditor::Open() {}

}  // namespace sorvanta::ui
