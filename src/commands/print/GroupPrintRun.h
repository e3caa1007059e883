#pragma once

// The loop of every group print of "f&ür GRUPPE ...": the progress dialog with "Abbrechen", a
// missing printer reported once before anything is printed, a failed print job or an
// "Abbrechen" in a page question ending the whole run, and one closing message that lists the
// students refused, not (fully) printed, and how many were not reached.

#include <QString>
#include <QStringList>
#include <functional>

#include "commands/port/Ui.h"
#include "commands/session/Session.h"
#include "print/Page.h"

namespace velmora {

// How the printout of one student went.
enum class StudentPrintOutcome {
    Printed,
    Refused,      // not printed for a reason of the student's data (e.g. failed tests)
    PrintFailed,  // a print job was not taken: the run ends
    RunEnded,     // "Abbrechen" in one of the student's page questions: the run ends
};

struct StudentPrint {
    StudentPrintOutcome outcome = StudentPrintOutcome::Printed;
    QString reason;  // Refused: what the closing list says after the name
};

struct GroupPrintSummary {
    int printed = 0;
    QStringList refused;     // "Vorname Name: reason"
    QStringList unfinished;  // "Vorname Name": a job failed or the run ended in the student's pages
    int notReached = 0;      // active students of the group after the run ended
    bool noPrinter = false;  // nothing was printed: no printer is set up
};

using PrintStudent = std::function<StudentPrint(const StudentRecord&)>;

// Prints every active student of the group range with `printStudent` (a copy of the record),
// showing progress labelled `label`. Says nothing at the end: see GroupPrintEndMessage.
GroupPrintSummary RunGroupPrint(Session& session, Ui& ui, const QString& label,
                                const PrintStudent& printStudent);

// Delivers documents as one job each; PrintFailed at the first job the printer did not take.
StudentPrintOutcome PrintDocuments(Ui& ui, const std::vector<print::Document>& documents);

// The closing message of a group print: `refusedPart` (the list of refused students, written by
// the caller for its printout), the unfinished students and the number not reached. Empty when
// every student was printed.
QString GroupPrintEndMessage(const GroupPrintSummary& summary, const QString& refusedPart);

// The refused part of a closing message for printouts without a list of their own: a line
// per refused student, "Vorname Name: " and the reason.
QString RefusedPrintoutsMessage(const QStringList& refused);

// "Vorname Name" of the closing lists.
QString GroupPrintName(const StudentRecord& record);

}  // namespace velmora
