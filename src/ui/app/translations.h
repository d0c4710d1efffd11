#pragma once

class QCoreApplication;

namespace sorvanta::ui {

// Loads Qt's own German translations, so the standard buttons and dialogs (file dialogs, Yes and
// No, the print dialog) speak German like the rest of the program. Returns false when Qt's
// translation files are not installed; the program then runs with Qt's English texts.
bool LoadGermanTranslations(QCoreApplication& app);

}  // namespace sorvanta::ui
