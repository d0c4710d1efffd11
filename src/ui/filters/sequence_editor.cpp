#include "ui/filters/sequence_editor.h"

#include "ui/app/session.h"

namespace sorvanta::ui {

SequenceEditor::SequenceEditor(Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
  setObjectName(QStringLiteral("Tseqform"));
}

void SequenceEditor::Open(std::size_t index) { (void)index; }

}  // namespace sorvanta::ui
