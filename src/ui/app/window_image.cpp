/*
 * Turns a window into a picture with grab, and either saves it as a BMP file or prints it scaled
 * to the page.
 */
#include "ui/app/window_image.h"

#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

#include "ui/app/dialogs.h"

namespace sorvanta::ui {

bool SaveWindowImage(QWidget* window, const QString& fileName) {
  return window->grab().save(fileName, "BMP");
}

void PrintWindowImage(QWidget* window) {
  // The window is grabbed before the print dialog opens, so the dialog never appears in the
  // picture.
  const QPixmap picture = window->grab();
  QPrinter printer;
  QPrintDialog dialog(&printer, window);
  if (Dialogs::RunModal(&dialog) != QDialog::Accepted) return;
  QPainter painter(&printer);
  const QRect page = painter.viewport();
  // Scaled to fit the page while keeping its aspect ratio: an 800 by 600 grab on a 4000 by 6000
  // viewport becomes 4000 by 3000, drawn from the top left.
  const QSize size = picture.size().scaled(page.size(), Qt::KeepAspectRatio);
  painter.drawPixmap(QRect(page.topLeft(), size), picture);
}

}  // namespace sorvanta::ui
