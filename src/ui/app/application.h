#pragma once

class QApplication;

namespace sorvanta::ui {

// What the program sets up before its first window: its names (for the settings file) and
// Qt's German texts. No display name is set, so every window title reads exactly as the
// window gives it ("Tipplan", "Alarm"), without the program's name appended.
void SetUpApplication(QApplication& app);

}  // namespace sorvanta::ui
