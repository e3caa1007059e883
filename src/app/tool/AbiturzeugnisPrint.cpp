#include "app/tool/AbiturzeugnisPrint.h"

#include <vector>

#include "app/tool/PrintOutput.h"
#include "commands/certificates/AbiturzeugnisCommands.h"
#include "commands/certificates/AbiturzeugnisGroupPrint.h"
#include "commands/certificates/AbiturzeugnisPreparation.h"
#include "commands/print/ValueFit.h"
#include "storage/QtText.h"

namespace velmora::tool {

namespace {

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
    PrintOutput printed(output);
    PrintingUi ui(printed, run.answerYes);
    // A refused student is reported at once with the failed tests in words; the tool keeps no
    // closing list of them.
    const auto refusal = [&session](const StudentRecord& record, const PreparedAbiturzeugnis& prepared) {
        if (!prepared.gate.refused()) {
            Warn(ValuesTooLongMessage(record, prepared.valuesTooLong));
            return QString();
        }
        QString text =
            QStringLiteral("Kein Zeugnis für %1:\r%2").arg(GroupPrintName(record), prepared.gate.reason());
        if (prepared.findings > 0 && !prepared.gate.despiteErrors)
            text += QLatin1Char('\r') + FailedTestsText(session.testCatalogue, prepared.job.testResults);
        Warn(text);
        return QString();
    };
    const auto printJob = [&ui, form](const print::PrintJob& prepared) {
        print::PrintJob job = prepared;
        job.options.Papierzufuehrung = paperOf(form, job.options.Papierzufuehrung);
        PrintAbiturzeugnis(ui, job);
        return StudentPrintOutcome::Printed;
    };
    AbiturzeugnisRun certificates(session, ui, {refusal, printJob});
    int refused = 0;
    if (run.all) {
        const auto printStudent = [&certificates](const StudentRecord& record) {
            return certificates.print(record);
        };
        refused = static_cast<int>(
            RunGroupPrint(session, ui, kAbiturzeugnisWindowCaption, printStudent).refused.size());
    } else {
        const StudentRecord& record = session.database.record(static_cast<std::size_t>(run.index));
        refused = certificates.print(record).outcome == StudentPrintOutcome::Refused ? 1 : 0;
    }
    const int status = WriteCertificates(printed, refused, session.database.rulesForCopies());
    if (status != 0 || certificates.withTableErrors().isEmpty())
        return status;
    if (run.all)
        Warn(TableErrorCertificatesMessage(certificates.withTableErrors()));
    return kPrintedWithTableErrors;
}

}  // namespace velmora::tool
