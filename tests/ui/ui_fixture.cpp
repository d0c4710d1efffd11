/*
 * Implements the shared window-test fixture: Answers installs scoped handlers that record each
 * message box, file dialog and modal window into its public vectors and answer them, StartedWindow
 * prepares a data folder before the main window is built, shown and started, and the helpers
 * trigger menu actions by name and write a system file, then open it through a queued file-dialog
 * answer.
 */
#include "tests/ui/ui_fixture.h"

#include <QAction>
#include <QDialog>

#include "core/files/system_file.h"
#include "core/workspace/plan_set_commands.h"
#include "tests/system_support.h"
#include "ui/app/session.h"

namespace sorvanta::test {

// Each lambda captures this, so an Answers object must not move while its handlers are installed;
// WindowTest builds it in place inside an optional.
Answers::Answers()
    : boxes_([this](const Message& m) {
        shown.push_back(m);
        return answer;
      }),
      fileDialogs_([this](const ui::FileRequest& request) -> std::optional<QString> {
        fileRequests.push_back(request);
        if (files.empty()) return std::nullopt;
        QString next = files.front();
        files.erase(files.begin());
        return next;
      }),
      modals_([this](QDialog* dialog) {
        modalsRun.push_back(dialog->objectName());
        return modal ? modal(dialog) : int(QDialog::Rejected);
      }) {}

namespace {

// Called in the base-class initializer, so the work files exist before the MainWindow constructor
// receives the folder.
std::string Prepared(const TempDir& dir, bool workFiles) {
  if (workFiles && !CreateDefaultWorkFiles(dir.Dir())) qFatal("work files not written");
  return dir.Dir();
}

}  // namespace

StartedWindow::StartedWindow(const TempDir& dir, bool workFiles)
    : ui::MainWindow(Prepared(dir, workFiles)) {
  show();
  Startup();
}

const Workspace& StartedWindow::ws() { return session().workspace(); }

void ControlNotFound(const QString& name, qsizetype matches) {
  qFatal("control %s: %lld matches", qPrintable(name), static_cast<long long>(matches));
}

void Trigger(ui::MainWindow& window, const char* actionName) {
  Find<QAction>(&window, QString::fromUtf8(actionName))->trigger();
}

QString WriteSystem(const TempDir& dir, const std::string& name,
                    const std::vector<std::string>& rows) {
  const std::string path = dir.File(name);
  if (!WriteSystemFile(path, System(rows))) qFatal("system file not written");
  return QString::fromStdString(path);
}

void OpenSystem(ui::MainWindow& window, Answers& answers, const TempDir& dir,
                const std::vector<std::string>& rows, const std::string& name) {
  // The path is queued before the trigger because the file handler takes the front of files when
  // System1 asks.
  answers.files = {WriteSystem(dir, name, rows)};
  Trigger(window, "System1");
}

}  // namespace sorvanta::test
