#pragma once

// The internal clipboard for one student record (session.clipboard; empty means the
// all-zero record of start-up).

#include <QString>

#include "commands/port/Ui.h"
#include "commands/session/Session.h"

namespace velmora {

// The clipboard's record; all bytes zero before anything was cut or copied.
StudentRecord ClipboardRecord(const Session& session);

// "&Ausschneiden (Schüler)": copies the current record and deletes it.
void CutRecord(Session& session, Ui& ui);
// "&Kopieren (Schüler)".
void CopyRecord(Session& session, Ui& ui);
// "&Einfügen (Schüler)": inserts a copy behind the current record with the next free key.
// True when inserted; the GUI then shows "Personen-Daten" and focuses "Name:".
bool PasteRecord(Session& session, Ui& ui);
// "Anzeige interne Zwischenablage (Schüler)": an information naming the clipboard's student.
// Leaves the editor alone.
void ShowClipboard(const Session& session, Ui& ui);

}  // namespace velmora
