/*
 * Shows the session's system in a read-only table backed by RowGridModel, sized so that exactly
 * one coupon's rows are visible at a time. The model stays empty until "Tippreihen anzeigen" is
 * pressed; after that, Redraw keeps it in step with system changes reported by Session::Changed.
 * Printing splits the system into coupon pages and sends them through a print dialog. The
 * foreign-system check box drops any foreign system through the session and may load another,
 * while "System in Gruppe laden" calls ForeignSystemCommands directly.
 */
#include "ui/main_window/row_grid_panel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include "core/files/coupon_layout.h"
#include "core/files/system_file.h"
#include "core/texts.h"
#include "core/workspace/system_commands.h"
#include "print/coupon_painter.h"
#include "ui/app/dialogs.h"
#include "ui/app/message_boxes.h"
#include "ui/app/session.h"
#include "ui/editing/foreign_system_commands.h"
#include "ui/main_window/row_grid_model.h"
#include "ui/widgets/named.h"

namespace sorvanta::ui {

namespace {

// Sizes in pixels. They serve both as the fixed section sizes and in the FitGrid arithmetic, so
// the table's size matches its cells exactly.
constexpr int kColumnWidth = 16;
constexpr int kLineHeight = 17;

}  // namespace

RowGridPanel::RowGridPanel(Session& session, ForeignSystemCommands& foreign, QWidget* parent)
    : QWidget(parent), session_(session) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  gridRow_ = NamedLabel(QStringLiteral("Label7"), QStringLiteral("Reihe: "), this);
  layout->addWidget(gridRow_);
  grid_ = Named(new QTableView(this), QStringLiteral("stringgrid1"));
  model_ = new RowGridModel(grid_);
  grid_->setModel(model_);
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid_->horizontalHeader()->setMinimumSectionSize(kColumnWidth);
  grid_->horizontalHeader()->setDefaultSectionSize(kColumnWidth);
  grid_->verticalHeader()->setMinimumSectionSize(kLineHeight);
  grid_->verticalHeader()->setDefaultSectionSize(kLineHeight);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // No vertical scroll bar is needed, because FitGrid makes the table tall enough for every game
  // line.
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Scrolling moves by whole columns, so the leftmost visible column is always a complete row and
  // columnAt(0) names it.
  grid_->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  grid_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // "Reihe: " follows the leftmost visible column.
  connect(grid_->horizontalScrollBar(), &QScrollBar::valueChanged, this,
          [this] { ShowFirstVisibleRow(); });
  layout->addWidget(grid_);

  auto* buttons = new QHBoxLayout();
  auto* show = NamedButton(QStringLiteral("Button2"), QStringLiteral("Tippreihen anzeigen"), this);
  connect(show, &QPushButton::clicked, this, [this] { ShowRows(); });
  auto* print =
      NamedButton(QStringLiteral("Button3"), QStringLiteral("Tippreihen ausdrucken"), this);
  connect(print, &QPushButton::clicked, this, [this] { Print(); });
  buttons->addWidget(show);
  buttons->addWidget(print);
  buttons->addStretch();
  layout->addLayout(buttons);

  auto* foreignLine = new QHBoxLayout();
  foreign_ = Named(new QCheckBox(QStringLiteral("Fremdsystem geladen:"), this),
                   QStringLiteral("Fremdsyscheck"));
  connect(foreign_, &QCheckBox::clicked, this, [this](bool checked) { ForeignToggled(checked); });
  foreignName_ = NamedLabel(QStringLiteral("Label15"), QString(), this);
  foreignLine->addWidget(foreign_);
  foreignLine->addWidget(foreignName_, 1);
  layout->addLayout(foreignLine);
  auto* intoGroup =
      NamedButton(QStringLiteral("Button1"), QStringLiteral("System in Gruppe laden"), this);
  // Connected straight to the commands object, not to a handler of this panel.
  connect(intoGroup, &QPushButton::clicked, &foreign, &ForeignSystemCommands::LoadSystemIntoGroup);
  layout->addWidget(intoGroup, 0, Qt::AlignLeft);
  layout->addStretch();

  connect(&session_, &Session::Changed, this, &RowGridPanel::Redraw);
  // Called last, once the model and grid exist, to size the grid to the current coupon.
  Clear();
}

void RowGridPanel::Redraw(Touched what) {
  const Workspace& ws = session_.workspace();
  // "Neu" and opening a plan set empty the grid; the start-up finds it empty.
  if (what == Touched::Everything) {
    Clear();
  } else if (Concerns(what, Touched::System) && model_->Showing()) {
    // Once shown, the rows follow the system as it grows, shrinks or is computed anew.
    if (ws.system.Empty()) {
      Clear();
    } else {
      model_->Show(ws.system, ws.gameCount);
      ShowFirstVisibleRow();
    }
  }
  // A change in rows per coupon changes the width of the grid.
  if (Concerns(what, Touched::Coupons)) FitGrid();
  if (Concerns(what, Touched::Foreign)) {
    // setChecked does not emit clicked, so updating the box here does not call ForeignToggled
    // again.
    foreign_->setChecked(!ws.foreignFileName.empty());
    foreignName_->setText(QString::fromStdString(ws.foreignFileName));
  }
}

void RowGridPanel::Clear() {
  const Workspace& ws = session_.workspace();
  model_->Clear(ws.gameCount, ws.rowsPerCoupon);
  FitGrid();
  gridRow_->setText(QStringLiteral("Reihe: "));
}

// Exactly one coupon's rows side by side, every game line visible above the scroll bar.
void RowGridPanel::FitGrid() {
  const Workspace& ws = session_.workspace();
  const int frame = 2 * grid_->frameWidth();
  const int header = grid_->verticalHeader()->sizeHint().width();
  const int scrollBar = grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const int lines = model_->rowCount() * kLineHeight;
  // For example, with a frame width of 1, a header 30 pixels wide, 13 rows per coupon and 11
  // games, the size is 2 + 30 + 208 = 240 pixels wide and 2 + 187 + the scroll bar extent high.
  grid_->setFixedSize(frame + header + ws.rowsPerCoupon * kColumnWidth, frame + lines + scrollBar);
}

void RowGridPanel::ShowFirstVisibleRow() {
  // columnAt returns -1 when no column is at x = 0, so an empty grid shows "Reihe: 0". After
  // scrolling past 26 columns, it shows "Reihe: 27".
  gridRow_->setText(QStringLiteral("Reihe: %1").arg(grid_->columnAt(0) + 1));
}

void RowGridPanel::ShowRows() {
  const Workspace& ws = session_.workspace();
  // With no system, the grid keeps whatever it showed before.
  if (ws.system.Empty()) return;
  model_->Show(ws.system, ws.gameCount);
  FitGrid();
  grid_->scrollToTop();
  // Showing the rows always starts again at the first row, whatever scroll position was left from
  // before.
  grid_->horizontalScrollBar()->setValue(0);
  ShowFirstVisibleRow();
}

// "Tippreihen ausdrucken": through the print dialog; where no printer is installed the dialog
// offers printing into a PDF file.
void RowGridPanel::Print() {
  const Workspace& ws = session_.workspace();
  if (ws.system.Empty()) return;
  // Rows whose length differs from the current game count are not printed; a message is shown
  // instead.
  if (ws.system.RowLength() != ws.gameCount) {
    MessageBoxes::Show(this, GameCountMismatchMessage());
    return;
  }
  // A page at a time, so that a system of any size prints in the memory of one page.
  SystemCouponPages pages(ws.system, ws.gameCount, ws.rowsPerCoupon);
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("Sorvanta"));
  QPrintDialog dialog(&printer, this);
  dialog.setObjectName(QStringLiteral("PrintDialog"));
  // Cancelling the dialog ends the command before anything is printed.
  if (Dialogs::RunModal(&dialog) != QDialog::Accepted) return;
  if (!PrintCoupons(printer, pages)) {
    MessageBoxes::Show(this, {std::string(texts::kCaptionProblem),
                              "Der Drucker kann nicht gestartet werden.", MessageIcon::Error});
  }
}

// Every click first drops the foreign system; a check then loads one from a file.
void RowGridPanel::ForeignToggled(bool checked) {
  // The drop also runs when the box is being checked, so a cancelled file dialog leaves no foreign
  // system.
  session_.Run(this, [](Workspace& ws) { return DropForeignSystem(ws); });
  if (!checked) return;
  const auto name = Dialogs::AskForFile(
      this, {false, QStringLiteral("Fremdsystem laden"), QStringLiteral("Tippreihen|*.prd"),
             QString(), QStringLiteral("prd")});
  if (name) {
    const std::string path = name->toStdString();
    session_.Run(this, [&path](Workspace& ws) { return LoadForeignSystem(ws, path); });
  }
  // The box and the name are re-read from the workspace, so they show what the workspace actually
  // holds rather than the click.
  Redraw(Touched::Foreign);
}

}  // namespace sorvanta::ui
