/*
 * Builds the upper left area of the main window from four parts and keeps them in step with the
 * session by redrawing on every Changed signal, checking the Touched flags to decide what to
 * refresh. Each computation button reads the current field values into a lambda and passes it
 * through Compute to the session, which runs it on the workspace. If the outcome reports missing
 * tips, a warning window is created once and shown modally. The two limitation radio buttons
 * decide, through LimitationChanged, which controls are visible or enabled. WrongGames turns the
 * checked guarantee button into a number of wrong games.
 */
#include "ui/main_window/plan_panel.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/model/plan_editing.h"
#include "ui/app/dialogs.h"
#include "ui/app/missing_tips_window.h"
#include "ui/app/session.h"
#include "ui/main_window/tip_plan_editor.h"
#include "ui/widgets/named.h"

namespace sorvanta::ui {

PlanPanel::PlanPanel(Session& session, TipPlanEditor& editor, QWidget* parent)
    : QWidget(parent), session_(session), editor_(editor) {
  // Row 0 holds the header across both columns, row 1 puts the limitation and guarantee boxes side
  // by side, and rows 2 and 3 hold the buttons and the difference box across both columns.
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(BuildHeader(), 0, 0, 1, 2);
  layout->addWidget(BuildLimitation(), 1, 0);
  layout->addWidget(BuildGuarantees(), 1, 1);
  layout->addWidget(BuildButtons(), 2, 0, 1, 2);
  layout->addWidget(BuildDifference(), 3, 0, 1, 2);
  connect(&session_, &Session::Changed, this, &PlanPanel::Redraw);
  // The first redraw asks for everything, so the labels and guarantee captions are filled before
  // any Changed signal arrives.
  Redraw(Touched::Everything);
}

QWidget* PlanPanel::BuildHeader() {
  auto* area = new QWidget(this);
  auto* layout = new QVBoxLayout(area);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  auto* plan = NamedButton(QStringLiteral("tpbuton"), QStringLiteral("Tippplan"), area);
  QFont big = plan->font();
  // The caption is made six points larger than the button's own font, then bold and underlined.
  big.setPointSize(big.pointSize() + 6);
  big.setBold(true);
  big.setUnderline(true);
  plan->setFont(big);
  plan->setStyleSheet(QStringLiteral("color: #c00000;"));
  plan->setDefault(true);
  // Opens the plan editor directly, without going through the session.
  connect(plan, &QPushButton::clicked, this, [this] { editor_.Open(); });
  layout->addWidget(plan);
  planTitle_ = NamedLabel(QStringLiteral("StaticText2"), QString(), area);
  statusLine_ = NamedLabel(QStringLiteral("StaticText1"), QString(), area);
  QFont bold = statusLine_->font();
  bold.setBold(true);
  statusLine_->setFont(bold);
  layout->addWidget(planTitle_);
  layout->addWidget(statusLine_);
  auto* sizeLine = new QHBoxLayout();
  sizeLine->addWidget(NamedLabel(QStringLiteral("Label6"), QStringLiteral("Systemgröße:"), area));
  rowCount_ = NamedLabel(QStringLiteral("Label1"), QString(), area);
  rowCount_->setFont(bold);
  sizeLine->addWidget(rowCount_);
  sizeLine->addStretch();
  layout->addLayout(sizeLine);
  return area;
}

QWidget* PlanPanel::BuildLimitation() {
  auto* box = Named(new QGroupBox(QStringLiteral("Tippreihenbegrenzung"), this),
                    QStringLiteral("GroupBox1"));
  auto* layout = new QVBoxLayout(box);
  guaranteeMode_ =
      Named(new QRadioButton(QStringLiteral("Gewinngarantie"), box), QStringLiteral("GGbutton"));
  countMode_ =
      Named(new QRadioButton(QStringLiteral(" vorgegebene Zahl"), box), QStringLiteral("vzButton"));
  // LimitationChanged is not called during construction, so the starting state is set by hand to
  // match guarantee mode: the count panel is hidden, "Verteilung nach Tippplan" is disabled and
  // the time panel stays visible.
  guaranteeMode_->setChecked(true);
  layout->addWidget(guaranteeMode_);
  layout->addWidget(countMode_);
  countPanel_ = Named(new QFrame(box), QStringLiteral("Panel1"));
  auto* panelLayout = new QHBoxLayout(countPanel_);
  panelLayout->setContentsMargins(0, 0, 0, 0);
  panelLayout->addWidget(
      NamedLabel(QStringLiteral("Reihenanzahl"), QStringLiteral("Reihenanzahl"), countPanel_));
  countField_ = Named(new QLineEdit(QStringLiteral("1"), countPanel_), QStringLiteral("Edit1"));
  // Digits only; Enter does nothing here.
  countField_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), countField_));
  panelLayout->addWidget(countField_);
  countPanel_->hide();
  layout->addWidget(countPanel_);
  layout->addWidget(BuildSmallestTime(box));
  // The two mode buttons share a parent and exclude each other, so every switch toggles
  // guaranteeMode_ and this single connection covers both directions.
  connect(guaranteeMode_, &QRadioButton::toggled, this, [this] { LimitationChanged(); });
  return box;
}

QWidget* PlanPanel::BuildGuarantees() {
  auto* box = Named(new QGroupBox(this), QStringLiteral("GewinngarantieBox"));
  auto* layout = new QGridLayout(box);
  layout->setVerticalSpacing(2);
  // Button i stands for i wrong games, so the five buttons cover 0 to 4. Their captions are not
  // set here; Redraw fills them from the game count.
  for (int i = 0; i < 5; ++i) {
    guarantee_[static_cast<std::size_t>(i)] =
        Named(new QRadioButton(box), QStringLiteral("Gewinngarantie%1").arg(i + 1));
    layout->addWidget(guarantee_[static_cast<std::size_t>(i)], i, 0);
    layout->addWidget(
        NamedLabel(QStringLiteral("Richtige%1").arg(i + 1), QStringLiteral("Richtige"), box), i, 1);
  }
  guarantee_[0]->setChecked(true);
  return box;
}

QWidget* PlanPanel::BuildButtons() {
  auto* area = new QWidget(this);
  auto* layout = new QGridLayout(area);
  layout->setContentsMargins(0, 0, 0, 0);
  start_ = NamedButton(QStringLiteral("Start"), QStringLiteral("Garantiesystem"), area);
  QFont bold = start_->font();
  bold.setBold(true);
  start_->setFont(bold);
  smallest_ = NamedButton(QStringLiteral("Minimalsystem"), QStringLiteral("Minimalsystem"), area);
  distribution_ =
      NamedButton(QStringLiteral("VerteiltipB"), QStringLiteral("Verteilung nach Tippplan"), area);
  // Enabled only in count mode, through LimitationChanged.
  distribution_->setEnabled(false);
  auto* filter = NamedButton(QStringLiteral("Filterbut"), QStringLiteral("Filtern"), area);
  // "Minimalsystem" beside "Garantiesystem": the same guarantee, two ways to reach it.
  layout->addWidget(start_, 0, 0);
  layout->addWidget(smallest_, 0, 1);
  layout->addWidget(distribution_, 1, 0);
  layout->addWidget(filter, 1, 1);

  // The fields are read when the button is pressed; the computation gets them as values.
  connect(start_, &QPushButton::clicked, this, [this] {
    ComputeSettings settings;
    // The same three settings are collected for "Filtern" below. The count is passed as raw text;
    // the validator allows only digits, but the field may still be empty.
    settings.limitation = countMode_->isChecked() ? Limitation::GivenCount : Limitation::Guarantee;
    settings.wrongGames = WrongGames();
    settings.countText = countField_->text().toStdString();
    Compute(true, [settings](Workspace& ws, Progress& p) { return RunStart(ws, settings, p); });
  });
  connect(filter, &QPushButton::clicked, this, [this] {
    ComputeSettings settings;
    settings.limitation = countMode_->isChecked() ? Limitation::GivenCount : Limitation::Guarantee;
    settings.wrongGames = WrongGames();
    settings.countText = countField_->text().toStdString();
    // Filtering runs without the progress window, and its lambda ignores the Progress argument.
    Compute(false, [settings](Workspace& ws, Progress&) { return RunFilter(ws, settings); });
  });
  connect(smallest_, &QPushButton::clicked, this, [this] { RunSmallestSystem(); });
  connect(distribution_, &QPushButton::clicked, this, [this] {
    // Only the count text is passed, because this button can be pressed only in count mode.
    const std::string count = countField_->text().toStdString();
    Compute(true, [count](Workspace& ws, Progress& p) { return RunDistribution(ws, count, p); });
  });
  return area;
}

// "Rechenzeit (s)" of "Minimalsystem", in guarantee mode where "Reihenanzahl" is in the other.
QWidget* PlanPanel::BuildSmallestTime(QWidget* parent) {
  timePanel_ = Named(new QFrame(parent), QStringLiteral("RechenzeitPanel"));
  auto* layout = new QHBoxLayout(timePanel_);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* label =
      NamedLabel(QStringLiteral("RechenzeitLabel"), QStringLiteral("Rechenzeit (s)"), timePanel_);
  seconds_ = Named(new QSpinBox(timePanel_), QStringLiteral("Rechenzeit"));
  // The time budget can be 1 to 3600 seconds and starts at 10.
  seconds_->setRange(1, 3600);
  seconds_->setValue(10);
  label->setBuddy(seconds_);
  layout->addWidget(label);
  layout->addWidget(seconds_);
  return timePanel_;
}

void PlanPanel::RunSmallestSystem() {
  const int wrong = WrongGames();
  SmallestBudget budget;
  // Only the seconds are set; the other fields of the budget keep their defaults.
  budget.seconds = seconds_->value();
  Compute(true, [wrong, budget](Workspace& ws, Progress& p) {
    return RunSmallest(ws, wrong, budget, p);
  });
}

QWidget* PlanPanel::BuildDifference() {
  auto* box = Named(new QGroupBox(QStringLiteral("Differenz"), this), QStringLiteral("GroupBox3"));
  auto* layout = new QHBoxLayout(box);
  // Names are indexed 0 to 3 for the differences 2 to 5, which are also the button captions.
  const char* names[] = {"Dif2", "dif3", "dif4", "dif5"};
  for (int i = 0; i < 4; ++i) {
    difference_[static_cast<std::size_t>(i)] =
        Named(new QRadioButton(QString::number(i + 2), box), QString::fromUtf8(names[i]));
    layout->addWidget(difference_[static_cast<std::size_t>(i)]);
  }
  difference_[0]->setChecked(true);
  auto* button =
      NamedButton(QStringLiteral("Differenzsystem"), QStringLiteral("Differenzsystem"), box);
  connect(button, &QPushButton::clicked, this, [this] {
    int difference = 2;
    for (int i = 0; i < 4; ++i) {
      // The checked button's index plus two gives the difference. For example, the button "4" has
      // i = 2, so difference = 4. If no button is checked, the default of 2 is kept.
      if (difference_[static_cast<std::size_t>(i)]->isChecked()) difference = i + 2;
    }
    Compute(true,
            [difference](Workspace& ws, Progress& p) { return RunDifference(ws, difference, p); });
  });
  layout->addWidget(button);
  return box;
}

// Button k of the win guarantee: k games may be wrong.
int PlanPanel::WrongGames() const {
  for (int i = 0; i < 5; ++i) {
    // For example, if the third button is checked, i = 2 and two games may be wrong. If none is
    // checked, the result is 0, the same as the first button.
    if (guarantee_[static_cast<std::size_t>(i)]->isChecked()) return i;
  }
  return 0;
}

void PlanPanel::Compute(bool showProgress,
                        const std::function<ComputeOutcome(Workspace&, Progress&)>& run) {
  const auto outcome = session_.Compute(this, showProgress, run);
  // The warning appears only when the computation returned an outcome and that outcome lists
  // missing tips.
  if (outcome && outcome->missing) {
    // The warning window belongs to the main window, as every tool window does.
    if (!alarm_) alarm_ = new MissingTipsWindow(window());
    alarm_->ShowTips(*outcome->missing);
    Dialogs::RunModal(alarm_);
  }
}

void PlanPanel::LimitationChanged() {
  const bool guarantee = guaranteeMode_->isChecked();
  countPanel_->setVisible(!guarantee);
  distribution_->setEnabled(!guarantee);
  // "Minimalsystem" and "Verteilung nach Tippplan" are enabled in opposite modes, so exactly one
  // of them is usable at a time.
  smallest_->setEnabled(guarantee);
  timePanel_->setVisible(guarantee);
  start_->setText(guarantee ? QStringLiteral("Garantiesystem")
                            : QStringLiteral("Zufallsgenerator"));
  QFont font = start_->font();
  // The start button is bold only while it reads "Garantiesystem".
  font.setBold(guarantee);
  start_->setFont(font);
}

void PlanPanel::Redraw(Touched what) {
  const Workspace& ws = session_.workspace();
  // The status line depends on both the plan and the game count, so a change to either refreshes
  // it.
  if (Concerns(what, Touched::Plan | Touched::GameCount)) {
    statusLine_->setText(QString::fromStdString(ws.StatusLine()));
  }
  if (Concerns(what, Touched::Files)) planTitle_->setText(QString::fromStdString(ws.planTitle));
  if (Concerns(what, Touched::GameCount)) {
    // The guarantee captions depend on the number of games, so they are rebuilt only when that
    // number changes.
    const auto captions = GuaranteeCaptions(ws.gameCount);
    for (std::size_t i = 0; i < captions.size(); ++i) {
      guarantee_[i]->setText(QString::fromStdString(captions[i]));
    }
  }
  // After "Neu" and at the start the size stays empty until there is a system to count.
  if (what == Touched::Everything && ws.system.Empty()) {
    rowCount_->clear();
  } else if (Concerns(what, Touched::System)) {
    rowCount_->setText(QString::number(ws.system.Size()));
  }
}

}  // namespace sorvanta::ui
