#pragma once

#include <QObject>

class QWidget;

namespace sorvanta::ui {

class Session;

// The commands on another system file: "In &Fremdsystem vorhandene Reihen eliminieren", "Reihen
// die &Optionen erfüllen eliminieren" and "System in Gruppe laden", each with its dialog.
class ForeignSystemCommands : public QObject {
  Q_OBJECT

 public:
  ForeignSystemCommands(Session& session, QWidget* window);

  void EliminateRowsInFile();
  void EliminateRowsMeetingOptions();
  void LoadSystemIntoGroup();

 private:
  Session& session_;
  QWidget* window_;
};

}  // namespace sorvanta::ui
