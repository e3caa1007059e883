#include "commands/AbiturzeugnisGroupPrint.h"

#include "commands/AbiturzeugnisCommands.h"
#include "commands/AbiturzeugnisPreparation.h"
#include "commands/CommandScope.h"
#include "commands/GroupRange.h"
#include "storage/QtText.h"

namespace velmora {

namespace {

QString nameLine(const StudentRecord& record)
{
    return toQString(record.Vorname.view()) + QStringLiteral(" ") + toQString(record.Name.view());
}

// A message of one student's certificate in a group: whose it is, then the text.
QString aboutStudent(const StudentRecord& record, const QString& text)
{
    return kAbiturzeugnisWindowCaption + QStringLiteral(": ") + nameLine(record) + QStringLiteral("\r\r") +
           text;
}

// The student and the numbers of the tests that failed for him.
QString refusedEntry(const Session& session, const StudentRecord& record)
{
    QStringList numbers;
    for (int number : FailedTests(session))
        numbers << QString::number(number);
    return nameLine(record) + QStringLiteral(": ") + numbers.join(QStringLiteral(", "));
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
    const IndexRange range = GroupRange(session.database);
    QStringList refused;
    int printed = 0;
    for (int index = range.begin; index < range.end; ++index) {
        const StudentRecord record = session.database.records()[index];
        if (record.aktiv != kActive)
            continue;
        const PreparedAbiturzeugnis prepared = PrepareAbiturzeugnis(session, record, print::kDruckmodusPrint);
        if (prepared.refused) {
            refused << refusedEntry(session, record);
            continue;
        }
        if (prepared.findings > 0)
            ui.message(MessageKind::Warning,
                       aboutStudent(record, PrintDespiteFindingsWarning(prepared.findings)));
        for (const QString& message : prepared.tableMessages)
            ui.message(MessageKind::Error, aboutStudent(record, message));
        PrintAbiturzeugnis(ui, prepared.job);
        ++printed;
    }
    if (!refused.isEmpty())
        ui.message(MessageKind::Warning, RefusedCertificatesMessage(refused));
    return printed;
}

}  // namespace velmora
