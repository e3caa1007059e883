#include "app/tool/AbiturzeugnisPrint.h"

#include <vector>

#include "app/tool/CollectedDocuments.h"
#include "commands/AbiturzeugnisCommands.h"
#include "commands/AbiturzeugnisGroupPrint.h"
#include "commands/AbiturzeugnisPreparation.h"
#include "commands/GroupRange.h"
#include "storage/QtText.h"

namespace velmora::tool {

namespace {

QString studentName(const StudentRecord& record)
{
    return toQString(record.Vorname.view()) + QStringLiteral(" ") + toQString(record.Name.view());
}

// The paper way of the form: the A4 pages one by one; the A3 sheets as the print options say
// (2 sheet by sheet with questions, 1 and 3 both as one job), sheet by sheet when they say
// single pages.
Word paperOf(CertificateForm form, Word optionsPaper)
{
    constexpr Word kSinglePages = 0;
    constexpr Word kA3ByHand = 2;
    if (form == CertificateForm::AbiturA4)
        return kSinglePages;
    return optionsPaper == kSinglePages ? kA3ByHand : optionsPaper;
}

}  // namespace

std::optional<CertificateForm> CertificateFormNamed(const QString& name)
{
    if (name == QLatin1String("abiturzeugnis"))
        return CertificateForm::AbiturA4;
    if (name == QLatin1String("abiturzeugnis-a3"))
        return CertificateForm::AbiturA3;
    return std::nullopt;
}

int PrintCertificates(Session& session, CertificateForm form, const CertificateRun& run,
                      const QString& output)
{
    const StudentDatabase& database = session.database;
    const bool all = run.all;
    const IndexRange range = all ? GroupRange(database) : IndexRange{run.index, run.index + 1};
    CollectingUi ui(run.answerYes);
    int refused = 0;
    QStringList withTableErrors;
    bool wappenReported = false;  // once per run
    for (int i = range.begin; i < range.end; ++i) {
        const StudentRecord& record = database.records()[i];
        if (all && record.aktiv != kActive)
            continue;
        const PreparedAbiturzeugnis prepared = PrepareAbiturzeugnis(session, record, print::kDruckmodusPrint);
        if (prepared.refused) {
            ++refused;
            Warn(QStringLiteral("Kein Zeugnis für %1: die Tests des Abiturergebnisses fanden %2 Fehler.\n%3")
                     .arg(studentName(record))
                     .arg(prepared.findings)
                     .arg(FailedTestsText(session)));
            continue;
        }
        if (prepared.findings > 0)
            Warn(PrintDespiteFindingsWarning(prepared.findings));
        for (const QString& message : prepared.tableMessages)
            Warn(AbiturzeugnisMessage(record, message));
        if (prepared.tableErrors())
            withTableErrors << studentName(record);
        if (!wappenReported && !prepared.wappenMessage.isEmpty()) {
            Warn(prepared.wappenMessage);
            wappenReported = true;
        }
        print::PrintJob job = prepared.job;
        job.options.Papierzufuehrung = paperOf(form, job.options.Papierzufuehrung);
        PrintAbiturzeugnis(ui, job);
    }
    const int status = WriteCertificates(ui.documents, refused, output);
    if (status != 0 || withTableErrors.isEmpty())
        return status;
    if (all)
        Warn(TableErrorCertificatesMessage(withTableErrors));
    return kPrintedWithTableErrors;
}

}  // namespace velmora::tool
