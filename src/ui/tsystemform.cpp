#include "ui/tsystemform.h"

#include <QLabel>
#include <QSettings>
#include <QVBoxLayout>

#include "core/files/plan_set_io.h"
#include "ui/message_boxes.h"

namespace sorvanta::ui {

std::string DataDirectoryFromSettings() {
  const QSettings settings;
  const QVariant value = settings.value(QStringLiteral("PATH"));
  if (!value.isValid()) return DataDirectoryFromSetting(std::nullopt);
  return DataDirectoryFromSetting(value.toString().toStdString());
}

Tsystemform::Tsystemform(const std::string& dataDir, QWidget* parent)
    : QMainWindow(parent), ws_(dataDir) {
  setObjectName(QStringLiteral("systemform"));
  setWindowTitle(QStringLiteral("Sorvanta"));

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  planTitle_ = new QLabel(central);
  planTitle_->setObjectName(QStringLiteral("StaticText2"));
  statusLine_ = new QLabel(central);
  statusLine_->setObjectName(QStringLiteral("StaticText1"));
  rowCount_ = new QLabel(central);
  rowCount_->setObjectName(QStringLiteral("Label1"));
  layout->addWidget(planTitle_);
  layout->addWidget(statusLine_);
  layout->addWidget(rowCount_);
  layout->addStretch();
  setCentralWidget(central);
  resize(640, 400);
  RefreshTexts();
}

void Tsystemform::Startup() {
  const Status status = LoadStartupFiles(ws_);
  RefreshTexts();
  if (!status) MessageBoxes::Show(this, status.message());
}

void Tsystemform::RefreshTexts() {
  statusLine_->setText(QString::fromStdString(ws_.StatusLine()));
  planTitle_->setText(QString::fromStdString(ws_.planTitle));
}

}  // namespace sorvanta::ui
