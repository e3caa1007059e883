/*
 * Prints leaving certificates for one record or for the group range: each record is prepared,
 * checked for a refusal reason, then either reported on stderr or printed through a PrintingUi
 * into a PrintOutput. The result comes from WriteCertificates, given the collected output and the
 * number of refused students.
 */
#include "app/tool/AbgangszeugnisPrint.h"

#include <vector>

#include "app/tool/PrintOutput.h"
#include "commands/certificates/AbgangszeugnisCommands.h"
#include "commands/database/GroupRange.h"
#include "commands/print/GroupPrintRun.h"
#include "commands/print/ValueFit.h"
#include "storage/QtText.h"

namespace velmora::tool {

namespace {

// The reasons that keep the certificate of `prepared` from being printed; empty when none.
QStringList refusalReasons(const PreparedAbgangszeugnis& prepared)
{
    QStringList reasons;
    // The checks exclude each other in this order (values too long, then the gate's block, then
    // remark length), so the list holds at most one reason.
    if (!prepared.valuesTooLong.isEmpty())
        reasons << ValuesTooLongReason(prepared.valuesTooLong);
    else if (prepared.blocked())
        reasons << prepared.gate.reason();
    else if (prepared.remarksTooLong())
        reasons << RemarksTooLongText(prepared.remarkLength);
    return reasons;
}

}  // namespace

bool IsAbgangszeugnisForm(const QString& name)
{
    return name == QLatin1String("abgangszeugnis");
}

int PrintAbgangszeugnisse(Session& session, const CertificateRun& run, const QString& output)
{
    const StudentDatabase& database = session.database;
    // Without run.all only the record at run.index is printed, e.g. index 4 gives the range [4,
    // 5).
    const IndexRange range = run.all ? GroupRange(database) : IndexRange{run.index, run.index + 1};
    PrintOutput printed(output);
    PrintingUi ui(printed, run.answerYes);
    int refused = 0;
    bool wappenReported = false;  // once per run
    QStringList skipped;
    for (int i = range.begin; i < range.end; ++i) {
        const StudentRecord& record = database.records()[i];
        // Inactive records and those without a leaving entry are passed over only in a group run;
        // a single chosen record is always prepared.
        if (run.all && record.aktiv != kActive)
            continue;
        // A group gets leaving certificates only for the students who left.
        if (run.all && !HasLeft(record)) {
            // The names collect here and go out as one warning after the loop.
            skipped << GroupPrintName(record);
            continue;
        }
        const PreparedAbgangszeugnis prepared = PrepareAbgangszeugnis(session, record);
        const QStringList reasons = refusalReasons(prepared);
        if (!reasons.isEmpty()) {
            // A refusal counts and warns, then the run goes on with the next student.
            ++refused;
            Warn(QStringLiteral("Kein Abgangszeugnis für %1 %2:")
                     .arg(toQString(record.Vorname.view()), toQString(record.Name.view())));
            for (const QString& reason : reasons)
                Warn(reason);
            continue;
        }
        // The coat-of-arms message is warned once per run, at the first printed certificate that
        // carries one.
        if (!wappenReported && !prepared.wappenMessage.isEmpty()) {
            Warn(prepared.wappenMessage);
            wappenReported = true;
        }
        PrintAbgangszeugnis(ui, prepared.job);
    }
    if (!skipped.isEmpty())
        Warn(SkippedCertificatesText(QStringLiteral("Abgangszeugnis"),
                                     QStringLiteral("kein Abgang eingetragen"), skipped));
    return WriteCertificates(printed, refused, session.database.rulesForCopies());
}

}  // namespace velmora::tool
