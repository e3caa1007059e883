#pragma once

// Inserting, deleting and restoring students and the database cleanup. Records with
// aktiv = 2 always stand behind all others, activeCount counts the others, and at least one
// record that is not deleted remains.

#include <QString>
#include <optional>

#include "commands/port/Ui.h"
#include "commands/session/Session.h"

namespace velmora {

// "Erstellung eines neuen Schlüssels nicht möglich! ..." shown when every key is taken.
QString NoFreeKeyMessage();

// A new record (template rule of "eigene Vorlage") with the next free key and aktiv = 1.
// When no key is free the error is shown and nothing is returned: a record is never given
// the key 0, so keys stay unique.
std::optional<StudentRecord> MakeNewStudentRecord(const Session& session, Ui& ui);

// Inserts a usable record directly behind the current one and selects it; the counters
// follow and the data are marked changed.
void InsertBehindCurrent(Session& session, const StudentRecord& record);

// Button "einen neuen Schüler(-Datensatz) (hinter dem aktuellen) einfügen": inserts a new
// record behind the current one and selects it. True when inserted; the GUI then shows the
// page "Personen-Daten" and puts the focus into "Name:".
bool InsertRecord(Session& session, Ui& ui);

// Button "den aktuellen Schüler(-Datensatz) löschen": asks, then deletes.
void DeleteWithQuestion(Session& session, Ui& ui);

// Marks the current record deleted and moves it behind the others (or, for the last usable
// record, puts a fresh record in front). Neither stores the editor nor refreshes the views;
// used by the delete and cut commands. False when nothing was deleted: the current record is
// already deleted, or a fresh record found no free key (the error was shown).
bool DeleteRecord(Session& session, Ui& ui);

// Whether the restore button is enabled: the current record is deleted.
bool CanRestore(const Session& session);

// Button "gelöschten Schüler (Datensatz) zurückholen (aktivieren)".
void RestoreRecord(Session& session, Ui& ui);

// Menu "Datenbankbereinigung": moves deleted records to the end, then asks and drops them.
void CleanUpDatabase(Session& session, Ui& ui);

// Shared by delete and cut: refuses (and tells when "Warnhinweise" is on) when the current
// record is already deleted.
bool RefuseDeletingDeleted(const Session& session, Ui& ui);

}  // namespace velmora
