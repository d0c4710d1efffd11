/*
 * Edits the odds record in a tool window: a ValueTable with three odds per game, a lower and an
 * upper bound, and an active box. Open fills the controls through OddsEditorOpen; Ok collects them
 * into RecordEditorFields for ApplyOddsEditor and hides the window only on success. Keys pass
 * through FieldKeys, with OddsCellKey for the grid and OddsBoundKey for the bounds. While visible,
 * Redraw reloads everything on a game-count or whole-workspace change and otherwise only brings
 * the active box up to date.
 */
#include "ui/filters/odds_editor.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/filters/odds_editing.h"
#include "core/workspace/filter_commands.h"
#include "ui/app/message_boxes.h"
#include "ui/app/session.h"
#include "ui/app/window_image.h"
#include "ui/filters/percent_editor.h"
#include "ui/widgets/named.h"

namespace sorvanta::ui {

OddsEditor::OddsEditor(Session& session, QWidget* parent)
    : QWidget(parent, Qt::Tool), session_(session) {
  setObjectName(QStringLiteral("Tquotblockform"));
  setWindowTitle(QStringLiteral("Quotenblock"));
  // There is no suggest callback, so a key the rule turns into SuggestBounds is simply swallowed.
  auto* cellKeys = new FieldKeys(OddsCellKey, nullptr, this);
  grid_ = new ValueTable(
      cellKeys, [this](const QString& text) { return StartCell(text); }, this);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(grid_);
  auto* side = new QVBoxLayout();
  side->addWidget(BuildBounds());
  side->addStretch();
  side->addLayout(OkCancelButtons(
      this, [this] { Ok(); }, [this] { hide(); }));
  layout->addLayout(side);
  connect(&session_, &Session::Changed, this, &OddsEditor::Redraw);
}

QWidget* OddsEditor::BuildBounds() {
  auto* area = new QWidget(this);
  auto* layout = new QGridLayout(area);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* boundKeys = new FieldKeys(OddsBoundKey, nullptr, this);
  lower_ = Named(new QLineEdit(area), QStringLiteral("Edit1"));
  upper_ = Named(new QLineEdit(area), QStringLiteral("Edit2"));
  for (QLineEdit* edit : {lower_, upper_}) edit->installEventFilter(boundKeys);
  layout->addWidget(NamedLabel(QStringLiteral("Label1"), QStringLiteral("Mindetstquote:"), area), 0,
                    0);
  layout->addWidget(lower_, 0, 1);
  layout->addWidget(NamedLabel(QStringLiteral("Label2"), QStringLiteral("Höchstquote"), area), 1,
                    0);
  layout->addWidget(upper_, 1, 1);
  active_ = Named(new QCheckBox(QStringLiteral("Aktiv"), area), QStringLiteral("aktiv"));
  layout->addWidget(active_, 2, 0, 1, 2);
  return area;
}

// An empty cell gets odds that leave the product alone; a cell that is no number says where it
// goes wrong, and the user goes on editing it.
QString OddsEditor::StartCell(const QString& text) {
  // CellDelegate calls this as a cell's editor opens, and the returned text becomes the cell's
  // text. The warning does not stop the edit.
  const std::string started = OddsCellEditStart(text.toStdString());
  if (const std::optional<Message> warning = OddsCellWarning(started)) {
    MessageBoxes::Show(this, *warning);
  }
  return QString::fromStdString(started);
}

void OddsEditor::Open() {
  ShowRecord();
  show();
  raise();
  activateWindow();
}

void OddsEditor::ShowRecord() {
  const Workspace& ws = session_.workspace();
  const RecordEditorFields fields = OddsEditorOpen(ws.filters.odds, ws.gameCount);
  grid_->ShowGrid(fields.cells);
  lower_->setText(QString::fromStdString(fields.lower));
  upper_->setText(QString::fromStdString(fields.upper));
  active_->setChecked(fields.active);
  // Remembers the flag as shown, so Redraw can tell when the stored flag has changed.
  shownActive_ = fields.active;
}

// A new game count or a new plan set makes the lines stale; the main window's box changes only
// the flag.
void OddsEditor::Redraw(Touched what) {
  if (!isVisible()) return;
  if (what == Touched::Everything || Concerns(what, Touched::GameCount)) {
    ShowRecord();
    return;
  }
  const bool active = session_.workspace().filters.odds.IsActive();
  // Only a change of the stored flag resets the box; the grid and the bounds the user is editing
  // stay as they are.
  if (Concerns(what, Touched::Filters) && active != shownActive_) {
    shownActive_ = active;
    active_->setChecked(active);
  }
}

void OddsEditor::Ok() {
  RecordEditorFields fields;
  fields.lower = lower_->text().toStdString();
  fields.upper = upper_->text().toStdString();
  fields.active = active_->isChecked();
  // ReadGrid also takes the text of a cell whose editor is still open.
  fields.cells = grid_->ReadGrid();
  const auto outcome =
      session_.Run(this, [&fields](Workspace& ws) { return ApplyOddsEditor(ws, fields); });
  // On a failed store the window stays open with the user's entries.
  if (outcome && outcome->ok()) hide();
}

void OddsEditor::mouseDoubleClickEvent(QMouseEvent* event) {
  // A double click saves a picture of the window as "Quotenblock.BMP".
  SaveWindowImage(this, QStringLiteral("Quotenblock.BMP"));
  QWidget::mouseDoubleClickEvent(event);
}

}  // namespace sorvanta::ui
