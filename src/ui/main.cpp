#include <QApplication>
#include <QTimer>

#include "ui/tsystemform.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Sorvanta"));
  QApplication::setApplicationName(QStringLiteral("Sorvanta"));
  sorvanta::ui::Tsystemform window(sorvanta::ui::DataDirectoryFromSettings());
  window.show();
  QTimer::singleShot(0, &window, [&window] { window.Startup(); });
  return QApplication::exec();
}
