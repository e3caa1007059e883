#pragma once

// "Ab&gangs-Zeugnis" of "Druck&vorschau" and of the print menu: the current student's leaving
// certificate. Both commands store the editor, build the subject table and the table of the
// subjects completed before year group 11 (an error in either blocks the certificate, as do
// missing school values, date or leaving data: CheckCertificate) and
// check the length of the certificate remarks: more than 92 characters are a warning in the
// preview and refuse the print.

#include <QString>
#include <QStringList>
#include <optional>

#include "commands/certificates/CertificateGate.h"
#include "commands/port/Ui.h"
#include "commands/print/PrintCommands.h"
#include "commands/print/PrintoutActions.h"
#include "commands/session/Session.h"
#include "print/PrintJob.h"

namespace velmora {

// The characters of remarks the leaving certificate has room for.
inline constexpr int kAbgangszeugnisBemerkungen = 92;

struct PreparedAbgangszeugnis {
    print::PrintJob job;
    QStringList tableMessages;  // the error messages of the tables ('\r' breaks)
    QString wappenMessage;      // why the coat of arms is missing
    int remarkLength = 0;       // the characters of `Bemerkungen`, as the editor counts them

    CertificateGate gate;       // missing values and leaving data, table errors
    QStringList valuesTooLong;  // stored values that do not fit the certificate (ValuesTooLong)

    // A value is missing or too long, or a table could not place every subject: no certificate.
    bool blocked() const { return gate.refused() || !valuesTooLong.isEmpty(); }
    bool remarksTooLong() const { return remarkLength > kAbgangszeugnisBemerkungen; }
};

// The job of the leaving certificate for `stored` (Druckmodus 1) with both tables, the coat of
// arms and the remark length; the session keeps the job. Nothing here talks to the person.
PreparedAbgangszeugnis PrepareAbgangszeugnis(Session& session, const StudentRecord& stored);

// "Die Zeugnisbemerkungen sind zu lang (derzeit R Zeichen)!" and the rest of the message.
QString RemarksTooLongText(int remarkLength);

// The preview command: the table messages; the warning about long remarks (the command goes
// on); then, when both tables are whole, the certificate's window ("Papierzuführung" 1) or
// the preview of both pages.
void AbgangszeugnisVorschau(Session& session, Ui& ui);

// The print command: the table messages; when both tables are whole, long remarks are an
// error and nothing is printed, otherwise the certificate is printed (PrintAbgangszeugnis).
void AbgangszeugnisDrucken(Session& session, Ui& ui);

// The print: with "Papierzuführung" 3 both pages as one job; otherwise page 1 (at once when
// "nur notwendige Dialoge" is on, else after its question), then page 2 after its question.
void PrintAbgangszeugnis(Ui& ui, const print::PrintJob& job);

// The certificate's window "Abgangs-Zeugnis": "Vorschau" and "Drucken" per page,
// "Gesamt-Vorschau" and "Gesamt-Ausdruck".
PrintoutActionsContent AbgangszeugnisWindow(Ui& ui, const print::PrintJob& job);

inline const QString kAbgangszeugnisPage1Question =
    QStringLiteral("Soll jetzt die Seite 1\rdes Abgangszeugnises ausgedruckt werden?");
inline const QString kAbgangszeugnisPage2Question =
    QStringLiteral("Soll jetzt die Seite 2\rdes Abgangszeugnises ausgedruckt werden?");
// Page 2's question when the certificate's window is in use ("Papierzuführung" 1).
inline const QString kAbgangszeugnisPage2WindowQuestion =
    QStringLiteral("Sollen jetzt die Seite 2\rdes Abgangszeugnises ausgedruckt werden?");

}  // namespace velmora
