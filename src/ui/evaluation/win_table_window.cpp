#include "ui/evaluation/win_table_window.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStringListModel>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "core/compute/progress.h"
#include "core/decimal.h"
#include "core/workspace/compute_commands.h"
#include "core/workspace/evaluation_commands.h"
#include "ui/app/session.h"
#include "ui/app/window_image.h"
#include "ui/widgets/named.h"

namespace sorvanta::ui {

namespace {

// What the window shows where an aborted run leaves nothing complete to show.
const QString kTableAborted = QStringLiteral("Abgebrochen: keine vollständige Tabelle.");
const QString kSearchAborted = QStringLiteral("Suche abgebrochen");

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The window's runs go through the session's computation frame, for its progress window.
ComputeOutcome AsComputation(const Outcome& outcome, bool aborted) {
  ComputeOutcome computed;
  computed.computed = Concerns(outcome.touched, Touched::System);
  computed.aborted = aborted;
  computed.message = outcome.message;
  return computed;
}

// Passes everything on to the progress window, and shows the row count of a raise in the
// window's own label as well.
class RowsShown final : public Progress {
 public:
  RowsShown(Progress& inner, QLabel* label) : inner_(inner), label_(label) {}
  void Report(std::size_t count) override {
    label_->setText(QString::number(count));
    inner_.Report(count);
  }
  void Advance(std::size_t done, std::size_t total) override { inner_.Advance(done, total); }
  bool ShouldAbort() override { return inner_.ShouldAbort(); }

 private:
  Progress& inner_;
  QLabel* label_;
};

}  // namespace

// The pattern table `gewinngrid`: c0..c5 and the number of cases, best pattern first. A model
// over the run's lines, since a table of 14 games can have millions of them.
class WinTableWindow::PatternModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  void Show(std::vector<PatternLine> lines) {
    beginResetModel();
    lines_ = std::move(lines);
    endResetModel();
  }
  void SetGameCount(int n) {
    n_ = n;
    emit headerDataChanged(Qt::Horizontal, 0, kColumns - 1);
  }
  const PatternLine& Line(int row) const { return lines_[static_cast<std::size_t>(row)]; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
  }
  int columnCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : kColumns;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole) return {};
    const PatternLine& line = Line(index.row());
    const std::size_t column = static_cast<std::size_t>(index.column());
    return column < line.pattern.c.size() ? line.pattern.c[column] : line.cases;
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    if (section == kColumns - 1) return QStringLiteral("Zahl der Fälle");
    return Text(RankName(n_, section + 1));
  }

  static constexpr int kColumns = 7;

 private:
  int n_ = kMinGames;
  std::vector<PatternLine> lines_;
};

WinTableWindow::WinTableWindow(Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session) {
  setObjectName(QStringLiteral("TGewinntabelle"));
  setWindowTitle(QStringLiteral("Systemtuning / Gewinngarantietabelle"));
  auto* left = new QVBoxLayout();
  left->addWidget(BuildBasis());
  left->addWidget(BuildCorrectTips());
  left->addWidget(BuildGuarantee());
  left->addWidget(BuildRaise());
  left->addStretch();
  auto* right = new QVBoxLayout();
  right->addWidget(BuildTable(), 1);
  right->addWidget(BuildBestWin());
  right->addWidget(BuildSearch());
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left);
  layout->addLayout(right, 1);
  ShowCaptions();
  // A new game count while the window shows: the captions and k follow at once.
  connect(&session_, &Session::Changed, this, [this](Touched what) {
    if (isVisible() && Concerns(what, Touched::GameCount)) ShowCaptions();
  });
}

QWidget* WinTableWindow::BuildBasis() {
  auto* box = new QGroupBox(QStringLiteral("Berechnungsgrundlage"), this);
  firstChoice_ =
      Named(new QCheckBox(QStringLiteral("Grundtippvorgabe"), box), QStringLiteral("CheckBox1"));
  allOptions_ =
      Named(new QCheckBox(QStringLiteral("mit allen Optionen"), box), QStringLiteral("CheckBox2"));
  allOptions_->setChecked(true);
  connect(allOptions_, &QCheckBox::clicked, this, [this] { ChooseCorrectTips(0); });
  auto* layout = new QVBoxLayout(box);
  layout->addWidget(firstChoice_);
  layout->addWidget(allOptions_);
  return box;
}

// Z0 .. z9: the number of games on their first-choice tip, n down to n - 9.
QWidget* WinTableWindow::BuildCorrectTips() {
  auto* box = new QGroupBox(QStringLiteral("richtige Grundtips"), this);
  auto* layout = new QGridLayout(box);
  for (int d = 0; d < static_cast<int>(correct_.size()); ++d) {
    auto* button = Named(new QRadioButton(box),
                         (d == 0 ? QStringLiteral("Z%1") : QStringLiteral("z%1")).arg(d));
    connect(button, &QRadioButton::clicked, this, [this, d] { ChooseCorrectTips(d); });
    layout->addWidget(button, d % 5, d / 5);
    correct_[static_cast<std::size_t>(d)] = button;
  }
  return box;
}

// "Gewinngarantie": a row at rank 1 for every case ("+n"), rows at ranks 2 to 5.
QWidget* WinTableWindow::BuildGuarantee() {
  auto* box = new QGroupBox(QStringLiteral("Gewinngarantie"), this);
  auto* layout = new QGridLayout(box);
  rank1_ = Named(new QCheckBox(box), QStringLiteral("Plus11Check"));
  const QString names[] = {QStringLiteral("min10spin"), QStringLiteral("min9spin"),
                           QStringLiteral("min8spin"), QStringLiteral("Min7spin")};
  for (int rank = 1; rank <= 5; ++rank) {
    layout->addWidget(new QLabel(QStringLiteral("%1. Rang").arg(rank), box), rank - 1, 0);
    if (rank == 1) {
      layout->addWidget(rank1_, 0, 1);
      continue;
    }
    QSpinBox*& spin = minimum_[static_cast<std::size_t>(rank - 2)];
    spin = NamedSpin(names[rank - 2], 0, INT_MAX, 0, box);
    layout->addWidget(spin, rank - 1, 1);
  }
  fromForeign_ = Named(new QCheckBox(QStringLiteral("zufügen aus Fremdsystem"), box),
                       QStringLiteral("fremdcheckb"));
  layout->addWidget(fromForeign_, 5, 0, 1, 2);
  return box;
}

// "Hochfahren auf" with its target, "Abbruch", the row count, "Eliminieren ab Rang".
QWidget* WinTableWindow::BuildRaise() {
  auto* box = new QWidget(this);
  auto* layout = new QGridLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* raise = NamedButton(QStringLiteral("Button1"), QStringLiteral("Hochfahren auf"), box);
  target_ = Named(new QLineEdit(QStringLiteral("1000"), box), QStringLiteral("Edit1"));
  target_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), target_));
  target_->setMaxLength(9);
  connect(target_, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (text.isEmpty()) target_->setText(QStringLiteral("0"));
  });
  auto* stop = NamedButton(QStringLiteral("BitBtn3"), QStringLiteral("Abbruch"), box);
  rows_ = NamedLabel(QStringLiteral("Label13"), QString(), box);
  auto* eliminate =
      NamedButton(QStringLiteral("FallwegB"), QStringLiteral("Eliminieren ab Rang"), box);
  eliminateFrom_ = NamedSpin(QStringLiteral("Wegrangspin"), 1, 5, 1, box);
  layout->addWidget(raise, 0, 0);
  layout->addWidget(target_, 0, 1);
  layout->addWidget(stop, 1, 0);
  layout->addWidget(rows_, 1, 1);
  layout->addWidget(eliminate, 2, 0);
  layout->addWidget(eliminateFrom_, 2, 1);
  connect(raise, &QPushButton::clicked, this, &WinTableWindow::Raise);
  connect(stop, &QPushButton::clicked, this, &WinTableWindow::StopRaise);
  connect(eliminate, &QPushButton::clicked, this, &WinTableWindow::Eliminate);
  return box;
}

QWidget* WinTableWindow::BuildTable() {
  auto* box = new QWidget(this);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  patterns_ = new PatternModel(this);
  grid_ = Named(new QTableView(box), QStringLiteral("gewinngrid"));
  grid_->setModel(patterns_);
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid_->horizontalHeader()->setSectionsClickable(false);
  grid_->horizontalHeader()->setStretchLastSection(true);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  const int digits = fontMetrics().horizontalAdvance(QStringLiteral("0000000"));
  for (int c = 0; c < 6; ++c) grid_->setColumnWidth(c, digits);
  // Wide enough for every column and the vertical scroll bar, so no number is cut off at the
  // right and no horizontal scroll bar is needed.
  const int lastColumn =
      std::max(grid_->horizontalHeader()->sectionSizeHint(PatternModel::kColumns - 1), digits);
  const int scrollBar = grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid_);
  grid_->setMinimumWidth(6 * digits + lastColumn + 2 * grid_->frameWidth() + scrollBar + 4);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  connect(grid_, &QTableView::clicked, this,
          [this](const QModelIndex& index) { ClickLine(index.row()); });
  showTable_ = Named(new QCheckBox(QStringLiteral("Anzeige aktiv"), box), QStringLiteral("Anzan"));
  showTable_->setChecked(true);
  layout->addWidget(grid_, 1);
  layout->addWidget(showTable_);
  return box;
}

// "höchster Gewinn": per rank the share of the cases in which it is the system's best win.
QWidget* WinTableWindow::BuildBestWin() {
  auto* box = new QGroupBox(QStringLiteral("höchster Gewinn"), this);
  auto* layout = new QGridLayout(box);
  layout->addWidget(new QLabel(QStringLiteral("%"), box), 0, 1, Qt::AlignRight);
  const QString names[] = {QStringLiteral("pr0"), QStringLiteral("Pr1"), QStringLiteral("Pr2"),
                           QStringLiteral("Pr3"), QStringLiteral("Pr4")};
  for (std::size_t r = 0; r < percents_.size(); ++r) {
    const int line = static_cast<int>(r) + 1;
    rankNames_[r] = NamedLabel(QStringLiteral("Rang%1").arg(line), QString(), box);
    percents_[r] = NamedLabel(names[r], QStringLiteral("0"), box);
    percents_[r]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    percents_[r]->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("100,00")));
    layout->addWidget(rankNames_[r], line, 0);
    layout->addWidget(percents_[r], line, 1);
  }
  layout->setColumnStretch(2, 1);
  caseCount_ = NamedLabel(QStringLiteral("Fallabel"), QString(), box);
  layout->addWidget(caseCount_, 6, 0, 1, 3);
  return box;
}

// "Fall suchen" with its list, "OK" and "Schließen".
QWidget* WinTableWindow::BuildSearch() {
  auto* box = new QWidget(this);
  auto* layout = new QGridLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* search = NamedButton(QStringLiteral("Button2"), QStringLiteral("Fall suchen"), box);
  found_ = Named(new QComboBox(box), QStringLiteral("Fallanz"));
  foundCases_ = new QStringListModel(found_);
  found_->setModel(foundCases_);
  // Millions of cases can match: neither the width nor the list may look at every one.
  found_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  found_->setMinimumContentsLength(kMaxGames + 1);
  if (auto* list = qobject_cast<QListView*>(found_->view())) list->setUniformItemSizes(true);
  found_->setPlaceholderText(QStringLiteral("Fallanz"));
  auto* ok = NamedButton(QStringLiteral("BitBtn1"), QStringLiteral("OK"), box);
  auto* close = NamedButton(QStringLiteral("BitBtn2"), QStringLiteral("Schließen"), box);
  layout->addWidget(search, 0, 0);
  layout->addWidget(found_, 0, 1);
  layout->addWidget(ok, 1, 0);
  layout->addWidget(close, 1, 1, Qt::AlignRight);
  connect(search, &QPushButton::clicked, this, &WinTableWindow::SearchCases);
  connect(ok, &QPushButton::clicked, this, &WinTableWindow::RunTable);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  return box;
}

void WinTableWindow::Open() {
  show();
  raise();
  activateWindow();
}

void WinTableWindow::showEvent(QShowEvent* event) {
  ShowCaptions();
  // Rows come from the foreign system when one is loaded.
  fromForeign_->setChecked(!session_.workspace().foreignFileName.empty());
  QWidget::showEvent(event);
}

void WinTableWindow::ShowCaptions() {
  gameCount_ = session_.workspace().gameCount;
  patterns_->SetGameCount(gameCount_);
  for (std::size_t r = 0; r < rankNames_.size(); ++r) {
    rankNames_[r]->setText(Text(RankName(gameCount_, static_cast<int>(r) + 1)));
  }
  for (std::size_t d = 0; d < correct_.size(); ++d) {
    correct_[d]->setText(QString::number(gameCount_ - static_cast<int>(d)));
  }
  rank1_->setText(QStringLiteral("+%1").arg(gameCount_));
  ChooseCorrectTips(0);
}

void WinTableWindow::ChooseCorrectTips(int d) {
  correct_[static_cast<std::size_t>(d)]->setChecked(true);
  k_ = gameCount_ - d;
}

CaseOptions WinTableWindow::ReadCaseOptions() const {
  return CaseOptions{firstChoice_->isChecked(), k_, allOptions_->isChecked()};
}

TuningSettings WinTableWindow::ReadTuning() const {
  TuningSettings tuning;
  tuning.rank1 = rank1_->isChecked();
  for (std::size_t r = 0; r < minimum_.size(); ++r) tuning.minimum[r] = minimum_[r]->value();
  tuning.fromForeign = fromForeign_->isChecked();
  return tuning;
}

void WinTableWindow::SetMinimums(const std::array<int, 4>& minimum) {
  for (std::size_t r = 0; r < minimum_.size(); ++r) minimum_[r]->setValue(minimum[r]);
}

// "OK": the table run with the tuning rules. The rows-added message comes from the session.
void WinTableWindow::RunTable() {
  const CaseOptions options = ReadCaseOptions();
  const TuningSettings tuning = ReadTuning();
  WinTableResult result;
  bool refused = false;
  const auto done = session_.Compute(this, true, [&](Workspace& ws, Progress& progress) {
    const Outcome outcome = sorvanta::RunTable(ws, options, tuning, progress, result);
    // Any message but the run's own is a refusal.
    refused = outcome.message.has_value() && !result.message.has_value();
    return AsComputation(outcome, result.aborted);
  });
  if (done && !refused) ShowTable(std::move(result));
}

// A table of 14 games can have millions of lines; they move into the grid's model.
void WinTableWindow::ShowTable(WinTableResult result) {
  if (result.aborted) {
    // Nothing of a part of the cases may stand as if it were the table.
    patterns_->Show({});
    for (QLabel* percent : percents_) percent->clear();
    caseCount_->setText(kTableAborted);
    return;
  }
  const bool empty = result.lines.empty();
  if (showTable_->isChecked()) patterns_->Show(std::move(result.lines));
  if (empty) return;  // no case: the percentages and the count keep their text
  for (std::size_t r = 0; r < percents_.size(); ++r) {
    percents_[r]->setText(Text(FormatG(result.percent[r], 4)));
  }
  caseCount_->setText(Text(CaseCountText(result.caseCount)));
}

void WinTableWindow::SearchCases() {
  foundCases_->setStringList({});
  found_->setPlaceholderText(QString());
  // Unticked, the stored requirement goes back to 0; ticked, it is at least 1.
  storedRank1_ = RequiredRank1(rank1_->isChecked(), storedRank1_);
  const RequiredPattern required = {storedRank1_, minimum_[0]->value(), minimum_[1]->value(),
                                    minimum_[2]->value(), minimum_[3]->value()};
  const CaseOptions options = ReadCaseOptions();
  FoundCases found;
  bool refused = false;
  const auto done = session_.Compute(this, true, [&](Workspace& ws, Progress& progress) {
    const Outcome outcome = SearchForCases(ws, options, required, progress, found);
    refused = outcome.message.has_value();
    return AsComputation(outcome, found.aborted);
  });
  if (!done || refused) return;
  if (found.aborted) {
    found_->setPlaceholderText(kSearchAborted);
    return;
  }
  QStringList cases;
  cases.reserve(static_cast<qsizetype>(found.cases.size()));
  for (const std::string& c : found.cases) cases.append(QString::fromLatin1(c));
  foundCases_->setStringList(cases);
  if (!cases.isEmpty()) found_->setCurrentIndex(0);
}

// A line of the table becomes the required pattern of "Fall suchen" and of the tuning.
void WinTableWindow::ClickLine(int line) {
  if (line < 0 || line >= patterns_->rowCount()) return;
  const TableClick click = ClickOnLine(patterns_->Line(line));
  SetMinimums({click.minimum[0], click.minimum[1], click.minimum[2], click.minimum[3]});
  rank1_->setChecked(click.rank1);
  if (click.storedRank1) storedRank1_ = *click.storedRank1;
}

// "Hochfahren auf": the progress window's "Abbruch" stops it; the rows added so far stay and the
// target becomes the row count, as this window's own "Abbruch" would set it.
void WinTableWindow::Raise() {
  showTable_->setChecked(false);
  SetMinimums({0, 0, 0, 0});
  const CaseOptions options = ReadCaseOptions();
  TuningSettings tuning = ReadTuning();
  const std::int64_t target = target_->text().toLongLong();
  RaiseResult result;
  bool refused = false;
  const auto done = session_.Compute(this, true, [&](Workspace& ws, Progress& progress) {
    RowsShown shown(progress, rows_);
    const Outcome outcome = RaiseToTarget(ws, options, tuning, target, shown, result);
    refused = outcome.message.has_value();
    return AsComputation(outcome, result.aborted);
  });
  if (!done || refused) return;
  SetMinimums(tuning.minimum);
  if (result.openCases > 0) caseCount_->setText(Text(CaseCountText(result.caseCount)));
  for (QLabel* percent : percents_) percent->clear();
  rows_->setText(QString::number(result.rows));
  if (result.aborted) target_->setText(QString::number(result.rows));
}

// While a raise runs the progress window takes every click, its own "Abbruch" included; here
// the button leaves the target at the row count, where a raise would stop at once.
void WinTableWindow::StopRaise() {
  target_->setText(QString::number(session_.workspace().system.Size()));
}

void WinTableWindow::Eliminate() {
  const CaseOptions options = ReadCaseOptions();
  const int w = eliminateFrom_->value();
  EliminationResult result;
  session_.Compute(this, true, [&](Workspace& ws, Progress& progress) {
    return AsComputation(EliminateRankRows(ws, options, w, progress, result), result.aborted);
  });
}

void WinTableWindow::mouseDoubleClickEvent(QMouseEvent* event) {
  SaveWindowImage(this, QStringLiteral("gewinntab.BMP"));
  QWidget::mouseDoubleClickEvent(event);
}

}  // namespace sorvanta::ui
