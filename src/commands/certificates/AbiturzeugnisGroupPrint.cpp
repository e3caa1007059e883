/*
 * Runs Abitur certificates for a group of students and collects what the closing messages report.
 * AbiturzeugnisRun prepares each record, shows that student's warnings, keeps the students printed
 * with table errors, and hands printing and refusal text to the AbiturzeugnisDelivery it was
 * given. PrintAbiturzeugnisGroup sets up a run whose refusal text comes from refusalLine and whose
 * printing is PrintAbiturzeugnisInGroup, feeds it to RunGroupPrint, then joins the list of refused
 * students and the list of table errors into one warning.
 */
#include "commands/certificates/AbiturzeugnisGroupPrint.h"

#include "commands/certificates/AbiturzeugnisCommands.h"
#include "commands/print/ValueFit.h"
#include "commands/session/CommandScope.h"
#include "storage/QtText.h"

namespace velmora {

namespace {

// Why the student is refused: the gate's reason in one line, with the numbers of the tests
// that failed.
QString refusalLine(const PreparedAbiturzeugnis& prepared)
{
    // A prepared certificate that the gate lets through was refused only for values too long, so
    // that is the reason.
    if (!prepared.gate.refused())
        return ValuesTooLongReason(prepared.valuesTooLong);
    QString line = prepared.gate.shortReason();
    // Test numbers are added only when findings actually blocked the certificate, e.g. "die Tests
    // fanden 2 Fehler (Tests 12, 15)". With despiteErrors on, findings are not part of the reason.
    if (prepared.findings > 0 && !prepared.gate.despiteErrors) {
        QStringList numbers;
        for (int number : FailedTests(prepared.job.testResults))
            numbers << QString::number(number);
        line += QStringLiteral(" (Tests %1)").arg(numbers.join(QStringLiteral(", ")));
    }
    return line;
}

}  // namespace

QString RefusedCertificatesMessage(const QStringList& refused)
{
    // The refused lines are separated by single '\r', and the hint at the end by a blank line.
    return QStringLiteral("Für folgende Schüler wurde kein Abitur-Zeugnis gedruckt:\r\r") +
           refused.join(QLatin1Char('\r')) +
           QStringLiteral(
               "\r\r\"Testen\" - \"Abitur-Ergebnis\" zeigt die Fehler eines Schülers im Einzelnen.");
}

QString TableErrorCertificatesMessage(const QStringList& students)
{
    return QStringLiteral(
               "Die Abitur-Zeugnisse folgender Schüler wurden nach der Druck-Option \"Zeugnis trotz "
               "Testfehler\" gedruckt, obwohl bei der Erstellung ihrer Fächer-Tabellen ein Fehler "
               "auftrat; prüfen Sie diese Zeugnisse:\r\r") +
           students.join(QLatin1Char('\r'));
}

AbiturzeugnisRun::AbiturzeugnisRun(Session& session, Ui& ui, AbiturzeugnisDelivery delivery)
    : session_(session), ui_(ui), delivery_(std::move(delivery))
{
}

StudentPrint AbiturzeugnisRun::print(const StudentRecord& record)
{
    const PreparedAbiturzeugnis prepared = PrepareAbiturzeugnis(session_, record, print::kDruckmodusPrint);
    // A refused student gets no warning or table message here; the refusal text goes to the
    // closing list.
    if (prepared.refused())
        return {StudentPrintOutcome::Refused, delivery_.refusal(record, prepared)};
    if (prepared.findings > 0)
        ui_.message(MessageKind::Warning,
                    AbiturzeugnisMessage(record, PrintDespiteFindingsWarning(prepared.findings)));
    for (const QString& message : prepared.tableMessages)
        ui_.message(MessageKind::Error, AbiturzeugnisMessage(record, message));
    // Only reached when the certificate is not refused, so a table error here means despiteErrors
    // let it through.
    if (prepared.tableErrors()) {
        QString errors = prepared.gate.tableErrors.join(QLatin1Char(' '));
        // Line breaks become spaces and simplified() collapses runs of whitespace, so each student
        // takes one line of the closing message.
        errors.replace(QLatin1Char('\r'), QLatin1Char(' '));
        withTableErrors_ << GroupPrintName(record) + QStringLiteral(": ") + errors.simplified();
    }
    // ReadWappen reads only the session, so every student of a run would give the same message; it
    // is shown for the first one only.
    if (!wappenReported_ && !prepared.wappenMessage.isEmpty()) {
        wappenReported_ = true;
        ui_.message(MessageKind::Error, prepared.wappenMessage);
    }
    // A printed student carries no refusal text.
    return {delivery_.print(prepared.job), {}};
}

int PrintAbiturzeugnisGroup(Session& session, Ui& ui)
{
    CommandScope scope(ui);
    AbiturzeugnisRun certificates(
        session, ui,
        {[](const StudentRecord&, const PreparedAbiturzeugnis& prepared) { return refusalLine(prepared); },
         [&ui](const print::PrintJob& job) { return PrintAbiturzeugnisInGroup(ui, job); }});
    // The lambda holds a reference to the local run, which lives until this function returns.
    const auto printStudent = [&certificates](const StudentRecord& record) {
        return certificates.print(record);
    };
    const GroupPrintSummary summary = RunGroupPrint(
        session, ui, kAbiturzeugnisWindowCaption + QStringLiteral(" für die Gruppe ..."), printStudent);
    QStringList end;
    // GroupPrintEndMessage returns empty when there is nothing to report, and then that part is
    // left out.
    if (const QString unprinted = GroupPrintEndMessage(summary, RefusedCertificatesMessage(summary.refused));
        !unprinted.isEmpty())
        end << unprinted;
    if (!certificates.withTableErrors().isEmpty())
        end << TableErrorCertificatesMessage(certificates.withTableErrors());
    // Both closing parts go into one warning, separated by a blank line.
    if (!end.isEmpty())
        ui.message(MessageKind::Warning, end.join(QStringLiteral("\r\r")));
    // Students who were refused or skipped are not counted.
    return summary.printed;
}

}  // namespace velmora
