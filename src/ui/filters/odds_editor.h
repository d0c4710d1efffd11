#pragma once

#include <QWidget>

namespace sorvanta::ui {

class Session;

// The odds editor "Quotenblock": the odds of every tip and the bounds of a row's product.
class OddsEditor : public QWidget {
  Q_OBJECT

 public:
  OddsEditor(Session& session, QWidget* parent);

  void Open();

 private:
  Session& session_;
};

}  // namespace sorvanta::ui
