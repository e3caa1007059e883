/*
 * Prints the leaving certificate for one record, or for every active record of the group, into a
 * single PDF. CollectingUi keeps each document that PrintAbgangszeugnis prints instead of sending
 * it anywhere. refusalReasons decides per student whether a certificate may be printed, and each
 * refused student is reported on stderr with his reasons. The PDF is written only after the loop,
 * and only when at least one document was collected.
 */
#include "app/tool/LeavingCertificatePrint.h"

#include <cstdio>
#include <vector>

#include "app/tool/ToolSupport.h"
#include "commands/AbgangszeugnisCommands.h"
#include "commands/GroupRange.h"
#include "print/render/PdfExport.h"
#include "storage/QtText.h"

namespace velmora::tool {

namespace {

// Messages to stderr, page questions answered as asked; the printed documents are kept.
class CollectingUi : public ConsoleUi {
public:
    using ConsoleUi::ConsoleUi;
    // Each printed document is stored here and stays in memory until WritePdf writes them all at
    // the end.
    void printDocument(const print::Document& document) override { documents.push_back(document); }

    std::vector<print::Document> documents;
};

void warn(const QString& text)
{
    std::fprintf(stderr, "%s\n", DisplayText(text).toUtf8().constData());
}

// The reasons that keep the certificate of `prepared` from being printed; empty when none.
QStringList refusalReasons(const PreparedAbgangszeugnis& prepared)
{
    QStringList reasons;
    // A blocked certificate reports only its table messages. The remark length is checked only
    // when nothing blocks, so a student gets one kind of reason or the other, never both.
    if (prepared.blocked())
        reasons = prepared.tableMessages;
    else if (prepared.remarksTooLong())
        reasons << RemarksTooLongText(prepared.remarkLength);
    return reasons;
}

}  // namespace

bool IsLeavingCertificateForm(const QString& name)
{
    return name == QLatin1String("abgangszeugnis");
}

int PrintLeavingCertificates(Session& session, const CertificateRun& run, const QString& output)
{
    const StudentDatabase& database = session.database;
    // A single run covers just run.index, and the active check below applies only with run.all, so
    // an inactive record can still be printed by its index.
    const IndexRange range = run.all ? GroupRange(database) : IndexRange{run.index, run.index + 1};
    CollectingUi ui(run.answerYes);
    int refused = 0;
    for (int i = range.begin; i < range.end; ++i) {
        const StudentRecord& record = database.records[i];
        if (run.all && record.aktiv != kActive)
            continue;
        const PreparedAbgangszeugnis prepared = PrepareAbgangszeugnis(session, record);
        const QStringList reasons = refusalReasons(prepared);
        if (!reasons.isEmpty()) {
            ++refused;
            warn(QStringLiteral("Kein Abgangszeugnis für %1 %2:")
                     .arg(toQString(record.Vorname.view()), toQString(record.Name.view())));
            for (const QString& reason : reasons)
                warn(reason);
            continue;
        }
        PrintAbgangszeugnis(ui, prepared.job);
    }
    // When at least one student was refused, returning 1 adds no message because the reasons are
    // already on stderr. When nobody was refused and nothing was printed, the "nothing printed"
    // message is shown instead.
    if (ui.documents.empty())
        return refused > 0
                   ? 1
                   : Fail(QStringLiteral("Es wurde nichts gedruckt: keine Seite für %1.").arg(output));
    QString reason;
    if (!print::WritePdf(ui.documents, output, &reason))
        return Fail(QStringLiteral("Die Datei %1 wurde NICHT geschrieben:\r%2").arg(output, reason));
    return 0;
}

}  // namespace velmora::tool
