#pragma once

#include <QDialog>

class QTextBrowser;

namespace sorvanta::ui {

// The help viewer: the help file "Sorvanta.hlp", opened at a named topic ("Inhalt",
// "Überblick", "Info").
class HelpWindow : public QDialog {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent);
  void ShowTopic(const QString& topic);
  QString Text() const;

 private:
  QTextBrowser* browser_;
};

}  // namespace sorvanta::ui
