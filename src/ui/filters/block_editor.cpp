/*
 * Edits one block of the current filter group in a modal dialog. Open copies the block, or a fresh
 * one when the index is past the end, into buffer_ through BlockEditorStart, and Show puts buffer_
 * into the grid and the spin boxes. On OK, ReadControls copies the controls back into buffer_, and
 * AddBlock or ChangeBlock stores it through session_.Run. The grid's first row and first column
 * are fixed cells; the other cells hold kMark or nothing, toggled by a click or by Return/Enter.
 * The minimum and maximum hit spins set the range and enabled state of the minimum-run spin, and
 * the marking aids add marks from the workspace to the grid without clearing any.
 */
#include "ui/filters/block_editor.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/filters/group_lists.h"
#include "core/workspace/filter_commands.h"
#include "ui/app/dialogs.h"
#include "ui/app/session.h"
#include "ui/app/window_image.h"
#include "ui/widgets/named.h"

namespace sorvanta::ui {

namespace {

// Show sizes the grid exactly from these two values, since its scroll bars are off; every row and
// all four columns must fit.
constexpr int kRowHeight = 20;
constexpr int kCellWidth = 34;
// A cell counts as marked when its text is not empty; ReadControls does not compare against this
// exact text.
const QString kMark = QStringLiteral("X");

// The header row and the game column: shown, never toggled.
QTableWidgetItem* FixedCell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  // Only enabled, not selectable, so the current cell cannot rest on a header or game cell;
  // ToggleCell also ignores row 0 and column 0.
  item->setFlags(Qt::ItemIsEnabled);
  item->setTextAlignment(Qt::AlignCenter);
  item->setBackground(QColor(0xd4, 0xd0, 0xc8));
  return item;
}

QTableWidgetItem* MarkCell(bool marked) {
  auto* item = new QTableWidgetItem(marked ? kMark : QString());
  // Selectable lets the current cell move here so Return/Enter can toggle it; with no editable
  // flag, no editor ever opens.
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  item->setTextAlignment(Qt::AlignCenter);
  return item;
}

void ShowSpin(QSpinBox* spin, int low, int high, int value) {
  // The signal blocker keeps valueChanged from reaching MinimumChanged and MaximumChanged while
  // Show loads values. The range is set before the value so that the new value is clamped to the
  // new range, not to the old one.
  const QSignalBlocker block(spin);
  spin->setRange(low, high);
  spin->setValue(value);
}

}  // namespace

BlockEditor::BlockEditor(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName(QStringLiteral("TBlockform"));
  setWindowTitle(QStringLiteral("Block"));
  setModal(true);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(BuildGrid(), 0, Qt::AlignTop);
  auto* side = new QVBoxLayout();
  side->addWidget(BuildBounds());
  side->addWidget(BuildMarkingAids());
  side->addStretch();
  side->addWidget(BuildButtons());
  layout->addLayout(side);
  // With a fixed size constraint, the dialog follows the grid's size, which Show sets again on
  // each open.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* BlockEditor::BuildGrid() {
  grid_ = Named(new QTableWidget(this), QStringLiteral("Blockgrid"));
  grid_->setColumnCount(4);
  // The Qt headers are hidden because row 0 and column 0 of the table serve as the headers.
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setMinimumSectionSize(kRowHeight);
  grid_->verticalHeader()->setDefaultSectionSize(kRowHeight);
  grid_->horizontalHeader()->setDefaultSectionSize(kCellWidth);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  // The dialog filters the grid's key presses, so eventFilter can turn Return/Enter into a toggle.
  grid_->installEventFilter(this);
  connect(grid_, &QTableWidget::cellClicked, this, &BlockEditor::ToggleCell);
  return grid_;
}

QWidget* BlockEditor::BuildBounds() {
  auto* box = new QWidget(this);
  auto* layout = new QGridLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  // These ranges only hold until the first open; Show resets every bound spin's range to the game
  // count.
  minimum_ = NamedSpin(QStringLiteral("SpinEdit4"), 0, kMinGames, 0, box);
  maximum_ = NamedSpin(QStringLiteral("SpinEdit3"), 0, kMinGames, kMinGames, box);
  minimumRun_ = NamedSpin(QStringLiteral("SpinEdit5"), 0, kMinGames, 0, box);
  maximumRun_ = NamedSpin(QStringLiteral("SpinEdit2"), 1, kMinGames, kMinGames, box);
  layout->addWidget(NamedLabel(QStringLiteral("Label1"), QStringLiteral("mindestens"), box), 0, 0);
  layout->addWidget(NamedLabel(QStringLiteral("Label2"), QStringLiteral("höchstens"), box), 0, 1);
  layout->addWidget(minimum_, 1, 0);
  layout->addWidget(maximum_, 1, 1);
  layout->addWidget(NamedLabel(QStringLiteral("Label3"), QStringLiteral("mindest. "), box), 2, 0);
  layout->addWidget(NamedLabel(QStringLiteral("Label4"), QStringLiteral("höchstens"), box), 2, 1);
  layout->addWidget(NamedLabel(QStringLiteral("Label5"), QStringLiteral("zusammen"), box), 3, 0);
  layout->addWidget(NamedLabel(QStringLiteral("Label6"), QStringLiteral("zusammen"), box), 3, 1);
  layout->addWidget(minimumRun_, 4, 0);
  layout->addWidget(maximumRun_, 4, 1);
  orLink_ = Named(new QCheckBox(QStringLiteral("oder Filter 2"), box), QStringLiteral("oderbox"));
  layout->addWidget(orLink_, 5, 0, 1, 2);
  // Only the hit spins are wired; a change to either run spin triggers nothing.
  connect(minimum_, &QSpinBox::valueChanged, this, &BlockEditor::MinimumChanged);
  connect(maximum_, &QSpinBox::valueChanged, this, &BlockEditor::MaximumChanged);
  return box;
}

QWidget* BlockEditor::BuildMarkingAids() {
  auto* box =
      Named(new QGroupBox(QStringLiteral("Auswahlhilfe"), this), QStringLiteral("GroupBox1"));
  auto* layout = new QGridLayout(box);
  const struct {
    const char* name;
    const char* caption;
    MarkingAid aid;
  } aids[] = {{"Button1", "&Einsen", MarkingAid::Ones},
              {"Button3", "&Nullen", MarkingAid::Draws},
              {"Button2", "&Zweien", MarkingAid::Twos},
              {"Button4", "&Grundtip", MarkingAid::FirstChoice},
              {"Button5", "&int. Tendenz", MarkingAid::Tendency}};
  int row = 0;
  for (const auto& entry : aids) {
    auto* button =
        NamedButton(QString::fromUtf8(entry.name), QString::fromUtf8(entry.caption), box);
    const MarkingAid aid = entry.aid;
    // The aid is captured by value, so each button calls Mark with its own aid.
    connect(button, &QPushButton::clicked, this, [this, aid] { Mark(aid); });
    layout->addWidget(button, row++, 0);
  }
  tendency_ = NamedSpin(QStringLiteral("SpinEdit1"), 0, 11, 1, box);
  // After the loop, row - 1 is the row of the last button, "int. Tendenz", so the tendency spin
  // sits beside it.
  layout->addWidget(tendency_, row - 1, 1);
  return box;
}

QWidget* BlockEditor::BuildButtons() {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("BitBtn1"));
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("BitBtn2"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  return buttons;
}

bool BlockEditor::Open(std::size_t index) {
  const Workspace& ws = session_.workspace();
  const TTippfiltertyp& group = CurrentGroup(ws.filters);
  const std::size_t count = group.blocks.size();
  // Any index at or past the block count becomes a new block at the end. For example, with 3
  // blocks and index 7, at is 3, the title reads "Filterblock 4" and the or-link reads "oder
  // Filter 5".
  const std::size_t at = std::min(index, count);
  const bool isNew = at == count;
  buffer_ = BlockEditorStart(group, at, ws.gameCount);
  // Only the display count is clamped; BlockEditorStart above receives the workspace's count
  // unchanged.
  gameCount_ = std::clamp(ws.gameCount, 0, kMaxGames);
  const int number = static_cast<int>(at) + 1;
  setWindowTitle(isNew ? QStringLiteral("Filterblock %1").arg(number) : QStringLiteral("Block"));
  Show(gameCount_, number);
  // Cell (1,1) is the first mark cell of game 1, so Return toggles it at once.
  grid_->setCurrentCell(1, 1);
  grid_->setFocus();

  const bool accepted = Dialogs::RunModal(this) == QDialog::Accepted;
  // ReadControls must run before clearContents, because it reads the cells' texts.
  if (accepted) ReadControls();
  // Cancel leaves an empty grid behind, as OK does once the block is stored.
  grid_->clearContents();
  if (!accepted) return false;
  const TBlockRecord edited = buffer_;
  const auto outcome = session_.Run(parentWidget(), [&](Workspace& w) {
    return isNew ? AddBlock(w, edited) : ChangeBlock(w, at, edited);
  });
  // True only when the session returned an outcome and that outcome is ok; a store that fails
  // after OK returns false.
  return outcome && outcome->ok();
}

void BlockEditor::Show(int gameCount, int number) {
  // Row 0 is the header row, so there are gameCount + 1 rows.
  grid_->setRowCount(gameCount + 1);
  grid_->setItem(0, 0, FixedCell(QString()));
  for (std::size_t c = 0; c < kDisplayOrder.size(); ++c) {
    grid_->setItem(0, static_cast<int>(c) + 1, FixedCell(QString::number(kDisplayOrder[c])));
  }
  for (int game = 1; game <= gameCount; ++game) {
    grid_->setItem(game, 0, FixedCell(QString::number(game)));
    // Column c + 1 stands for kDisplayOrder[c]; ReadControls and Mark use the same mapping.
    for (std::size_t c = 0; c < kDisplayOrder.size(); ++c) {
      grid_->setItem(game, static_cast<int>(c) + 1,
                     MarkCell(buffer_.Marked(game, kDisplayOrder[c])));
    }
  }
  const int frame = 2 * grid_->frameWidth();
  // For example, 13 games give 14 rows times 20, which is 280 pixels high, and 4 times 34, which
  // is 136 pixels wide, each plus twice the frame width.
  grid_->setFixedSize(4 * kCellWidth + frame, (gameCount + 1) * kRowHeight + frame);

  ShowSpin(minimum_, 0, gameCount, buffer_.minHits);
  ShowSpin(maximum_, 0, gameCount, buffer_.maxHits);
  // The upper bound stays at least 1, so the range is valid even with no games.
  ShowSpin(maximumRun_, 1, std::max(gameCount, 1), buffer_.maxRun);
  // The stored minimum run shows as it is; the minimum hits decide whether it may be changed.
  RunSpinState run = RunAfterMinimumChange({buffer_.minRun, 0, gameCount, true}, buffer_.minHits);
  run.value = buffer_.minRun;
  // Widening the range to the stored value keeps ShowSpin from clamping it. For example, a stored
  // value of 5 with a computed upper bound of 3 raises the upper bound to 5.
  run.lower = std::min(run.lower, run.value);
  run.upper = std::max(run.upper, run.value);
  ShowRunSpin(run);
  // The caption names the following filter: block 2 shows "oder Filter 3".
  orLink_->setText(QStringLiteral("oder Filter %1").arg(number + 1));
  // Only a stored byte of exactly 1 checks the box; ReadControls writes back 0 or 1.
  orLink_->setChecked(buffer_.orLink == 1);
}

void BlockEditor::ReadControls() {
  for (int game = 1; game <= gameCount_ && game < grid_->rowCount(); ++game) {
    for (std::size_t c = 0; c < kDisplayOrder.size(); ++c) {
      const QTableWidgetItem* cell = grid_->item(game, static_cast<int>(c) + 1);
      buffer_.SetMark(game, kDisplayOrder[c], cell && !cell->text().isEmpty());
    }
  }
  buffer_.minHits = static_cast<std::uint8_t>(minimum_->value());
  buffer_.maxHits = static_cast<std::uint8_t>(maximum_->value());
  buffer_.minRun = static_cast<std::uint8_t>(minimumRun_->value());
  buffer_.maxRun = static_cast<std::uint8_t>(maximumRun_->value());
  buffer_.orLink = orLink_->isChecked() ? 1 : 0;
}

void BlockEditor::ToggleCell(int row, int column) {
  // Row 0 and column 0 are the fixed cells; clicks and keys there change nothing.
  if (row < 1 || column < 1) return;
  QTableWidgetItem* cell = grid_->item(row, column);
  if (!cell) return;
  cell->setText(cell->text().isEmpty() ? kMark : QString());
}

void BlockEditor::MinimumChanged(int value) {
  // Reads the run spin's state as it is, lets RunAfterMinimumChange compute the next state, and
  // shows it.
  ShowRunSpin(RunAfterMinimumChange(RunSpin(), value));
}

void BlockEditor::MaximumChanged(int value) {
  ShowRunSpin(RunAfterMaximumChange(RunSpin(), value));
}

RunSpinState BlockEditor::RunSpin() const {
  return {minimumRun_->value(), minimumRun_->minimum(), minimumRun_->maximum(),
          minimumRun_->isEnabled()};
}

void BlockEditor::ShowRunSpin(const RunSpinState& state) {
  // The upper bound is raised to at least the lower one, so setRange never receives an inverted
  // range.
  ShowSpin(minimumRun_, state.lower, std::max(state.lower, state.upper), state.value);
  minimumRun_->setEnabled(state.enabled);
}

// The marking aids add marks from the tip plan to what the grid shows.
void BlockEditor::Mark(MarkingAid aid) {
  // ReadControls runs first so that ApplyMarkingAid sees the marks set in the grid but not yet
  // stored.
  ReadControls();
  const int tendency = tendency_->value();
  session_.Run(this, [&](Workspace& ws) { return ApplyMarkingAid(ws, aid, buffer_, tendency); });
  // Marks are only added, never removed, so cells that are already marked stay marked. The grid is
  // updated from buffer_ whatever the outcome of session_.Run.
  for (int game = 1; game <= gameCount_; ++game) {
    for (std::size_t c = 0; c < kDisplayOrder.size(); ++c) {
      QTableWidgetItem* cell = grid_->item(game, static_cast<int>(c) + 1);
      if (cell && buffer_.Marked(game, kDisplayOrder[c])) cell->setText(kMark);
    }
  }
}

bool BlockEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      ToggleCell(grid_->currentRow(), grid_->currentColumn());
      // The key is consumed, so it goes no further, neither to the grid nor to the dialog's OK
      // button.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void BlockEditor::mouseDoubleClickEvent(QMouseEvent* event) {
  // A double click saves a picture of the dialog as "block.BMP", then goes on to the normal
  // handling.
  SaveWindowImage(this, QStringLiteral("block.BMP"));
  QDialog::mouseDoubleClickEvent(event);
}

}  // namespace sorvanta::ui
