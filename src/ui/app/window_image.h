#pragma once

#include <QString>

class QWidget;

namespace sorvanta::ui {

// A picture of the window's client area as a bitmap file in the working directory.
bool SaveWindowImage(QWidget* window, const QString& fileName);
// Prints a picture of the window through the print dialog.
void PrintWindowImage(QWidget* window);

}  // namespace sorvanta::ui
