#include "ui/editing/foreign_system_commands.h"

#include <QWidget>

#include "ui/app/session.h"

namespace sorvanta::ui {

ForeignSystemCommands::ForeignSystemCommands(Session& session, QWidget* window)
    : QObject(window), session_(session), window_(window) {}

void ForeignSystemCommands::EliminateRowsInFile() {}
void ForeignSystemCommands::EliminateRowsMeetingOptions() {}
void ForeignSystemCommands::LoadSystemIntoGroup() {}

}  // namespace sorvanta::ui
