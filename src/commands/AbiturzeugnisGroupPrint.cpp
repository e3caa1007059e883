#include "commands/AbiturzeugnisGroupPrint.h"

#include "commands/AbiturzeugnisCommands.h"
#include "commands/AbiturzeugnisPreparation.h"
#include "commands/CommandScope.h"
#include "commands/GroupPrintRun.h"
#include "storage/QtText.h"

namespace velmora {

namespace {

// The numbers of the tests that failed for the student.
QString failedNumbers(const Session& session)
{
    QStringList numbers;
    for (int number : FailedTests(session))
        numbers << QString::number(number);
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

int PrintAbiturzeugnisGroup(Session& session, Ui& ui)
{
    CommandScope scope(ui);
    QStringList withTableErrors;
    QString wappenMessage;  // the same for every student: shown once per run
    const auto printStudent = [&session, &ui, &withTableErrors, &wappenMessage](const StudentRecord& record) {
        const PreparedAbiturzeugnis prepared = PrepareAbiturzeugnis(session, record, print::kDruckmodusPrint);
        if (prepared.refused)
            return StudentPrint{StudentPrintOutcome::Refused, failedNumbers(session)};
        if (prepared.findings > 0)
            ui.message(MessageKind::Warning,
                       AbiturzeugnisMessage(record, PrintDespiteFindingsWarning(prepared.findings)));
        for (const QString& message : prepared.tableMessages)
            ui.message(MessageKind::Error, AbiturzeugnisMessage(record, message));
        if (prepared.tableErrors())
            withTableErrors << GroupPrintName(record);
        if (wappenMessage.isEmpty() && !prepared.wappenMessage.isEmpty()) {
            wappenMessage = prepared.wappenMessage;
            ui.message(MessageKind::Error, wappenMessage);
        }
        return StudentPrint{PrintAbiturzeugnisInGroup(ui, prepared.job), {}};
    };
    const GroupPrintSummary summary = RunGroupPrint(
        session, ui, kAbiturzeugnisWindowCaption + QStringLiteral(" für die Gruppe ..."), printStudent);
    QStringList end;
    if (const QString unprinted = GroupPrintEndMessage(summary, RefusedCertificatesMessage(summary.refused));
        !unprinted.isEmpty())
        end << unprinted;
    if (!withTableErrors.isEmpty())
        end << TableErrorCertificatesMessage(withTableErrors);
    if (!end.isEmpty())
        ui.message(MessageKind::Warning, end.join(QStringLiteral("\r\r")));
    return summary.printed;
}

}  // namespace velmora
