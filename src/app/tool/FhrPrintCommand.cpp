/*
 * Turns the print form and the --pair value into an FHR print request, then runs the matching FHR
 * command in print mode for the current student. The command's follow-up decides the outcome: only
 * an internal printout or a certificate is delivered. Any other follow-up is a refusal; the
 * student's name and each failed test go to stderr unless the command has already reported it.
 */
#include "app/tool/FhrPrintCommand.h"

#include <cstdio>

#include "commands/print/FhrPrintCommands.h"
#include "rules/TestResultContent.h"
#include "storage/QtText.h"

namespace velmora::tool {

namespace {

bool refused(FhrFollowUp followUp)
{
    // Every follow-up except these two counts as a refusal, so any other kind is refused by
    // default.
    return followUp != FhrFollowUp::InternalPrintout && followUp != FhrFollowUp::Certificate;
}

void reportRefusal(const Session& session, const StudentRecord& record, const TestRun& run)
{
    const QString student =
        toQString(record.Vorname.view()) + QLatin1Char(' ') + toQString(record.Name.view());
    std::fprintf(stderr, "%s\n",
                 QStringLiteral("Für %1 wird NICHT gedruckt: der Test des schulischen Teils der "
                                "Fachhochschulreife ist nicht bestanden.")
                     .arg(student)
                     .toUtf8()
                     .constData());
    const TestResultContent view =
        MakeTestResultContent(run.table, session.testCatalogue, session.programSettings, run.texts.titel);
    for (const TestResultEntry& entry : view.entries) {
        // The failed tests: hints, warnings and errors; the blind test is no reason.
        const bool failed = entry.colour == DisplayColour::Purple || entry.colour == DisplayColour::Fuchsia ||
                            entry.colour == DisplayColour::Red;
        if (!failed || entry.number == 1)
            continue;
        // E.g. "  [4]   description  -->  outcome", indented under the refusal line.
        const QString line = QStringLiteral("  [%1]   %2  -->  %3")
                                 .arg(entry.number)
                                 .arg(toQString(entry.description), toQString(entry.outcomeText));
        std::fprintf(stderr, "%s\n", line.toUtf8().constData());
    }
}

}  // namespace

std::optional<FhrPrintRequest> FhrPrintRequestOf(const QString& form, const std::optional<QString>& pair,
                                                 bool& valid)
{
    valid = true;
    FhrPrintRequest request;
    // Only these two form names yield a request. Any other returns nullopt with `valid` still
    // true, so the caller can try other forms.
    if (form == QLatin1String("fhr-bescheinigung"))
        request.certificate = true;
    else if (form != QLatin1String("fhr-intern"))
        return std::nullopt;
    // A missing --pair compares unequal to every string, so it sets `valid` to false but still
    // returns the request.
    if (pair == QLatin1String("best"))
        request.pair = 0;
    else if (pair == QLatin1String("1") || pair == QLatin1String("2") || pair == QLatin1String("3"))
        request.pair = pair->toInt();
    else
        valid = false;
    return request;
}

bool PrintFhrForCurrent(Session& session, Ui& ui, const FhrPrintRequest& request)
{
    // Copied before the command runs, so the refusal report names the student as he was, whatever
    // the command does to the current record.
    const StudentRecord record = session.database.current();
    FhrPrintItem item;
    item.family = request.certificate ? FhrPrintFamily::Certificate : FhrPrintFamily::Computed;
    item.pair = request.pair;
    item.delivery = PrintDelivery::Print;
    const int mode = FhrPrintMode(item);
    FhrCommandOutcome outcome;
    // Pair 0 runs the best-pair command for both forms. A fixed pair uses the credits as set for
    // the certificate, and the fixed-pair computation for the internal printout.
    if (request.pair == 0)
        outcome = FhrBestPairCommand(session, ui, mode);
    else if (request.certificate)
        outcome = FhrFromCreditsCommand(session, ui, request.pair, mode);
    else
        outcome = FhrFixedPairCommand(session, ui, request.pair, mode);
    if (refused(outcome.followUp)) {
        // "Nothing": the command has said why on stderr already.
        if (outcome.followUp != FhrFollowUp::Nothing)
            reportRefusal(session, record, outcome.run);
        return false;
    }
    // Reached only for InternalPrintout or Certificate.
    DeliverFhrPrintout(session, ui, outcome);
    return true;
}

}  // namespace velmora::tool
