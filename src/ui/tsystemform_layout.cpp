// The controls and the menu of the main window.

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "ui/row_grid_model.h"
#include "ui/tsystemform.h"

namespace sorvanta::ui {

namespace {

// Sets the Qt object name and returns the same widget, so creating, naming and storing fit in one
// expression. Object names are what QObject::findChild matches on.
template <class T>
T* Named(T* widget, const char* name) {
  widget->setObjectName(QString::fromUtf8(name));
  return widget;
}

// Creates a label owned by parent and gives it an object name.
QLabel* NamedLabel(const QString& name, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

// Creates a button owned by parent and gives it an object name; callers connect its clicked signal
// themselves.
QPushButton* NamedButton(const QString& name, const QString& text, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  return button;
}

// The range is set before the value because QSpinBox clamps the value into its range. A range such
// as 0..0, used below for several spins, keeps the spin at 0 until its range is widened.
QSpinBox* NamedSpin(const QString& name, int low, int high, int value, QWidget* parent) {
  auto* spin = new QSpinBox(parent);
  spin->setObjectName(name);
  spin->setRange(low, high);
  spin->setValue(value);
  return spin;
}

// "Richtige … mindestens [ ] höchstens [ ]" of a group tab; names get the group number.
QHBoxLayout* HitBounds(QWidget* tab, const QString& caption, const QString& minSpin,
                       const QString& maxSpin, const QString& ids) {
  // Both spins start with the range 0..0. Object names are prefix, then "Label" for the captions,
  // then the group number. For example, prefix "Grminspin" and ids "1" give the spin "Grminspin1"
  // and its label "GrminspinLabel1".
  auto* line = new QHBoxLayout();
  line->addWidget(NamedLabel(minSpin + "Label" + ids, caption, tab));
  line->addWidget(NamedSpin(minSpin + ids, 0, 0, 0, tab));
  line->addWidget(NamedLabel(maxSpin + "Label" + ids, QStringLiteral("höchstens"), tab));
  line->addWidget(NamedSpin(maxSpin + ids, 0, 0, 0, tab));
  line->addStretch();
  return line;
}

// Adds an entry with an object name and returns it, so the caller can connect triggered or store
// the action.
QAction* MenuEntry(QMenu* menu, const char* name, const QString& caption) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(QString::fromUtf8(name));
  return action;
}

// Separators get object names too, like every other menu entry.
void Separator(QMenu* menu, const char* name) {
  menu->addSeparator()->setObjectName(QString::fromUtf8(name));
}

}  // namespace

void Tsystemform::BuildMenu() {
  // The entries of the file menu each call one command. Entries elsewhere that get no connect do
  // nothing when triggered.
  QMenu* file = menuBar()->addMenu(QStringLiteral("&Datei"));
  connect(MenuEntry(file, "Neu1", QStringLiteral("&Neu")), &QAction::triggered, this,
          [this] { NewCommand(); });
  connect(MenuEntry(file, "ffnen1", QStringLiteral("Tippplan/Filter ö&ffnen")), &QAction::triggered,
          this, [this] { OpenPlanSetCommand(); });
  connect(MenuEntry(file, "Speichern1", QStringLiteral("Tippplan/Filter &speichern")),
          &QAction::triggered, this, [this] { SavePlanSetCommand(); });
  connect(MenuEntry(file, "Speichernunter1", QStringLiteral("Tippplan/Filter speichern &unter")),
          &QAction::triggered, this, [this] { SavePlanSetAsCommand(); });
  Separator(file, "N4");
  // Both system entries share one command. "System öffnen" passes true and clears the current rows
  // first; "System anhängen" passes false and keeps them.
  connect(MenuEntry(file, "System1", QStringLiteral("System &öffnen")), &QAction::triggered, this,
          [this] { OpenSystemCommand(true); });
  connect(MenuEntry(file, "Systemffnen1", QStringLiteral("System anhängen")), &QAction::triggered,
          this, [this] { OpenSystemCommand(false); });
  connect(MenuEntry(file, "Systemspeichern1", QStringLiteral("System speichern")),
          &QAction::triggered, this, [this] { SaveSystemCommand(); });
  connect(MenuEntry(file, "Systemspeichernunter1", QStringLiteral("System speichern unter")),
          &QAction::triggered, this, [this] { SaveSystemAsCommand(); });
  Separator(file, "N5");
  connect(MenuEntry(file, "AllesSpeichern1", QStringLiteral("&Alles speichern")),
          &QAction::triggered, this, [this] { SaveAllCommand(); });
  Separator(file, "N2");
  // Goes through QWidget::close, so the overridden closeEvent runs before the window closes.
  connect(MenuEntry(file, "Beenden1", QStringLiteral("Be&enden")), &QAction::triggered, this,
          &QWidget::close);

  QMenu* view = menuBar()->addMenu(QStringLiteral("&Ansicht"));
  // This entry, and the entries of the evaluation and edit menus below, get no handler.
  MenuEntry(view, "ansicht", QStringLiteral("&Übersicht"));
  Separator(view, "N3");
  // Kept in a member so that opening a plan set can uncheck it.
  filterDisplay_ = MenuEntry(view, "Filteranzeige1", QStringLiteral("Filteranzeige"));
  filterDisplay_->setCheckable(true);
  Separator(view, "N1");
  // A QActionGroup is exclusive by default, so at most one rows-per-coupon entry is checked at a
  // time.
  auto* coupons = new QActionGroup(this);
  // names, captions and rows are parallel arrays indexed by the loop counter.
  const char* names[] = {"reihenz1", "reihenz2", "reihenz3", "Reihenz4"};
  const char* captions[] = {"1&2 Reihen/Schein", "1&0 Reihen/Schein", " &8 Reihen/Schein",
                            " &6 Reihen/Schein"};
  const int rows[] = {12, 10, 8, 6};
  for (int i = 0; i < 4; ++i) {
    QAction* action = MenuEntry(view, names[i], QString::fromUtf8(captions[i]));
    action->setCheckable(true);
    coupons->addAction(action);
    // Copied into a local so that each lambda captures its own count. For example, the third entry
    // always passes 8.
    const int count = rows[i];
    connect(action, &QAction::triggered, this, [this, count] { ChooseRowsPerCoupon(count, true); });
    rowsPerCoupon_[i] = action;
  }
  // The 12-row entry starts checked. setChecked does not emit triggered, so ChooseRowsPerCoupon is
  // not called at this point.
  rowsPerCoupon_[0]->setChecked(true);

  QMenu* evaluation = menuBar()->addMenu(QStringLiteral("Aus&wertung"));
  MenuEntry(evaluation, "Gewinn1", QStringLiteral("&Gewinnermittlung"));
  MenuEntry(evaluation, "Gewinntabellen1", QStringLiteral("Gewinn&tabellen"));

  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Bearbeiten"));
  MenuEntry(edit, "Systemtuning1", QStringLiteral("System&tuning"));
  MenuEntry(edit, "Systemumstellung1", QStringLiteral("&Systemumstellung"));
  MenuEntry(edit, "ManuelleTippeingabe1", QStringLiteral("&Manuelle Tippeingabe"));
  MenuEntry(edit, "InFremdsystemvorhandeneReiheneliminieren1",
            QStringLiteral("In &Fremdsystem vorhandene Reihen eliminieren"));
  MenuEntry(edit, "ReihendieOptionenerflleneliminieren1",
            QStringLiteral("Reihen die &Optionen erfüllen eliminieren"));

  QMenu* help = menuBar()->addMenu(QStringLiteral("&Hilfe"));
  // Every help entry opens the help window with a fixed topic name.
  connect(MenuEntry(help, "Hilfe2", QStringLiteral("&Inhalt")), &QAction::triggered, this,
          [this] { ShowHelp(QStringLiteral("Inhalt")); });
  connect(MenuEntry(help, "Programmberblick1", QStringLiteral("&Programmbeschreibung")),
          &QAction::triggered, this, [this] { ShowHelp(QStringLiteral("Überblick")); });
  connect(MenuEntry(help, "Info1", QStringLiteral("&Info")), &QAction::triggered, this,
          [this] { ShowHelp(QStringLiteral("Info")); });
}

QWidget* Tsystemform::BuildPlanArea() {
  auto* area = new QWidget(this);
  auto* layout = new QVBoxLayout(area);
  // No margins, so that the areas line up inside the columns of BuildControls.
  layout->setContentsMargins(0, 0, 0, 0);
  auto* plan = NamedButton(QStringLiteral("tpbuton"), QStringLiteral("Tippplan"), area);
  QFont big = plan->font();
  // The plan button's font is six points larger than the default font, and bold and underlined.
  big.setPointSize(big.pointSize() + 6);
  big.setBold(true);
  big.setUnderline(true);
  plan->setFont(big);
  plan->setStyleSheet(QStringLiteral("color: #c00000;"));
  plan->setDefault(true);
  plan->setMinimumHeight(44);
  // The lambda dereferences tipPlan_, which starts as nullptr, so the editor must exist before the
  // first click.
  connect(plan, &QPushButton::clicked, this, [this] { tipPlan_->Open(); });
  layout->addWidget(plan);
  // The plan title and the status line start empty.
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
  // The row count reuses the bold font of the status line.
  rowCount_->setFont(bold);
  sizeLine->addWidget(rowCount_);
  sizeLine->addStretch();
  layout->addLayout(sizeLine);
  return area;
}

QWidget* Tsystemform::BuildComputeArea() {
  auto* area = new QWidget(this);
  auto* layout = new QGridLayout(area);
  layout->setContentsMargins(0, 0, 0, 0);

  auto* limitation =
      Named(new QGroupBox(QStringLiteral("Tippreihenbegrenzung"), area), "GroupBox1");
  auto* limitLayout = new QVBoxLayout(limitation);
  guaranteeMode_ =
      Named(new QRadioButton(QStringLiteral("Gewinngarantie"), limitation), "GGbutton");
  countMode_ = Named(new QRadioButton(QStringLiteral(" vorgegebene Zahl"), limitation), "vzButton");
  // The guarantee mode starts checked and the count panel hidden. LimitationChanged is connected
  // only afterwards, so this start state is set by hand and must stay consistent.
  guaranteeMode_->setChecked(true);
  limitLayout->addWidget(guaranteeMode_);
  limitLayout->addWidget(countMode_);
  countPanel_ = Named(new QFrame(limitation), "Panel1");
  auto* panelLayout = new QHBoxLayout(countPanel_);
  panelLayout->setContentsMargins(0, 0, 0, 0);
  panelLayout->addWidget(
      NamedLabel(QStringLiteral("Reihenanzahl"), QStringLiteral("Reihenanzahl"), countPanel_));
  // The row count field starts at "1".
  countField_ = Named(new QLineEdit(QStringLiteral("1"), countPanel_), "Edit1");
  // Digits only; Enter does nothing here.
  countField_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), countField_));
  panelLayout->addWidget(countField_);
  countPanel_->hide();
  limitLayout->addWidget(countPanel_);
  // The two mode buttons share a parent and exclude each other, so every switch toggles
  // guaranteeMode_. Connecting that one button is enough to catch each change once.
  connect(guaranteeMode_, &QRadioButton::toggled, this, [this] { LimitationChanged(); });
  layout->addWidget(limitation, 0, 0);

  auto* guarantees = Named(new QGroupBox(area), "GewinngarantieBox");
  auto* guaranteeLayout = new QGridLayout(guarantees);
  // Five guarantee rows: the object names run from 1 to 5, and every label starts with the caption
  // "Richtige".
  for (int i = 0; i < 5; ++i) {
    guarantee_[i] = new QRadioButton(guarantees);
    guarantee_[i]->setObjectName(QStringLiteral("Gewinngarantie%1").arg(i + 1));
    guaranteeLabels_[i] =
        NamedLabel(QStringLiteral("Richtige%1").arg(i + 1), QStringLiteral("Richtige"), guarantees);
    guaranteeLayout->addWidget(guarantee_[i], i, 0);
    guaranteeLayout->addWidget(guaranteeLabels_[i], i, 1);
  }
  // The first guarantee starts checked. Radio buttons that share a parent exclude each other.
  guarantee_[0]->setChecked(true);
  layout->addWidget(guarantees, 0, 1);

  start_ = NamedButton(QStringLiteral("Start"), QStringLiteral("Garantiesystem"), area);
  QFont bold = start_->font();
  bold.setBold(true);
  start_->setFont(bold);
  connect(start_, &QPushButton::clicked, this, [this] { StartCommand(); });
  distribution_ =
      NamedButton(QStringLiteral("VerteiltipB"), QStringLiteral("Verteilung nach Tippplan"), area);
  // The distribution button starts disabled.
  distribution_->setEnabled(false);
  connect(distribution_, &QPushButton::clicked, this, [this] { DistributionCommand(); });
  // The filter button is not kept in a member; only its click handler refers to it.
  auto* filter = NamedButton(QStringLiteral("Filterbut"), QStringLiteral("Filtern"), area);
  connect(filter, &QPushButton::clicked, this, [this] { FilterCommand(); });
  auto* buttons = new QVBoxLayout();
  buttons->addWidget(start_);
  buttons->addWidget(distribution_);
  buttons->addWidget(filter);
  buttons->addStretch();
  // The grid places the limitation box at (0,0), the guarantees at (0,1), the buttons at (1,0) and
  // the differences at (1,1).
  layout->addLayout(buttons, 1, 0);

  auto* differences = Named(new QGroupBox(QStringLiteral("Differenz"), area), "GroupBox3");
  auto* differenceLayout = new QHBoxLayout(differences);
  const char* names[] = {"Dif2", "dif3", "dif4", "dif5"};
  for (int i = 0; i < 4; ++i) {
    // Captions are the index plus 2, so the buttons read 2 to 5.
    difference_[i] = Named(new QRadioButton(QString::number(i + 2), differences), names[i]);
    differenceLayout->addWidget(difference_[i]);
  }
  difference_[0]->setChecked(true);
  auto* differenceButton = NamedButton(QStringLiteral("Differenzsystem"),
                                       QStringLiteral("Differenzsystem"), differences);
  connect(differenceButton, &QPushButton::clicked, this, [this] { DifferenceCommand(); });
  differenceLayout->addWidget(differenceButton);
  layout->addWidget(differences, 1, 1);
  return area;
}

QWidget* Tsystemform::BuildGridArea() {
  auto* area = new QWidget(this);
  auto* layout = new QVBoxLayout(area);
  layout->setContentsMargins(0, 0, 0, 0);
  gridRow_ = NamedLabel(QStringLiteral("Label7"), QStringLiteral("Reihe: "), area);
  layout->addWidget(gridRow_);
  grid_ = Named(new QTableView(area), "stringgrid1");
  // The model is parented to the grid, so it is deleted with the grid.
  gridModel_ = new RowGridModel(grid_);
  grid_->setModel(gridModel_);
  grid_->horizontalHeader()->hide();
  // Sections have a fixed size: the row header is 21 wide, each column 16 wide and each row 17
  // high, and the user cannot resize them.
  grid_->verticalHeader()->setFixedWidth(21);
  grid_->horizontalHeader()->setDefaultSectionSize(16);
  grid_->horizontalHeader()->setMinimumSectionSize(16);
  grid_->verticalHeader()->setMinimumSectionSize(17);
  grid_->verticalHeader()->setDefaultSectionSize(17);
  grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Only horizontal scrolling is possible. Scrolling per item moves the view a whole column at a
  // time.
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  // A fixed size policy keeps the grid at its size hint, so layouts do not stretch it.
  grid_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // "Reihe: " follows the leftmost visible column.
  connect(grid_->horizontalScrollBar(), &QScrollBar::valueChanged, this,
          [this] { gridRow_->setText(QStringLiteral("Reihe: %1").arg(grid_->columnAt(0))); });
  layout->addWidget(grid_);
  auto* gridButtons = new QHBoxLayout();
  auto* show = NamedButton(QStringLiteral("Button2"), QStringLiteral("Tippreihen anzeigen"), area);
  connect(show, &QPushButton::clicked, this, [this] { ShowRowsCommand(); });
  auto* print =
      NamedButton(QStringLiteral("Button3"), QStringLiteral("Tippreihen ausdrucken"), area);
  connect(print, &QPushButton::clicked, this, [this] { PrintCommand(); });
  gridButtons->addWidget(show);
  gridButtons->addWidget(print);
  gridButtons->addStretch();
  layout->addLayout(gridButtons);

  auto* foreignLine = new QHBoxLayout();
  foreign_ = Named(new QCheckBox(QStringLiteral("Fremdsystem geladen:"), area), "Fremdsyscheck");
  // Uses clicked rather than toggled, so the setChecked(false) calls inside ForeignToggled do not
  // start it again.
  connect(foreign_, &QCheckBox::clicked, this, [this](bool checked) { ForeignToggled(checked); });
  foreignName_ = NamedLabel(QStringLiteral("Label15"), QString(), area);
  foreignLine->addWidget(foreign_);
  foreignLine->addWidget(foreignName_, 1);
  layout->addLayout(foreignLine);
  // The group-load button gets no connect here.
  layout->addWidget(
      NamedButton(QStringLiteral("Button1"), QStringLiteral("System in Gruppe laden"), area), 0,
      Qt::AlignLeft);
  layout->addStretch();
  return area;
}

// The tab has no parent until addTab reparents it. Every object name ends in the group number g.
QWidget* Tsystemform::BuildFilterGroupTab(int g) {
  auto* tab = new QWidget();
  tab->setObjectName(QStringLiteral("Filtergruppe%1").arg(g));
  auto* layout = new QGridLayout(tab);
  layout->setVerticalSpacing(3);
  auto* list = new QListWidget(tab);
  list->setObjectName(QStringLiteral("listbox%1").arg(g));
  list->setFont(QFont(QStringLiteral("Monospace")));
  list->setMinimumHeight(70);
  // The list spans all eight grid columns; the rows below share those columns.
  layout->addWidget(list, 0, 0, 1, 8);
  const QString ids = QString::number(g);
  layout->addWidget(NamedButton("neuerblock" + ids, QStringLiteral("&Neuer Block"), tab), 1, 0, 1,
                    2);
  auto* change = NamedButton("blockanders" + ids, QStringLiteral("Block &ändern"), tab);
  auto* remove = NamedButton("blockweg" + ids, QStringLiteral("Block l&öschen"), tab);
  auto* removeAll = NamedButton("ABLB" + ids, QStringLiteral("&Alle Blöcke löschen"), tab);
  // Changing and deleting blocks start disabled.
  change->setEnabled(false);
  remove->setEnabled(false);
  removeAll->setEnabled(false);
  layout->addWidget(change, 1, 2, 1, 2);
  layout->addWidget(remove, 1, 4, 1, 2);
  layout->addWidget(removeAll, 1, 6, 1, 2);
  // tipNames and tipCaptions are parallel; the four buttons fill grid columns 0 to 3 of row 2.
  const char* tipNames[] = {"But1", "Butx", "But2", "Butnix"};
  const char* tipCaptions[] = {"1", "0", "2", "-"};
  for (int i = 0; i < 4; ++i) {
    auto* button = NamedButton(QString::fromUtf8(tipNames[i]) + ids, tipCaptions[i], tab);
    button->setMaximumWidth(32);
    layout->addWidget(button, 2, i);
  }
  layout->addWidget(NamedLabel("inSpiel" + ids, QStringLiteral("in Spiel"), tab), 2, 4);
  // The game spin ranges from 1 to 14 and starts at 1.
  layout->addWidget(NamedSpin("Spielz" + ids, 1, 14, 1, tab), 2, 5);
  layout->addLayout(HitBounds(tab, QStringLiteral("Richtige Blöcke mindestens"),
                              QStringLiteral("Grminspin"), QStringLiteral("Grmaxspin"), ids),
                    3, 0, 1, 8);
  // The group's bounds of the five percent filters, side by side.
  for (int k = 1; k <= 5; ++k) {
    const QString caption =
        g == 1 ? QStringLiteral("Proz. Filter %1").arg(k) : QStringLiteral("Proz.Filter %1").arg(k);
    // Names are the filter number followed by the group number. For example, filter 2 in group 1
    // gives "ProzLabel21", "Prozmin21" and "Prozmax21".
    auto* label = NamedLabel(QStringLiteral("ProzLabel%1%2").arg(k).arg(g), caption, tab);
    // The bounds are plain text fields that start at 0 and 100, with no validator.
    auto* lower = new QLineEdit(QStringLiteral("0"), tab);
    lower->setObjectName(QStringLiteral("Prozmin%1%2").arg(k).arg(g));
    auto* upper = new QLineEdit(QStringLiteral("100"), tab);
    upper->setObjectName(QStringLiteral("Prozmax%1%2").arg(k).arg(g));
    lower->setMaximumWidth(70);
    upper->setMaximumWidth(70);
    // Filters 1 to 3 take rows 4 to 6 in columns 0 to 3, and filters 4 and 5 take rows 4 and 5 in
    // columns 4 to 7. For k=4, row is 4+3%3=4 and column is 3/3*4=4. Each label spans two columns,
    // followed by the lower and upper field.
    const int row = 4 + (k - 1) % 3;
    const int column = (k - 1) / 3 * 4;
    layout->addWidget(label, row, column, 1, 2);
    layout->addWidget(lower, row, column + 2);
    layout->addWidget(upper, row, column + 3);
  }
  layout->addWidget(NamedLabel("ProzminLabel" + ids,
                               g == 1 ? QStringLiteral("Richtige Prozentfilter mindestens")
                                      : QStringLiteral("Richtige Prozenfilter mindestens"),
                               tab),
                    7, 0, 1, 3);
  // The hit count spins range from 0 to 5, matching the five percent filters. The minimum starts
  // at 0 and the maximum at 5.
  layout->addWidget(NamedSpin("Prozminspin" + ids, 0, 5, 0, tab), 7, 3);
  layout->addWidget(NamedLabel("ProzmaxLabel" + ids,
                               g == 1 ? QStringLiteral("Richtige Prozentfilter höchstens")
                                      : QStringLiteral("Richtige Prozenfilter höchstens"),
                               tab),
                    7, 4, 1, 3);
  layout->addWidget(NamedSpin("Prozmaxspin" + ids, 0, 5, 5, tab), 7, 7);
  auto* orLink = new QCheckBox(QStringLiteral("oder nächste Filtergruppe"), tab);
  orLink->setObjectName("Filtergroderb" + ids);
  // The link to the next group starts disabled.
  orLink->setEnabled(false);
  layout->addWidget(orLink, 8, 0, 1, 6);
  return tab;
}

// Built like a filter group tab but in four columns. Every object name ends in the sequence group
// number s.
QWidget* Tsystemform::BuildSequenceTab(int s) {
  auto* tab = new QWidget();
  tab->setObjectName(QStringLiteral("Sequenzgruppe%1").arg(s));
  const QString ids = QString::number(s);
  auto* layout = new QGridLayout(tab);
  layout->setVerticalSpacing(3);
  auto* list = new QListWidget(tab);
  list->setObjectName("seqlistb" + ids);
  list->setMinimumHeight(50);
  list->setMaximumHeight(70);
  layout->addWidget(list, 0, 0, 1, 4);
  layout->addWidget(
      NamedButton("Neuseqbut" + ids,
                  s == 1 ? QStringLiteral("Neue Sequenz") : QStringLiteral("&Neue Sequenz"), tab),
      1, 0);
  auto* change =
      NamedButton("Seqandersb" + ids,
                  s == 1 ? QStringLiteral("Sequenz ändern") : QStringLiteral("Sequnz ändern"), tab);
  auto* remove = NamedButton(
      "Seqlb" + ids, s == 1 ? QStringLiteral("Seuenz löschen") : QStringLiteral("Sequenz löschen"),
      tab);
  // Changing and deleting sequences start disabled.
  change->setEnabled(false);
  remove->setEnabled(false);
  layout->addWidget(change, 1, 1);
  layout->addWidget(remove, 1, 2);
  layout->addLayout(HitBounds(tab, QStringLiteral("Richtige Sequenzen mindestens"),
                              QStringLiteral("seqspedmin"), QStringLiteral("seqspedmax"), ids),
                    2, 0, 1, 4);
  auto* orLink = new QCheckBox(QStringLiteral(" oder nächste Sequenzgruppe"), tab);
  orLink->setObjectName("Seqgrupoderbox" + ids);
  orLink->setEnabled(false);
  layout->addWidget(orLink, 3, 0, 1, 3);
  return tab;
}

QWidget* Tsystemform::BuildFilterArea() {
  auto* area = new QWidget(this);
  auto* layout = new QVBoxLayout(area);
  layout->setContentsMargins(0, 0, 0, 0);

  auto* groupButtons = new QHBoxLayout();
  groupButtons->addWidget(
      NamedButton(QStringLiteral("nfgbut"), QStringLiteral("Neue Filtergruppe"), area));
  groupButtons->addWidget(
      NamedButton(QStringLiteral("Filterweg"), QStringLiteral("Filtergruppe löschen"), area));
  auto* transfer =
      NamedButton(QStringLiteral("UebertrBT"), QStringLiteral("Übertrag Filtergruppe"), area);
  // The transfer spin's range is 1..1. The spin and its button start hidden.
  auto* transferSource = NamedSpin(QStringLiteral("Ubertrspin"), 1, 1, 1, area);
  transfer->hide();
  transferSource->hide();
  groupButtons->addWidget(transfer);
  groupButtons->addWidget(transferSource);
  groupButtons->addStretch();
  layout->addLayout(groupButtons);
  filterGroups_ = Named(new QTabWidget(area), "PageControl2");
  // Each tab widget starts with one tab, built for group 1.
  filterGroups_->addTab(BuildFilterGroupTab(1), QStringLiteral("Filtergruppe1"));
  layout->addWidget(filterGroups_);

  auto* sequenceButtons = new QHBoxLayout();
  sequenceButtons->addWidget(
      NamedButton(QStringLiteral("NSBut"), QStringLiteral("Neue Sequenzrguppe"), area));
  sequenceButtons->addWidget(
      NamedButton(QStringLiteral("SLbut"), QStringLiteral("Sequenzgruppe löschen"), area));
  sequenceButtons->addStretch();
  layout->addLayout(sequenceButtons);
  sequenceGroups_ = Named(new QTabWidget(area), "PageControl1");
  sequenceGroups_->addTab(BuildSequenceTab(1), QStringLiteral("Sequenzen 1"));
  layout->addWidget(sequenceGroups_);

  // The repetition settings come only from a loaded filter file; the box stays hidden.
  auto* repeat = Named(new QGroupBox(QStringLiteral("Sequenzwiederholung"), area), "seqwdhbox");
  auto* repeatLayout = new QHBoxLayout(repeat);
  // repeatNames and repeatCaptions are parallel: one box for the repetition itself, then one box
  // for each count from 0 to "5+", then one for "Schleife".
  const char* repeatNames[] = {"seqchekbox",  "strtseqBox0", "strtseqBox1", "strtseqBox2",
                               "strtseqbox3", "strtseqBox4", "strtseqbox5", "strtseqbox6"};
  const char* repeatCaptions[] = {"Sequenzwiederholung", "0", "1", "2", "3", "4", "5+", "Schleife"};
  for (int i = 0; i < 8; ++i) {
    repeatLayout->addWidget(
        Named(new QCheckBox(QString::fromUtf8(repeatCaptions[i]), repeat), repeatNames[i]));
  }
  repeat->hide();
  layout->addWidget(repeat);

  auto* changes = Named(new QGroupBox(QStringLiteral("Tippzeichenwechsel"), area), "GroupBox2");
  auto* changeLayout = new QGridLayout(changes);
  changeLayout->addWidget(
      NamedLabel(QStringLiteral("Label9"), QStringLiteral("mindestens"), changes), 0, 0);
  changeLayout->addWidget(
      NamedLabel(QStringLiteral("Label10"), QStringLiteral("höchstens"), changes), 0, 1);
  // signChange_ holds two min/max pairs: indices 0 and 1 sit left of "oder", and indices 2 and 3
  // sit right of it. The minimums range from 0 to 9. The maximums start at 10 and end at 12 and
  // 13.
  signChange_[0] = NamedSpin(QStringLiteral("TZminspin"), 0, 9, 0, changes);
  signChange_[1] = NamedSpin(QStringLiteral("tzmaxspin"), 1, 12, 10, changes);
  signChange_[2] = NamedSpin(QStringLiteral("tzminspin2"), 0, 9, 0, changes);
  signChange_[3] = NamedSpin(QStringLiteral("tzmaxspin2"), 1, 13, 10, changes);
  oder_ = Named(new QCheckBox(QStringLiteral("oder"), changes), "CheckBox2");
  changeLayout->addWidget(signChange_[0], 1, 0);
  changeLayout->addWidget(signChange_[1], 1, 1);
  changeLayout->addWidget(oder_, 1, 2);
  changeLayout->addWidget(signChange_[2], 1, 3);
  changeLayout->addWidget(signChange_[3], 1, 4);
  // The second pair starts hidden.
  signChange_[2]->hide();
  signChange_[3]->hide();
  auto* settingsLine = new QHBoxLayout();
  settingsLine->addWidget(changes);

  auto* centralLine = new QVBoxLayout();
  central_ =
      Named(new QCheckBox(QStringLiteral("Zentralvorgabe akt. Gruppe:"), area), "Zentralcheckbox");
  // The central spins range from 0 to 11, start at the full range 0..11 and begin disabled.
  centralMin_ = NamedSpin(QStringLiteral("Zspinmin"), 0, 11, 0, area);
  centralMax_ = NamedSpin(QStringLiteral("zspinmax"), 0, 11, 11, area);
  centralMin_->setEnabled(false);
  centralMax_->setEnabled(false);
  centralLine->addWidget(central_);
  auto* centralSpins = new QHBoxLayout();
  centralSpins->addWidget(centralMin_);
  centralSpins->addWidget(centralMax_);
  centralSpins->addStretch();
  centralLine->addLayout(centralSpins);
  settingsLine->addLayout(centralLine);
  layout->addLayout(settingsLine);

  auto* percentBox = new QGroupBox(QStringLiteral("Filter"), area);
  percentBox->setObjectName(QStringLiteral("FilterBox"));
  auto* percentLayout = new QGridLayout(percentBox);
  // The odds checkbox has no caption; the button beside it names the filter.
  odds_ = Named(new QCheckBox(percentBox), "CheckBox1");
  percentLayout->addWidget(odds_, 0, 0);
  percentLayout->addWidget(
      NamedButton(QStringLiteral("qbbutton"), QStringLiteral("Quotenfilter"), percentBox), 0, 1);
  for (int k = 0; k < 5; ++k) {
    percent_[k] = new QCheckBox(percentBox);
    percent_[k]->setObjectName(QStringLiteral("CheckBox%1").arg(k + 3));
    // Filters 1 and 2 go in rows 1 and 2 of the first column block, below the odds entry at row 0.
    // Filters 3 to 5 take rows 0 to 2 of the block starting at column 3. For k=2, row is 3%3=0 and
    // column is 3/3*3=3.
    const int row = (k + 1) % 3;
    const int column = (k + 1) / 3 * 3;
    percentLayout->addWidget(percent_[k], row, column);
    const QString buttonName =
        k == 0 ? QStringLiteral("prozbut") : QStringLiteral("prozbut%1").arg(k + 1);
    auto* button =
        NamedButton(buttonName, QStringLiteral("Proz. Filter %1").arg(k + 1), percentBox);
    button->setStyleSheet(QStringLiteral("color: #606060;"));
    percentLayout->addWidget(button, row, column + 1);
    // Only filters 1 to 4 get a label after them, so percentOr_ has four entries, all starting
    // empty.
    if (k < 4) {
      percentOr_[k] = NamedLabel(QStringLiteral("Prozorlab%1").arg(k + 1), QString(), percentBox);
      percentLayout->addWidget(percentOr_[k], row, column + 2);
    }
  }
  percentLayout->addWidget(
      NamedLabel(QStringLiteral("Label12"), QStringLiteral("Prozentfiltervorgabe"), percentBox), 3,
      0, 1, 2);
  // The minimum spin's range is 0..0 and the count label reads "aus 0".
  percentMinimum_ = NamedSpin(QStringLiteral("SpinEdit1"), 0, 0, 0, percentBox);
  percentCount_ = NamedLabel(QStringLiteral("Label11"), QStringLiteral("aus 0"), percentBox);
  percentLayout->addWidget(percentMinimum_, 3, 2);
  percentLayout->addWidget(percentCount_, 3, 3);
  percentLayout->addWidget(
      NamedButton(QStringLiteral("Pvorgbut"), QStringLiteral("Prozentfiltervorgaben"), percentBox),
      3, 4, 1, 2);
  layout->addWidget(percentBox);
  layout->addStretch();
  return area;
}

// The left column stacks the plan, compute and grid areas, and only the grid area takes extra
// height. Both columns stretch equally. The Build functions fill the widget members, so this must
// run before any of them is used; BuildMenu separately fills filterDisplay_ and rowsPerCoupon_.
void Tsystemform::BuildControls() {
  auto* central = new QWidget(this);
  auto* columns = new QHBoxLayout(central);
  auto* left = new QVBoxLayout();
  left->addWidget(BuildPlanArea());
  left->addWidget(BuildComputeArea());
  left->addWidget(BuildGridArea(), 1);
  columns->addLayout(left, 1);
  columns->addWidget(BuildFilterArea(), 1);
  setCentralWidget(central);
}

}  // namespace sorvanta::ui
