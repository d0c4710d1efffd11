#pragma once

#include <QDialog>

namespace sorvanta::ui {

class Session;

// "Systemumstellung": tip signs and games of the system swapped or replaced, and the system
// rebuilt.
class SystemConversionWindow : public QDialog {
  Q_OBJECT

 public:
  SystemConversionWindow(Session& session, QWidget* parent);

  void Open();

 private:
  Session& session_;
};

}  // namespace sorvanta::ui
