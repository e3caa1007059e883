#pragma once

// "Abitur-&Zeugnis" of "f&ür GRUPPE ...": the Abitur certificate of every active student from
// the current record to the end of the group range, each through the test gate and printed
// without preview. velmora-tool runs its certificates student by student the same way.

#include <QString>
#include <QStringList>

#include <functional>

#include "commands/certificates/AbiturzeugnisPreparation.h"
#include "commands/port/Ui.h"
#include "commands/print/GroupPrintRun.h"
#include "commands/session/Session.h"

namespace velmora {

// What differs between the runs of Abitur certificates (the group print of the window, the
// forms of velmora-tool): what becomes of a refused student and how a certificate is printed.
struct AbiturzeugnisDelivery {
    // The reason a refused student's entry of the closing list gives.
    std::function<QString(const StudentRecord&, const PreparedAbiturzeugnis&)> refusal;
    // Prints the prepared certificate.
    std::function<StudentPrintOutcome(const print::PrintJob&)> print;
};

// The certificates of a run, one student after the other.
class AbiturzeugnisRun {
public:
    AbiturzeugnisRun(Session& session, Ui& ui, AbiturzeugnisDelivery delivery);

    // Prepares the student's certificate through the certificate gate. A refused student is not
    // printed. Otherwise the warning of findings and the table messages, each naming the
    // student, and once per run why the coat of arms is missing go to the Ui, then the
    // certificate is printed.
    StudentPrint print(const StudentRecord& record);

    // "Vorname Name: error" of the students printed (the options allowing it) although a
    // subject or examination table reported an error.
    const QStringList& withTableErrors() const { return withTableErrors_; }

private:
    Session& session_;
    Ui& ui_;
    AbiturzeugnisDelivery delivery_;
    QStringList withTableErrors_;
    bool wappenReported_ = false;
};

// Prints each active student of the group as the direct print does, except that
// Papierzufuehrung 1 prints both A3 sheets as one job instead of opening a window per student.
// The warning of a certificate printed despite findings and the table messages name the
// student. Students the certificate gate refuses are not printed; they are listed with the
// reason (and the numbers of their failed tests) in one message at the end, and the students
// printed with table errors, with the error, in another. The current record stays selected;
// returns the number of students printed.
int PrintAbiturzeugnisGroup(Session& session, Ui& ui);

// The closing message of a group: a line per refused student, "Vorname Name: " and the reason
// (a long group keeps the message within the screen).
QString RefusedCertificatesMessage(const QStringList& refused);

// The closing message that names the students whose certificates were printed although a
// subject table reported an error.
QString TableErrorCertificatesMessage(const QStringList& students);

}  // namespace velmora
