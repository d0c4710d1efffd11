#include "ui/app/progress_window.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace sorvanta::ui {

ProgressWindow::ProgressWindow(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window | Qt::FramelessWindowHint), mainWindow_(mainWindow) {
  setObjectName(QStringLiteral("Tberechanz"));
  setWindowModality(Qt::ApplicationModal);
  auto* layout = new QVBoxLayout(this);
  layout->addStretch();
  QFont big = font();
  big.setPointSize(big.pointSize() + 8);
  big.setBold(true);
  auto* heading = new QLabel(QStringLiteral("Systemberechnung ist jetzt bei Reihe "), this);
  heading->setObjectName(QStringLiteral("Label2"));
  heading->setFont(big);
  heading->setAlignment(Qt::AlignCenter);
  count_ = new QLabel(QStringLiteral("0"), this);
  count_->setObjectName(QStringLiteral("Label3"));
  count_->setFont(big);
  count_->setAlignment(Qt::AlignCenter);
  bar_ = new QProgressBar(this);
  bar_->setObjectName(QStringLiteral("ProgressBar1"));
  bar_->setRange(0, 1000);
  bar_->setValue(0);
  auto* hint = new QLabel(
      QStringLiteral("Sollte Ihnen die Berechnung zu lange dauern, klicken Sie auf  'Abbruch'. "),
      this);
  hint->setObjectName(QStringLiteral("Label1"));
  hint->setAlignment(Qt::AlignCenter);
  abortButton_ = new QPushButton(QStringLiteral("Abbruch"), this);
  abortButton_->setObjectName(QStringLiteral("Button1"));
  connect(abortButton_, &QPushButton::clicked, this, [this] { RequestAbort(); });
  layout->addWidget(heading);
  layout->addWidget(count_);
  layout->addSpacing(12);
  layout->addWidget(bar_);
  layout->addSpacing(12);
  layout->addWidget(hint);
  layout->addWidget(abortButton_, 0, Qt::AlignHCenter);
  layout->addStretch();
  layout->setContentsMargins(60, 20, 60, 20);
}

void ProgressWindow::Begin() {
  abort_ = false;
  count_->setText(QStringLiteral("0"));
  bar_->setValue(0);
  setGeometry(mainWindow_->geometry());
  show();
  raise();
  QApplication::processEvents();
}

void ProgressWindow::End() { hide(); }

void ProgressWindow::SetCount(std::size_t count) { count_->setText(QString::number(count)); }

void ProgressWindow::SetShare(std::size_t done, std::size_t total) {
  bar_->setValue(total > 0 ? static_cast<int>(done * 1000 / total) : 0);
}

WindowProgress::WindowProgress(ProgressWindow& window) : window_(window) { sinceEvents_.start(); }

void WindowProgress::Report(std::size_t count) {
  count_ = count;
  ServeEvents();
}

void WindowProgress::Advance(std::size_t done, std::size_t total) {
  done_ = done;
  total_ = total;
  ServeEvents();
}

bool WindowProgress::ShouldAbort() {
  ServeEvents();
  return window_.AbortRequested();
}

void WindowProgress::ServeEvents() {
  if (sinceEvents_.elapsed() < 50) return;
  sinceEvents_.restart();
  window_.SetCount(count_);
  window_.SetShare(done_, total_);
  QApplication::processEvents();
}

}  // namespace sorvanta::ui
