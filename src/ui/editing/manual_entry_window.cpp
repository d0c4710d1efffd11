/*
 * A modal dialog for typing system rows by hand. RowColumnsModel presents a RowColumns owned by
 * the window as a table with one line per game and one column per row. RowEntryGrid turns typed
 * tip keys into cell writes and moves the cursor. ManualEntryWindow ties the grid to a size field,
 * a horizontal-entry switch and the buttons. Open fills the columns from the workspace and runs
 * the dialog, then discards them; OK hands them to the workspace through the session.
 */
#include "ui/editing/manual_entry_window.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "core/editing/manual_entry.h"
#include "core/workspace/editing_commands.h"
#include "ui/app/dialogs.h"
#include "ui/app/message_boxes.h"
#include "ui/app/session.h"
#include "ui/widgets/named.h"

namespace sorvanta::ui {

namespace {

// Cell sizes in pixels. kColumnsInView sets how many columns the grid's minimum width must hold.
constexpr int kColumnWidth = 20;
constexpr int kLineHeight = 20;
// The upper limit of the size field.
constexpr int kMostColumns = 3000000;
constexpr int kColumnsInView = 30;

// Only these keys reach QTableView's own handling; keyPressEvent filters out every other key.
bool MovesTheCursor(int key) {
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      return true;
    default:
      return false;
  }
}

// A typed "0", "1" or "2" without a command modifier; the key pad's digits count as well.
char TypedSign(const QKeyEvent* event) {
  // Shift is not in the mask, so a shifted key still counts if its text is a single tip character.
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return 0;
  const QString text = event->text();
  if (text.size() != 1) return 0;
  const char key = text[0].toLatin1();
  return IsTipKey(key) ? key : 0;
}

}  // namespace

// Points the model at a new column set and line count. A negative game count becomes 0, so
// rowCount never goes negative.
void RowColumnsModel::Show(RowColumns* columns, int games) {
  beginResetModel();
  columns_ = columns;
  games_ = std::max(games, 0);
  endResetModel();
}

// A full reset for when columns_ was changed without the model, as Open does when it empties it.
void RowColumnsModel::Refresh() {
  beginResetModel();
  endResetModel();
}

int RowColumnsModel::Columns() const { return columns_ ? static_cast<int>(columns_->size()) : 0; }

void RowColumnsModel::SetCell(int column, int line, char sign) {
  // Writes outside the columns or lines, or with no columns set, are ignored; a cell holds a
  // one-character string.
  if (!columns_ || column < 0 || column >= Columns() || line < 0 || line >= games_) return;
  (*columns_)[static_cast<std::size_t>(column)][static_cast<std::size_t>(line)] =
      std::string(1, sign);
  const QModelIndex cell = index(line, column);
  emit dataChanged(cell, cell, {Qt::DisplayRole});
}

// The begin and end calls bracket ResizeColumns so views learn exactly which columns appear or
// vanish: growing from 3 to 5 announces columns 3 and 4. The announced count is at least 1, and an
// equal count does nothing.
void RowColumnsModel::Resize(std::size_t count) {
  if (!columns_) return;
  const int before = Columns();
  const int after = static_cast<int>(std::max<std::size_t>(count, 1));
  if (after > before) {
    beginInsertColumns(QModelIndex(), before, after - 1);
    ResizeColumns(*columns_, count, games_);
    endInsertColumns();
  } else if (after < before) {
    beginRemoveColumns(QModelIndex(), after, before - 1);
    ResizeColumns(*columns_, count, games_);
    endRemoveColumns();
  }
}

void RowColumnsModel::ClearColumn(int column) {
  if (!columns_ || column < 0 || column >= Columns() || games_ == 0) return;
  for (auto& cell : (*columns_)[static_cast<std::size_t>(column)]) cell.clear();
  emit dataChanged(index(0, column), index(games_ - 1, column), {Qt::DisplayRole});
}

int RowColumnsModel::rowCount(const QModelIndex& parent) const {
  // A flat table: only the invisible root has lines.
  return parent.isValid() ? 0 : games_;
}

int RowColumnsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : Columns();
}

QVariant RowColumnsModel::data(const QModelIndex& index, int role) const {
  // Every cell is centred, whatever its content.
  if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
  if (role != Qt::DisplayRole || !index.isValid() || index.column() >= Columns()) return {};
  const auto& column = (*columns_)[static_cast<std::size_t>(index.column())];
  const auto line = static_cast<std::size_t>(index.row());
  // A column shorter than the game count shows blanks in its missing lines instead of reading past
  // its end.
  return line < column.size() ? QString::fromStdString(column[line]) : QString();
}

QVariant RowColumnsModel::headerData(int section, Qt::Orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  // Sections are numbered from 1 in both orientations; with the column header hidden, only the
  // line numbers show.
  return section + 1;
}

RowEntryGrid::RowEntryGrid(RowColumnsModel* model, QWidget* parent)
    : QTableView(parent), model_(model) {
  setModel(model);
  horizontalHeader()->hide();
  for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
    header->setSectionResizeMode(QHeaderView::Fixed);
  }
  horizontalHeader()->setMinimumSectionSize(kColumnWidth);
  horizontalHeader()->setDefaultSectionSize(kColumnWidth);
  verticalHeader()->setMinimumSectionSize(kLineHeight);
  verticalHeader()->setDefaultSectionSize(kLineHeight);
  verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Scrolling a whole column at a time keeps a column's left edge at x 0, so columnAt(0) names the
  // first column fully in view.
  setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Tab leaves the grid for the buttons; inside it the arrow keys move.
  setTabKeyNavigation(false);
  // Every scroll reports the new first visible column, which the window shows as its Reihe label.
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
          [this] { emit FirstVisibleColumnChanged(FirstVisibleColumn()); });
}

// Puts the cursor on the first cell if there is one and scrolls to the start. The signal is
// emitted here as well, because a scroll bar already at 0 emits nothing.
void RowEntryGrid::Home() {
  if (model_->Columns() > 0 && model_->Lines() > 0) setCurrentIndex(model_->index(0, 0));
  horizontalScrollBar()->setValue(0);
  emit FirstVisibleColumnChanged(FirstVisibleColumn());
}

// columnAt(0) is -1 on an empty grid, so the result is 1-based and at least 1; scrolled to column
// index 4 it gives 5.
int RowEntryGrid::FirstVisibleColumn() const { return std::max(columnAt(0), 0) + 1; }

void RowEntryGrid::keyPressEvent(QKeyEvent* event) {
  if (const char sign = TypedSign(event)) {
    TypeSign(sign);
  } else if (MovesTheCursor(event->key())) {
    // Only the cursor keys reach QTableView, so other letters never start the view's keyboard
    // search.
    QTableView::keyPressEvent(event);
  } else if (event->key() == Qt::Key_Escape) {
    event->ignore();  // the window's Cancel
  } else {
    event->accept();  // deletion keys, other characters and Enter never reach a cell
  }
}

// Writes the sign at the cursor, then asks CursorAfterSign where to go in the current direction.
// If a new column is needed, the model grows by one first so the target index exists, and
// ColumnAdded lets the window update its size field.
void RowEntryGrid::TypeSign(char sign) {
  const QModelIndex at = currentIndex();
  if (!at.isValid()) return;
  model_->SetCell(at.column(), at.row(), sign);
  const auto columns = static_cast<std::size_t>(model_->Columns());
  const GridCursor next =
      CursorAfterSign({static_cast<std::size_t>(at.column()), static_cast<std::size_t>(at.row())},
                      columns, static_cast<std::size_t>(model_->Lines()), horizontal_, false);
  if (next.addColumn) {
    model_->Resize(columns + 1);
    emit ColumnAdded(model_->Columns());
  }
  const QModelIndex target =
      model_->index(static_cast<int>(next.line), static_cast<int>(next.column));
  setCurrentIndex(target);
  // scrollTo keeps the cursor in view, and through the scroll bar signal the Reihe label follows.
  scrollTo(target);
}

ManualEntryWindow::ManualEntryWindow(Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
  setObjectName(QStringLiteral("TSystemeingabe"));
  setWindowTitle(QStringLiteral("Systemeingabe"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  firstRow_ = NamedLabel(QStringLiteral("Label7"), QStringLiteral("Reihe: 1"), this);
  layout->addWidget(firstRow_);
  // The model is bound to the window's own columns_ with no lines, so it refers to valid storage
  // before Open fills it.
  model_ = new RowColumnsModel(this);
  model_->Show(&columns_, 0);
  grid_ = Named(new RowEntryGrid(model_, this), QStringLiteral("stringgrid1"));
  // Wide enough for the line numbers, kColumnsInView columns and both frame edges.
  grid_->setMinimumWidth(grid_->verticalHeader()->sizeHint().width() +
                         kColumnsInView * kColumnWidth + 2 * grid_->frameWidth());
  connect(grid_, &RowEntryGrid::FirstVisibleColumnChanged, this,
          [this](int number) { firstRow_->setText(QStringLiteral("Reihe: %1").arg(number)); });
  connect(grid_, &RowEntryGrid::ColumnAdded, this, [this](int columns) {
    // Blocked so that setting the grown count does not call SizeChanged and resize the model a
    // second time.
    const QSignalBlocker block(size_);
    size_->setValue(columns);
  });
  layout->addWidget(grid_);
  layout->addWidget(BuildControls());
  layout->addStretch();
}

QWidget* ManualEntryWindow::BuildControls() {
  auto* area = new QWidget(this);
  auto* line = new QHBoxLayout(area);
  line->setContentsMargins(0, 0, 0, 0);
  line->addWidget(new QLabel(QStringLiteral("Systemgröße:"), area));
  size_ = NamedSpin(QStringLiteral("Sysgrvorg"), 1, kMostColumns, 1, area);
  // Only a finished number counts: while "25" is typed, a passing "2" would drop the columns
  // behind the second with what they hold.
  size_->setKeyboardTracking(false);
  connect(size_, &QSpinBox::valueChanged, this, &ManualEntryWindow::SizeChanged);
  line->addWidget(size_);
  horizontal_ =
      Named(new QCheckBox(QStringLiteral("Horizontale Eingabe"), area), QStringLiteral("Horzeing"));
  // The check box switches the grid's typing direction directly.
  connect(horizontal_, &QCheckBox::toggled, grid_, &RowEntryGrid::SetHorizontal);
  line->addWidget(horizontal_);
  auto* deleteRow =
      NamedButton(QStringLiteral("Reihelschen"), QStringLiteral("Reihe löschen"), area);
  connect(deleteRow, &QPushButton::clicked, this, &ManualEntryWindow::DeleteRow);
  line->addWidget(deleteRow);
  line->addStretch();
  auto* ok = NamedButton(QStringLiteral("BitBtn2"), QStringLiteral("OK"), area);
  auto* cancel = NamedButton(QStringLiteral("BitBtn1"), QStringLiteral("Abbrechen"), area);
  connect(ok, &QPushButton::clicked, this, &ManualEntryWindow::TakeOver);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Enter in the size field or the grid must not end the entry.
  for (QPushButton* button : {deleteRow, ok, cancel}) button->setAutoDefault(false);
  line->addWidget(ok);
  line->addWidget(cancel);
  return area;
}

// If OpenManualEntry fails, its message is shown and false returned. Otherwise the loaded columns
// are shown with one line per game, and the result tells whether OK ended the dialog.
bool ManualEntryWindow::Open() {
  const Workspace& ws = session_.workspace();
  if (Status s = OpenManualEntry(ws, columns_); !s) {
    MessageBoxes::Show(parentWidget(), s.message());
    return false;
  }
  // A negative game count is treated as no lines.
  const int games = std::max(ws.gameCount, 0);
  model_->Show(&columns_, games);
  {
    // Blocked so that showing the loaded column count does not resize the columns.
    const QSignalBlocker block(size_);
    size_->setValue(model_->Columns());
  }
  // The height grows with the game count: 10 games give 10 * 22 + 20 = 240 pixels.
  grid_->setFixedHeight(games * 22 + 20);
  grid_->Home();
  grid_->setFocus();
  const bool accepted = Dialogs::RunModal(this) == QDialog::Accepted;
  // What was typed and cancelled is not kept for the next time.
  RowColumns().swap(columns_);
  // The model is reset after columns_ is emptied, so the view holds no indexes into columns that
  // no longer exist.
  model_->Refresh();
  return accepted;
}

// With keyboard tracking off, only finished numbers arrive; shrinking drops the trailing columns
// and whatever they hold.
void ManualEntryWindow::SizeChanged(int columns) {
  model_->Resize(static_cast<std::size_t>(columns));
}

// Empties the current column's signs but keeps the column, so the system size stays the same.
// Focus goes back to the grid for further typing.
void ManualEntryWindow::DeleteRow() {
  const QModelIndex at = grid_->currentIndex();
  if (at.isValid()) model_->ClearColumn(at.column());
  grid_->setFocus();
}

// Each incomplete column is told on its own, in column order, before the window closes.
void ManualEntryWindow::TakeOver() {
  // AcceptManualEntry fills this with one message for each column it drops.
  std::vector<Message> dropped;
  const auto outcome =
      session_.Run(this, [&](Workspace& ws) { return AcceptManualEntry(ws, columns_, dropped); });
  // An empty result means another command was running; the dialog stays open.
  if (!outcome) return;
  // Run has already shown the outcome's own message. The dropped-column messages follow, and only
  // then does accept close the dialog.
  for (const Message& message : dropped) MessageBoxes::Show(this, message);
  accept();
}

}  // namespace sorvanta::ui
