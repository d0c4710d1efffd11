#pragma once

#include <QString>
#include <functional>
#include <optional>

class QDialog;
class QWidget;

namespace sorvanta::ui {

// A file dialog as the windows ask for one: caption, filter ("Beschreibung|*.ext"), default
// name and default extension.
struct FileRequest {
  bool save = false;
  QString caption;
  QString filter;
  QString defaultName;
  QString defaultSuffix;
};

// Every file dialog and every modal window of the program goes through here, so that tests can
// answer them without a real modal loop.
class Dialogs {
 public:
  using FileHandler = std::function<std::optional<QString>(const FileRequest&)>;
  using ModalHandler = std::function<int(QDialog*)>;

  // The chosen file name, or nothing when the user cancels.
  static std::optional<QString> AskForFile(QWidget* parent, const FileRequest& request);
  static int RunModal(QDialog* dialog);

  // Answer the file dialogs, or run the modal windows, for as long as they live; then the
  // earlier answers are back.
  class ScopedFileHandler {
   public:
    explicit ScopedFileHandler(FileHandler handler);
    ~ScopedFileHandler();
    ScopedFileHandler(const ScopedFileHandler&) = delete;
    ScopedFileHandler& operator=(const ScopedFileHandler&) = delete;

   private:
    FileHandler previous_;
  };
  class ScopedModalHandler {
   public:
    explicit ScopedModalHandler(ModalHandler handler);
    ~ScopedModalHandler();
    ScopedModalHandler(const ScopedModalHandler&) = delete;
    ScopedModalHandler& operator=(const ScopedModalHandler&) = delete;

   private:
    ModalHandler previous_;
  };
};

}  // namespace sorvanta::ui
