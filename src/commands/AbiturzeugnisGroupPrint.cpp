#include "commands/AbiturzeugnisGroupPrint.h"

#include "commands/AbiturzeugnisCommands.h"
#include "commands/AbiturzeugnisPreparation.h"
#include "commands/CommandScope.h"
#include "commands/GroupPrintRun.h"
#include "storage/QtText.h"

namespace velmora {

namespace {

// A message of one student's certificate in a group: whose it is, then the text.
QString aboutStudent(const StudentRecord& record, const QString& text)
{
    return kAbiturzeugnisWindowCaption + QStringLiteral(": ") + GroupPrintName(record) +
           QStringLiteral("\r\r") + text;
}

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

int PrintAbiturzeugnisGroup(Session& session, Ui& ui)
{
    CommandScope scope(ui);
    const auto printStudent = [&session, &ui](const StudentRecord& record) {
        const PreparedAbiturzeugnis prepared = PrepareAbiturzeugnis(session, record, print::kDruckmodusPrint);
        if (prepared.refused)
            return StudentPrint{StudentPrintOutcome::Refused, failedNumbers(session)};
        if (prepared.findings > 0)
            ui.message(MessageKind::Warning,
                       aboutStudent(record, PrintDespiteFindingsWarning(prepared.findings)));
        for (const QString& message : prepared.tableMessages)
            ui.message(MessageKind::Error, aboutStudent(record, message));
        return StudentPrint{PrintAbiturzeugnisInGroup(ui, prepared.job), {}};
    };
    const GroupPrintSummary summary = RunGroupPrint(
        session, ui, kAbiturzeugnisWindowCaption + QStringLiteral(" für die Gruppe ..."), printStudent);
    const QString end = GroupPrintEndMessage(summary, RefusedCertificatesMessage(summary.refused));
    if (!end.isEmpty())
        ui.message(MessageKind::Warning, end);
    return summary.printed;
}

}  // namespace velmora
