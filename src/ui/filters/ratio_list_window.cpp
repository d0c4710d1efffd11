/*
 * Shows the workspace's ratio conditions as checkable items and changes them only through
 * Session::Run with the core ratio commands; each change comes back through Session::Changed into
 * Redraw. One RatioEditor serves two paths. "Neue Bedingung" shows it without blocking, and its
 * accepted signal adds a condition. A double-click runs it modal through Dialogs::RunModal and
 * changes that condition once it returns. The editingOne_ flag, set only around the modal run,
 * tells the two apart. The editor's own OK only refuses a non-blank percentage that does not
 * parse.
 */
#include "ui/filters/ratio_list_window.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/decimal.h"
#include "core/filters/percent_editing.h"
#include "core/workspace/ratio_commands.h"
#include "ui/app/dialogs.h"
#include "ui/app/message_boxes.h"
#include "ui/app/session.h"
#include "ui/app/window_image.h"
#include "ui/filters/percent_editor.h"
#include "ui/widgets/named.h"

namespace sorvanta::ui {

RatioEditor::RatioEditor(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TProzblockverhltnisform"));
  setWindowTitle(QStringLiteral("Prozblockverhältnis"));
  // Both spins range over the percent filters, 1..kPercentFilterCount; with the starting values 2
  // and 1, a fresh editor reads "PF 2 > PF 1".
  left_ = NamedSpin(QStringLiteral("SpinEdit1"), 1, kPercentFilterCount, 2, this);
  right_ = NamedSpin(QStringLiteral("SpinEdit2"), 1, kPercentFilterCount, 1, this);
  percentage_ = Named(new QLineEdit(this), QStringLiteral("Edit1"));
  // The filter is parented to the dialog, which owns it, and applies the core RatioPercentageKey
  // rule to the percentage's keys; it is given no suggest function.
  percentage_->installEventFilter(new FieldKeys(RatioPercentageKey, nullptr, this));
  auto* ok = NamedButton(QStringLiteral("BitBtn1"), QStringLiteral("OK"), this);
  // Enter in the spin edits must not close the editor behind the user's back.
  ok->setAutoDefault(false);
  connect(ok, &QPushButton::clicked, this, &RatioEditor::Ok);
  auto* layout = new QVBoxLayout(this);
  auto* condition = new QHBoxLayout();
  condition->addWidget(NamedLabel(QStringLiteral("Label1"), QStringLiteral("PF"), this));
  condition->addWidget(left_);
  condition->addWidget(NamedLabel(QStringLiteral("Label2"), QStringLiteral(">"), this));
  condition->addWidget(NamedLabel(QStringLiteral("Label3"), QStringLiteral("PF"), this));
  condition->addWidget(right_);
  condition->addWidget(NamedLabel(QStringLiteral("Label4"), QStringLiteral("+"), this));
  condition->addWidget(percentage_);
  condition->addWidget(NamedLabel(QStringLiteral("Label5"), QStringLiteral("%"), this));
  layout->addLayout(condition);
  layout->addWidget(ok, 0, Qt::AlignRight);
}

void RatioEditor::ShowCondition(const TRatioCondition& condition) {
  left_->setValue(condition.left);
  right_->setValue(condition.right);
  // The percentage is shown as text, so the user edits the same field that Percentage() later
  // reads back unparsed.
  percentage_->setText(QString::fromStdString(PlainDecimalText(condition.percentage)));
}

int RatioEditor::Left() const { return left_->value(); }
int RatioEditor::Right() const { return right_->value(); }
// Percentage() returns the raw text; turning it into a number is left to the core commands that
// receive it.
std::string RatioEditor::Percentage() const { return percentage_->text().toStdString(); }

// A percentage that is not a number keeps the editor open for the correction.
void RatioEditor::Ok() {
  const std::string text = Percentage();
  // A blank field passes. Only non-blank text that ParseDecimal rejects shows the message and
  // keeps the dialog open.
  if (!percentage_->text().trimmed().isEmpty() && !ParseDecimal(text)) {
    MessageBoxes::Show(this, NotANumberMessage(text));
    return;
  }
  accept();
}

void RatioEditor::mouseDoubleClickEvent(QMouseEvent* event) {
  // The window's image is saved to the named file, then the double-click goes on to the base
  // class.
  SaveWindowImage(this, QStringLiteral("Prozblockverhaeltnis.BMP"));
  QDialog::mouseDoubleClickEvent(event);
}

RatioListWindow::RatioListWindow(Session& session, QWidget* parent)
    : QWidget(parent, Qt::Tool), session_(session) {
  setObjectName(QStringLiteral("TPrExtraform"));
  setWindowTitle(QStringLiteral("Prozentfilterextras"));
  auto* add = NamedButton(QStringLiteral("Button1"), QStringLiteral("Neue Bedingung"), this);
  list_ = Named(new QListWidget(this), QStringLiteral("CheckListBox1"));
  // Created once and reused, so its controls keep the last shown or typed values between openings.
  editor_ = new RatioEditor(this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(add, 0, Qt::AlignLeft);
  layout->addWidget(list_);
  connect(add, &QPushButton::clicked, this, &RatioListWindow::NewCondition);
  connect(list_, &QListWidget::itemDoubleClicked, this, &RatioListWindow::EditCondition);
  connect(list_, &QListWidget::itemChanged, this, &RatioListWindow::CheckChanged);
  // accepted fires for both paths; only the modeless one (editingOne_ false) adds a new condition
  // here.
  connect(editor_, &QDialog::accepted, this, [this] {
    if (!editingOne_) AddFromEditor();
  });
  connect(&session_, &Session::Changed, this, &RatioListWindow::Redraw);
  Redraw(Touched::Everything);
}

void RatioListWindow::Open() {
  show();
  raise();
  activateWindow();
}

// The editor opens beside the list with what its controls hold; the condition joins the list
// with its OK.
void RatioListWindow::NewCondition() {
  // Returns at once; the condition is added later, by the accepted handler, if the user presses
  // OK.
  editor_->show();
  editor_->raise();
  editor_->activateWindow();
}

void RatioListWindow::AddFromEditor() {
  const int left = editor_->Left();
  const int right = editor_->Right();
  const std::string percentage = editor_->Percentage();
  // The values are read into locals before Run, so the command sees what the editor held at OK.
  session_.Run(this, [&](Workspace& ws) { return AddRatioCondition(ws, left, right, percentage); });
}

void RatioListWindow::EditCondition(QListWidgetItem* item) {
  const int row = list_->row(item);
  const auto& conditions = session_.workspace().filters.ratioConditions;
  // Rows outside the model's list are ignored, for example -1 when the item is not in the list.
  if (row < 0 || static_cast<std::size_t>(row) >= conditions.size()) return;
  const auto index = static_cast<std::size_t>(row);
  editor_->ShowCondition(conditions[index]);
  // The flag covers only the modal run, so the accepted handler skips adding while this condition
  // is being edited.
  editingOne_ = true;
  const int result = Dialogs::RunModal(editor_);
  editingOne_ = false;
  // Cancel or closing the editor leaves the condition unchanged.
  if (result != QDialog::Accepted) return;
  const int left = editor_->Left();
  const int right = editor_->Right();
  const std::string percentage = editor_->Percentage();
  session_.Run(this, [&](Workspace& ws) {
    return ChangeRatioCondition(ws, index, left, right, percentage);
  });
}

void RatioListWindow::CheckChanged(QListWidgetItem* item) {
  const int row = list_->row(item);
  if (row < 0) return;
  const bool active = item->checkState() == Qt::Checked;
  // The row is used as the model index; Redraw keeps the items in the order of the conditions.
  session_.Run(this, [row, active](Workspace& ws) {
    return SetRatioConditionActive(ws, static_cast<std::size_t>(row), active);
  });
}

void RatioListWindow::Redraw(Touched what) {
  // Only changes that touch the filters redraw the list.
  if (!Concerns(what, Touched::Filters)) return;
  const auto& conditions = session_.workspace().filters.ratioConditions;
  // Without the blocker, setCheckState would emit itemChanged, and CheckChanged would run a
  // command for every item being redrawn.
  const QSignalBlocker block(list_);
  // Surplus items are removed from the end and the rest are reused. With 5 items and 3 conditions,
  // rows 4 and 3 go, and rows 0..2 are rewritten.
  while (list_->count() > static_cast<int>(conditions.size()))
    delete list_->takeItem(list_->count() - 1);
  for (std::size_t i = 0; i < conditions.size(); ++i) {
    const int row = static_cast<int>(i);
    QListWidgetItem* item = list_->item(row);
    if (!item) {
      item = new QListWidgetItem(list_);
      // User-checkable, so a click on the check mark emits itemChanged and reaches CheckChanged.
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    }
    item->setText(QString::fromStdString(RatioConditionText(conditions[i])));
    item->setCheckState(conditions[i].active ? Qt::Checked : Qt::Unchecked);
  }
}

void RatioListWindow::mouseDoubleClickEvent(QMouseEvent* event) {
  SaveWindowImage(this, QStringLiteral("Prozentfilterextras.BMP"));
  QWidget::mouseDoubleClickEvent(event);
}

}  // namespace sorvanta::ui
