#pragma once

// The steps of the print commands that fill a print job: the job's frame from the settings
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
print::SchoolValues SchoolValuesOf(const SessionSettings& settings);

// A job for `record` with the settings' options, school values and definitions; no tests have
// run for it (TakeTestRun hands it a run).
print::PrintJob NewPrintJob(const SessionSettings& settings, const StudentRecord& record, int druckmodus);

// The job takes the run's result texts, its counted test results and their alarm count.
void TakeTestRun(print::PrintJob& job, const TestRun& run);

struct PreparedPrintout {
    print::PrintJob job;
    print::InternalForm form = print::InternalForm::LeistungsUebersicht;
    bool errorSheet = false;  // the test error sheet follows the form
};

// One student's printout of `form`: the command's texts, tests (on a working copy, in a run of
// its own that the job takes) and verdict. `group` selects the texts of the group commands.
// The course-choice proposal prints its credited copy of the record.
PreparedPrintout PrepareInternalPrintout(Session& session, const StudentRecord& stored, PrintForm form,
                                         bool group, int druckmodus);

// The documents in print order: the form, then the test error sheet when it is due.
std::vector<print::Document> PrintoutDocuments(const SessionSettings& settings,
                                               const PreparedPrintout& printout);

}  // namespace velmora
