/*
 * A modal editor for one sequence of the current sequence group. Open clamps the index and fills
 * the controls from SequenceEditorStart. It then runs the dialog and, after an accepted close,
 * stores through AddSequence or ChangeSequence. The delete button sets deleted_ and rejects, so
 * Open never stores after a deletion. Typed pattern characters pass through PatternKey, where the
 * core AcceptPatternKey accepts, refuses or replaces each one.
 */
#include "ui/filters/sequence_editor.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "core/filters/group_lists.h"
#include "core/filters/sequence_editing.h"
#include "core/workspace/filter_commands.h"
#include "ui/app/dialogs.h"
#include "ui/app/session.h"
#include "ui/app/window_image.h"
#include "ui/widgets/named.h"

namespace sorvanta::ui {

SequenceEditor::SequenceEditor(Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
  setObjectName(QStringLiteral("Tseqform"));
  setModal(true);
  auto* layout = new QGridLayout(this);

  pattern_ = Named(new QLineEdit(this), QStringLiteral("Edit1"));
  // The length limit matches the validator's count, so neither lets a pattern grow past
  // kMaxPatternLength.
  pattern_->setMaxLength(static_cast<int>(kMaxPatternLength));
  // The key filter below decides what is typed; the validator keeps pasted text to the same
  // symbols, so that OK never meets a pattern it cannot store.
  pattern_->setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("[012*]{0,%1}").arg(kMaxPatternLength)), pattern_));
  // The dialog filters its own pattern edit; see eventFilter and PatternKey.
  pattern_->installEventFilter(this);
  layout->addWidget(pattern_, 0, 0, 1, 4);

  // The minimum spin takes 0..6 and the maximum spin 0..9; both start at 0 until Open sets them.
  minimum_ = NamedSpin(QStringLiteral("SpinEdit1"), 0, 6, 0, this);
  maximum_ = NamedSpin(QStringLiteral("SpinEdit2"), 0, 9, 0, this);
  layout->addWidget(NamedLabel(QStringLiteral("Label1"), QStringLiteral("mindestens"), this), 1, 0);
  layout->addWidget(minimum_, 1, 1);
  layout->addWidget(NamedLabel(QStringLiteral("Label2"), QStringLiteral("höchstens"), this), 1, 2);
  layout->addWidget(maximum_, 1, 3);

  orLink_ = Named(new QCheckBox(this), QStringLiteral("CheckBox1"));
  layout->addWidget(orLink_, 2, 0, 1, 4);

  auto* buttons = new QHBoxLayout();
  auto* ok = NamedButton(QStringLiteral("BitBtn1"), QStringLiteral("OK"), this);
  auto* cancel = NamedButton(QStringLiteral("BitBtn2"), QStringLiteral("Abbrechen"), this);
  auto* remove = NamedButton(QStringLiteral("Button6"), QStringLiteral("Sequenz löschen"), this);
  // Enter types no printable character, so it passes the key filter and triggers this default OK.
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(remove, &QPushButton::clicked, this, &SequenceEditor::DeleteEdited);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(remove);
  layout->addLayout(buttons, 3, 0, 1, 4);
  // The dialog keeps the size its layout asks for.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void SequenceEditor::Open(std::size_t index) {
  const Workspace& ws = session_.workspace();
  const TSeqgruptyp& group = CurrentSequenceGroup(ws.filters);
  // An index past the end counts as the end, that is a new sequence. With 3 sequences, index 7
  // gives index_ 3, isNew_ true, the title "4. Sequenz" and the caption "oder Sequenz 5".
  index_ = std::min(index, group.sequences.size());
  isNew_ = index_ == group.sequences.size();
  // Reset on each opening, so a deletion in an earlier run does not block storing in this one.
  deleted_ = false;
  const SequenceEditorFields fields = SequenceEditorStart(group, index_, ws.gameCount);
  const int number = static_cast<int>(index_) + 1;
  setWindowTitle(QStringLiteral("%1. Sequenz").arg(number));
  orLink_->setText(QStringLiteral("oder Sequenz %1").arg(number + 1));
  pattern_->setText(QString::fromStdString(fields.pattern));
  minimum_->setValue(fields.minimum);
  maximum_->setValue(fields.maximum);
  orLink_->setChecked(fields.orLink);
  pattern_->setFocus();

  // RunModal returns only after the dialog is closed; Store runs only for OK.
  const int result = Dialogs::RunModal(this);
  if (result == QDialog::Accepted && !deleted_) Store();
}

// An empty pattern stores nothing: a new sequence is then not made and the bounds stay.
void SequenceEditor::Store() {
  const SequenceEditorFields fields{pattern_->text().toStdString(), minimum_->value(),
                                    maximum_->value(), orLink_->isChecked()};
  // Copied into locals, which the reference-capturing lambda below reads.
  const std::size_t index = index_;
  const bool isNew = isNew_;
  session_.Run(parentWidget(), [&](Workspace& ws) {
    return isNew ? AddSequence(ws, fields) : ChangeSequence(ws, index, fields);
  });
}

// A new sequence has nothing to delete; the editor closes all the same.
void SequenceEditor::DeleteEdited() {
  deleted_ = true;
  const std::size_t index = index_;
  // Only an existing sequence is deleted. reject() then closes the editor, and Open skips storing
  // because deleted_ is set.
  if (!isNew_) session_.Run(this, [=](Workspace& ws) { return DeleteEditedSequence(ws, index); });
  reject();
}

bool SequenceEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == pattern_ && event->type() == QEvent::KeyPress) {
    // A key consumed here never reaches the line edit; any other key is handled normally.
    return PatternKey(static_cast<QKeyEvent*>(event)->text());
  }
  return QDialog::eventFilter(watched, event);
}

// Only typed characters pass the filter; keys that move the cursor or close the editor do not
// type one. Returns true when the key is consumed.
bool SequenceEditor::PatternKey(const QString& typed) {
  // Empty or multi-character text, and control characters such as Enter, Tab or Backspace, pass
  // untouched.
  if (typed.size() != 1 || !typed[0].isPrint()) return false;
  // toLatin1 gives 0 for characters outside Latin-1; such keys are refused.
  const char key = typed[0].toLatin1();
  const std::optional<char> accepted =
      key == 0 ? std::nullopt : AcceptPatternKey(pattern_->text().toStdString(), key);
  // No accepted character: the key is swallowed.
  if (!accepted) return true;
  // The same character: the line edit types it itself, under its validator.
  if (*accepted == key) return false;
  // A different character is inserted in place of the typed one, and the original key is
  // swallowed.
  pattern_->insert(QString(QChar(*accepted)));
  return true;
}

void SequenceEditor::mouseDoubleClickEvent(QMouseEvent* event) {
  SaveWindowImage(this, QStringLiteral("seqform.BMP"));
  QDialog::mouseDoubleClickEvent(event);
}

}  // namespace sorvanta::ui
