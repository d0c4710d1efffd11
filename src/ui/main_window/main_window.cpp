/*
 * Builds the main window: a menu bar whose entries run file commands or open the tool, filter and
 * help windows, and two scrolling columns of panels that all share one Session. Changes go through
 * Session::Run. The session's Changed signal reaches Redraw here as it does each panel, keeping
 * the rows-per-coupon checks and the filter-display check in step. The constructor loads no files:
 * Startup does that in one command. Closing is refused while the session is busy, and otherwise
 * offers to save a changed plan set.
 */
#include "ui/main_window/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QScrollArea>
#include <QSettings>
#include <QVBoxLayout>

#include "core/files/coupon_settings.h"
#include "core/texts.h"
#include "core/workspace/plan_commands.h"
#include "core/workspace/plan_set_commands.h"
#include "core/workspace/system_commands.h"
#include "ui/app/help_window.h"
#include "ui/app/message_boxes.h"
#include "ui/app/progress_window.h"
#include "ui/app/session.h"
#include "ui/app/tool_windows.h"
#include "ui/app/window_image.h"
#include "ui/editing/foreign_system_commands.h"
#include "ui/editing/manual_entry_window.h"
#include "ui/editing/system_conversion_window.h"
#include "ui/evaluation/tip_distribution_window.h"
#include "ui/evaluation/win_determination_window.h"
#include "ui/evaluation/win_table_window.h"
#include "ui/filters/filter_display.h"
#include "ui/main_window/file_commands.h"
#include "ui/main_window/filter_group_tabs.h"
#include "ui/main_window/filter_switches.h"
#include "ui/main_window/plan_panel.h"
#include "ui/main_window/row_grid_panel.h"
#include "ui/main_window/sequence_tabs.h"
#include "ui/main_window/tip_plan_editor.h"

namespace sorvanta::ui {

namespace {

// The object name comes from UTF-8, so names built from source literals keep their spelling.
QAction* MenuEntry(QMenu* menu, const char* name, const QString& caption) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(QString::fromUtf8(name));
  return action;
}

void Separator(QMenu* menu, const char* name) {
  menu->addSeparator()->setObjectName(QString::fromUtf8(name));
}

// Index i gives the rows per coupon of menu entry i and of rowsPerCoupon_[i]; BuildViewMenu and
// Redraw both walk this array.
constexpr std::array<int, 4> kRowsPerCoupon = {12, 10, 8, 6};

}  // namespace

// A missing "PATH" key passes nullopt, which differs from a stored empty string. QSettings reads
// the application's default settings store.
std::string DataDirectoryFromSettings() {
  const QSettings settings;
  const QVariant value = settings.value(QStringLiteral("PATH"));
  if (!value.isValid()) return DataDirectoryFromSetting(std::nullopt);
  return DataDirectoryFromSetting(value.toString().toStdString());
}

// Every other member is built on *session_. filters_ and tools_ must exist before BuildMenu and
// BuildPanels, whose connections and panels use them.
MainWindow::MainWindow(const std::string& dataDir, QWidget* parent)
    : QMainWindow(parent), session_(new Session(dataDir, this)) {
  setObjectName(QStringLiteral("Tsystemform"));
  setWindowTitle(QStringLiteral("Sorvanta"));
  editor_ = new TipPlanEditor(*session_, this);
  progress_ = new ProgressWindow(this);
  session_->SetProgressWindow(progress_);
  help_ = new HelpWindow(this);
  files_ = new FileCommands(*session_, this);
  filters_ = CreateFilterWindows(*session_, this);
  tools_ = CreateToolWindows(*session_, this);
  BuildMenu();
  BuildPanels();
  // Connected last, after all panels exist, so Redraw can touch the menu actions that
  // BuildViewMenu created.
  connect(session_, &Session::Changed, this, &MainWindow::Redraw);
}

MainWindow::~MainWindow() = default;

void MainWindow::Startup() {
  // The fitting runs in the same command after loading, so the sign-change bounds follow the
  // loaded game count. Only the loading's outcome is returned.
  session_->Run(this, [](Workspace& ws) {
    Outcome outcome = LoadStartupFiles(ws);
    FitSignChangeToGames(ws);
    return outcome;
  });
}

void MainWindow::BuildMenu() {
  BuildFileMenu();
  BuildViewMenu();
  BuildToolMenus();
}

void MainWindow::BuildFileMenu() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&Datei"));
  connect(MenuEntry(file, "Neu1", QStringLiteral("&Neu")), &QAction::triggered, this,
          [this] { NewPlan(); });
  connect(MenuEntry(file, "ffnen1", QStringLiteral("Tippplan/Filter ö&ffnen")), &QAction::triggered,
          files_, &FileCommands::OpenPlanSet);
  connect(MenuEntry(file, "Speichern1", QStringLiteral("Tippplan/Filter &speichern")),
          &QAction::triggered, files_, &FileCommands::SavePlanSet);
  connect(MenuEntry(file, "Speichernunter1", QStringLiteral("Tippplan/Filter speichern &unter")),
          &QAction::triggered, files_, &FileCommands::SavePlanSetAs);
  Separator(file, "N4");
  // The same command with true opens a system and with false appends one, as the two captions
  // show.
  connect(MenuEntry(file, "System1", QStringLiteral("System &öffnen")), &QAction::triggered, files_,
          [this] { files_->OpenSystem(true); });
  connect(MenuEntry(file, "Systemffnen1", QStringLiteral("System anhängen")), &QAction::triggered,
          files_, [this] { files_->OpenSystem(false); });
  connect(MenuEntry(file, "Systemspeichern1", QStringLiteral("System speichern")),
          &QAction::triggered, files_, &FileCommands::SaveSystem);
  connect(MenuEntry(file, "Systemspeichernunter1", QStringLiteral("System speichern unter")),
          &QAction::triggered, files_, &FileCommands::SaveSystemAs);
  Separator(file, "N5");
  connect(MenuEntry(file, "AllesSpeichern1", QStringLiteral("&Alles speichern")),
          &QAction::triggered, files_, &FileCommands::SaveAll);
  Separator(file, "N2");
  connect(MenuEntry(file, "Beenden1", QStringLiteral("Be&enden")), &QAction::triggered, this,
          &QWidget::close);
}

void MainWindow::BuildViewMenu() {
  QMenu* view = menuBar()->addMenu(QStringLiteral("&Ansicht"));
  connect(MenuEntry(view, "ansicht", QStringLiteral("&Übersicht")), &QAction::triggered, this,
          [this] { tools_.tipDistribution->Open(); });
  Separator(view, "N3");
  filterDisplay_ = MenuEntry(view, "Filteranzeige1", QStringLiteral("Filteranzeige"));
  filterDisplay_->setCheckable(true);
  // toggled fires on setChecked as well as on clicks, so Redraw's unchecking and the display's own
  // Closed signal both reach SetShown(false) through here.
  connect(filterDisplay_, &QAction::toggled, this,
          [this](bool shown) { filters_.display->SetShown(shown); });
  // Closed by its own frame, the display takes the menu's check with it.
  connect(filters_.display, &FilterDisplay::Closed, this,
          [this] { filterDisplay_->setChecked(false); });
  Separator(view, "N1");
  // A QActionGroup is exclusive by default, so checking one rows-per-coupon entry unchecks the
  // others.
  auto* coupons = new QActionGroup(this);
  const char* names[] = {"reihenz1", "reihenz2", "reihenz3", "Reihenz4"};
  const char* captions[] = {"1&2 Reihen/Schein", "1&0 Reihen/Schein", " &8 Reihen/Schein",
                            " &6 Reihen/Schein"};
  for (std::size_t i = 0; i < kRowsPerCoupon.size(); ++i) {
    QAction* action = MenuEntry(view, names[i], QString::fromUtf8(captions[i]));
    action->setCheckable(true);
    coupons->addAction(action);
    const int rows = kRowsPerCoupon[i];
    connect(action, &QAction::triggered, this, [this, rows] {
      session_->Run(this, [rows](Workspace& ws) { return ChooseRowsPerCoupon(ws, rows, true); });
      Redraw(Touched::Coupons);  // a refused choice puts the check back
    });
    rowsPerCoupon_[i] = action;
  }
  // The 12-row entry is checked until a Redraw concerning coupons picks the workspace's value.
  rowsPerCoupon_[0]->setChecked(true);
}

// The evaluation and editing windows come with their own work; the help opens at its topics.
void MainWindow::BuildToolMenus() {
  QMenu* evaluation = menuBar()->addMenu(QStringLiteral("Aus&wertung"));
  connect(MenuEntry(evaluation, "Gewinn1", QStringLiteral("&Gewinnermittlung")),
          &QAction::triggered, this, [this] { tools_.winDetermination->Open(); });
  connect(MenuEntry(evaluation, "Gewinntabellen1", QStringLiteral("Gewinn&tabellen")),
          &QAction::triggered, this, [this] { tools_.winTable->Open(); });

  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Bearbeiten"));
  // "Systemtuning" and "Gewinntabellen" open the same window.
  connect(MenuEntry(edit, "Systemtuning1", QStringLiteral("System&tuning")), &QAction::triggered,
          this, [this] { tools_.winTable->Open(); });
  connect(MenuEntry(edit, "Systemumstellung1", QStringLiteral("&Systemumstellung")),
          &QAction::triggered, this, [this] { tools_.conversion->Open(); });
  connect(MenuEntry(edit, "ManuelleTippeingabe1", QStringLiteral("&Manuelle Tippeingabe")),
          &QAction::triggered, this, [this] { tools_.manualEntry->Open(); });
  connect(MenuEntry(edit, "InFremdsystemvorhandeneReiheneliminieren1",
                    QStringLiteral("In &Fremdsystem vorhandene Reihen eliminieren")),
          &QAction::triggered, this, [this] { tools_.foreign->EliminateRowsInFile(); });
  connect(MenuEntry(edit, "ReihendieOptionenerflleneliminieren1",
                    QStringLiteral("Reihen die &Optionen erfüllen eliminieren")),
          &QAction::triggered, this, [this] { tools_.foreign->EliminateRowsMeetingOptions(); });

  QMenu* help = menuBar()->addMenu(QStringLiteral("&Hilfe"));
  connect(MenuEntry(help, "Hilfe2", QStringLiteral("&Inhalt")), &QAction::triggered, this,
          [this] { help_->ShowTopic(QStringLiteral("Inhalt")); });
  connect(MenuEntry(help, "Programmberblick1", QStringLiteral("&Programmbeschreibung")),
          &QAction::triggered, this, [this] { help_->ShowTopic(QStringLiteral("Überblick")); });
  connect(MenuEntry(help, "Info1", QStringLiteral("&Info")), &QAction::triggered, this,
          [this] { help_->ShowTopic(QStringLiteral("Info")); });
}

// The plan, the computations and the rows on the left; the filter groups on the right, with the
// sequence groups and the filter switches side by side below them. Each column scrolls when the
// screen is smaller than its content, so the window fits a small screen.
void MainWindow::BuildPanels() {
  // Created without a parent; QScrollArea::setWidget below takes ownership of each column.
  auto* left = new QWidget();
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->addWidget(new PlanPanel(*session_, *editor_, left));
  leftLayout->addWidget(new RowGridPanel(*session_, *tools_.foreign, left), 1);
  auto* right = new QWidget();
  auto* rightLayout = new QGridLayout(right);
  // The filter group tabs span both grid columns. Row 2 is empty and takes all extra height,
  // keeping rows 0 and 1 at the top.
  rightLayout->addWidget(new FilterGroupTabs(*session_, filters_, right), 0, 0, 1, 2);
  rightLayout->addWidget(new SequenceTabs(*session_, filters_, right), 1, 0, Qt::AlignTop);
  rightLayout->addWidget(new FilterSwitches(*session_, filters_, right), 1, 1, Qt::AlignTop);
  rightLayout->setRowStretch(2, 1);

  auto* central = new QWidget(this);
  auto* columns = new QHBoxLayout(central);
  columns->setContentsMargins(0, 0, 0, 0);
  columns->setSpacing(0);
  for (QWidget* column : {left, right}) {
    auto* scroll = new QScrollArea(central);
    scroll->setWidget(column);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The right column takes any extra width. The left column is fixed at 16 pixels more than its
    // size hint, so it keeps its width when the window grows.
    columns->addWidget(scroll, column == right ? 1 : 0);
    if (column == left) scroll->setFixedWidth(left->sizeHint().width() + 16);
  }
  setCentralWidget(central);
  resize(1340, 700);
}

// The entry whose count equals the workspace's rowsPerCoupon is checked, and the group unchecks
// the rest. For 8 rows that is index 2. A count matching no entry leaves the checks as they are.
void MainWindow::Redraw(Touched what) {
  if (Concerns(what, Touched::Coupons)) {
    const int rows = session_->workspace().rowsPerCoupon;
    for (std::size_t i = 0; i < kRowsPerCoupon.size(); ++i) {
      if (kRowsPerCoupon[i] == rows) rowsPerCoupon_[i]->setChecked(true);
    }
  }
  // "Neu" and opening a plan set hide the filter display.
  if (what == Touched::Everything) filterDisplay_->setChecked(false);
}

// The plan editor opens only when Run's result is true.
void MainWindow::NewPlan() {
  if (session_->Run(this, [](Workspace& ws) { return sorvanta::NewPlan(ws); })) editor_->Open();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // While the session is busy, the close is ignored and the window stays open.
  if (session_->Busy()) {
    event->ignore();
    return;
  }
  bool changed = false;
  // The changed flag is read inside Run, returning Touched::None so that nothing redraws.
  session_->Run(this, [&changed](Workspace& ws) {
    changed = PlanSetChanged(ws);
    return Outcome::Of(Touched::None);
  });
  if (changed) {
    const Message question{std::string(texts::kCaptionQuestion), std::string(texts::kAskSavePlan),
                           MessageIcon::Question};
    // Only a "Yes" leads to "save as". Either way the close goes on after the question.
    if (MessageBoxes::Ask(this, question) == QMessageBox::Yes) files_->SavePlanSetAs();
  }
  // The help window and the plan editor are closed explicitly before the main window accepts the
  // close.
  help_->close();
  editor_->close();
  event->accept();
}

void MainWindow::mouseDoubleClickEvent(QMouseEvent* event) {
  // A double-click saves an image of the window to "Systemform.BMP", then passes the event on to
  // QMainWindow.
  SaveWindowImage(this, QStringLiteral("Systemform.BMP"));
  QMainWindow::mouseDoubleClickEvent(event);
}

}  // namespace sorvanta::ui
