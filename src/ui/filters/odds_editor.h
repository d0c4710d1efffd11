#pragma once

#include <QWidget>

#include "core/workspace/outcome.h"

class QCheckBox;
class QLineEdit;

namespace sorvanta::ui {

class FieldKeys;
class Session;
class ValueTable;

// The odds editor "Quotenblock": the odds of every tip and the bounds of a row's product. It
// shows the odds record when opened and stores it on OK.
class OddsEditor : public QWidget {
  Q_OBJECT

 public:
  OddsEditor(Session& session, QWidget* parent);

  void Open();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QWidget* BuildBounds();
  QString StartCell(const QString& text);
  void ShowRecord();
  void Redraw(Touched what);
  void Ok();

  Session& session_;
  ValueTable* grid_ = nullptr;
  QLineEdit* lower_ = nullptr;
  QLineEdit* upper_ = nullptr;
  QCheckBox* active_ = nullptr;
  bool shownActive_ = false;
};

}  // namespace sorvanta::ui
