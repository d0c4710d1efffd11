/*
 * A frameless, always-on-top splash window that shows the product name in a large bold font and
 * closes itself after the given number of milliseconds.
 */
#include "ui/app/splash_window.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace sorvanta::ui {

SplashWindow::SplashWindow(int milliseconds)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("TSplashform"));
  // Because of WA_DeleteOnClose, the timer's close also deletes the window, which main creates
  // with new and without a parent.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* name = new QLabel(QStringLiteral("Sorvanta"), this);
  QFont font = name->font();
  font.setPointSize(font.pointSize() + 18);
  font.setBold(true);
  name->setFont(font);
  name->setAlignment(Qt::AlignCenter);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(name);
  setStyleSheet(QStringLiteral("background: #1d3b6a; color: white;"));
  resize(360, 160);
  // The timer is bound to this window as its context, so it cannot fire on a window that is
  // already gone.
  QTimer::singleShot(milliseconds, this, &QWidget::close);
}

}  // namespace sorvanta::ui
