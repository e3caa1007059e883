#pragma once

// Record maintenance for the group range ("für GRUPPE ..."): each works on the records of
// the range with aktiv = 1, sets dirty when a record changed and keeps currentIndex.

#include "commands/port/Ui.h"
#include "commands/session/Session.h"

namespace velmora {

// "alle Fächer in Einführungsphase "belegt"" for the group.
void GroupSetIntroductoryMarks(Session& session, Ui& ui);
// "alle Einbringungen (Anrechnungen) zurücknehmen" for the group; the double-weighting marks
// go too when "DoppeltNeuErmitteln" is on or the person says so.
void GroupWithdrawCredits(Session& session, Ui& ui);
// "Bewertungen 1. bis 4. Semester löschen" for the group, after a question.
void GroupClearSemesterGrades(Session& session, Ui& ui);

enum class ReceiptData { Zeugnisart, Ueberlassungsart, Both };

// The buttons "für ALLE nachfolgenden Schüler ... für Empfangsbekenntnis übernehmen": copies
// Zeugnisart, Ueberlassungsart or both from the current record to the group.
void PropagateReceiptData(Session& session, Ui& ui, ReceiptData which);

}  // namespace velmora
