#pragma once

#include <QTableWidget>
#include <QWidget>
#include <functional>

#include "core/filters/percent_editing.h"
#include "core/workspace/outcome.h"

class QCheckBox;
class QKeyEvent;
class QLineEdit;
class QSpinBox;

namespace sorvanta::ui {

class Session;

// The key rule of a field (a core function) applied to the keys typed into line edits and a
// value table: a character goes in as the rule says, is refused, or asks for the suggested
// bounds. Keys without a character (arrows, Tab, shortcuts) keep their usual meaning.
class FieldKeys : public QObject {
 public:
  using Rule = FieldKey (*)(char);
  FieldKeys(Rule rule, std::function<void()> suggest, QObject* parent);

  // True when the key was used up.
  bool Handle(QObject* watched, QKeyEvent* key) const;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Rule rule_;
  std::function<void()> suggest_;
};

// The grid of a value editor: a line per game (the line headers number the games) and the
// columns "1", "0", "2". A cell opened for editing first gets the text `editStart` makes of it;
// its keys follow the window's rule, so Enter ends nothing there.
class ValueTable : public QTableWidget {
 public:
  using EditStart = std::function<QString(const QString&)>;
  ValueTable(FieldKeys* keys, EditStart editStart, QWidget* parent);

  void ShowGrid(const ValueGrid& grid);
  // What the cells hold, the one being edited with the text typed so far.
  ValueGrid ReadGrid() const;
};

// Percent filter editor k ("Prozform" + k): the values, bounds and flags of one percent filter.
// It shows the record when opened and stores it on OK; only the copy and file buttons store at
// once.
class PercentEditor : public QWidget {
  Q_OBJECT

 public:
  PercentEditor(Session& session, int filter, QWidget* parent);

  // Shows the window with the filter's record.
  void Open();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QWidget* BuildBounds();
  QWidget* BuildButtons();
  const TPercentRecord& Record() const;
  void ShowFields(const RecordEditorFields& fields);
  void ShowRecord();
  void Redraw(Touched what);

  void LoadTipPlan();
  void ConvertToPercent();
  void LoadBlockCounts();
  void CopyEarlierFilter();
  void LoadFile();
  void SuggestBounds();
  void Ok();

  Session& session_;
  int filter_;
  FieldKeys* keys_ = nullptr;
  ValueTable* grid_ = nullptr;
  QLineEdit* lower_ = nullptr;
  QLineEdit* upper_ = nullptr;
  QCheckBox* active_ = nullptr;
  QCheckBox* orLink_ = nullptr;
  QSpinBox* source_ = nullptr;  // windows 3..5: which filter "Blockladen" copies
  // The flags as last shown, so that a change made from the main window reaches the boxes.
  bool shownActive_ = false;
  bool shownOrLink_ = false;
};

}  // namespace sorvanta::ui
