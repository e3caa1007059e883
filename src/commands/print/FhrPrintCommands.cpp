/*
 * Turns the FHR print menu items into printouts. An item maps to a print mode and to one of three
 * FHR commands, and DeliverFhrPrintout hands the command's outcome on as an error sheet, internal
 * printout, certificate or result window. Each printout is built from a print job derived from the
 * outcome and is refused when a value is too long to fit. It is then printed, previewed or shown
 * in a window according to the mode and the job's Papierzufuehrung. The certificate must also pass
 * the certificate gate first.
 */
#include "commands/print/FhrPrintCommands.h"

#include "commands/certificates/CertificateGate.h"
#include "commands/print/PrintCommands.h"
#include "commands/print/PrintoutActions.h"
#include "commands/print/ValueFit.h"
#include "commands/runs/FhrWindowCommands.h"
#include "print/FhrCertificate.h"
#include "print/FhrInternalPrintout.h"

namespace velmora {

namespace {

constexpr Word kPaperWindow = 1;  // "Papierzuführung" "--": the printout's window
// The Papierzufuehrung value for which PrintFhrCertificate sends both certificate pages as one
// duplex job.
constexpr Word kPaperDuplex = 3;

FhrCommandOutcome runCommand(Session& session, Ui& ui, const FhrPrintItem& item)
{
    const int mode = FhrPrintMode(item);
    // Pair 0 means the best variant whatever the family; otherwise Computed items compute the
    // given pair, while FromCredits and Certificate items both take the credits as set.
    if (item.pair == 0)
        return FhrBestPairCommand(session, ui, mode);
    if (item.family == FhrPrintFamily::Computed)
        return FhrFixedPairCommand(session, ui, item.pair, mode);
    return FhrFromCreditsCommand(session, ui, item.pair, mode);
}

void deliverInternal(Ui& ui, const print::PrintJob& job)
{
    const print::Document document = print::BuildFhrInternalPrintout(job);
    // A print mode goes straight to the printer whatever Papierzufuehrung says; only the preview
    // modes choose between the printout window and the plain preview.
    if (job.Druckmodus == kFhrInternalPrint)
        ui.printDocument(document);
    else if (job.options.Papierzufuehrung == kPaperWindow)
        ui.showPrintoutWindow(print::kFhrWindowCaption, document);
    else
        ui.previewDocument(document);
}

// The certificate's window: page 1, page 2 and the combined job. Every button builds its pages
// from the job the command left, so the window shows that job for as long as it is open.
PrintoutActionsContent certificateWindow(Ui& ui, const print::PrintJob& job)
{
    const QString page1 = QStringLiteral("Seite 1 (Bescheinigung)");
    const QString page2 = QStringLiteral("Seite 2 (LEISTUNGEN)");
    PrintoutActionsContent window;
    window.caption = print::kFhrWindowCaption;
    // The full certificate is built here only to read its title.
    window.title = print::BuildFhrCertificate(job).title;
    // The lambdas keep their own copy of job but only a reference to ui, so ui must outlive every
    // press of the window's buttons.
    window.actions = {
        {page1, QStringLiteral("Vorschau"),
         [&ui, job] { ui.previewDocument(print::BuildFhrCertificatePage1(job)); }},
        {page1, QStringLiteral("Drucken"),
         [&ui, job] { ui.printDocument(print::BuildFhrCertificatePage1(job)); }},
        {page2, QStringLiteral("Vorschau"),
         [&ui, job] { ui.previewDocument(print::BuildFhrCertificatePage2(job)); }},
        {page2, QStringLiteral("Drucken"),
         [&ui, job] { ui.printDocument(print::BuildFhrCertificatePage2(job)); }},
        {{},
         QStringLiteral("Gesamt-Vorschau"),
         [&ui, job] { ui.previewDocument(print::BuildFhrCertificate(job)); }},
        {{}, QStringLiteral("Gesamt-Ausdruck"), [&ui, job] { PrintFhrCertificate(ui, job); }},
    };
    return window;
}

void deliverCertificate(Ui& ui, const print::PrintJob& job)
{
    // As for the internal printout, only the preview mode looks at Papierzufuehrung, choosing
    // between the button window and the full preview.
    if (job.Druckmodus == kFhrCertificatePrint)
        PrintFhrCertificate(ui, job);
    else if (job.options.Papierzufuehrung == kPaperWindow)
        ui.showPrintoutActions(certificateWindow(ui, job));
    else
        ui.previewDocument(print::BuildFhrCertificate(job));
}

// True when every value of the job's `document` fits; otherwise the refusal is shown.
bool valuesFit(const Session& session, Ui& ui, const print::PrintJob& job, const print::Document& document)
{
    // The single document is passed as a one-element list; an empty result means every value fits.
    const QStringList tooLong = ValuesTooLong(session, {document});
    if (!tooLong.isEmpty())
        ui.message(MessageKind::Error, ValuesTooLongMessage(job.Druckdatensatz, tooLong));
    return tooLong.isEmpty();
}

}  // namespace

int FhrPrintMode(const FhrPrintItem& item)
{
    const bool print = item.delivery == PrintDelivery::Print;
    if (item.family == FhrPrintFamily::Certificate)
        return print ? kFhrCertificatePrint : kFhrCertificatePreview;
    return print ? kFhrInternalPrint : kFhrInternalPreview;
}

std::optional<print::PrintJob> RunFhrPrintItem(Session& session, Ui& ui, const FhrPrintItem& item)
{
    return DeliverFhrPrintout(session, ui, runCommand(session, ui, item));
}

std::optional<print::PrintJob> DeliverFhrPrintout(Session& session, Ui& ui, const FhrCommandOutcome& outcome)
{
    // An error sheet comes before every other follow-up, and when one applies its job is returned
    // unchanged.
    if (std::optional<print::PrintJob> sheet = DeliverFhrErrorSheet(session, ui, outcome))
        return sheet;
    switch (outcome.followUp) {
    case FhrFollowUp::InternalPrintout: {
        const print::PrintJob job = FhrPrintJob(session, outcome);
        // The job is returned even when the values did not fit and nothing was delivered.
        if (valuesFit(session, ui, job, print::BuildFhrInternalPrintout(job)))
            deliverInternal(ui, job);
        return job;
    }
    case FhrFollowUp::Certificate: {
        const print::PrintJob job = FhrPrintJob(session, outcome);
        // The gate runs before the fit check, so a refused certificate shows only the gate's
        // reason and never has its pages built.
        const CertificateGate gate = CheckCertificate(session, job, CertificateKind::FhrBescheinigung, 0);
        if (gate.refused())
            ui.message(MessageKind::Error,
                       QStringLiteral("Die Bescheinigung wird nicht gedruckt.\r\r") + gate.reason());
        else if (valuesFit(session, ui, job, print::BuildFhrCertificate(job)))
            deliverCertificate(ui, job);
        return job;
    }
    default:
        // Any other follow-up, such as the best pair's result window, goes to ShowFhrFollowUp and
        // yields no job.
        ShowFhrFollowUp(session, ui, outcome);
        return std::nullopt;
    }
}

void PrintFhrCertificate(Ui& ui, const print::PrintJob& job)
{
    // Duplex: both pages go as one job, with no question at all, not even the one for page 2.
    if (job.options.Papierzufuehrung == kPaperDuplex) {
        ui.printDocument(print::BuildFhrCertificate(job));
        return;
    }
    // With nurNotwendigeDialoge at 1, page 1 prints without a question; page 2 is asked for either
    // way, even when page 1 was declined.
    if (job.options.nurNotwendigeDialoge == 1 || ui.ask(MessageKind::Confirmation, kFhrPage1Question))
        ui.printDocument(print::BuildFhrCertificatePage1(job));
    if (ui.ask(MessageKind::Confirmation, kFhrPage2Question))
        ui.printDocument(print::BuildFhrCertificatePage2(job));
}

}  // namespace velmora
