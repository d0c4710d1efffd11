/*
 * ProgressWindow is a frameless, application-modal window placed over the main window. It shows
 * the row count, a bar in thousandths and, during the smallest-system search, the best cover and
 * the seconds left. Its Abbruch button only sets a flag. WindowProgress receives the computation's
 * reports and stores them. At most every 50 ms it copies them into the window and serves pending
 * events, and only then can a click on Abbruch set that flag.
 */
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
  // Application modality blocks input to every other window while the computation runs.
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
  best_ = new QLabel(this);
  best_->setObjectName(QStringLiteral("BesteLoesung"));
  QFont bold = font();
  bold.setPointSize(bold.pointSize() + 4);
  bold.setBold(true);
  best_->setFont(bold);
  best_->setAlignment(Qt::AlignCenter);
  best_->hide();
  timeLeft_ = new QLabel(this);
  timeLeft_->setObjectName(QStringLiteral("Restzeit"));
  timeLeft_->setAlignment(Qt::AlignCenter);
  timeLeft_->hide();
  bar_ = new QProgressBar(this);
  bar_->setObjectName(QStringLiteral("ProgressBar1"));
  // A range of 1000 lets SetShare show tenths of a percent.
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
  layout->addWidget(best_);
  layout->addWidget(timeLeft_);
  layout->addSpacing(12);
  layout->addWidget(bar_);
  layout->addSpacing(12);
  layout->addWidget(hint);
  layout->addWidget(abortButton_, 0, Qt::AlignHCenter);
  layout->addStretch();
  layout->setContentsMargins(60, 20, 60, 20);
}

// Resets everything an earlier run left shown before showing the window. processEvents paints it
// before the computation takes over the thread.
void ProgressWindow::Begin() {
  abort_ = false;
  count_->setText(QStringLiteral("0"));
  best_->hide();
  timeLeft_->hide();
  bar_->setValue(0);
  // The main window's current geometry is read on each Begin, so the cover fits even after the
  // main window was moved or resized.
  setGeometry(mainWindow_->geometry());
  show();
  raise();
  QApplication::processEvents();
}

void ProgressWindow::End() { hide(); }

void ProgressWindow::SetCount(std::size_t count) { count_->setText(QString::number(count)); }

void ProgressWindow::SetShare(std::size_t done, std::size_t total) {
  // done * 1000 / total, so 250 of 1000 gives 250; a total of 0 shows an empty bar instead of
  // dividing by zero.
  bar_->setValue(total > 0 ? static_cast<int>(done * 1000 / total) : 0);
}

void ProgressWindow::BeginSearch(bool byClock) {
  best_->setText(QStringLiteral("Beste Lösung: noch keine"));
  best_->show();
  timeLeft_->clear();
  // The seconds line shows only when the search is bounded by the clock.
  timeLeft_->setVisible(byClock);
  bar_->setValue(0);
}

void ProgressWindow::SetBest(std::size_t rows) {
  // One row is worded in the singular, any other count in the plural.
  best_->setText(rows == 1 ? QStringLiteral("Beste Lösung: 1 Reihe")
                           : QStringLiteral("Beste Lösung: %1 Reihen").arg(rows));
}

void ProgressWindow::SetSecondsLeft(std::size_t seconds) {
  timeLeft_->setText(QStringLiteral("noch %1 s").arg(seconds));
}

WindowProgress::WindowProgress(ProgressWindow& window) : window_(window) { sinceEvents_.start(); }

// Before the search a report is the row count. After SearchBegins it is the best cover's rows, and
// count_ stays at the expansion's last figure.
void WindowProgress::Report(std::size_t count) {
  (searching_ ? best_ : count_) = count;
  ServeEvents();
}

void WindowProgress::Advance(std::size_t done, std::size_t total) {
  done_ = done;
  total_ = total;
  ServeEvents();
}

void WindowProgress::SearchBegins(const SmallestBudget& budget) {
  // Shows the final expansion count at once, because the throttled ServeEvents may have skipped
  // the last Report.
  window_.SetCount(count_);
  searching_ = true;
  // A budget with zero steps runs by the clock; done and total are then in milliseconds.
  byClock_ = budget.steps == 0;
  done_ = total_ = 0;
  window_.BeginSearch(byClock_);
}

// Serving events before reading the flag lets a click on Abbruch that is still queued take effect
// in this poll.
bool WindowProgress::ShouldAbort() {
  ServeEvents();
  return window_.AbortRequested();
}

void WindowProgress::ServeEvents() {
  // Within 50 ms of the last serve it returns at once, so frequent reports cost only a timer read.
  if (sinceEvents_.elapsed() < 50) return;
  sinceEvents_.restart();
  window_.SetCount(count_);
  window_.SetShare(done_, total_);
  if (searching_ && best_ > 0) window_.SetBest(best_);
  // The clock's share is in milliseconds; a second begun counts as left.
  if (searching_ && byClock_ && total_ > 0) {
    // Total 5000 and done 1200 leave 3800 ms, which (3800 + 999) / 1000 shows as 4 s; once done
    // reaches or passes total, it shows 0.
    window_.SetSecondsLeft(total_ > done_ ? (total_ - done_ + 999) / 1000 : 0);
  }
  QApplication::processEvents();
}

}  // namespace sorvanta::ui
