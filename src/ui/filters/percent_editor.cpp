/*
 * Holds the editing parts shared by the percent and odds windows and one percent filter window.
 * FieldKeys filters key presses through a rule that may refuse a key, replace it or ask for
 * suggested bounds. ValueTable shows one line of three texts per game, and CellDelegate gives each
 * cell its starting text and passes its editor's keys to FieldKeys. PercentEditor loads record
 * filter_ through PercentEditorOpen into these controls and stores it on OK through
 * ApplyPercentEditor. Its buttons change only the grid, except the copy and file buttons, which
 * store the record at once and reload the window.
 */
#include "ui/filters/percent_editor.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <utility>

#include "core/filters/group_lists.h"
#include "core/workspace/filter_commands.h"
#include "core/workspace/plan_set_commands.h"
#include "ui/app/dialogs.h"
#include "ui/app/message_boxes.h"
#include "ui/app/session.h"
#include "ui/app/window_image.h"
#include "ui/widgets/named.h"

namespace sorvanta::ui {

namespace {

// Gives a cell its starting text as its editor opens, and the editor the window's keys.
class CellDelegate : public QStyledItemDelegate {
 public:
  CellDelegate(ValueTable* table, FieldKeys* keys, ValueTable::EditStart editStart)
      : QStyledItemDelegate(table), table_(table), keys_(keys), editStart_(std::move(editStart)) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    // The cell text is replaced before the base class creates the editor, so the editor opens with
    // the started text. A missing item is left alone.
    if (QTableWidgetItem* item = table_->item(index.row(), index.column())) {
      const QString started = editStart_(item->text());
      if (started != item->text()) item->setText(started);
    }
    return QStyledItemDelegate::createEditor(parent, option, index);
  }

 protected:
  // Ahead of the delegate's own keys, so that Enter does not end the edit.
  bool eventFilter(QObject* editor, QEvent* event) override {
    // FieldKeys goes first; it always consumes Return/Enter.
    if (event->type() == QEvent::KeyPress && keys_->Handle(editor, static_cast<QKeyEvent*>(event)))
      return true;
    return QStyledItemDelegate::eventFilter(editor, event);
  }

 private:
  ValueTable* table_;
  FieldKeys* keys_;
  ValueTable::EditStart editStart_;
};

QString FromStd(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

FieldKeys::FieldKeys(Rule rule, std::function<void()> suggest, QObject* parent)
    : QObject(parent), rule_(rule), suggest_(std::move(suggest)) {}

bool FieldKeys::Handle(QObject* watched, QKeyEvent* key) const {
  // Return/Enter is always consumed, so it neither ends an edit nor clicks a default button.
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) return true;
  const QString text = key->text();
  // Keys without text and shortcuts with Ctrl or Alt get their normal handling.
  if (text.isEmpty() || key->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier)) {
    return false;
  }
  const char16_t c = text.front().unicode();
  if ((c < u' ' && c != u'\b') || c == 0x7f) return false;  // Tab, Escape, Delete
  // Characters outside ASCII reach the rule as '\0'; backspace reaches it as '\b'.
  const char typed = c < 0x80 ? static_cast<char>(c) : '\0';
  const FieldKey result = rule_(typed);
  switch (result.kind) {
    case FieldKey::Kind::Refuse:
      return true;
    case FieldKey::Kind::SuggestBounds:
      if (suggest_) suggest_();
      return true;
    case FieldKey::Kind::Insert:
      break;
  }
  // When the rule keeps the character, the widget's normal handling inserts it; only a replacement
  // character is inserted here.
  if (result.typed == typed) return false;
  // A grid that is not editing lets the key open the cell's editor, whose filter puts it in.
  auto* line = qobject_cast<QLineEdit*>(watched);
  if (!line) return false;
  line->insert(QString(QChar(result.typed)));
  return true;
}

bool FieldKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && Handle(watched, static_cast<QKeyEvent*>(event))) {
    return true;
  }
  return QObject::eventFilter(watched, event);
}

ValueTable::ValueTable(FieldKeys* keys, EditStart editStart, QWidget* parent)
    : QTableWidget(parent) {
  setObjectName(QStringLiteral("Blockgrid"));
  setColumnCount(3);
  setHorizontalHeaderLabels({QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("2")});
  setItemDelegate(new CellDelegate(this, keys, std::move(editStart)));
  // AnyKeyPressed lets typing on a cell open its editor without a double click.
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                  QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Wide enough for "1.23457e+06", the widest text "%g" writes for a value.
  horizontalHeader()->setDefaultSectionSize(fontMetrics().horizontalAdvance(QStringLiteral("0")) *
                                            12);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The filter sits on the table as well, so keys are checked before any editor is open.
  installEventFilter(keys);
}

void ValueTable::ShowGrid(const ValueGrid& grid) {
  // setRowCount drops lines beyond the grid, and existing items are reused, so only missing cells
  // are created.
  setRowCount(static_cast<int>(grid.size()));
  QStringList games;
  for (std::size_t line = 0; line < grid.size(); ++line) {
    games << QString::number(line + 1);
    for (std::size_t column = 0; column < 3; ++column) {
      const int row = static_cast<int>(line);
      const int col = static_cast<int>(column);
      QTableWidgetItem* cell = item(row, col);
      if (!cell) {
        cell = new QTableWidgetItem();
        cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setItem(row, col, cell);
      }
      cell->setText(FromStd(grid[line][column]));
    }
  }
  setVerticalHeaderLabels(games);
  // Every line in view: at most 14 games, so the window never scrolls the grid.
  const int frame = 2 * frameWidth();
  // The fixed size is the vertical header's width plus all the columns, and the horizontal
  // header's height plus all the rows.
  setFixedSize(verticalHeader()->sizeHint().width() + horizontalHeader()->length() + frame,
               horizontalHeader()->sizeHint().height() + verticalHeader()->length() + frame);
}

ValueGrid ValueTable::ReadGrid() const {
  ValueGrid grid(static_cast<std::size_t>(rowCount()));
  for (std::size_t line = 0; line < grid.size(); ++line) {
    for (std::size_t column = 0; column < 3; ++column) {
      const QTableWidgetItem* cell = item(static_cast<int>(line), static_cast<int>(column));
      // A missing item leaves its text empty.
      if (cell) grid[line][column] = cell->text().toStdString();
    }
  }
  const QModelIndex current = currentIndex();
  // The text of an open editor is not yet in its item, so it is taken from the editor itself.
  if (state() == EditingState && current.isValid()) {
    if (auto* line = qobject_cast<QLineEdit*>(indexWidget(current))) {
      grid[static_cast<std::size_t>(current.row())][static_cast<std::size_t>(current.column())] =
          line->text().toStdString();
    }
  }
  return grid;
}

PercentEditor::PercentEditor(Session& session, int filter, QWidget* parent)
    : QWidget(parent, Qt::Tool), session_(session), filter_(filter) {
  // Only filter 1 has no number after its object name.
  setObjectName(filter == 1 ? QStringLiteral("TProzform")
                            : QStringLiteral("TProzform%1").arg(filter));
  setWindowTitle(QStringLiteral("Prozform%1").arg(filter));
  // One key filter serves the grid and both bound fields; its suggest callback fills the bounds.
  keys_ = new FieldKeys(
      PercentFieldKey, [this] { SuggestBounds(); }, this);
  grid_ = new ValueTable(
      keys_, [](const QString& text) { return FromStd(PercentCellEditStart(text.toStdString())); },
      this);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(grid_);
  auto* side = new QVBoxLayout();
  side->addWidget(BuildBounds());
  side->addWidget(BuildButtons());
  side->addStretch();
  side->addLayout(OkCancelButtons(
      this, [this] { Ok(); }, [this] { hide(); }));
  layout->addLayout(side);
  connect(&session_, &Session::Changed, this, &PercentEditor::Redraw);
}

QWidget* PercentEditor::BuildBounds() {
  auto* area = new QWidget(this);
  auto* layout = new QGridLayout(area);
  layout->setContentsMargins(0, 0, 0, 0);
  // Window 2 has always spelled it so.
  const QString lowerCaption =
      filter_ == 2 ? QStringLiteral("Mindetstens") : QStringLiteral("Mindestens");
  lower_ = Named(new QLineEdit(area), QStringLiteral("Edit1"));
  upper_ = Named(new QLineEdit(area), QStringLiteral("Edit2"));
  for (QLineEdit* edit : {lower_, upper_}) edit->installEventFilter(keys_);
  layout->addWidget(NamedLabel(QStringLiteral("Label1"), lowerCaption, area), 0, 0);
  layout->addWidget(lower_, 0, 1);
  layout->addWidget(NamedLabel(QStringLiteral("Label2"), QStringLiteral("Höchstens"), area), 1, 0);
  layout->addWidget(upper_, 1, 1);
  active_ = Named(new QCheckBox(QStringLiteral("Aktiv"), area), QStringLiteral("aktiv"));
  orLink_ = Named(new QCheckBox(QStringLiteral("oder nächster aktiver Prozentblock"), area),
                  QStringLiteral("CheckBox1"));
  // The last filter has no next one to link to.
  orLink_->setVisible(filter_ != kPercentFilterCount);
  layout->addWidget(active_, 2, 0, 1, 2);
  layout->addWidget(orLink_, 3, 0, 1, 2);
  return area;
}

QWidget* PercentEditor::BuildButtons() {
  auto* area = new QWidget(this);
  auto* layout = new QGridLayout(area);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* convert = NamedButton(QStringLiteral("Button1"), QStringLiteral("Prozentumwandlung"), area);
  auto* plan = NamedButton(QStringLiteral("Button2"), QStringLiteral("Tipplan einladen"), area);
  // The object name differs by filter: "Button4" for filters 2 and up, whose "Button3" is the copy
  // button.
  auto* counts = filter_ == 1 ? NamedButton(QStringLiteral("Button3"),
                                            QStringLiteral("Akt. Filtergruppe einladen"), area)
                              : NamedButton(QStringLiteral("Button4"),
                                            QStringLiteral("Akt. Filtergruppe laden"), area);
  connect(convert, &QPushButton::clicked, this, &PercentEditor::ConvertToPercent);
  connect(plan, &QPushButton::clicked, this, &PercentEditor::LoadTipPlan);
  connect(counts, &QPushButton::clicked, this, &PercentEditor::LoadBlockCounts);
  layout->addWidget(convert, 0, 0, 1, 2);
  layout->addWidget(plan, 1, 0, 1, 2);
  layout->addWidget(counts, 2, 0, 1, 2);
  // Filter 2 copies only from filter 1, with no spin, so source_ stays null and CopyEarlierFilter
  // uses 1. From filter 3 on, the spin picks a source from 1 to filter - 1; for filter 4 that is 1
  // to 3.
  if (filter_ >= 2) {
    auto* copy = NamedButton(
        QStringLiteral("Button3"),
        filter_ == 2 ? QStringLiteral("Block 1 laden") : QStringLiteral("Blockladen"), area);
    connect(copy, &QPushButton::clicked, this, &PercentEditor::CopyEarlierFilter);
    layout->addWidget(copy, 3, 0);
    if (filter_ >= 3) {
      source_ = NamedSpin(QStringLiteral("SpinEdit1"), 1, filter_ - 1, 1, area);
      layout->addWidget(source_, 3, 1);
    }
  }
  // Only window 4 loads a record from a file.
  if (filter_ == 4) {
    auto* file =
        NamedButton(QStringLiteral("extblock"), QStringLiteral("exterenen Block laden"), area);
    connect(file, &QPushButton::clicked, this, &PercentEditor::LoadFile);
    layout->addWidget(file, 4, 0, 1, 2);
  }
  return area;
}

const TPercentRecord& PercentEditor::Record() const {
  // filter_ counts from 1, the record array from 0.
  return session_.workspace().filters.percent[static_cast<std::size_t>(filter_ - 1)];
}

void PercentEditor::Open() {
  ShowRecord();
  show();
  raise();
  activateWindow();
}

void PercentEditor::ShowFields(const RecordEditorFields& fields) {
  grid_->ShowGrid(fields.cells);
  lower_->setText(FromStd(fields.lower));
  upper_->setText(FromStd(fields.upper));
  active_->setChecked(fields.active);
  orLink_->setChecked(fields.orLink);
  // The flags are remembered as shown, so Redraw can tell when the stored ones change.
  shownActive_ = fields.active;
  shownOrLink_ = fields.orLink;
}

void PercentEditor::ShowRecord() {
  ShowFields(PercentEditorOpen(Record(), session_.workspace().gameCount));
}

// A new game count or a new plan set makes the shown lines stale; a check box of the main window
// changes only the flags.
void PercentEditor::Redraw(Touched what) {
  if (!isVisible()) return;
  if (what == Touched::Everything || Concerns(what, Touched::GameCount)) {
    ShowRecord();
    return;
  }
  // Only the flags follow a filter change; the grid and bounds being typed stay as they are.
  if (!Concerns(what, Touched::Filters)) return;
  const TPercentRecord& record = Record();
  if (record.IsActive() != shownActive_) {
    shownActive_ = record.IsActive();
    active_->setChecked(shownActive_);
  }
  if (record.IsOrLinked() != shownOrLink_) {
    shownOrLink_ = record.IsOrLinked();
    orLink_->setChecked(shownOrLink_);
  }
}

void PercentEditor::LoadTipPlan() {
  ValueGrid grid = grid_->ReadGrid();
  // The grid is read first so LoadTipPlanIntoGrid works on what is shown. It fills the local copy,
  // which is shown whatever the outcome; nothing is stored until OK.
  session_.Run(this, [&grid](Workspace& ws) { return LoadTipPlanIntoGrid(ws, grid); });
  grid_->ShowGrid(grid);
}

void PercentEditor::ConvertToPercent() {
  ValueGrid grid = grid_->ReadGrid();
  // Changes only the shown grid; the workspace is untouched.
  ConvertGridToPercent(grid);
  grid_->ShowGrid(grid);
}

void PercentEditor::LoadBlockCounts() {
  const Workspace& ws = session_.workspace();
  // Replaces the shown grid with figures from the current group's blocks; the record changes only
  // on OK.
  grid_->ShowGrid(BlockCountGrid(CurrentGroup(ws.filters), ws.gameCount));
}

void PercentEditor::CopyEarlierFilter() {
  const int from = source_ ? source_->value() : 1;
  const int to = filter_;
  // The copy is stored at once, and ShowRecord then reloads the whole window, discarding entries
  // that have not been stored.
  session_.Run(this, [=](Workspace& ws) { return CopyPercentRecord(ws, from, to); });
  ShowRecord();
}

// The record is stored at once, bounds and flags included, so the window shows all of it.
void PercentEditor::LoadFile() {
  FileRequest request;
  request.filter = QStringLiteral("ProzBlock|*.PRZ");
  request.defaultSuffix = QStringLiteral("PRZ");
  const std::optional<QString> file = Dialogs::AskForFile(this, request);
  if (!file) return;
  const std::string path = file->toStdString();
  const int filter = filter_;
  const auto outcome = session_.Run(this, [&path, filter](Workspace& ws) {
    TPercentRecord loaded;
    // A read failure carries its status with Touched::None, so nothing counts as changed.
    if (Status s = ReadPercentRecordFile(path, loaded); !s) return Outcome::Of(Touched::None, s);
    return ReplacePercentRecord(ws, filter, loaded);
  });
  if (!outcome || !outcome->ok()) return;
  RecordEditorFields fields = PercentEditorOpen(Record(), session_.workspace().gameCount);
  // The cells come from GridFromRecord instead of PercentEditorOpen's grid; the bounds and flags
  // stay those of PercentEditorOpen.
  fields.cells = GridFromRecord(Record(), session_.workspace().gameCount, 4);
  ShowFields(fields);
}

// Reached through FieldKeys when the rule returns SuggestBounds. On failure the message is shown
// and both bound fields stay as they were.
void PercentEditor::SuggestBounds() {
  std::string lower;
  std::string upper;
  const Status status =
      sorvanta::SuggestBounds(grid_->ReadGrid(), session_.workspace().gameCount, lower, upper);
  if (!status) {
    MessageBoxes::Show(this, status.message());
    return;
  }
  lower_->setText(FromStd(lower));
  upper_->setText(FromStd(upper));
}

void PercentEditor::Ok() {
  RecordEditorFields fields;
  fields.lower = lower_->text().toStdString();
  fields.upper = upper_->text().toStdString();
  fields.active = active_->isChecked();
  fields.orLink = orLink_->isChecked();
  fields.cells = grid_->ReadGrid();
  // The filter number is copied so the lambda does not depend on this.
  const int filter = filter_;
  const auto outcome = session_.Run(
      this, [&fields, filter](Workspace& ws) { return ApplyPercentEditor(ws, filter, fields); });
  // A text that is not a number keeps the window open for the correction.
  if (outcome && outcome->ok()) hide();
}

void PercentEditor::mouseDoubleClickEvent(QMouseEvent* event) {
  // The file name carries the filter number, for example "Prozform3.BMP".
  SaveWindowImage(this, QStringLiteral("Prozform%1.BMP").arg(filter_));
  QWidget::mouseDoubleClickEvent(event);
}

}  // namespace sorvanta::ui
