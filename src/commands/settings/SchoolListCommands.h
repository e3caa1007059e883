#pragma once

// The school lists of a session: loading at start-up. The list dialogs' model is
// SchoolListForm.

#include <QString>

#include "commands/port/Ui.h"
#include "commands/session/Session.h"
#include "storage/SchoolListFiles.h"

namespace velmora {

// Reads the three list files of the program folder; a missing file gives "???" (classes,
// tutors) or the default completed-subjects list. A file that cannot be read is reported and
// its list keeps the default.
void LoadSchoolLists(Session& session, Ui& ui);

enum class SchoolListKind { Classes, Tutors, CompletedSubjects };

// The message for a list file that could not be read or is too large; nothing for the others.
void ReportListRead(Ui& ui, const QString& path, const ListRead& read);

}  // namespace velmora
