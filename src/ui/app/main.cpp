/*
 * Starts the program: sets up the application, centres the splash window on the primary screen,
 * shows the main window and has it run Startup once the event loop is running.
 */
#include <QApplication>
#include <QScreen>
#include <QTimer>

#include "ui/app/application.h"
#include "ui/app/splash_window.h"
#include "ui/main_window/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  sorvanta::ui::SetUpApplication(app);

  auto* splash = new sorvanta::ui::SplashWindow();
  splash->move(QGuiApplication::primaryScreen()->geometry().center() - splash->rect().center());
  splash->show();

  sorvanta::ui::MainWindow window(sorvanta::ui::DataDirectoryFromSettings());
  window.show();
  // The zero-delay timer defers Startup until exec has begun, so it runs after the main window is
  // on screen.
  QTimer::singleShot(0, &window, [&window] { window.Startup(); });
  return QApplication::exec();
}
