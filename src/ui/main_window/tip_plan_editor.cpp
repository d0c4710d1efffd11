/*
 * Keeps a tool window of per-game tip controls in step with the session's workspace. The table
 * cells, "weg" labels and tip buttons are built when the window shows and deleted when it hides,
 * so they exist only while it is visible. Every edit goes through Session::Run as a workspace
 * command, and the window learns of the result through the Changed signal. Redraw turns that
 * signal into a full rebuild for the game count or everything, or a text refresh for the plan.
 * Keys typed in the table are caught by the event filter and become tendency commands, and the
 * side panel's spin box supplies the entry value for each tip click.
 */
#include "ui/main_window/tip_plan_editor.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <limits>

#include "core/model/plan_editing.h"
#include "core/workspace/plan_commands.h"
#include "ui/app/session.h"
#include "ui/app/window_image.h"
#include "ui/widgets/named.h"

namespace sorvanta::ui {

namespace {

// Every game line, table row and tip button is sized from this height, so the table rows stay
// level with the layout rows of the labels and buttons.
constexpr int kRowHeight = 24;
constexpr int kCellWidth = 36;
// Columns of the window's grid layout.
constexpr int kGameColumn = 0;
constexpr int kGridColumn = 1;
constexpr int kTipColumn = 2;     // three "weg" labels
constexpr int kButtonColumn = 5;  // three tip buttons
constexpr int kSideColumn = 8;

}  // namespace

TipPlanEditor::TipPlanEditor(Session& session, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), session_(session) {
  setObjectName(QStringLiteral("TTipplan"));
  setWindowTitle(QStringLiteral("Tipplan"));
  layout_ = new QGridLayout(this);
  layout_->setVerticalSpacing(0);
  layout_->setHorizontalSpacing(4);
  // With a fixed size constraint the window shrinks and grows to fit whatever game count is built.
  layout_->setSizeConstraint(QLayout::SetFixedSize);

  // Row 0 holds the column headings and game g goes into layout row g, so the table added later at
  // row 1 lines up with the game captions.
  layout_->addWidget(
      NamedLabel(QStringLiteral("StaticText1"), QStringLiteral("Interne Tendenz"), this), 0,
      kGridColumn);
  layout_->addWidget(NamedLabel(QStringLiteral("StaticText2"), QStringLiteral("Tip"), this), 0,
                     kTipColumn, 1, 3);
  layout_->setRowMinimumHeight(0, kRowHeight);

  grid_ = Named(new QTableWidget(this), QStringLiteral("tippgrid"));
  grid_->setColumnCount(3);
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  // The table rows use kRowHeight, so each table row sits beside its game line.
  grid_->verticalHeader()->setMinimumSectionSize(kRowHeight);
  grid_->verticalHeader()->setDefaultSectionSize(kRowHeight);
  grid_->horizontalHeader()->setDefaultSectionSize(kCellWidth);
  grid_->setFrameShape(QFrame::NoFrame);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // With no edit triggers, all typing reaches the table through eventFilter, which turns keys into
  // model commands instead of editing cells.
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->installEventFilter(this);

  count_ = NamedLabel(QStringLiteral("Label2"), QString(), this);
  QFont bold = count_->font();
  bold.setBold(true);
  count_->setFont(bold);
  // The side panel spans every possible game row plus the heading and status rows, kMaxGames + 2
  // in all, so it never needs re-adding when the count changes.
  layout_->addWidget(BuildSidePanel(), 0, kSideColumn, kMaxGames + 2, 1, Qt::AlignTop);

  // Every command run through the session ends up here, which is how clicks and keys in this
  // window redraw it.
  connect(&session_, &Session::Changed, this, &TipPlanEditor::Redraw);
}

QWidget* TipPlanEditor::BuildSidePanel() {
  auto* panel = new QWidget(this);
  auto* side = new QVBoxLayout(panel);
  side->setContentsMargins(16, 0, 0, 0);
  side->addWidget(NamedLabel(QStringLiteral("Spielzahl"), QStringLiteral("Spielzahl"), panel));
  // The four radio buttons cover the counts kMinGames to kMinGames + 3; button i sits at
  // gameButtons_[i], so a count n finds its button at n - kMinGames.
  for (int i = 0; i < 4; ++i) {
    const int n = kMinGames + i;
    auto* button = Named(new QRadioButton(QString::number(n), panel), QStringLiteral("b%1").arg(n));
    connect(button, &QRadioButton::clicked, this, [this, n] { ChooseGameCount(n); });
    side->addWidget(button);
    gameButtons_[static_cast<std::size_t>(i)] = button;
  }
  gameButtons_[0]->setChecked(true);
  side->addSpacing(12);
  side->addWidget(NamedLabel(QStringLiteral("Label3"), QStringLiteral("Eintrag"), panel));
  entry_ = Named(new QSpinBox(panel), QStringLiteral("EintrSpin"));
  // The entry spin accepts any int; its value is read at each tip click and passed on to ToggleTip
  // without a check here.
  entry_->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  entry_->setValue(3);
  side->addWidget(entry_);
  side->addSpacing(12);
  auto* close = NamedButton(QStringLiteral("BitBtn1"), QStringLiteral("Schließen"), panel);
  // Hiding runs hideEvent, which deletes the per-game controls.
  connect(close, &QPushButton::clicked, this, &QWidget::hide);
  side->addWidget(close);
  NamedButton(QStringLiteral("Button1"), QStringLiteral("Alle ankreuzen"), panel)->hide();
  side->addStretch();
  return panel;
}

void TipPlanEditor::Open() {
  // If the window was hidden, show() already rebuilds the lines through showEvent; the
  // ChooseGameCount call that follows then runs the count command and rebuilds again.
  show();
  raise();
  ChooseGameCount(session_.workspace().gameCount);
}

// The same count again (the button of the current count, or opening the editor) keeps every
// setting and only rebuilds the lines; a new count also moves the limits that follow it.
void TipPlanEditor::ChooseGameCount(int gameCount) {
  // Precondition: gameCount lies between kMinGames and kMinGames + 3, since it indexes the four
  // buttons directly.
  gameButtons_[static_cast<std::size_t>(gameCount - kMinGames)]->setChecked(true);
  const auto outcome = session_.Run(
      this, [gameCount](Workspace& ws) { return sorvanta::ChooseGameCount(ws, gameCount); });
  // A new count has rebuilt the lines through the change notice already.
  if (outcome && !Concerns(outcome->touched, Touched::GameCount) && isVisible()) Rebuild();
}

void TipPlanEditor::showEvent(QShowEvent* event) {
  // Lines are made on every show because hideEvent destroyed them.
  Rebuild();
  QWidget::showEvent(event);
}

void TipPlanEditor::hideEvent(QHideEvent* event) {
  DestroyGames();
  QWidget::hideEvent(event);
}

void TipPlanEditor::Redraw(Touched what) {
  // While hidden the per-game controls do not exist, and the next showEvent rebuilds from the
  // model anyway.
  if (!isVisible()) return;
  // A count change alters how many lines exist, so only a rebuild fits; a plan change keeps the
  // lines and only needs new texts.
  if (Concerns(what, Touched::GameCount) || what == Touched::Everything) {
    Rebuild();
  } else if (Concerns(what, Touched::Plan)) {
    RefreshGames();
  }
}

// As the window shows: every game's entries brought into order, then the lines made afresh.
void TipPlanEditor::Rebuild() {
  session_.Run(this, [](Workspace& ws) { return PrepareTipPlanEditor(ws); });
  // The lines are built whether or not the preparation command yielded an outcome.
  BuildGames();
}

void TipPlanEditor::BuildGames() {
  // Destroying first keeps old widgets from being stacked into the same layout cells as the new
  // ones.
  DestroyGames();
  // Precondition: n lies between kMinGames and kMaxGames, because it indexes both games_ and
  // gameButtons_.
  const int n = session_.workspace().gameCount;
  gameButtons_[static_cast<std::size_t>(n - kMinGames)]->setChecked(true);
  grid_->setRowCount(n);
  // For example, 13 games give a table of 3 × 36 + 2 = 110 by 13 × 24 = 312 pixels.
  grid_->setFixedSize(3 * kCellWidth + 2, n * kRowHeight);
  // The table starts at layout row 1 and spans n rows, so table row g - 1 sits beside game g.
  layout_->addWidget(grid_, 1, kGridColumn, n, 1, Qt::AlignTop);
  for (int game = 1; game <= n; ++game) {
    GameLine& line = games_[static_cast<std::size_t>(game - 1)];
    line.caption = NamedLabel(
        QStringLiteral("Spiel_%1").arg(game),
        game < 10 ? QStringLiteral("Spiel  %1").arg(game) : QStringLiteral("Spiel %1").arg(game),
        this);
    line.caption->setFixedHeight(kRowHeight);
    layout_->addWidget(line.caption, game, kGameColumn);
    for (int k = 0; k < 3; ++k) {
      QLabel*& tip = line.tips[static_cast<std::size_t>(k)];
      // Labels are named weg<game><k+1>, for example weg31 for the first label of game 3.
      tip = NamedLabel(QStringLiteral("weg%1%2").arg(game).arg(k + 1), QString(), this);
      tip->setFixedSize(14, kRowHeight);
      layout_->addWidget(tip, game, kTipColumn + k);
      // Widgets added to an already visible window stay hidden until shown, so each new control is
      // shown explicitly.
      tip->show();
    }
    for (int column = 0; column < 3; ++column) {
      const TipSign sign = SignOfColumn(column);
      QPushButton*& button = line.buttons[static_cast<std::size_t>(column)];
      button =
          NamedButton(QStringLiteral("tipb%1%2").arg(game).arg(sign), QString::number(sign), this);
      button->setFixedSize(28, kRowHeight - 2);
      // Without a focus policy, a click on a tip button leaves the keyboard focus where it was.
      button->setFocusPolicy(Qt::NoFocus);
      connect(button, &QPushButton::clicked, this, [this, game, sign] {
        // The entry is read when the button is clicked, not when the line is built, so changing
        // the spin box affects later clicks.
        const int entry = entry_->value();
        session_.Run(this, [=](Workspace& ws) { return ToggleTip(ws, game, sign, entry); });
      });
      layout_->addWidget(button, game, kButtonColumn + column);
      button->show();
    }
    line.caption->show();
  }
  for (int game = 1; game <= n; ++game) layout_->setRowMinimumHeight(game, kRowHeight);
  // The status label goes below the last game and spans columns 0 to 7, which keeps it left of the
  // side panel.
  layout_->addWidget(count_, n + 1, kGameColumn, 1, kSideColumn);
  gamesShown_ = n;
  // New table rows have no items yet; RefreshGames creates them.
  RefreshGames();
}

void TipPlanEditor::DestroyGames() {
  // Deleting a widget also removes it from the grid layout.
  for (GameLine& line : games_) {
    delete line.caption;
    for (QLabel* tip : line.tips) delete tip;
    for (QPushButton* button : line.buttons) delete button;
    // Resetting to null pointers makes a second call harmless, since deleting a null pointer does
    // nothing; the table itself is kept and reused.
    line = GameLine{};
  }
  // With zero lines shown, RefreshGames touches no line until BuildGames runs again.
  gamesShown_ = 0;
}

// The cells, the "weg" labels and the full-system text from the model.
void TipPlanEditor::RefreshGames() {
  const Workspace& ws = session_.workspace();
  // Both bounds are needed because the model's count can differ from the lines built until the
  // next rebuild; only games with both a line and a model slot are filled.
  for (int game = 1; game <= gamesShown_ && game <= ws.gameCount; ++game) {
    const TGameTips& slot = ws.plan[static_cast<std::size_t>(game - 1)];
    const auto tendencies = EditorTendencies(slot);
    for (int column = 0; column < 3; ++column) {
      QTableWidgetItem* item = grid_->item(game - 1, column);
      // Items are made lazily, the first time a row is filled after setRowCount added it.
      if (!item) {
        item = new QTableWidgetItem();
        item->setTextAlignment(Qt::AlignCenter);
        grid_->setItem(game - 1, column, item);
      }
      item->setText(QString::number(tendencies[static_cast<std::size_t>(column)]));
    }
    const auto labels = TipLabels(slot);
    GameLine& line = games_[static_cast<std::size_t>(game - 1)];
    for (std::size_t k = 0; k < 3; ++k) line.tips[k]->setText(QString::fromStdString(labels[k]));
  }
  count_->setText(QString::fromStdString(ws.StatusLine()));
}

bool TipPlanEditor::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses on the table are intercepted; all other events go the normal way.
  if (watched == grid_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Tab and Backtab pass through so focus can still move out of the table.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return false;
    const QString text = key->text();
    // Arrow keys and the like move around the grid.
    if (text.isEmpty() && key->key() != Qt::Key_Backspace) return false;
    // Backspace becomes '\b', and any other key is reduced to its first character in Latin-1, so
    // characters outside Latin-1 arrive as 0.
    const char typed = key->key() == Qt::Key_Backspace ? '\b' : text.at(0).toLatin1();
    const QModelIndex current = grid_->currentIndex();
    if (current.isValid()) CellTyped(current.row(), current.column(), typed);
    // The key is consumed even without a current cell, so the table's own key handling never sees
    // typed characters.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void TipPlanEditor::CellTyped(int row, int column, char key) {
  QTableWidgetItem* item = grid_->item(row, column);
  // A cell has no item only before RefreshGames has filled its row.
  if (!item) return;
  // A print key prints the window image and still goes on to the tendency check below.
  if (IsPrintKey(key)) PrintWindowImage(this);
  // TendencyKeyResult gives the new single character for this key and the cell's current text, or
  // nothing when the key changes nothing.
  const auto result = TendencyKeyResult(key, item->text().toStdString());
  if (!result) return;
  const std::string text(1, *result);
  // Model games are numbered from 1, hence row + 1; the column stays zero-based.
  session_.Run(this, [=](Workspace& ws) { return SetTendency(ws, row + 1, column, text); });
}

void TipPlanEditor::keyPressEvent(QKeyEvent* event) {
  // A key on the window itself prints it.
  if (focusWidget() == nullptr || focusWidget() == this) {
    PrintWindowImage(this);
    return;
  }
  QWidget::keyPressEvent(event);
}

void TipPlanEditor::mouseDoubleClickEvent(QMouseEvent* event) {
  // Double-clicking the window saves an image of it under a fixed file name.
  SaveWindowImage(this, QStringLiteral("tipplan.BMP"));
  QWidget::mouseDoubleClickEvent(event);
}

}  // namespace sorvanta::ui
