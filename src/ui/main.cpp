/*
 * Sets the application names (which QSettings uses), centers a splash screen, builds the main
 * window from the stored data directory and starts the event loop.
 */
#include <QApplication>
#include <QScreen>
#include <QTimer>

#include "ui/tsplashform.h"
#include "ui/tsystemform.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Sorvanta"));
  QApplication::setApplicationName(QStringLiteral("Sorvanta"));
  QApplication::setApplicationDisplayName(QStringLiteral("Sorvanta"));

  auto* splash = new sorvanta::ui::TSplashform();
  splash->move(QGuiApplication::primaryScreen()->geometry().center() - splash->rect().center());
  splash->show();

  sorvanta::ui::Tsystemform window(sorvanta::ui::DataDirectoryFromSettings());
  window.show();
  // A zero timer runs Startup only once exec() has started the loop, after the window is on
  // screen.
  QTimer::singleShot(0, &window, [&window] { window.Startup(); });
  return QApplication::exec();
}
