#pragma once

// The commands of the "Datei" menu on the database: new, open, save, save under, and the safety
// copy written when the program ends. Each stores the editor first and refreshes the views after.
//
// File identity and data change together: a file's folder and name are taken over only once it
// has been read (or written) successfully, so a failed open or save never leaves the session
// naming a file that does not hold its data.

#include <QString>

#include "commands/Session.h"
#include "commands/Ui.h"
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

// Menu "&Speichern". True when the database file was written; unnamed data go through the save
// dialog first.
bool SaveDatabase(Session& session, Ui& ui);

// Menu "Speichern &unter...". True when the database file was written under the chosen name.
bool SaveDatabaseAs(Session& session, Ui& ui);

// The safety copy "Orvak4.SIC" in the program folder, written when the program ends whatever the
// setting KeineSicherung says. False (after the message) when it cannot be written.
bool WriteSafetyCopy(Session& session, Ui& ui);

}  // namespace velmora
