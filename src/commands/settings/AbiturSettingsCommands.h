#pragma once

// The Abitur definitions of a session: loading, saving and the dialog "Abitureinstellungen".

#include <QDate>
#include <QString>

#include "commands/port/Ui.h"
#include "commands/session/Session.h"

namespace velmora {

// The "Standard-Abitur-Definition", then "Abi4Def.DAT" from the program folder read over it.
// A file that cannot be read or has the wrong size is reported; the defaults stay.
void LoadAbiturDefinitions(Session& session, Ui& ui);

// Sets the description to the school's reserve name, "; " and `today` (dd.MM.yyyy), then
// writes the record to the program folder; false (after the message) when that failed.
bool SaveAbiturDefinitions(Session& session, Ui& ui, const QDate& today = QDate::currentDate());

// --- Dialog "Abitureinstellungen" ---

// On showing: the text of "Mindeststunden pro Woche im Semester".
QString ShowAbiturSettings(const Session& session);
// "Speichern und Beenden": takes the field and saves. False when the field is not a number;
// then nothing is stored or written and the dialog stays open.
bool SaveAbiturSettings(Session& session, Ui& ui, const QString& minimumWeeklyHours,
                        const QDate& today = QDate::currentDate());
// "Standard wiederherstellen und Beenden": the defaults in memory, the file deleted so they
// also apply after the next start. Returns the field's new text.
QString RestoreStandardAbiturSettings(Session& session, Ui& ui);

}  // namespace velmora
