/*
 * Prints and previews the current student's Abitur certificate, on its own or as one step of a
 * group run. AbiturzeugnisDruckVorbereitung prepares the record, reports why it is refused or
 * warns about it, then goes to the certificate's window, the preview or the print, as
 * Papierzufuehrung says. PrintAbiturzeugnis and PrintAbiturzeugnisInGroup share deliver and
 * printOneByOne and differ only in the page question: a plain yes/no, or one that can also end the
 * whole run. The window's buttons are lambdas that hold a copy of the job and a reference to the
 * Ui, so the Ui must outlive the window.
 */
#include "commands/certificates/AbiturzeugnisCommands.h"

#include <functional>

#include "commands/certificates/AbiturzeugnisPreparation.h"
#include "commands/print/PrintoutActions.h"
#include "commands/print/ValueFit.h"
#include "commands/session/CommandScope.h"
#include "commands/session/ResultWindows.h"
#include "print/Abiturzeugnis.h"
#include "storage/QtText.h"

namespace velmora {

namespace {

// The values of print option Papierzufuehrung this file tells apart. Value 3 has no name and falls
// to deliver's default.
enum Papierzufuehrung : Word { kSinglePages = 0, kWindow = 1, kA3ByHand = 2 };

// The page question: "Ja" prints the page, "Nein" leaves it out, "Abbrechen" (group prints
// only) ends the run.
using PageQuestion = std::function<RunAnswer(const QString&)>;

// Page 1 (or sheet 1) at once when only the necessary questions are asked; the others always
// after their question.
template <class Build>
StudentPrintOutcome printOneByOne(Ui& ui, const print::PrintJob& job, int count, Build build,
                                  const PageQuestion& ask)
{
    // With nurNotwendigeDialoge at 1 the first page prints without a question. Any other value
    // asks before page 1 too.
    const bool askFirst = job.options.nurNotwendigeDialoge != 1;
    for (int page = 1; page <= count; ++page) {
        if (page > 1 || askFirst) {
            // The question names the student of the job's record and the page number, e.g. "...
            // die Seite 2 ...".
            const RunAnswer answer = ask(AbiturzeugnisPageQuestion(job.Druckdatensatz, page));
            // EndRun is returned only by the group's question, so a single print never leaves here
            // this way.
            if (answer == RunAnswer::EndRun)
                return StudentPrintOutcome::RunEnded;
            // "No" skips only this page; the loop goes on with the next one.
            if (answer == RunAnswer::No)
                continue;
        }
        // A page the printer refuses ends the loop, so later pages are neither asked about nor
        // printed.
        if (!ui.printDocument(build(job, page)))
            return StudentPrintOutcome::PrintFailed;
    }
    return StudentPrintOutcome::Printed;
}

// Picks the way of printing from Papierzufuehrung and returns the outcome of the last step taken.
StudentPrintOutcome deliver(Ui& ui, const print::PrintJob& job, const PageQuestion& ask)
{
    // 0 goes page by page in A4, 2 goes sheet by sheet in A3, and every other value is one A3 job.
    switch (job.options.Papierzufuehrung) {
    case kSinglePages:
        return printOneByOne(ui, job, print::kAbiturzeugnisPages, &print::BuildAbiturzeugnisA4Seite, ask);
    case kA3ByHand:
        return printOneByOne(ui, job, print::kAbiturzeugnisSheets, &print::BuildAbiturzeugnisA3Blatt, ask);
    default:  // 1 and 3: both sheets as one job, without questions
        return ui.printDocument(print::BuildAbiturzeugnisA3(job)) ? StudentPrintOutcome::Printed
                                                                  : StudentPrintOutcome::PrintFailed;
    }
}

// The window's buttons for one A4 page or one A3 sheet: its preview and its print.
void addPageActions(PrintoutActionsContent& window, Ui& ui, const print::PrintJob& job, const QString& group,
                    const QString& suffix, print::Document (*build)(const print::PrintJob&, int), int count)
{
    for (int page = 1; page <= count; ++page) {
        // The label's number is the suffix plus "S.", e.g. "(A3) S.2" for the second A3 sheet, and
        // "S.3" for the third A4 page with the empty suffix.
        const QString number = suffix + QStringLiteral("S.%1").arg(page);
        window.actions.push_back({group, QStringLiteral("Vorschau ") + number,
                                  [&ui, job, build, page] { ui.previewDocument(build(job, page)); }});
        window.actions.push_back({group, QStringLiteral("Drucken ") + number,
                                  [&ui, job, build, page] { ui.printDocument(build(job, page)); }});
    }
}

}  // namespace

// Used both as the page question and as its wording in the group's questions.
QString AbiturzeugnisPageQuestion(const StudentRecord& record, int page)
{
    return QStringLiteral("Abitur-Zeugnis: ") + toQString(record.Vorname.view()) + QStringLiteral(" ") +
           toQString(record.Name.view()) +
           QStringLiteral("\r\rSoll jetzt die Seite %1 ausgedruckt werden?").arg(page);
}

// Papierzufuehrung 1, 2 and 3 all preview the whole A3 certificate; only 0 previews the A4 one.
void PreviewAbiturzeugnis(Ui& ui, const print::PrintJob& job)
{
    // One window with every page, whichever paper the certificate is printed on.
    ui.previewDocument(job.options.Papierzufuehrung != kSinglePages ? print::BuildAbiturzeugnisA3(job)
                                                                    : print::BuildAbiturzeugnisA4(job));
}

void PrintAbiturzeugnis(Ui& ui, const print::PrintJob& job)
{
    // A single print has no run to end, so the question maps to Yes or No only; deliver's outcome
    // is not passed on.
    deliver(ui, job, [&ui](const QString& question) {
        return ui.ask(MessageKind::Confirmation, question) ? RunAnswer::Yes : RunAnswer::No;
    });
}

// The group's question returns RunAnswer directly, so "Abbrechen" reaches printOneByOne as EndRun.
StudentPrintOutcome PrintAbiturzeugnisInGroup(Ui& ui, const print::PrintJob& job)
{
    return deliver(
        ui, job, [&ui](const QString& question) { return ui.askInRun(MessageKind::Confirmation, question); });
}

PrintoutActionsContent AbiturzeugnisWindow(Ui& ui, const print::PrintJob& job)
{
    PrintoutActionsContent window;
    window.caption = kAbiturzeugnisWindowCaption;
    // The title adds the student's first name and surname to the caption.
    window.title = kAbiturzeugnisWindowCaption + QStringLiteral(": ") +
                   toQString(job.Druckdatensatz.Vorname.view()) + QStringLiteral(" ") +
                   toQString(job.Druckdatensatz.Name.view());
    // A4 pages get no label suffix, A3 sheets get "(A3) ", so both groups can have labels that
    // would otherwise match.
    addPageActions(window, ui, job, QStringLiteral("Seiten (A4)"), {}, &print::BuildAbiturzeugnisA4Seite,
                   print::kAbiturzeugnisPages);
    addPageActions(window, ui, job, QStringLiteral("Bögen (A3)"), QStringLiteral("(A3) "),
                   &print::BuildAbiturzeugnisA3Blatt, print::kAbiturzeugnisSheets);
    // Both closing buttons have no group and run the same paths as a preview or print without the
    // window.
    window.actions.push_back(
        {{}, QStringLiteral("Gesamt-Vorschau"), [&ui, job] { PreviewAbiturzeugnis(ui, job); }});
    window.actions.push_back(
        {{}, QStringLiteral("Gesamt-Ausdruck"), [&ui, job] { PrintAbiturzeugnis(ui, job); }});
    return window;
}

void AbiturzeugnisDruckVorbereitung(Session& session, Ui& ui, PrintDelivery delivery)
{
    // The scope lives until every return of this function.
    CommandScope scope(ui);
    // Without a current record there is nothing to prepare and no message is shown.
    if (!session.database.hasCurrent())
        return;
    const StudentRecord record = session.database.current();
    const PreparedAbiturzeugnis prepared = PrepareAbiturzeugnis(
        session, record,
        delivery == PrintDelivery::Preview ? print::kDruckmodusPreview : print::kDruckmodusPrint);
    if (prepared.refused()) {
        const CertificateGate& gate = prepared.gate;
        // Refusal messages are chosen in order: values too long first, then missing values or
        // blocking table errors with the gate's reason, and only otherwise the test result window.
        // For example, 3 findings, nothing missing, no table errors and despiteErrors off give the
        // window.
        if (!prepared.valuesTooLong.isEmpty())
            ui.message(MessageKind::Error, ValuesTooLongMessage(record, prepared.valuesTooLong));
        else if (!gate.missing.isEmpty() || (!gate.despiteErrors && !gate.tableErrors.isEmpty()))
            ui.message(MessageKind::Error,
                       AbiturzeugnisMessage(record, QStringLiteral("Das Zeugnis wird nicht gedruckt.\r\r") +
                                                        gate.reason()));
        else
            ShowTestResultWindow(session, ui, prepared.run);
        return;
    }
    // Reached only when the certificate is not refused, so findings here mean both options let
    // them through.
    if (prepared.findings > 0)
        ui.message(MessageKind::Warning, PrintDespiteFindingsWarning(prepared.findings));
    for (const QString& message : prepared.tableMessages)
        ui.message(MessageKind::Error, AbiturzeugnisMessage(record, message));
    if (!prepared.wappenMessage.isEmpty())
        ui.message(MessageKind::Error, prepared.wappenMessage);
    // Papierzufuehrung 1 opens the window for a preview and for a print alike.
    if (prepared.job.options.Papierzufuehrung == kWindow)
        ui.showPrintoutActions(AbiturzeugnisWindow(ui, prepared.job));
    else if (delivery == PrintDelivery::Preview)
        PreviewAbiturzeugnis(ui, prepared.job);
    else
        PrintAbiturzeugnis(ui, prepared.job);
}

}  // namespace velmora
