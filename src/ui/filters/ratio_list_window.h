#pragma once

#include <QWidget>

namespace sorvanta::ui {

class Session;

// "Prozentfilterextras": the ratio conditions between percent filters, with their editor.
class RatioListWindow : public QWidget {
  Q_OBJECT

 public:
  RatioListWindow(Session& session, QWidget* parent);

  void Open();

 private:
  Session& session_;
};

}  // namespace sorvanta::ui
