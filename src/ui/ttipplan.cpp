/*
 * Keeps a tool window for editing the game count and the tips of each game in the workspace's
 * plan, and writes every change into `ws_` at once before telling `host_`. The constructor makes
 * the fixed controls once: the tendency grid, the game count buttons, the entry spin box and the
 * status label. The per-game labels and tip buttons live on a child widget `games_`, which
 * showEvent builds and hideEvent deletes, so a hide followed by a show rebuilds them for the
 * current count. Keys typed in the grid reach CellTyped through the event filter and tip buttons
 * reach TipButton, and both refresh that game's labels and the status line.
 */
#include "ui/ttipplan.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <limits>

#include "core/model/game_record.h"
#include "core/model/plan_editing.h"
#include "core/workspace/plan_commands.h"
#include "ui/widget_lookup.h"
#include "ui/window_image.h"

namespace sorvanta::ui {

namespace {

// One grid row and one line of per-game controls share this height, so each game's labels and
// buttons line up with its grid row.
constexpr int kRowHeight = 24;
constexpr int kGridTop = 40;
constexpr int kGridLeft = 80;
constexpr int kCellWidth = 36;
// Columns follow one another from left to right, for example kTipLeft = 80 + 3·36 + 20 = 208,
// kButtonLeft = 208 + 3·18 + 16 = 278 and kPanelLeft = 278 + 3·30 + 30 = 398.
constexpr int kTipLeft = kGridLeft + 3 * kCellWidth + 20;
constexpr int kButtonLeft = kTipLeft + 3 * 18 + 16;
constexpr int kPanelLeft = kButtonLeft + 3 * 30 + 30;

// Makes a label owned by `parent`, so Qt deletes it with the parent, and names it so FindByName
// can find it again; callers may ignore the returned pointer.
QLabel* Label(QWidget* parent, const QString& name, const QString& text, int x, int y) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->move(x, y);
  return label;
}

}  // namespace

TTipplan::TTipplan(Workspace& ws, TipPlanHost& host, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), ws_(ws), host_(host) {
  setObjectName(QStringLiteral("Tipplan"));
  setWindowTitle(QStringLiteral("Tipplan"));

  Label(this, QStringLiteral("StaticText1"), QStringLiteral("Interne Tendenz"), kGridLeft, 12);
  Label(this, QStringLiteral("StaticText2"), QStringLiteral("Tip"), kTipLeft, 12);

  grid_ = new QTableWidget(this);
  grid_->setObjectName(QStringLiteral("tippgrid"));
  grid_->setColumnCount(3);
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setDefaultSectionSize(kRowHeight);
  grid_->horizontalHeader()->setDefaultSectionSize(kCellWidth);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->move(kGridLeft, kGridTop);
  // Key presses in the grid reach eventFilter first, which turns them into CellTyped calls instead
  // of letting Qt handle the cell.
  grid_->installEventFilter(this);

  Label(this, QStringLiteral("Spielzahl"), QStringLiteral("Spielzahl"), kPanelLeft, 12);
  // Four radio buttons serve the counts kMinGames to kMinGames + 3; button i stands for count
  // kMinGames + i, the index ChooseGameCount and BuildGames use to check it.
  for (int i = 0; i < 4; ++i) {
    const int n = kMinGames + i;
    auto* button = new QRadioButton(QString::number(n), this);
    button->setObjectName(QStringLiteral("b%1").arg(n));
    button->move(kPanelLeft, 36 + i * 24);
    connect(button, &QRadioButton::clicked, this, [this, n] { ChooseGameCount(n); });
    gameButtons_[i] = button;
  }
  gameButtons_[0]->setChecked(true);

  Label(this, QStringLiteral("Label3"), QStringLiteral("Eintrag"), kPanelLeft, 140);
  entry_ = new QSpinBox(this);
  entry_->setObjectName(QStringLiteral("EintrSpin"));
  // The spin box accepts any int, starting at 3; its value is the tendency a tip button passes to
  // ToggleTip.
  entry_->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  entry_->setValue(3);
  entry_->move(kPanelLeft, 160);
  entry_->resize(70, entry_->sizeHint().height());

  // Placed at the grid top only for now; BuildGames moves it below the last row.
  count_ = Label(this, QStringLiteral("Label2"), QString(), kGridLeft, kGridTop);
  QFont bold = count_->font();
  bold.setBold(true);
  count_->setFont(bold);

  auto* close = new QPushButton(QStringLiteral("Schließen"), this);
  close->setObjectName(QStringLiteral("BitBtn1"));
  close->move(kPanelLeft, 200);
  // Closing only hides the window, and hideEvent then deletes the per-game controls.
  connect(close, &QPushButton::clicked, this, &QWidget::hide);
  auto* all = new QPushButton(QStringLiteral("Alle ankreuzen"), this);
  all->setObjectName(QStringLiteral("Button1"));
  all->hide();
}

// show() already builds the lines through showEvent; ChooseGameCount with the unchanged count then
// checks its button and, because the window is visible, rebuilds them once more through hide and
// show.
void TTipplan::Open() {
  show();
  raise();
  ChooseGameCount(ws_.gameCount);
}

// The same count again (the button of the current count, or opening the editor) keeps every
// setting and only rebuilds the lines; a new count also moves the limits that follow it.
void TTipplan::ChooseGameCount(int gameCount) {
  // gameCount must lie in kMinGames..kMinGames + 3, or the index falls outside gameButtons_.
  gameButtons_[gameCount - kMinGames]->setChecked(true);
  // The count is compared before the model call, so the host hears of a change only when the new
  // count differs from the one held before.
  if (gameCount != ws_.gameCount) {
    sorvanta::ChooseGameCount(ws_, gameCount);
    host_.GameCountChanged();
  } else {
    sorvanta::ChooseGameCount(ws_, gameCount);
  }
  // hideEvent deletes and showEvent rebuilds the per-game controls; a hidden window builds nothing
  // now and does so on its next show.
  if (isVisible()) {
    hide();
    show();
  }
}

// Per-game controls exist only while the window is shown.
void TTipplan::showEvent(QShowEvent* event) {
  BuildGames();
  QWidget::showEvent(event);
}

void TTipplan::hideEvent(QHideEvent* event) {
  DestroyGames();
  QWidget::hideEvent(event);
}

void TTipplan::BuildGames() {
  // Any earlier set is deleted first, so repeated shows never leave two `games_` widgets.
  DestroyGames();
  const int n = ws_.gameCount;
  gameButtons_[n - kMinGames]->setChecked(true);
  games_ = new QWidget(this);
  games_->setObjectName(QStringLiteral("Spiele"));
  // Covers the game labels, tip labels and buttons up to the panel; for n = 11 its height is 40 +
  // 11·24 + 4 = 308.
  games_->setGeometry(0, 0, kPanelLeft - 10, kGridTop + n * kRowHeight + 4);
  // Lowered below its siblings so the grid, which lies over the same area, stays on top.
  games_->lower();
  grid_->setRowCount(n);
  grid_->resize(3 * kCellWidth + 2, n * kRowHeight + 2);
  for (int game = 1; game <= n; ++game) {
    const int y = kGridTop + (game - 1) * kRowHeight + 4;
    // One-digit numbers get two spaces, so "Spiel  9" and "Spiel 10" have the same width.
    Label(games_, QStringLiteral("Spiel_%1").arg(game),
          game < 10 ? QStringLiteral("Spiel  %1").arg(game) : QStringLiteral("Spiel %1").arg(game),
          10, y);
    for (int k = 1; k <= 3; ++k) {
      // Three empty labels named weg<game><k>, which RefreshGame fills from TipLabels of the game.
      Label(games_, QStringLiteral("weg%1%2").arg(game).arg(k), QString(), kTipLeft + (k - 1) * 18,
            y);
    }
    for (int column = 0; column < 3; ++column) {
      const TipSign sign = SignOfColumn(column);
      auto* button = new QPushButton(QString::number(sign), games_);
      button->setObjectName(QStringLiteral("tipb%1%2").arg(game).arg(sign));
      button->setGeometry(kButtonLeft + column * 30, y - 3, 28, kRowHeight - 2);
      // NoFocus lets a click leave keyboard focus where it was, for example in the grid.
      button->setFocusPolicy(Qt::NoFocus);
      connect(button, &QPushButton::clicked, this, [this, game, sign] { TipButton(game, sign); });
    }
    // The grid cells are read by position while the slot is in SortDisplayOrder; SortTendencyOrder
    // runs before RefreshGame reads the slot, so the slot is left in that order in the model.
    TGameTips& slot = ws_.plan[static_cast<std::size_t>(game - 1)];
    SortDisplayOrder(slot);
    for (int column = 0; column < 3; ++column) {
      auto* item = new QTableWidgetItem(
          QString::number(slot.entries[static_cast<std::size_t>(column)].tendency));
      item->setTextAlignment(Qt::AlignCenter);
      grid_->setItem(game - 1, column, item);
    }
    SortTendencyOrder(slot);
    RefreshGame(game);
  }
  games_->show();
  // Placed below the last row, at 40 + 11·24 + 12 = 316 for 11 games; the window is at least 260
  // high (348 for 11 games) and kPanelLeft + 110 = 508 wide.
  count_->move(kGridLeft, kGridTop + n * kRowHeight + 12);
  resize(kPanelLeft + 110, std::max(260, kGridTop + n * kRowHeight + 44));
  RefreshCount();
}

void TTipplan::DestroyGames() {
  // Deleting the parent deletes every label and button made in BuildGames, while the grid's items
  // stay because the grid is not its child; deleting null does nothing.
  delete games_;
  games_ = nullptr;
}

void TTipplan::RefreshGame(int game) {
  // Nothing to update while the window is hidden.
  if (!games_) return;
  const auto labels = TipLabels(ws_.plan[static_cast<std::size_t>(game - 1)]);
  for (int k = 1; k <= 3; ++k) {
    // The label is found by name regardless of case, and a missing label is skipped.
    if (auto* label = FindByName<QLabel>(games_, QStringLiteral("weg%1%2").arg(game).arg(k))) {
      label->setText(QString::fromStdString(labels[static_cast<std::size_t>(k - 1)]));
    }
  }
}

void TTipplan::RefreshCount() {
  count_->setText(QString::fromStdString(ws_.StatusLine()));
  count_->adjustSize();
}

bool TTipplan::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Tab and Backtab pass on, so focus can leave the grid.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return false;
    const QString text = key->text();
    // Arrow keys and the like move around the grid.
    if (text.isEmpty() && key->key() != Qt::Key_Backspace) return false;
    // Backspace carries no text and is sent as '\b'; for any other key only the first character
    // counts, taken as Latin-1.
    const char typed = key->key() == Qt::Key_Backspace ? '\b' : text.at(0).toLatin1();
    const QModelIndex current = grid_->currentIndex();
    if (current.isValid()) CellTyped(current.row(), current.column(), typed);
    // The key is swallowed even when no cell is current, so the grid never handles typed text
    // itself.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void TTipplan::CellTyped(int row, int column, char key) {
  QTableWidgetItem* item = grid_->item(row, column);
  if (!item) return;
  // A print key prints the window and then still goes on to TendencyKeyResult like any other key.
  if (IsPrintKey(key)) PrintWindowImage(this);
  const auto result = TendencyKeyResult(key, item->text().toStdString());
  // No result means the key changes nothing, and both cell and model stay as they are.
  if (!result) return;
  item->setText(QString(QChar(*result)));
  // The model gets the same single character as the cell; rows count from 0 and games from 1,
  // hence row + 1.
  SetTendencyFromText(ws_.plan[static_cast<std::size_t>(row)], column, std::string(1, *result));
  RefreshGame(row + 1);
  RefreshCount();
  host_.PlanEdited();
}

void TTipplan::TipButton(int game, TipSign sign) {
  TGameTips& slot = ws_.plan[static_cast<std::size_t>(game - 1)];
  // The entry spin box value is the tendency given to the toggled tip.
  ToggleTip(slot, sign, entry_->value());
  for (int column = 0; column < 3; ++column) {
    if (QTableWidgetItem* item = grid_->item(game - 1, column)) {
      // Cells are rewritten through EntryOf by sign rather than by position, so the row is right
      // whatever order ToggleTip leaves the slot in.
      item->setText(QString::number(slot.EntryOf(SignOfColumn(column)).tendency));
    }
  }
  RefreshGame(game);
  RefreshCount();
  host_.PlanEdited();
}

void TTipplan::keyPressEvent(QKeyEvent* event) {
  // A key on the window itself prints it.
  if (focusWidget() == nullptr || focusWidget() == this) {
    PrintWindowImage(this);
    return;
  }
  QWidget::keyPressEvent(event);
}

void TTipplan::mouseDoubleClickEvent(QMouseEvent* event) {
  // The name is relative, so it resolves against the current directory.
  SaveWindowImage(this, QStringLiteral("tipplan.BMP"));
  QWidget::mouseDoubleClickEvent(event);
}

}  // namespace sorvanta::ui
