/*
 * Builds the panel of filter switches on the main window: two pairs of sign-change bounds with
 * their "oder" check, the central target check with its two spins, and the odds and five percent
 * filter checks, each with a button that opens its editor window, plus the global percent minimum.
 * Every control sends its new value to the session as a workspace command through Session::Run.
 * The session's Changed signal then calls Redraw, which copies the workspace's values back into
 * the controls. Redraw sets spins under a QSignalBlocker, so showing a value never sends it back
 * as a command.
 */
#include "ui/main_window/filter_switches.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/workspace/filter_commands.h"
#include "ui/app/session.h"
#include "ui/filters/odds_editor.h"
#include "ui/filters/percent_editor.h"
#include "ui/filters/ratio_list_window.h"
#include "ui/widgets/named.h"

namespace sorvanta::ui {

namespace {

// The maximum is set before the value, so a value above the old maximum is not clamped to it: with
// maximum 9 and value 12, setMaximum(12) comes first and the spin shows 12. The blocker also
// silences any valueChanged that the clamp or the new value would emit.
void ShowValue(QSpinBox* spin, int maximum, int value) {
  const QSignalBlocker block(spin);
  spin->setMaximum(maximum);
  spin->setValue(value);
}

}  // namespace

FilterSwitches::FilterSwitches(Session& session, const FilterWindows& windows, QWidget* parent)
    : QWidget(parent), session_(session), windows_(windows) {
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(BuildSignChange(), 0, 0);
  layout->addWidget(BuildCentralTarget(), 0, 1);
  layout->addWidget(BuildPercentFilters(), 1, 0, 1, 2);
  // Connected before the first Redraw, so the controls start from the workspace and then follow
  // each change it reports.
  connect(&session_, &Session::Changed, this, &FilterSwitches::Redraw);
  Redraw(Touched::Everything);
}

QWidget* FilterSwitches::BuildSignChange() {
  auto* box =
      Named(new QGroupBox(QStringLiteral("Tippzeichenwechsel"), this), QStringLiteral("GroupBox2"));
  auto* layout = new QGridLayout(box);
  layout->addWidget(NamedLabel(QStringLiteral("Label9"), QStringLiteral("mindestens"), box), 0, 0);
  layout->addWidget(NamedLabel(QStringLiteral("Label10"), QStringLiteral("höchstens"), box), 0, 1);
  // The layout's limits hold until the start-up sets them for the game count.
  signChange_ = {NamedSpin(QStringLiteral("TZminspin"), 0, 9, 0, box),
                 NamedSpin(QStringLiteral("tzmaxspin"), 1, 12, 10, box),
                 NamedSpin(QStringLiteral("tzminspin2"), 0, 9, 0, box),
                 NamedSpin(QStringLiteral("tzmaxspin2"), 1, 13, 10, box)};
  // Index i of this array names the bound that spin i of signChange_ edits, in the same min1,
  // max1, min2, max2 order that Redraw reads them.
  const SignChangeBound bounds[] = {SignChangeBound::Min1, SignChangeBound::Max1,
                                    SignChangeBound::Min2, SignChangeBound::Max2};
  for (std::size_t i = 0; i < signChange_.size(); ++i) {
    const SignChangeBound which = bounds[i];
    // `which` is captured by value, so each spin keeps its own bound. Only user edits reach here,
    // because Redraw blocks signals while it sets these spins.
    connect(signChange_[i], &QSpinBox::valueChanged, this, [this, which](int value) {
      session_.Run(this, [=](Workspace& ws) { return SetSignChangeBound(ws, which, value); });
    });
  }
  // Uses clicked rather than toggled: clicked fires only for a user's click, so Redraw's
  // setChecked on this box runs no command and needs no blocker.
  oder_ = Named(new QCheckBox(QStringLiteral("oder"), box), QStringLiteral("CheckBox2"));
  connect(oder_, &QCheckBox::clicked, this, [this](bool checked) {
    session_.Run(this, [=](Workspace& ws) { return SetSignChangeOr(ws, checked); });
  });
  // The second pair shows below the first, so that "oder" does not widen the window.
  layout->addWidget(signChange_[0], 1, 0);
  layout->addWidget(signChange_[1], 1, 1);
  layout->addWidget(oder_, 1, 2);
  layout->addWidget(signChange_[2], 2, 0);
  layout->addWidget(signChange_[3], 2, 1);
  return box;
}

QWidget* FilterSwitches::BuildCentralTarget() {
  auto* area = new QWidget(this);
  auto* layout = new QVBoxLayout(area);
  central_ = Named(new QCheckBox(QStringLiteral("Zentralvorgabe akt. Gruppe:"), area),
                   QStringLiteral("Zentralcheckbox"));
  centralMin_ = NamedSpin(QStringLiteral("Zspinmin"), 0, 11, 0, area);
  centralMax_ = NamedSpin(QStringLiteral("zspinmax"), 0, 11, 11, area);
  // Unlike the other checks, this one listens to toggled, which setChecked also emits. That is why
  // Redraw wraps central_->setChecked in a QSignalBlocker.
  connect(central_, &QCheckBox::toggled, this, [this](bool on) {
    session_.Run(this, [=](Workspace& ws) { return SetCentralTargetOn(ws, on); });
  });
  connect(centralMin_, &QSpinBox::valueChanged, this, [this](int value) {
    session_.Run(this, [=](Workspace& ws) { return SetCentralTarget(ws, Bound::Minimum, value); });
  });
  connect(centralMax_, &QSpinBox::valueChanged, this, [this](int value) {
    session_.Run(this, [=](Workspace& ws) { return SetCentralTarget(ws, Bound::Maximum, value); });
  });
  layout->addWidget(central_);
  auto* spins = new QHBoxLayout();
  spins->addWidget(centralMin_);
  spins->addWidget(centralMax_);
  spins->addStretch();
  layout->addLayout(spins);
  layout->addStretch();
  return area;
}

QWidget* FilterSwitches::BuildPercentFilters() {
  auto* box = Named(new QGroupBox(QStringLiteral("Filter"), this), QStringLiteral("FilterBox"));
  auto* layout = new QGridLayout(box);
  layout->setVerticalSpacing(2);
  odds_ = Named(new QCheckBox(box), QStringLiteral("CheckBox1"));
  connect(odds_, &QCheckBox::clicked, this, [this](bool on) {
    session_.Run(this, [=](Workspace& ws) { return SetOddsActive(ws, on); });
  });
  auto* oddsButton = NamedButton(QStringLiteral("qbbutton"), QStringLiteral("Quotenfilter"), box);
  connect(oddsButton, &QPushButton::clicked, this, [this] { windows_.odds->Open(); });
  layout->addWidget(odds_, 0, 0);
  layout->addWidget(oddsButton, 0, 1);
  // k runs from 0 to 4, but SetPercentActive gets k + 1, so the commands number the percent
  // filters from 1.
  for (int k = 0; k < 5; ++k) {
    QCheckBox*& check = percent_[static_cast<std::size_t>(k)];
    check = Named(new QCheckBox(box), QStringLiteral("CheckBox%1").arg(k + 3));
    connect(check, &QCheckBox::clicked, this, [this, k](bool on) {
      session_.Run(this, [=](Workspace& ws) { return SetPercentActive(ws, k + 1, on); });
    });
    // The odds check holds row 0, column 0, and the five percent checks fill the rest of a
    // three-row grid of blocks, each three columns wide: check, button and "oder" label. For k = 0
    // the check goes to row 1, column 0; for k = 2 to row 0, column 3; for k = 4 to row 2, column
    // 3.
    const int row = (k + 1) % 3;
    const int column = (k + 1) / 3 * 3;
    layout->addWidget(check, row, column);
    // Only the first button's object name carries no number; the others are "prozbut2" to
    // "prozbut5".
    const QString buttonName =
        k == 0 ? QStringLiteral("prozbut") : QStringLiteral("prozbut%1").arg(k + 1);
    auto* button = NamedButton(buttonName, QStringLiteral("Proz. Filter %1").arg(k + 1), box);
    connect(button, &QPushButton::clicked, this,
            [this, k] { windows_.percent[static_cast<std::size_t>(k)]->Open(); });
    layout->addWidget(button, row, column + 1);
    // Only the first four filters get a label, matching the four entries of percentOr_. Redraw
    // fills label k with "oder" when filter k is or-linked.
    if (k < 4) {
      percentOr_[static_cast<std::size_t>(k)] =
          NamedLabel(QStringLiteral("Prozorlab%1").arg(k + 1), QString(), box);
      layout->addWidget(percentOr_[static_cast<std::size_t>(k)], row, column + 2);
    }
  }
  layout->addWidget(
      NamedLabel(QStringLiteral("Label12"), QStringLiteral("Prozentfiltervorgabe"), box), 3, 0, 1,
      2);
  // Starts with range 0 to 0; Redraw raises the maximum to the number of active percent filters.
  percentMinimum_ = NamedSpin(QStringLiteral("SpinEdit1"), 0, 0, 0, box);
  connect(percentMinimum_, &QSpinBox::valueChanged, this, [this](int value) {
    session_.Run(this, [=](Workspace& ws) { return SetGlobalPercentMinimum(ws, value); });
  });
  percentCount_ = NamedLabel(QStringLiteral("Label11"), QStringLiteral("aus 0"), box);
  layout->addWidget(percentMinimum_, 3, 2);
  layout->addWidget(percentCount_, 3, 3);
  auto* ratios =
      NamedButton(QStringLiteral("Pvorgbut"), QStringLiteral("Prozentfiltervorgaben"), box);
  connect(ratios, &QPushButton::clicked, this, [this] { windows_.ratios->Open(); });
  layout->addWidget(ratios, 3, 4, 1, 2);
  return box;
}

void FilterSwitches::Redraw(Touched what) {
  // Any change that touches neither the filters nor the game count leaves this panel as it is.
  if (!Concerns(what, Touched::Filters | Touched::GameCount)) return;
  const Workspace& ws = session_.workspace();
  const FilterSettings& f = ws.filters;
  const auto& t = f.signChange;
  const int values[4] = {t.min1, t.max1, t.min2, t.max2};
  // All four sign-change spins share this maximum of one less than the game count, but never below
  // 1. For example, 11 games give 10, while 0 or 1 game give 1.
  const int top = std::max(ws.gameCount - 1, 1);
  for (std::size_t i = 0; i < signChange_.size(); ++i) ShowValue(signChange_[i], top, values[i]);
  oder_->setChecked(f.signChangeOr);
  // The second pair of bounds is shown only while "oder" is set.
  signChange_[2]->setVisible(f.signChangeOr);
  signChange_[3]->setVisible(f.signChangeOr);
  {
    const QSignalBlocker block(central_);
    central_->setChecked(ws.centralOn);
  }
  // The central spins can be edited only while the central target is on, and their maximum is the
  // game count itself.
  centralMin_->setEnabled(ws.centralOn);
  centralMax_->setEnabled(ws.centralOn);
  ShowValue(centralMin_, ws.gameCount, ws.centralMin);
  ShowValue(centralMax_, ws.gameCount, ws.centralMax);
  odds_->setChecked(f.odds.IsActive());
  for (std::size_t k = 0; k < percent_.size(); ++k)
    percent_[k]->setChecked(f.percent[k].IsActive());
  for (std::size_t k = 0; k < percentOr_.size(); ++k) {
    percentOr_[k]->setText(f.percent[k].IsOrLinked() ? QStringLiteral("oder") : QString());
  }
  // With 3 active percent filters, the minimum spin allows 0 to 3 and the label reads "aus 3".
  const int active = ws.ActivePercentFilters();
  ShowValue(percentMinimum_, active, f.globalPercentMinimum);
  percentCount_->setText(QStringLiteral("aus %1").arg(active));
}

}  // namespace sorvanta::ui
