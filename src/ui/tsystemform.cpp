/*
 * Runs the main window around one Workspace member. Controls built at construction write filter
 * settings into the model as they change, and RefreshFilterControls writes model values back with
 * signals blocked, so the two never echo. Game count changes flow through GameCountChanged, which
 * resets captions and spin-box limits before refreshing. Every computation goes through Compute,
 * which marks the window busy, runs the workspace command synchronously with or without the
 * progress window, then shows the row count, any message and any missing-tips alarm.
 */
#include "ui/tsystemform.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QStyle>
#include <QTableView>

#include "core/files/coupon_layout.h"
#include "core/files/coupon_settings.h"
#include "core/model/plan_editing.h"
#include "core/texts.h"
#include "core/workspace/compute_commands.h"
#include "core/workspace/filter_commands.h"
#include "core/workspace/plan_commands.h"
#include "core/workspace/plan_set_commands.h"
#include "print/coupon_painter.h"
#include "ui/dialogs.h"
#include "ui/help_window.h"
#include "ui/message_boxes.h"
#include "ui/row_grid_model.h"
#include "ui/talarm.h"
#include "ui/tberechanz.h"
#include "ui/window_image.h"

namespace sorvanta::ui {

std::string DataDirectoryFromSettings() {
  const QSettings settings;
  // A missing "PATH" setting passes no value on; any stored value, even an empty one, is passed as
  // text.
  const QVariant value = settings.value(QStringLiteral("PATH"));
  if (!value.isValid()) return DataDirectoryFromSetting(std::nullopt);
  return DataDirectoryFromSetting(value.toString().toStdString());
}

Tsystemform::Tsystemform(const std::string& dataDir, QWidget* parent)
    : QMainWindow(parent), ws_(dataDir) {
  setObjectName(QStringLiteral("systemform"));
  setWindowTitle(QStringLiteral("Sorvanta"));
  // Menu and controls must exist first, because the tip plan, ConnectFilterControls, ClearRowGrid
  // and GameCountChanged all use the widgets they create.
  BuildMenu();
  BuildControls();
  tipPlan_ = new TTipplan(ws_, *this, this);
  ConnectFilterControls();
  progress_ = new Tberechanz(this);
  alarm_ = new TAlarm(this);
  help_ = new HelpWindow(this);
  ClearRowGrid();
  RefreshTexts();
  GameCountChanged();
  resize(1180, 820);
}

Tsystemform::~Tsystemform() = default;

void Tsystemform::Startup() {
  const Status status = LoadStartupFiles(ws_);
  int stored = 0;
  // A stored rows-per-coupon value is applied only when it reads back and is valid; store is false
  // because the value has just come from the file.
  if (ReadStoredRowsPerCoupon(ws_.files.couponSettings, stored) && IsValidRowsPerCoupon(stored)) {
    ChooseRowsPerCoupon(stored, false);
  }
  FitSignChangeToGames(ws_);
  RefreshFilterControls();
  GameCountChanged();
  RefreshTexts();
  // The load error is shown only after the window displays whatever did load.
  if (!status) ShowMessage(status.message());
}

void Tsystemform::ShowMessage(const Message& message) { MessageBoxes::Show(this, message); }

void Tsystemform::RefreshTexts() {
  statusLine_->setText(QString::fromStdString(ws_.StatusLine()));
  planTitle_->setText(QString::fromStdString(ws_.planTitle));
}

void Tsystemform::ShowRowCount() { rowCount_->setText(QString::number(ws_.system.Size())); }

void Tsystemform::PlanEdited() { RefreshTexts(); }

bool Tsystemform::CentralTargetOn() const { return ws_.centralOn; }

// Captions and limits that follow the game count.
void Tsystemform::GameCountChanged() {
  const int n = ws_.gameCount;
  // Five captions, one for each guarantee radio button.
  const auto captions = GuaranteeCaptions(n);
  for (int i = 0; i < 5; ++i) guarantee_[i]->setText(QString::fromStdString(captions[i]));
  // New limits must not write clamped old values back into the model: the values shown come
  // from the model right after.
  {
    const QSignalBlocker blockMin(centralMin_);
    const QSignalBlocker blockMax(centralMax_);
    centralMax_->setMaximum(n);
    centralMin_->setMaximum(n);
  }
  for (QSpinBox* spin : signChange_) {
    const QSignalBlocker block(spin);
    // The sign-change limits end at n - 1, for example 12 for 13 games.
    spin->setMaximum(n - 1);
  }
  // The model's sign-change values are fitted to the new count first and then shown through
  // RefreshFilterControls.
  FitSignChangeToGames(ws_);
  RefreshFilterControls();
  RefreshTexts();
}

void Tsystemform::RefreshFilterControls() {
  const auto& f = ws_.filters;
  const auto& t = f.signChange;
  const int values[4] = {t.min1, t.max1, t.min2, t.max2};
  for (int i = 0; i < 4; ++i) {
    // Blocking keeps setValue from firing the lambdas of ConnectFilterControls, which would write
    // the value straight back into the model.
    const QSignalBlocker block(signChange_[i]);
    signChange_[i]->setValue(values[i]);
  }
  // setChecked does not emit clicked, so the checkbox's handler stays quiet without a blocker.
  oder_->setChecked(f.signChangeOr);
  // The second min/max pair only matters with the or-link, so it shows only then.
  signChange_[2]->setVisible(f.signChangeOr);
  signChange_[3]->setVisible(f.signChangeOr);
  {
    const QSignalBlocker blockMin(centralMin_);
    const QSignalBlocker blockMax(centralMax_);
    centralMin_->setValue(ws_.centralMin);
    centralMax_->setValue(ws_.centralMax);
  }
  odds_->setChecked(f.odds.IsActive());
  for (int k = 0; k < 5; ++k)
    percent_[k]->setChecked(f.percent[static_cast<std::size_t>(k)].IsActive());
  for (int k = 0; k < 4; ++k) {
    // The four labels sit between the five percent filters; label k reads "oder" when filter k
    // reports an or-link.
    percentOr_[k]->setText(
        f.percent[static_cast<std::size_t>(k)].IsOrLinked() ? QStringLiteral("oder") : QString());
  }
  const int active = ws_.ActivePercentFilters();
  const QSignalBlocker block(percentMinimum_);
  // The maximum is set before the value so the stored minimum is not clamped by the previous
  // maximum; for example, three active filters allow at most 3 and read "aus 3".
  percentMinimum_->setMaximum(active);
  percentMinimum_->setValue(f.globalPercentMinimum);
  percentCount_->setText(QStringLiteral("aus %1").arg(active));
}

// The settings on the main window itself go into the model as they change.
void Tsystemform::ConnectFilterControls() {
  auto& t = ws_.filters.signChange;
  // The lambdas keep pointers into ws_.filters.signChange, which stay valid as long as ws_, a
  // member of this window, lives; each spin writes its own field directly.
  std::uint8_t* fields[4] = {&t.min1, &t.max1, &t.min2, &t.max2};
  for (int i = 0; i < 4; ++i) {
    std::uint8_t* field = fields[i];
    connect(signChange_[i], &QSpinBox::valueChanged, this,
            [field](int value) { *field = static_cast<std::uint8_t>(value); });
  }
  connect(oder_, &QCheckBox::clicked, this, [this](bool checked) {
    SetSignChangeOr(ws_, checked);
    signChange_[2]->setVisible(checked);
    signChange_[3]->setVisible(checked);
  });
  // Unlike clicked, toggled also fires on programmatic changes, so the min and max spins follow
  // the checkbox however it is set.
  connect(central_, &QCheckBox::toggled, this, [this](bool on) {
    SetCentralTargetOn(ws_, on);
    centralMin_->setEnabled(on);
    centralMax_->setEnabled(on);
  });
  connect(centralMin_, &QSpinBox::valueChanged, this,
          [this](int value) { SetCentralTarget(ws_, Bound::Minimum, value); });
  connect(centralMax_, &QSpinBox::valueChanged, this,
          [this](int value) { SetCentralTarget(ws_, Bound::Maximum, value); });
  connect(odds_, &QCheckBox::clicked, this, [this](bool on) { SetOddsActive(ws_, on); });
  for (int k = 0; k < 5; ++k) {
    connect(percent_[k], &QCheckBox::clicked, this, [this, k](bool on) {
      SetPercentActive(ws_, k + 1, on);
      // Toggling a percent filter changes the active count and the or-links, so the whole filter
      // display is redrawn.
      RefreshFilterControls();
    });
  }
  connect(percentMinimum_, &QSpinBox::valueChanged, this,
          [this](int value) { ws_.filters.globalPercentMinimum = value; });
}

void Tsystemform::LimitationChanged() {
  const bool guarantee = guaranteeMode_->isChecked();
  // In guarantee mode the count panel is hidden and the distribution command disabled; the start
  // button's caption names the chosen mode and is bold for guarantee.
  countPanel_->setVisible(!guarantee);
  distribution_->setEnabled(!guarantee);
  start_->setText(guarantee ? QStringLiteral("Garantiesystem")
                            : QStringLiteral("Zufallsgenerator"));
  QFont font = start_->font();
  font.setBold(guarantee);
  start_->setFont(font);
}

void Tsystemform::ClearRowGrid() {
  // An empty grid still has the shape of the current game count and rows per coupon.
  gridModel_->Clear(ws_.gameCount, ws_.rowsPerCoupon);
  FitRowGrid();
  gridRow_->setText(QStringLiteral("Reihe: "));
}

// One coupon's rows side by side, every game line visible above the scroll bar.
void Tsystemform::FitRowGrid() {
  const int scrollBar = grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const int frame = 2 * grid_->frameWidth();
  const int lines = ws_.gameCount * grid_->verticalHeader()->defaultSectionSize();
  // The width is 37 pixels plus 16 per row, so 12 rows per coupon give 229; the height is every
  // game line plus the frame, the horizontal scroll bar and 2 pixels.
  grid_->setFixedSize(37 + 16 * ws_.rowsPerCoupon, lines + frame + scrollBar + 2);
}

void Tsystemform::ShowRowsCommand() {
  // An empty system leaves the grid as it is.
  if (ws_.system.Empty()) return;
  gridModel_->Show(ws_.system, ws_.gameCount);
  FitRowGrid();
  grid_->scrollToTop();
  // Shows the leftmost visible column, the one at x = 0, counted from one; column 0 reads "Reihe:
  // 1".
  gridRow_->setText(QStringLiteral("Reihe: %1").arg(grid_->columnAt(0) + 1));
}

void Tsystemform::ChooseRowsPerCoupon(int rows, bool store) {
  // Counts 12, 10 and 8 pick buttons 0 to 2; any other count selects button 3.
  const int index = rows == 12 ? 0 : rows == 10 ? 1 : rows == 8 ? 2 : 3;
  rowsPerCoupon_[index]->setChecked(true);
  ws_.rowsPerCoupon = rows;
  FitRowGrid();
  // With store false, as at startup, the value is not written back to the coupon settings.
  if (!store) return;
  if (Status s = StoreRowsPerCoupon(ws_.files.couponSettings, rows); !s) ShowMessage(s.message());
}

void Tsystemform::NewCommand() {
  if (Busy()) return;
  // After the plan is reset, the window redraws from the fresh model and opens the tip plan editor
  // for the new plan.
  NewPlan(ws_);
  RefreshFilterControls();
  RefreshTexts();
  rowCount_->clear();
  ClearRowGrid();
  tipPlan_->Open();
  filterDisplay_->setChecked(false);
}

void Tsystemform::ShowMissingTips(const MissingTips& missing) {
  alarm_->ShowTips(missing);
  Dialogs::RunModal(alarm_);
}

namespace {

ComputeSettings SettingsFrom(QRadioButton* const guarantee[5], QRadioButton* countMode,
                             QLineEdit* countField) {
  ComputeSettings settings;
  settings.limitation = countMode->isChecked() ? Limitation::GivenCount : Limitation::Guarantee;
  for (int i = 0; i < 5; ++i) {
    // The last checked guarantee button sets the number of wrong games; with none checked, the
    // default of ComputeSettings stays.
    if (guarantee[i]->isChecked()) settings.wrongGames = i;
  }
  // The count is passed on as typed and is parsed inside the commands.
  settings.countText = countField->text().toStdString();
  return settings;
}

}  // namespace

// The frame every computation shares: the progress window covers the main window and keeps
// every other command out until the computation is done; then what it found is shown.
template <class Run>
void Tsystemform::Compute(bool withProgress, Run run) {
  if (Busy()) return;
  // busy_ stays set for the whole synchronous run, and the results are shown only after it is
  // cleared.
  busy_ = true;
  ComputeOutcome outcome;
  if (withProgress) {
    // Begin and End bracket the run, so the progress window covers the main window exactly while
    // the command works.
    progress_->Begin();
    WindowProgress progress(*progress_);
    outcome = run(progress);
    progress_->End();
  } else {
    NoProgress hidden;
    outcome = run(hidden);
  }
  busy_ = false;
  // Results appear in a fixed order: the row count, then any message, then the modal missing-tips
  // alarm.
  if (outcome.computed) ShowRowCount();
  if (outcome.message) ShowMessage(*outcome.message);
  if (outcome.missing) ShowMissingTips(*outcome.missing);
}

void Tsystemform::StartCommand() {
  const ComputeSettings settings = SettingsFrom(guarantee_, countMode_, countField_);
  // The lambda captures by reference; Compute calls it before returning, so settings is still
  // alive when it runs.
  Compute(true, [&](Progress& progress) { return RunStart(ws_, settings, progress); });
}

void Tsystemform::FilterCommand() {
  const ComputeSettings settings = SettingsFrom(guarantee_, countMode_, countField_);
  // Filtering runs without the progress window.
  Compute(false, [&](Progress&) { return RunFilter(ws_, settings); });
}

void Tsystemform::DifferenceCommand() {
  // The first difference button stands for 2 and buttons 1 to 3 give 3 to 5; the last checked one
  // wins.
  int difference = 2;
  for (int i = 1; i < 4; ++i) {
    if (difference_[i]->isChecked()) difference = i + 2;
  }
  Compute(true, [&](Progress& progress) { return RunDifference(ws_, difference, progress); });
}

void Tsystemform::DistributionCommand() {
  const std::string count = countField_->text().toStdString();
  Compute(true, [&](Progress& progress) { return RunDistribution(ws_, count, progress); });
}

void Tsystemform::ShowHelp(const QString& topic) { help_->ShowTopic(topic); }

// "Tippreihen ausdrucken": through the print dialog; where no printer is installed the dialog
// offers printing into a PDF file.
void Tsystemform::PrintCommand() {
  if (Busy() || ws_.system.Empty()) return;
  CouponLayout layout;
  // The coupons are laid out before the print dialog opens, so a layout error is reported without
  // asking for a printer.
  if (Status s = LayOutCoupons(ws_.system, ws_.gameCount, ws_.rowsPerCoupon, layout); !s) {
    ShowMessage(s.message());
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("Sorvanta"));
  QPrintDialog dialog(&printer, this);
  dialog.setObjectName(QStringLiteral("PrintDialog"));
  // Cancelling the dialog prints nothing and reports nothing.
  if (Dialogs::RunModal(&dialog) != QDialog::Accepted) return;
  if (!PrintCoupons(printer, layout)) {
    ShowMessage({std::string(texts::kCaptionProblem), "Der Drucker kann nicht gestartet werden.",
                 MessageIcon::Error});
  }
}

void Tsystemform::closeEvent(QCloseEvent* event) {
  if (Busy()) {
    // While a computation runs, the close is ignored and the window stays open.
    event->ignore();
    return;
  }
  if (PlanSetChanged(ws_)) {
    const Message question{std::string(texts::kCaptionQuestion), std::string(texts::kAskSavePlan),
                           MessageIcon::Question};
    // Only Yes saves; any other answer closes without saving.
    if (MessageBoxes::Ask(this, question) == QMessageBox::Yes) SavePlanSetAsCommand();
  }
  // The help and tip plan windows are closed explicitly along with the main window.
  help_->close();
  tipPlan_->close();
  event->accept();
}

void Tsystemform::mouseDoubleClickEvent(QMouseEvent* event) {
  // Double-clicking saves an image of the main window under a fixed file name.
  SaveWindowImage(this, QStringLiteral("Systemform.BMP"));
  QMainWindow::mouseDoubleClickEvent(event);
}

}  // namespace sorvanta::ui
