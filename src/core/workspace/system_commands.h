#pragma once

#include <string>

#include "core/workspace/outcome.h"

namespace sorvanta {

struct Workspace;

// "System anhängen": the rows of the file are appended. Only a file that was read becomes the
// system file name; a refused one (another game count, damage) leaves name and rows alone, so
// a later "System speichern" cannot overwrite it.
Outcome AppendSystemFile(Workspace& ws, const std::string& path);
// "System öffnen": the system is discarded (also when the dialog is cancelled), then as
// "System anhängen".
Outcome DiscardSystem(Workspace& ws);
Outcome OpenSystemFile(Workspace& ws, const std::string& path);

// "System speichern" writes the system to the system file name. An empty system would wipe a
// stored one: when the file holds rows and the system none, the user is asked first.
bool SavingWouldEmptyFile(const Workspace& ws);
Message AskEmptySystemSave(const Workspace& ws);
Outcome SaveSystem(Workspace& ws);
// "System speichern unter": the picked name becomes the system file name, then as above.
Outcome SaveSystemAs(Workspace& ws, const std::string& path);

// "Fremdsystem geladen:": the foreign system is discarded, then read from the file. On failure
// it stays empty.
Outcome LoadForeignSystem(Workspace& ws, const std::string& path);
Outcome DropForeignSystem(Workspace& ws);

// The rows-per-coupon menu: 12, 10, 8 or 6; anything else changes nothing. With `store` the
// choice is written into the coupon settings file.
Outcome ChooseRowsPerCoupon(Workspace& ws, int rows, bool store);

}  // namespace sorvanta
