#pragma once

// The internal printouts: one-page A4 forms of the qualification phase with the same frame
// and subject table and a different choice of columns and texts. One builder per form, each
// in its own file.

#include <QString>

#include "print/Page.h"
#include "print/PrintJob.h"

namespace velmora::print {

enum class InternalForm {
    LeistungsUebersicht,      // "aktueller Leistungsstand"
    WahlDerPruefungsfaecher,  // the student's choice of examination subjects
    Ueberpruefung,            // the check at the end of semester 3
    Anmeldung,                // the application for the examinations
    Zulassung,                // admission, oral admission, result, course-choice proposal
};

// "Leistungs-Übersicht", "Wahl der Prüfungsfächer", "Überprüfung am Ende des 3. Semesters",
// "Anmeldung zur Prüfung", "Zulassung zur Prüfung".
QString InternalFormCaption(InternalForm form);

Document BuildLeistungsUebersicht(const PrintJob& job);
Document BuildWahlDerPruefungsfaecher(const PrintJob& job);
Document BuildUeberpruefung(const PrintJob& job);
Document BuildAnmeldung(const PrintJob& job);
Document BuildZulassung(const PrintJob& job);

Document BuildInternalPrintout(InternalForm form, const PrintJob& job);

}  // namespace velmora::print
