/*
 * Prints or previews the current student's Abitur certificate. AbiturzeugnisDruckVorbereitung
 * stores the editor through CommandScope and prepares the job with PrepareAbiturzeugnis. When the
 * preparation refuses, it shows the test result window instead. Otherwise it reports findings and
 * table messages and hands the job to deliver, which picks the document builders by the print
 * option Papierzufuehrung. printOneByOne asks before each page or sheet through
 * AbiturzeugnisPageQuestion, except page 1 when only the necessary dialogs are wanted.
 */
#include "commands/AbiturzeugnisCommands.h"

#include "commands/AbiturzeugnisPreparation.h"
#include "commands/CommandScope.h"
#include "commands/ResultWindows.h"
#include "print/Abiturzeugnis.h"
#include "storage/QtText.h"

namespace velmora {

namespace {

// Values of the print option Papierzufuehrung. Any value not listed here falls into deliver's
// default branch and is handled like kA3Duplex.
enum Papierzufuehrung : Word { kSinglePages = 0, kWindow = 1, kA3ByHand = 2, kA3Duplex = 3 };

bool confirmed(Ui& ui, const StudentRecord& record, int page)
{
    return ui.ask(MessageKind::Confirmation, AbiturzeugnisPageQuestion(record, page));
}

// Page 1 (or sheet 1) at once when only the necessary questions are asked; the others always
// after their question.
template <class Build> void printOneByOne(Ui& ui, const print::PrintJob& job, int count, Build build)
{
    // Every value other than 1 makes page 1 ask as well. Example: count 4 with
    // nurNotwendigeDialoge 1 prints page 1 at once and prints pages 2 to 4 each only after a Yes.
    const bool askFirst = job.options.nurNotwendigeDialoge != 1;
    for (int page = 1; page <= count; ++page) {
        if ((page == 1 && !askFirst) || confirmed(ui, job.Druckdatensatz, page))
            ui.printDocument(build(job, page));
    }
}

void deliver(Ui& ui, const print::PrintJob& job, PrintDelivery delivery)
{
    const bool preview = delivery == PrintDelivery::Preview;
    switch (job.options.Papierzufuehrung) {
    case kSinglePages:
        if (preview) {
            for (int page = 1; page <= print::kAbiturzeugnisPages; ++page)
                ui.previewDocument(print::BuildAbiturzeugnisA4Seite(job, page));
        } else {
            printOneByOne(ui, job, print::kAbiturzeugnisPages, &print::BuildAbiturzeugnisA4Seite);
        }
        break;
    case kWindow:
        // The certificate's window is shown both for preview and for print; delivery is not
        // consulted in this branch.
        ui.showPrintoutWindow(QStringLiteral("Abitur-Zeugnis"), print::BuildAbiturzeugnisA3(job));
        break;
    case kA3ByHand:
        if (preview)
            ui.previewDocument(print::BuildAbiturzeugnisA3(job));
        else
            printOneByOne(ui, job, print::kAbiturzeugnisSheets, &print::BuildAbiturzeugnisA3Blatt);
        break;
    default:
        if (preview)
            ui.previewDocument(print::BuildAbiturzeugnisA3(job));
        else
            ui.printDocument(print::BuildAbiturzeugnisA3(job));
        break;
    }
}

}  // namespace

QString AbiturzeugnisPageQuestion(const StudentRecord& record, int page)
{
    return QStringLiteral("Abitur-Zeugnis: ") + toQString(record.Vorname.view()) + QStringLiteral(" ") +
           toQString(record.Name.view()) +
           QStringLiteral("\r\rSoll jetzt die Seite %1 ausgedruckt werden?").arg(page);
}

void AbiturzeugnisDruckVorbereitung(Session& session, Ui& ui, PrintDelivery delivery)
{
    CommandScope scope(ui);
    if (!session.database.hasCurrent())
        return;
    const StudentRecord record = session.database.current();
    const PreparedAbiturzeugnis prepared = PrepareAbiturzeugnis(
        session, record,
        delivery == PrintDelivery::Preview ? print::kDruckmodusPreview : print::kDruckmodusPrint);
    // A refused preparation prints nothing and shows the test results in its place.
    if (prepared.refused) {
        ShowTestResultWindow(session, ui);
        return;
    }
    // Findings only warn here; the certificate is still delivered after the table messages.
    if (prepared.findings > 0)
        ui.message(MessageKind::Warning, PrintDespiteFindingsWarning(prepared.findings));
    for (const QString& message : prepared.tableMessages)
        ui.message(MessageKind::Error, message);
    deliver(ui, prepared.job, delivery);
}

}  // namespace velmora
