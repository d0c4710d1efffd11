/*
 * Runs the modal win-determination dialog: one grid line per game, where tool buttons pick that
 * game's result, plus a side column of actions and figure labels. Open clamps the workspace game
 * count, refreshes which tips the system carries, rebuilds the lines and runs modally. PickResult
 * only changes a result label's text; Start reads those texts back, evaluates the wins and passes
 * the outcome to ShowEvaluation for the counts, detail lists and figures. BuildLines throws away
 * and recreates the whole grid, so every pointer in games_ refers only to the current lines_
 * widget. The detail combo boxes are created and deleted by ToggleDetails, and the filter check
 * window is created on first use.
 */
#include "ui/evaluation/win_determination_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/texts.h"
#include "ui/app/dialogs.h"
#include "ui/app/message_boxes.h"
#include "ui/app/session.h"
#include "ui/app/window_image.h"
#include "ui/evaluation/filter_check_window.h"
#include "ui/widgets/named.h"

namespace sorvanta::ui {

namespace {

// Columns of a line: "SP. g", the three result buttons, the result, a gap, "g-1 Fehler", the
// count and, while "Detailangaben" is ticked, the detail list.
constexpr int kResultColumn = 4;
constexpr int kGapColumn = 5;
constexpr int kErrorsColumn = 6;
constexpr int kCountColumn = 7;
constexpr int kDetailsColumn = 8;

// The length is passed explicitly because a string_view need not end in a terminating zero.
QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Red marks a result that no row of the system carries; every other result is reset to black.
void ShowResult(QLabel* label, const QString& text, bool missing) {
  label->setText(text);
  label->setStyleSheet(missing ? QStringLiteral("color: red;") : QStringLiteral("color: black;"));
}

}  // namespace

WinDeterminationWindow::WinDeterminationWindow(Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
  setObjectName(QStringLiteral("Tgewinnermittlung"));
  setWindowTitle(QStringLiteral("Gewinnermittlung"));
  setModal(true);
  auto* layout = new QHBoxLayout(this);
  linesPlace_ = new QVBoxLayout();
  layout->addLayout(linesPlace_);
  auto* side = new QVBoxLayout();
  side->addWidget(BuildButtons());
  side->addWidget(BuildFigures());
  side->addStretch();
  layout->addLayout(side);
  // The window follows its lines: more games, or the detail lists, make it larger.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* WinDeterminationWindow::BuildButtons() {
  auto* box = new QWidget(this);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* neu = NamedButton(QStringLiteral("Neu"), QStringLiteral("&Neu"), box);
  auto* start = NamedButton(QStringLiteral("Start"), QStringLiteral("&Start"), box);
  filterCheckButton_ =
      NamedButton(QStringLiteral("Filtercheck"), QStringLiteral("&Filtercheck"), box);
  details_ =
      Named(new QCheckBox(QStringLiteral("Detailangaben"), box), QStringLiteral("Detailangaben"));
  layout->addWidget(neu);
  layout->addWidget(start);
  layout->addWidget(filterCheckButton_);
  layout->addWidget(details_);
  connect(neu, &QPushButton::clicked, this, &WinDeterminationWindow::New);
  connect(start, &QPushButton::clicked, this, &WinDeterminationWindow::Start);
  connect(filterCheckButton_, &QPushButton::clicked, this,
          &WinDeterminationWindow::OpenFilterCheck);
  connect(details_, &QCheckBox::toggled, this, &WinDeterminationWindow::ToggleDetails);
  return box;
}

// The odds product and the percent means of the result row; their captions stand until every
// game has a result.
QWidget* WinDeterminationWindow::BuildFigures() {
  auto* box = new QWidget(this);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  odds_ = NamedLabel(QStringLiteral("Gewinnquote"), QStringLiteral("Gewinnquote"), box);
  layout->addWidget(odds_);
  for (std::size_t k = 0; k < percents_.size(); ++k) {
    const int number = static_cast<int>(k) + 1;
    percents_[k] = NamedLabel(QStringLiteral("Proz%1").arg(number),
                              QStringLiteral("Proz. %1").arg(number), box);
    layout->addWidget(percents_[k]);
  }
  return box;
}

void WinDeterminationWindow::Open() {
  const Workspace& ws = session_.workspace();
  // Clamping keeps the number of lines, and the index into the stored result row, inside the range
  // the window supports.
  gameCount_ = std::clamp(ws.gameCount, kMinGames, kMaxGames);
  RefreshTipPresence(presence_, ws.system, gameCount_);
  BuildLines();
  // RunModal returns only once the dialog is closed, so the hide below happens at close time.
  Dialogs::RunModal(this);
  // The check belongs to the results of this window; it goes when the window goes.
  if (filterCheck_) filterCheck_->hide();
}

void WinDeterminationWindow::BuildLines() {
  // Deleting the old grid widget deletes its buttons, labels and detail lists with it. games_ is
  // cleared because its pointers would dangle. On the first call lines_ is null and the delete
  // does nothing.
  delete lines_;
  games_.clear();
  lines_ = new QWidget(this);
  auto* grid = new QGridLayout(lines_);
  grid->setContentsMargins(0, 0, 0, 0);
  // The gap column is two 'M' widths wide, whatever the font.
  grid->setColumnMinimumWidth(kGapColumn, 2 * fontMetrics().horizontalAdvance(QLatin1Char('M')));
  grid->addWidget(NamedLabel(QStringLiteral("Vorgabe"), QStringLiteral("Vorgabe"), lines_), 0,
                  kResultColumn);
  for (int game = 1; game <= gameCount_; ++game) games_.push_back(BuildLine(grid, game));
  linesPlace_->addWidget(lines_);
  // The new lines start without detail lists; this adds them again if "Detailangaben" is still
  // ticked.
  ToggleDetails();
  // Filter check can only be opened when the stored row for this game count has a result for every
  // game.
  filterCheckButton_->setEnabled(ResultComplete(results_.For(gameCount_)));
}

WinDeterminationWindow::GameLine WinDeterminationWindow::BuildLine(QGridLayout* grid, int game) {
  GameLine line;
  grid->addWidget(
      NamedLabel(QStringLiteral("Sp_%1").arg(game), QStringLiteral("SP.%1").arg(game), lines_),
      game, 0);
  // Grid columns 1 to 3 hold the buttons in kDisplayOrder, which need not be the numeric order of
  // the signs.
  for (std::size_t c = 0; c < kDisplayOrder.size(); ++c) {
    const TipSign sign = kDisplayOrder[c];
    // The name joins the game and the sign, so game 3 with sign 1 gives "tipb31".
    auto* button = Named(new QToolButton(lines_), QStringLiteral("tipb%1%2").arg(game).arg(sign));
    button->setText(QString::number(sign));
    connect(button, &QToolButton::clicked, this, [this, game, sign] { PickResult(game, sign); });
    grid->addWidget(button, game, static_cast<int>(c) + 1);
    line.buttons[c] = button;
  }
  // Game numbers start at 1, so game 1 reads index 0; game must not exceed gameCount_.
  const std::uint8_t stored = results_.For(gameCount_)[static_cast<std::size_t>(game - 1)];
  line.result = NamedLabel(QStringLiteral("Spiel_%1").arg(game), QString(), lines_);
  line.result->setAlignment(Qt::AlignCenter);
  // Stored results are always drawn black here; only PickResult marks a result red.
  ShowResult(line.result, Text(ResultText(stored)), false);
  grid->addWidget(line.result, game, kResultColumn);
  grid->addWidget(NamedLabel(QStringLiteral("Fehler_%1").arg(game),
                             QString::number(game - 1) + Text(texts::kErrorsSuffix), lines_),
                  game, kErrorsColumn);
  line.count = NamedLabel(QStringLiteral("Fehlerzahl_%1").arg(game), QString(), lines_);
  line.count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Leaves room for a count of seven digits.
  line.count->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
  grid->addWidget(line.count, game, kCountColumn);
  return line;
}

// A picked result shows at once, in red when no row of the system carries it; it counts only
// once "Start" reads it.
void WinDeterminationWindow::PickResult(int game, TipSign sign) {
  const std::size_t at = static_cast<std::size_t>(game - 1);
  // Ignores game numbers that have no line in the current grid.
  if (at >= games_.size()) return;
  ShowResult(games_[at].result, QString::number(sign), !presence_.Has(game, sign));
}

void WinDeterminationWindow::Start() {
  const Workspace& ws = session_.workspace();
  const auto row = results_.For(gameCount_);
  for (std::size_t g = 0; g < games_.size() && g < row.size(); ++g) {
    // The label text is the only record of a pick, so the result is parsed back from it with
    // ResultFromText.
    row[g] = ResultFromText(games_[g].result->text().toStdString());
  }
  for (GameLine& line : games_) {
    // Old entries are dropped before the run so that lists never mix two evaluations. If the run
    // fails, they stay empty.
    if (line.details) line.details->clear();
  }
  const bool complete = ResultComplete(row);
  filterCheckButton_->setEnabled(complete);
  // An open check shows the results that were read last, never older ones.
  if (filterCheck_ && filterCheck_->isVisible()) {
    if (complete) {
      filterCheck_->Open(row);
    } else {
      filterCheck_->hide();
    }
  }
  WinEvaluation evaluation;
  const Status status =
      EvaluateWins(ws.system, row, ws.rowsPerCoupon, details_->isChecked(), ws.filters, evaluation);
  // On failure a message is shown, and the counts and figures keep the text of the previous run.
  if (!status) {
    MessageBoxes::Show(this, status.message());
    return;
  }
  ShowEvaluation(evaluation);
}

void WinDeterminationWindow::ShowEvaluation(const WinEvaluation& evaluation) {
  // Rows with every game wrong are counted but have no line.
  for (std::size_t g = 0; g < games_.size() && g < evaluation.tally.size(); ++g) {
    games_[g].count->setText(QString::number(evaluation.tally[g]));
  }
  for (std::size_t g = 0; g < games_.size() && g < evaluation.details.size(); ++g) {
    QComboBox* list = games_[g].details;
    const auto& lines = evaluation.details[g];
    // A game has no list while "Detailangaben" is unticked, and an empty detail set leaves its
    // list empty.
    if (!list || lines.empty()) continue;
    QStringList items;
    items.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& text : lines) items.push_back(QString::fromStdString(text));
    // The width follows the first entry's length; the lists use the fixed system font.
    list->setMinimumContentsLength(static_cast<int>(items.front().size()));
    list->addItems(items);
    list->setCurrentIndex(0);
  }
  if (!evaluation.complete) return;
  odds_->setText(QString::fromStdString(evaluation.oddsText));
  for (std::size_t k = 0; k < percents_.size(); ++k) {
    percents_[k]->setText(QString::fromStdString(evaluation.percentTexts[k]));
  }
}

void WinDeterminationWindow::New() {
  // Rebuilding after the reset shows the cleared results and disables "Filtercheck" again.
  results_.Reset();
  BuildLines();
}

// The detail lists come and go with the check box; the results picked so far stay, and the lists
// are filled by the next "Start".
void WinDeterminationWindow::ToggleDetails() {
  const bool shown = details_->isChecked();
  // lines_ is null until the first BuildLines, and then no list can be placed.
  auto* grid = lines_ ? static_cast<QGridLayout*>(lines_->layout()) : nullptr;
  for (std::size_t g = 0; g < games_.size(); ++g) {
    GameLine& line = games_[g];
    if (!shown) {
      // Unticking deletes each list together with its entries; ticking again gives empty lists
      // until the next "Start".
      delete line.details;
      line.details = nullptr;
      continue;
    }
    // An existing list is kept, so repeated calls do not lose its entries.
    if (line.details || !grid) continue;
    const int game = static_cast<int>(g) + 1;
    line.details = Named(new QComboBox(lines_), QStringLiteral("gew_%1").arg(game));
    line.details->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    line.details->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Room for a line of a small system until "Start" fills the list.
    line.details->setMinimumContentsLength(2 * gameCount_ + 12);
    grid->addWidget(line.details, game, kDetailsColumn);
  }
}

void WinDeterminationWindow::OpenFilterCheck() {
  const auto row = results_.For(gameCount_);
  // An incomplete row opens nothing, even if the click arrives while the button is enabled.
  if (!ResultComplete(row)) return;
  FilterCheck()->Open(row);
}

FilterCheckWindow* WinDeterminationWindow::FilterCheck() {
  // Made with this dialog as parent, so it is destroyed with it, unless SetFilterCheck has already
  // supplied a window.
  if (!filterCheck_) filterCheck_ = new FilterCheckWindow(session_, this);
  return filterCheck_;
}

void WinDeterminationWindow::mouseDoubleClickEvent(QMouseEvent* event) {
  // Double-clicking the window saves an image of it under a fixed file name before normal handling
  // continues.
  SaveWindowImage(this, QStringLiteral("gewinnermit.BMP"));
  QDialog::mouseDoubleClickEvent(event);
}

}  // namespace sorvanta::ui
