/*
 * Prints the Abitur certificates of a student group. PrintAbiturzeugnisGroup builds an
 * AbiturzeugnisRun whose delivery pair does two things: it names the failed tests of a refused
 * student, and it prints accepted jobs through PrintAbiturzeugnisInGroup. RunGroupPrint then calls
 * the run once for each student. For each student, the run prepares the job and prefixes warnings
 * and table messages with the student through AbiturzeugnisMessage. It also collects the students
 * whose tables had errors and shows a wappen message at most once. At the end, the refused and
 * table-error lists are joined into one closing warning.
 */
#include "commands/AbiturzeugnisGroupPrint.h"

#include "commands/AbiturzeugnisCommands.h"
#include "commands/CommandScope.h"
#include "storage/QtText.h"

namespace velmora {

namespace {

// The numbers of the tests that failed for the student.
QString failedNumbers(const Session& session)
{
    QStringList numbers;
    for (int number : FailedTests(session))
        numbers << QString::number(number);
    // Example: failed tests 3 and 7 give "3, 7"; no failed test gives an empty string.
    return numbers.join(QStringLiteral(", "));
}

}  // namespace

QString RefusedCertificatesMessage(const QStringList& refused)
{
    return QStringLiteral("Für folgende Schüler wurde kein Abitur-Zeugnis gedruckt, weil die Tests des "
                          "Abiturergebnisses Fehler fanden (Nummern der Tests):\r\r") +
           refused.join(QLatin1Char('\r')) +
           QStringLiteral(
               "\r\r\"Testen\" - \"Abitur-Ergebnis\" zeigt die Fehler eines Schülers im Einzelnen.");
}

QString TableErrorCertificatesMessage(const QStringList& students)
{
    return QStringLiteral(
               "Die Abitur-Zeugnisse folgender Schüler wurden gedruckt, obwohl bei der Erstellung "
               "ihrer Fächer-Tabellen ein Zuordnungsfehler auftrat; prüfen Sie diese Zeugnisse:\r\r") +
           students.join(QLatin1Char('\r'));
}

AbiturzeugnisRun::AbiturzeugnisRun(Session& session, Ui& ui, AbiturzeugnisDelivery delivery)
    : session_(session), ui_(ui), delivery_(std::move(delivery))
{
}

StudentPrint AbiturzeugnisRun::print(const StudentRecord& record)
{
    const PreparedAbiturzeugnis prepared = PrepareAbiturzeugnis(session_, record, print::kDruckmodusPrint);
    if (prepared.refused)
        return {StudentPrintOutcome::Refused, delivery_.refusal(record, prepared)};
    if (prepared.findings > 0)
        ui_.message(MessageKind::Warning,
                    AbiturzeugnisMessage(record, PrintDespiteFindingsWarning(prepared.findings)));
    for (const QString& message : prepared.tableMessages)
        ui_.message(MessageKind::Error, AbiturzeugnisMessage(record, message));
    if (prepared.tableErrors())
        withTableErrors_ << GroupPrintName(record);
    // Only the first wappen message of a run is shown; the flag lives as long as the run, so later
    // students' messages are dropped.
    if (!wappenReported_ && !prepared.wappenMessage.isEmpty()) {
        wappenReported_ = true;
        ui_.message(MessageKind::Error, prepared.wappenMessage);
    }
    // A printed student carries no refusal text, hence the empty second member.
    return {delivery_.print(prepared.job), {}};
}

int PrintAbiturzeugnisGroup(Session& session, Ui& ui)
{
    CommandScope scope(ui);
    // The lambdas hold session and ui by reference, which is sound because the run is local and
    // ends with this function.
    AbiturzeugnisRun certificates(
        session, ui,
        {[&session](const StudentRecord&, const PreparedAbiturzeugnis&) { return failedNumbers(session); },
         [&ui](const print::PrintJob& job) { return PrintAbiturzeugnisInGroup(ui, job); }});
    const auto printStudent = [&certificates](const StudentRecord& record) {
        return certificates.print(record);
    };
    const GroupPrintSummary summary = RunGroupPrint(
        session, ui, kAbiturzeugnisWindowCaption + QStringLiteral(" für die Gruppe ..."), printStudent);
    // Example: two refused students and one table error give both texts joined by two line breaks
    // in one warning; when both lists are empty nothing is shown.
    QStringList end;
    if (const QString unprinted = GroupPrintEndMessage(summary, RefusedCertificatesMessage(summary.refused));
        !unprinted.isEmpty())
        end << unprinted;
    if (!certificates.withTableErrors().isEmpty())
        end << TableErrorCertificatesMessage(certificates.withTableErrors());
    if (!end.isEmpty())
        ui.message(MessageKind::Warning, end.join(QStringLiteral("\r\r")));
    // The count comes from RunGroupPrint's summary, not from the run itself.
    return summary.printed;
}

}  // namespace velmora
