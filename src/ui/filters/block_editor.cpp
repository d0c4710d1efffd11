#include "ui/filters/block_editor.h"

#include "ui/app/session.h"

namespace sorvanta::ui {

BlockEditor::BlockEditor(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName(QStringLiteral("TBlockform"));
  setWindowTitle(QStringLiteral("Block"));
}

void BlockEditor::Open(std::size_t index) { (void)index; }

}  // namespace sorvanta::ui
