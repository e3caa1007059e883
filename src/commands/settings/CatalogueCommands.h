#pragma once

// The subject catalogue of a session: rebuilding it from defaults, school type and file, and
// the catalogue file.

#include "commands/port/Ui.h"
#include "commands/session/Session.h"

namespace velmora {

// Defaults, the special-school adjustments, then "FachDef4.DAT" when there is one; then the
// editor's subject lists. Run at start-up, after the school settings and after the subject
// settings dialog.
void RebuildCatalogue(Session& session, Ui& ui);

// Reads "FachDef4.DAT" (program folder, else data folder) over the catalogue and warns about a
// catalogue of an older version. A missing file is not an error; a damaged one is reported and
// the catalogue keeps its contents.
void LoadCatalogueFile(Session& session, Ui& ui);

// Writes the whole catalogue to the program folder; false (after the message) when that failed.
bool SaveCatalogueFile(Session& session, Ui& ui);

}  // namespace velmora
