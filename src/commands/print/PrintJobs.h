#pragma once

// The steps of the print commands that fill a print job: the job's frame from the session
// (options, school values, definitions), and per printout the texts, the tests and the
// verdict, exactly as the command prints them. Nothing here talks to the person; the print
// commands (commands/print/PrintCommands.h) and velmora-tool deliver what these prepare.

#include <vector>

#include "commands/session/Session.h"
#include "print/InternalPrintouts.h"
#include "print/PrintJob.h"

namespace velmora {

// The printouts of the print menus that this file prepares.
enum class PrintForm {
    Leistungsstand,      // "&Leistungsstand"
    Pruefungsfaecher,    // "(Schüler-) Wahl der Prüfungsfächer (nach &3. Sem.)"
    Ueberpruefung,       // "Überprüfung &nach 3. Semester"
    Anmeldung,           // "(Schüler-) Anm&eldung zur Prüfung (nach 4. Sem.)"
    Zulassung,           // "&Zulassung zur Prüfung"
    ZulassungMuendlich,  // "Zulassung zur &mündlichen Prüfung"
    Abiturergebnis,      // "&Abiturergebnis"
    Vorschlag,           // "&Vorschlag Optimierung Kurswahl"
};

// The school's values as printed: Zeugnisname, Schulname ("Name der Schule (Reserve)"),
// Schulkurzname, Schulort and Namenszusatz.
print::SchoolValues SchoolValuesOf(const Session& session);

// A job for `record` with the session's options, school values, definitions and test results.
print::PrintJob NewPrintJob(const Session& session, const StudentRecord& record, int druckmodus);

struct PreparedPrintout {
    print::PrintJob job;
    print::InternalForm form = print::InternalForm::LeistungsUebersicht;
    bool errorSheet = false;  // the test error sheet follows the form
};

// One student's printout of `form`: the command's texts, tests (on a working copy) and
// verdict; the session keeps the test results, alarm count, result texts and the job, as
// after every command. `group` selects the texts of the group commands. The course-choice
// proposal prints its credited copy of the record.
PreparedPrintout PrepareInternalPrintout(Session& session, const StudentRecord& stored, PrintForm form,
                                         bool group, int druckmodus);

// The documents in print order: the form, then the test error sheet when it is due.
std::vector<print::Document> PrintoutDocuments(const Session& session, const PreparedPrintout& printout);

}  // namespace velmora
