#pragma once

#include <QDialog>
#include <QWidget>
#include <cstddef>
#include <string>

#include "core/filters/records.h"
#include "core/workspace/outcome.h"

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QSpinBox;

namespace sorvanta::ui {

class Session;

// The ratio editor "Prozblockverhältnis": PF left > PF right + percentage %. Its OK only checks
// the percentage; the list window stores what it holds.
class RatioEditor : public QDialog {
  Q_OBJECT

 public:
  explicit RatioEditor(QWidget* parent);

  // The controls show the condition (a double-click on it).
  void ShowCondition(const TRatioCondition& condition);
  int Left() const;
  int Right() const;
  std::string Percentage() const;

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void Ok();

  QSpinBox* left_ = nullptr;
  QSpinBox* right_ = nullptr;
  QLineEdit* percentage_ = nullptr;
};

// "Prozentfilterextras": the ratio conditions between percent filters, a check mark each.
class RatioListWindow : public QWidget {
  Q_OBJECT

 public:
  RatioListWindow(Session& session, QWidget* parent);

  void Open();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void NewCondition();
  void AddFromEditor();
  void EditCondition(QListWidgetItem* item);
  void CheckChanged(QListWidgetItem* item);
  void Redraw(Touched what);

  Session& session_;
  QListWidget* list_ = nullptr;
  RatioEditor* editor_ = nullptr;
  // While a double-click's editor runs, its OK belongs to that condition, not to a new one.
  bool editingOne_ = false;
};

}  // namespace sorvanta::ui
