#pragma once

// What every window test shares: the main window started over a fresh data folder, and the
// answers to message boxes, file dialogs and modal windows, installed for one test and taken
// back afterwards.

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/result.h"
#include "core/workspace/workspace.h"
#include "tests/test_support.h"
#include "ui/app/dialogs.h"
#include "ui/app/message_boxes.h"
#include "ui/main_window/main_window.h"

class QDialog;

namespace sorvanta::test {

// Records every box, file dialog and modal window and answers them: boxes with `answer`, file
// dialogs with the next of `files` (none left: cancelled), modal windows with `modal` (not set:
// rejected at once).
class Answers {
 public:
  Answers();

  std::vector<Message> shown;
  std::vector<QString> files;
  std::vector<ui::FileRequest> fileRequests;
  std::vector<QString> modalsRun;
  QMessageBox::StandardButton answer = QMessageBox::No;
  std::function<int(QDialog*)> modal;

 private:
  ui::MessageBoxes::ScopedHandler boxes_;
  ui::Dialogs::ScopedFileHandler fileDialogs_;
  ui::Dialogs::ScopedModalHandler modals_;
};

// The base of every window test: fresh answers for each test function, taken back after it.
class WindowTest : public QObject {
  Q_OBJECT

 protected:
  std::optional<Answers> answers_;

 private slots:
  void init() { answers_.emplace(); }
  void cleanup() { answers_.reset(); }
};

// The main window over a data folder, shown and started as the program starts it.
class StartedWindow : public ui::MainWindow {
 public:
  // With `workFiles` the folder gets the work files a first start prepares.
  explicit StartedWindow(const TempDir& dir, bool workFiles = true);
  const Workspace& ws();
};

// A control by its name, without regard to case, as the program's own lookups find it. A test
// that asks for a control that does not exist, or for a name that two controls below `parent`
// share, stops there: tests look in the window or panel they mean.
void ControlNotFound(const QString& name, qsizetype matches);
template <class T>
T* Find(const QObject* parent, const QString& name) {
  T* found = nullptr;
  qsizetype matches = 0;
  for (T* child : parent->findChildren<T*>()) {
    if (child->objectName().compare(name, Qt::CaseInsensitive) != 0) continue;
    found = child;
    ++matches;
  }
  if (matches != 1) ControlNotFound(name, matches);
  return found;
}
template <class T>
bool Has(const QObject* parent, const QString& name) {
  for (T* child : parent->findChildren<T*>()) {
    if (child->objectName().compare(name, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

// Triggers a menu entry of the main window by its name.
void Trigger(ui::MainWindow& window, const char* actionName);

// A system file of these rows (digits) in the folder; its path.
QString WriteSystem(const TempDir& dir, const std::string& name,
                    const std::vector<std::string>& rows);
// "System öffnen" on a file of these rows, the file dialog answered as a user answers it.
void OpenSystem(ui::MainWindow& window, Answers& answers, const TempDir& dir,
                const std::vector<std::string>& rows, const std::string& name = "vorher.prd");

}  // namespace sorvanta::test
