/*
 * Runs a group print over the database's group range. A per-student callback is called for each
 * active record, and its outcome is collected into a GroupPrintSummary. The summary then becomes
 * one closing message. The printer is checked once before the loop. Progress steps once per index
 * of the range, inactive records included, so the count matches the range size.
 */
#include "commands/print/GroupPrintRun.h"

#include "commands/database/GroupRange.h"
#include "storage/QtText.h"

namespace velmora {

namespace {

// Counts active records in [begin, end) to report how many were skipped; for example, ending at
// index 4 of range 2..8 counts the active ones among 5, 6 and 7.
int activeFrom(const StudentDatabase& database, int begin, int end)
{
    int count = 0;
    for (int index = begin; index < end; ++index)
        count += database.record(static_cast<std::size_t>(index)).aktiv == kActive ? 1 : 0;
    return count;
}

}  // namespace

QString GroupPrintName(const StudentRecord& record)
{
    return toQString(record.Vorname.view()) + QStringLiteral(" ") + toQString(record.Name.view());
}

StudentPrintOutcome PrintDocuments(Ui& ui, const std::vector<print::Document>& documents)
{
    for (const print::Document& document : documents) {
        if (!ui.printDocument(document))
            return StudentPrintOutcome::PrintFailed;
    }
    return StudentPrintOutcome::Printed;
}

GroupPrintSummary RunGroupPrint(Session& session, Ui& ui, const QString& label,
                                const PrintStudent& printStudent)
{
    GroupPrintSummary summary;
    const StudentDatabase& database = session.database;
    const IndexRange range = GroupRange(database);
    // An empty group returns a zero summary without checking the printer or opening progress.
    if (range.empty())
        return summary;
    if (const std::optional<QString> problem = ui.printerProblem()) {
        ui.message(MessageKind::Error, *problem);
        summary.noPrinter = true;
        return summary;
    }
    const std::unique_ptr<RunProgress> progress = ui.startProgress(label, range.size());
    for (int index = range.begin; index < range.end; ++index) {
        // The callback receives this copy, not a reference into the database.
        const StudentRecord record = database.record(static_cast<std::size_t>(index));
        bool ended = false;
        if (record.aktiv == kActive) {
            const StudentPrint result = printStudent(record);
            switch (result.outcome) {
            case StudentPrintOutcome::Printed:
                ++summary.printed;
                break;
            case StudentPrintOutcome::Refused:
                summary.refused << GroupPrintName(record) + QStringLiteral(": ") + result.reason;
                break;
            case StudentPrintOutcome::PrintFailed:
            case StudentPrintOutcome::RunEnded:
                summary.unfinished << GroupPrintName(record);
                ended = true;
                break;
            }
        }
        // Progress steps even after the student's printout ended the run; done counts from 1, so
        // the third record of the range reports 3.
        if (!progress->step(index - range.begin + 1))
            ended = true;
        if (ended) {
            // Only active students after the current one count as not reached; the current one is
            // already in unfinished, or the cancel came after it was handled.
            summary.notReached = activeFrom(database, index + 1, range.end);
            break;
        }
    }
    return summary;
}

QString RefusedPrintoutsMessage(const QStringList& refused)
{
    return QStringLiteral("Für folgende Schüler wurde nicht gedruckt:\r\r") + refused.join(QLatin1Char('\r'));
}

QString GroupPrintEndMessage(const GroupPrintSummary& summary, const QString& refusedPart)
{
    QStringList parts;
    if (!summary.refused.isEmpty())
        parts << refusedPart;
    if (!summary.unfinished.isEmpty())
        parts << QStringLiteral("Für folgende Schüler wurde der Ausdruck nicht oder nicht vollständig "
                                "gedruckt:\r\r") +
                     summary.unfinished.join(QLatin1Char('\r'));
    if (summary.notReached > 0)
        parts << QStringLiteral("Der Gruppen-Druck wurde abgebrochen; %1 weitere Schüler der Gruppe "
                                "wurden nicht gedruckt.")
                     .arg(summary.notReached);
    // Parts are separated by a blank line; with nothing refused, nothing unfinished and none not
    // reached, the result is empty.
    return parts.join(QStringLiteral("\r\r"));
}

}  // namespace velmora
