#pragma once

#include <QObject>

class QWidget;

namespace sorvanta::ui {

class Session;

// The file commands of the main window's menu: the tip plan set and the system file, each with
// its dialog, through the session.
class FileCommands : public QObject {
  Q_OBJECT

 public:
  FileCommands(Session& session, QWidget* window);

  void OpenPlanSet();
  bool SavePlanSet();
  bool SavePlanSetAs();
  // "System öffnen" (discardFirst) and "System anhängen".
  void OpenSystem(bool discardFirst);
  void SaveSystem();
  void SaveSystemAs();
  void SaveAll();

 private:
  Session& session_;
  QWidget* window_;
};

}  // namespace sorvanta::ui
