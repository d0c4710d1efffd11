/*
 * A help dialog: the HTML text is read once from the Qt resource into a text browser, and
 * ShowTopic shows the window and scrolls to an anchor.
 */
#include "ui/help_window.h"

#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace sorvanta::ui {

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Hilfe"));
  setWindowTitle(QStringLiteral("Sorvanta – Hilfe"));
  browser_ = new QTextBrowser(this);
  browser_->setObjectName(QStringLiteral("HelpText"));
  QFile file(QStringLiteral(":/help/Sorvanta.hlp"));
  // If the resource cannot be opened, the browser stays empty.
  if (file.open(QIODevice::ReadOnly)) browser_->setHtml(QString::fromUtf8(file.readAll()));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(browser_);
  resize(640, 560);
}

void HelpWindow::ShowTopic(const QString& topic) {
  show();
  raise();
  browser_->scrollToAnchor(topic);
}

}  // namespace sorvanta::ui
