#include "ui/app/help_window.h"

#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

// The help file is compiled into the window library; a static library's resources are dropped
// by the linker unless something asks for them by name. The macro must stand outside every
// namespace.
static void LoadHelpResource() { Q_INIT_RESOURCE(help); }

namespace sorvanta::ui {

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
  LoadHelpResource();
  setObjectName(QStringLiteral("Hilfe"));
  setWindowTitle(QStringLiteral("Sorvanta – Hilfe"));
  browser_ = new QTextBrowser(this);
  browser_->setObjectName(QStringLiteral("HelpText"));
  QFile file(QStringLiteral(":/help/Sorvanta.hlp"));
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

QString HelpWindow::Text() const { return browser_->toPlainText(); }

}  // namespace sorvanta::ui
