#pragma once

// The first steps of printing an Abitur certificate for one record: the final tests with the
// numbers they compute, the test gate, and the subject and examination tables. Nothing here
// talks to the person; the certificate commands and velmora-tool deliver what it prepares.

#include <QString>
#include <QStringList>
#include <vector>

#include "commands/certificates/CertificateGate.h"
#include "commands/session/Session.h"
#include "print/PrintJob.h"

namespace velmora {

struct PreparedAbiturzeugnis {
    TestRun run;  // the tests of the Abitur result, as the job took them
    print::PrintJob job;
    int findings = 0;           // warnings and errors of the tests
    CertificateGate gate;       // missing values, findings and table errors
    QStringList tableMessages;  // the error messages of the tables ('\r' breaks)
    QString wappenMessage;      // why the coat of arms is missing; a group run shows it once
    QStringList valuesTooLong;  // stored values that do not fit the certificate (ValuesTooLong)

    bool refused() const { return gate.refused() || !valuesTooLong.isEmpty(); }
    // A table reported an error: printed only when the options allow it, and it needs checking.
    bool tableErrors() const { return !gate.tableErrors.isEmpty(); }
};

// Runs the tests of the Abitur result on a copy of `stored` (the job takes the counted results
// and the texts: titel "Abiturergebnis (Vorname Name)", number texts 1-4 the blocks and the
// total, 5 the grade), then builds the tables into the job and passes the
// certificate gate (CheckCertificate): missing school values or date refuse it; findings and
// table errors refuse it unless both the program setting and the print option "Zeugnis trotz
// Testfehler" are on. Values too long for the certificate refuse it too. The coat of arms is "Wappen.png" in
// the program folder.
PreparedAbiturzeugnis PrepareAbiturzeugnis(Session& session, const StudentRecord& stored, int druckmodus);

// The school's picture of the coat of arms, "Wappen.png" in the program folder, when "Wappen
// drucken" is on. Only a regular file of at most kLargestWappenFile bytes is read (never a FIFO
// or a device), and it must decode (Session::pictureCheck). Otherwise there is no picture (the
// certificate has no coat of arms) and `message` names the file and the reason.
inline constexpr qint64 kLargestWappenFile = qint64{8} * 1024 * 1024;
struct Wappen {
    QByteArray picture;
    QString message;
};
Wappen ReadWappen(const Session& session);

// A message about the certificate of one student: "Abitur-Zeugnis: Vorname Name", two line
// breaks, the text. In a group print it stands between other students' questions.
QString AbiturzeugnisMessage(const StudentRecord& record, const QString& text);

// "Bei der Berechnung des Abiturergebnis trat(en) N Fehler auf!" and the rest of the warning
// shown when the options let a certificate with findings be printed.
QString PrintDespiteFindingsWarning(int findings);

// The numbers of the tests that failed (warnings and errors) in a counted result table.
std::vector<int> FailedTests(const TestResultTable& table);

// The failed tests of a counted result table, one per line: number and text.
QString FailedTestsText(const TestCatalogue& catalogue, const TestResultTable& table);

}  // namespace velmora
