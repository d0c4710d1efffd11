/*
 * Lets the user rearrange the current system by drags on a count table and rebuild it game by game
 * in a separate buffer. Recount fills the table from CountTips and TipCountTable. A left press and
 * release on the table's viewport, caught by eventFilter, become one ConvertByDrag run through the
 * session, with the mode read from the radio buttons. The rebuild lives in rebuild_: the per-game
 * lists and "-->" change it through Choose and CopyCurrentSystem, the RowEntryGrid edits its
 * columns through the model, and only TakeOverRebuild hands it to the workspace. Open must run
 * first: it sizes the table, makes the lists and resets rebuild_.
 */
#include "ui/editing/system_conversion_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "core/evaluation/tip_distribution.h"
#include "core/workspace/editing_commands.h"
#include "core/workspace/system_commands.h"
#include "ui/app/dialogs.h"
#include "ui/app/message_boxes.h"
#include "ui/app/session.h"
#include "ui/editing/manual_entry_window.h"
#include "ui/widgets/named.h"

namespace sorvanta::ui {

namespace {

// Sets the count table's line height, and gives the rebuild grid this much height per game in
// Open.
constexpr int kLineHeight = 20;
// The number of rebuild columns the grid's minimum width makes room for, each at the horizontal
// header's default section width.
constexpr int kRebuildColumnsInView = 20;
// Background of the fixed header line and game-number column, in both the cells and their
// selection-free look.
const QColor kFixedColour(0xd4, 0xd0, 0xc8);

// The header line and the game numbers look fixed; a drag may still start or end there, and
// then changes nothing.
QTableWidgetItem* CountCell(bool fixed) {
  auto* item = new QTableWidgetItem();
  // Without ItemIsSelectable a fixed cell takes no selection, while eventFilter, watching the
  // viewport, still sees presses and releases on it.
  item->setFlags(fixed ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  item->setTextAlignment(Qt::AlignCenter);
  if (fixed) item->setBackground(kFixedColour);
  return item;
}

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// rebuild_ starts at kMinGames games here; Open replaces it with one sized to the workspace's game
// count.
SystemConversionWindow::SystemConversionWindow(Session& session, QWidget* parent)
    : QDialog(parent), session_(session), rebuild_(kMinGames) {
  setObjectName(QStringLiteral("TSystemumstellung"));
  setWindowTitle(QStringLiteral("Systemumstellung"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout();
  auto* left = new QVBoxLayout();
  left->addWidget(BuildCountTable(), 0, Qt::AlignLeft);
  left->addWidget(BuildModes());
  auto* other =
      NamedButton(QStringLiteral("Button2"), QStringLiteral("Anderes System laden"), this);
  connect(other, &QPushButton::clicked, this, &SystemConversionWindow::LoadOtherSystem);
  left->addWidget(other);
  left->addStretch();
  top->addLayout(left);
  // "-->" carries the current system over into the rebuild beside it.
  auto* copy = NamedButton(QStringLiteral("Button3"), QStringLiteral("-->"), this);
  connect(copy, &QPushButton::clicked, this, &SystemConversionWindow::CopyCurrentSystem);
  top->addWidget(copy, 0, Qt::AlignVCenter);
  top->addWidget(BuildRebuild(), 1);
  layout->addLayout(top);
  auto* buttons = new QHBoxLayout();
  buttons->addStretch();
  auto* close = NamedButton(QStringLiteral("BitBtn1"), QStringLiteral("Schließen"), this);
  // Closing only accepts the dialog: drags are already in the workspace, and Open drops an untaken
  // rebuild once RunModal returns.
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  // Enter while typing in the rebuild grid must not close the window.
  for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
  // Connected for the window's whole life; Redraw ignores every change while open_ is false.
  connect(&session_, &Session::Changed, this, &SystemConversionWindow::Redraw);
}

QWidget* SystemConversionWindow::BuildCountTable() {
  counts_ = Named(new QTableWidget(this), QStringLiteral("StringGrid1"));
  counts_->setColumnCount(4);
  counts_->horizontalHeader()->hide();
  counts_->verticalHeader()->hide();
  counts_->verticalHeader()->setMinimumSectionSize(kLineHeight);
  counts_->verticalHeader()->setDefaultSectionSize(kLineHeight);
  // Room for the largest count, a full system of 14 games.
  const int countWidth = counts_->fontMetrics().horizontalAdvance(QStringLiteral("4782969")) + 10;
  // A zero minimum lets the game-number column be set narrower than the header's usual minimum
  // section width.
  counts_->horizontalHeader()->setMinimumSectionSize(0);
  // Column 0 is sized for the two-digit text "14" plus padding; columns 1 to 3 take the count
  // width.
  counts_->setColumnWidth(0, counts_->fontMetrics().horizontalAdvance(QStringLiteral("14")) + 14);
  for (int c = 1; c <= 3; ++c) counts_->setColumnWidth(c, countWidth);
  // Scroll bars stay off because CreateCountCells fixes the table to exactly the size of its
  // cells.
  counts_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  counts_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  counts_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  counts_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Mouse presses and releases on the cells go to eventFilter, which turns each pair into a drag.
  counts_->viewport()->installEventFilter(this);
  return counts_;
}

QWidget* SystemConversionWindow::BuildModes() {
  auto* box = Named(new QGroupBox(this), QStringLiteral("GroupBox1"));
  auto* layout = new QVBoxLayout(box);
  swapTips_ = Named(new QRadioButton(QStringLiteral("Tipp umstellen"), box),
                    QStringLiteral("RadioButton1"));
  swapGames_ = Named(new QRadioButton(QStringLiteral("Spiel umstellen"), box),
                     QStringLiteral("RadioButton2"));
  moveTip_ = Named(new QRadioButton(QStringLiteral("Tipp verschieben"), box),
                   QStringLiteral("RadioButton3"));
  // SwapTips starts checked, the same mode Mode falls back to.
  swapTips_->setChecked(true);
  for (QRadioButton* mode : {swapTips_, swapGames_, moveTip_}) {
    layout->addWidget(mode);
    // toggled fires on both the button switched off and the one switched on; ModeChosen reads the
    // buttons through Mode rather than the signal's value.
    connect(mode, &QRadioButton::toggled, this, &SystemConversionWindow::ModeChosen);
  }
  return box;
}

QWidget* SystemConversionWindow::BuildRebuild() {
  auto* box = new QGroupBox(QStringLiteral("Systemneuaufbau"), this);
  auto* layout = new QHBoxLayout(box);
  listsLayout_ = new QGridLayout();
  listsLayout_->setVerticalSpacing(2);
  layout->addLayout(listsLayout_);
  auto* right = new QVBoxLayout();
  firstRow_ = NamedLabel(QStringLiteral("Label7"), QStringLiteral("Reihe: 1"), box);
  right->addWidget(firstRow_);
  model_ = new RowColumnsModel(this);
  // The model keeps a pointer into rebuild_.columns; the member never moves, but each reassignment
  // of rebuild_ here is followed by ShowRebuild or Refresh so the view rereads it.
  model_->Show(&rebuild_.columns, rebuild_.gameCount);
  grid_ = Named(new RowEntryGrid(model_, box), QStringLiteral("StringGrid2"));
  // Typing runs along a game's line, so one game's signs fill the rebuild's rows in turn; typed
  // this way no column is added.
  grid_->SetHorizontal(true);
  // The row header, kRebuildColumnsInView default-width columns and the frame on both sides.
  grid_->setMinimumWidth(grid_->verticalHeader()->sizeHint().width() +
                         kRebuildColumnsInView * grid_->horizontalHeader()->defaultSectionSize() +
                         2 * grid_->frameWidth());
  // Keeps the "Reihe:" label on the leftmost column in view as the grid scrolls.
  connect(grid_, &RowEntryGrid::FirstVisibleColumnChanged, this,
          [this](int number) { firstRow_->setText(QStringLiteral("Reihe: %1").arg(number)); });
  right->addWidget(grid_);
  auto* takeOver =
      NamedButton(QStringLiteral("Button1"), QStringLiteral("Neuaufbau übernehmen"), box);
  connect(takeOver, &QPushButton::clicked, this, &SystemConversionWindow::TakeOverRebuild);
  right->addWidget(takeOver, 0, Qt::AlignLeft);
  right->addStretch();
  layout->addLayout(right, 1);
  return box;
}

void SystemConversionWindow::Open() {
  const Workspace& ws = session_.workspace();
  TipCounts counts{};
  // Rows of another game count are neither counted nor rearranged.
  if (Status s = CountTips(ws.system, ws.gameCount, counts); !s) {
    // Shown over the parent since this window is not up yet; nothing is built and the dialog does
    // not open.
    MessageBoxes::Show(parentWidget(), s.message());
    return;
  }
  // Clamped to 0..kMaxGames, so the table, lists and rebuild never get more lines than that.
  const int games = std::clamp(ws.gameCount, 0, kMaxGames);
  CreateCountCells(games);
  CreateGameLists(games);
  rebuild_ = SystemRebuild(games);
  const int scrollBar = grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  // Every game line plus frame and horizontal scroll bar fit, so the grid scrolls only sideways.
  grid_->setFixedHeight(games * kLineHeight + 2 * grid_->frameWidth() + scrollBar);
  ShowRebuild();
  grid_->Home();
  // Set before Recount and cleared after RunModal returns, so Redraw recounts only while the modal
  // loop runs.
  open_ = true;
  Recount();
  Dialogs::RunModal(this);
  open_ = false;
  // The lists go and the rebuild is emptied; Refresh makes the model reread the buffer that
  // changed under it.
  RemoveGameLists();
  rebuild_ = SystemRebuild(games);
  model_->Refresh();
}

void SystemConversionWindow::CreateCountCells(int games) {
  counts_->clearContents();
  counts_->setRowCount(games + 1);
  for (int line = 0; line <= games; ++line) {
    for (int column = 0; column < 4; ++column) {
      counts_->setItem(line, column, CountCell(line == 0 || column == 0));
    }
  }
  const int frame = 2 * counts_->frameWidth();
  int width = frame;
  for (int c = 0; c < 4; ++c) width += counts_->columnWidth(c);
  // Fixed to the column widths' sum and one line per game plus header; with 13 games that is 14 ×
  // 20 = 280 pixels plus frame.
  counts_->setFixedSize(width, (games + 1) * kLineHeight + frame);
}

// The labels and lists are made for the game count of each opening.
void SystemConversionWindow::CreateGameLists(int games) {
  // The former opening's widgets go first, so layout rows 0 to games − 1 hold only this opening's
  // labels and lists.
  RemoveGameLists();
  // Every list gets the same items, built once for this game count.
  const auto items = RebuildItems(games);
  QStringList texts;
  for (const std::string& item : items) texts << FromUtf8(item);
  for (int g = 1; g <= games; ++g) {
    auto* label = new QLabel(QStringLiteral("Spiel%1").arg(g), this);
    auto* list = Named(new QComboBox(this), QStringLiteral("SpBox%1").arg(g));
    list->addItems(texts);
    list->setMaxVisibleItems(games + 4);
    // g runs from 1, matching the "Spiel" label; activated fires only on a user's choice, not on
    // ShowRebuild's setCurrentIndex.
    connect(list, &QComboBox::activated, this, [this, g](int item) { Choose(g, item); });
    listsLayout_->addWidget(label, g - 1, 0);
    listsLayout_->addWidget(list, g - 1, 1);
    listLabels_.push_back(label);
    lists_.push_back(list);
  }
}

void SystemConversionWindow::RemoveGameLists() {
  // Deleted at once, so a new opening never finds the former lists beside its own.
  qDeleteAll(listLabels_);
  qDeleteAll(lists_);
  listLabels_.clear();
  lists_.clear();
}

void SystemConversionWindow::Redraw(Touched what) {
  // Only system changes alter the counts; other touched parts are ignored.
  if (open_ && Concerns(what, Touched::System)) Recount();
}

void SystemConversionWindow::Recount() {
  const Workspace& ws = session_.workspace();
  TipCounts counts{};
  // A system that cannot be counted shows the table of an empty TipCounts instead of the former
  // numbers.
  if (!CountTips(ws.system, ws.gameCount, counts)) counts = {};
  // Built from the workspace's unclamped game count; item returns null for lines or columns the
  // table lacks, and those are skipped.
  const auto table = TipCountTable(counts, ws.gameCount);
  for (std::size_t line = 0; line < table.size(); ++line) {
    for (std::size_t column = 0; column < table[line].size(); ++column) {
      QTableWidgetItem* cell = counts_->item(static_cast<int>(line), static_cast<int>(column));
      if (cell) cell->setText(FromUtf8(table[line][column]));
    }
  }
}

ConversionMode SystemConversionWindow::Mode() const {
  if (swapGames_->isChecked()) return ConversionMode::SwapGames;
  if (moveTip_->isChecked()) return ConversionMode::MoveTip;
  // Falls back to SwapTips when neither other button is checked.
  return ConversionMode::SwapTips;
}

// Whole lines change places in "Spiel umstellen", so whole lines are selected there.
void SystemConversionWindow::ModeChosen() {
  // Cleared first, so a cell selected in item mode is not left looking like a selected line.
  counts_->clearSelection();
  counts_->setSelectionBehavior(Mode() == ConversionMode::SwapGames
                                    ? QAbstractItemView::SelectRows
                                    : QAbstractItemView::SelectItems);
}

TableCell SystemConversionWindow::CellAt(const QPoint& position) const {
  const QModelIndex cell = counts_->indexAt(position);
  // Off any cell, e.g. below the last line, gives (-1, -1); ConvertByDrag receives it as it is.
  // Note the column comes first.
  if (!cell.isValid()) return {-1, -1};
  return {cell.column(), cell.row()};
}

// A press records its cell; only the next left release, wherever it lands, makes one Drag. A
// release with no recorded press is ignored. Events are passed on, so the view still selects the
// pressed cell.
bool SystemConversionWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == counts_->viewport()) {
    const auto type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton) {
        const TableCell cell = CellAt(mouse->position().toPoint());
        if (type == QEvent::MouseButtonPress) {
          pressed_ = cell;
          pressing_ = true;
        } else if (pressing_) {
          pressing_ = false;
          Drag(pressed_, cell);
        }
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

void SystemConversionWindow::Drag(TableCell press, TableCell release) {
  // The mode is read when the button is released, not when it was pressed.
  const ConversionMode mode = Mode();
  session_.Run(this, [&](Workspace& ws) { return ConvertByDrag(ws, mode, press, release); });
}

// As "System anhängen" after the system was discarded; a cancelled dialog leaves it empty.
void SystemConversionWindow::LoadOtherSystem() {
  session_.Run(this, [](Workspace& ws) { return DiscardSystem(ws); });
  const auto name = Dialogs::AskForFile(
      this, {false, QStringLiteral("Anderes System laden"), QStringLiteral("Tippreihen|*.prd"),
             QString(), QStringLiteral("prd")});
  if (!name) return;
  const std::string path = name->toStdString();
  // path lives until this method returns, so the lambda captures it by reference.
  session_.Run(this, [&path](Workspace& ws) { return AppendSystemFile(ws, path); });
}

void SystemConversionWindow::Choose(int game, int item) {
  // A refused choice still runs ShowRebuild, which sets the list back to what rebuild_ holds.
  if (Status s = ChooseRebuildItem(rebuild_, session_.workspace().system, game, item); !s) {
    MessageBoxes::Show(this, s.message());
  }
  ShowRebuild();
}

void SystemConversionWindow::CopyCurrentSystem() {
  // As with Choose, ShowRebuild runs whether or not the copy succeeded.
  if (Status s = sorvanta::CopyCurrentSystem(rebuild_, session_.workspace().system); !s) {
    MessageBoxes::Show(this, s.message());
  }
  ShowRebuild();
}

// The grid shows the fresh rebuild before the message about dropped columns is read.
void SystemConversionWindow::TakeOverRebuild() {
  std::optional<Message> dropped;
  session_.Run(this, [this, &dropped](Workspace& ws) {
    Outcome outcome = AcceptSystemRebuild(ws, rebuild_);
    // std::exchange leaves the outcome without its message; this window shows it itself after the
    // grid redraws.
    dropped = std::exchange(outcome.message, std::nullopt);
    return outcome;
  });
  ShowRebuild();
  // The cursor goes back to the first cell of the rebuild.
  grid_->Home();
  if (dropped) MessageBoxes::Show(this, *dropped);
}

void SystemConversionWindow::ShowRebuild() {
  // Stops at the shorter of lists and chosen entries; the blocker keeps setCurrentIndex from
  // emitting signals.
  for (std::size_t g = 0; g < lists_.size() && g < rebuild_.chosen.size(); ++g) {
    const QSignalBlocker block(lists_[g]);
    lists_[g]->setCurrentIndex(rebuild_.chosen[g]);
  }
  // The cursor's place is read before Show replaces the model's content.
  const QModelIndex at = grid_->currentIndex();
  model_->Show(&rebuild_.columns, rebuild_.gameCount);
  // The cursor stays where it was as far as the grid still reaches.
  if (model_->Columns() > 0 && model_->Lines() > 0) {
    // E.g. a cursor on column 30 with 12 columns left lands on column 11; an invalid index starts
    // at 0.
    const int column = std::clamp(at.isValid() ? at.column() : 0, 0, model_->Columns() - 1);
    const int line = std::clamp(at.isValid() ? at.row() : 0, 0, model_->Lines() - 1);
    grid_->setCurrentIndex(model_->index(line, column));
  }
  // Set here as well as through FirstVisibleColumnChanged, so the label matches after every
  // rebuild change.
  firstRow_->setText(QStringLiteral("Reihe: %1").arg(grid_->FirstVisibleColumn()));
}

}  // namespace sorvanta::ui
