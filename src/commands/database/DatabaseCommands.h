#pragma once

// The commands of the "Datei" menu on the database: new, open, save, save under, and the safety
// copy written when the program ends. Each stores the editor first and refreshes the views after.
//
// File identity and data change together: a file's folder and name are taken over only once it
// has been read (or written) successfully, so a failed open or save never leaves the session
// naming a file that does not hold its data.

#include <QString>

#include "commands/port/Ui.h"
#include "commands/session/Session.h"
#include "storage/StudentDatabase.h"

namespace velmora {

inline const QString kDatabaseFilter = QStringLiteral("Abiturdaten-Datei (*.ORK)");
inline const QString kDatabaseExtension = QStringLiteral("ORK");
inline const QString kSafetyCopyFile = QStringLiteral("Orvak4.SIC");

// Menu "&Neu": one new record, unnamed. False when the person wanted the changed data saved
// first and that save did not happen; then nothing changed.
bool NewDatabase(Session& session, Ui& ui);

// Menu "&Öffnen...". True when a file was opened. Damaged or unreadable files leave the session
// exactly as it was.
bool OpenDatabase(Session& session, Ui& ui);

// How a save ended: the database file was written (its XML copy may still have failed), the
// person cancelled a question or dialog on the way, or the write failed (reported).
enum class SaveOutcome { Saved, Cancelled, Failed };

// Menu "&Speichern". Unnamed data go through the save dialog first.
SaveOutcome SaveDatabase(Session& session, Ui& ui);

// Menu "Speichern &unter...": the database file under the chosen name.
SaveOutcome SaveDatabaseAs(Session& session, Ui& ui);

// The safety copy "Orvak4.SIC" in the program folder, written when the program ends whatever the
// setting KeineSicherung says. False (after the message) when it cannot be written.
bool WriteSafetyCopy(Session& session, Ui& ui);

}  // namespace velmora
