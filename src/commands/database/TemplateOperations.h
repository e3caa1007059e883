#pragma once

// The template record for new students (session.templateRecord): resetting it and the
// buttons "als / in Vorlage verwenden" that copy fields of the current record into it.
// Reading and writing "VorlageDS.XML" is done by the template file commands.

#include "commands/port/Ui.h"
#include "commands/session/Session.h"
#include "data/RecordFields.h"  // TemplateField

namespace velmora {

// "interne Schüler-Vorlage löschen": a blank template (key 65534). The editor is left alone.
void ResetTemplate(Session& session);

// Accepts the editor's entries, then copies the fields the record tables give `field` (of
// language or completed row `row`, 1..5, where the field names a row) from the current record
// into the template.
void CopyToTemplate(Session& session, Ui& ui, TemplateField field, int row = 0);

}  // namespace velmora
