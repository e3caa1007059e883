/*
 * The leaving-certificate commands. PrepareAbgangszeugnis builds the print job, both subject
 * tables, the coat of arms and the checks without talking to the person. prepareCurrent shows what
 * it found. The preview and print commands then use blocked and remarksTooLong to choose between
 * the certificate's window, a preview, or printing through PrintAbgangszeugnis.
 */
#include "commands/certificates/AbgangszeugnisCommands.h"

#include "commands/certificates/AbiturzeugnisPreparation.h"
#include "commands/editor/EditorFields.h"
#include "commands/print/PrintJobs.h"
#include "commands/print/PrintoutActions.h"
#include "commands/print/ValueFit.h"
#include "commands/session/CommandScope.h"
#include "compute/CertificateTables.h"
#include "data/Conversions.h"
#include "print/Abgangszeugnis.h"
#include "print/CertificateParts.h"

namespace velmora {

namespace {

constexpr Word kPaperWindow = 1;  // "Papierzuführung" "--": the certificate's window
constexpr Word kPaperDuplex = 3;

void addMessage(QStringList& messages, const std::string& message)
{
    // An empty text adds nothing, so tableMessages holds only messages worth showing.
    if (!message.empty())
        messages << QString::fromStdString(message);
}

// Stores the editor (the scope), then prepares the current record and shows the table
// messages; nothing when there is no current record.
std::optional<PreparedAbgangszeugnis> prepareCurrent(Session& session, Ui& ui)
{
    if (!session.database.hasCurrent())
        return std::nullopt;
    PreparedAbgangszeugnis prepared = PrepareAbgangszeugnis(session, session.database.current());
    // Every message is shown here, before either command decides anything.
    for (const QString& message : prepared.tableMessages)
        ui.message(MessageKind::Error, message);
    if (!prepared.valuesTooLong.isEmpty())
        ui.message(MessageKind::Error,
                   ValuesTooLongMessage(session.database.current(), prepared.valuesTooLong));
    if (!prepared.gate.missing.isEmpty())
        ui.message(MessageKind::Error,
                   QStringLiteral("Das Abgangszeugnis kann nicht gedruckt werden.\r\rEs fehlt:\r") +
                       prepared.gate.missing.join(QLatin1Char('\r')));
    if (!prepared.wappenMessage.isEmpty())
        ui.message(MessageKind::Error, prepared.wappenMessage);
    return prepared;
}

}  // namespace

PreparedAbgangszeugnis PrepareAbgangszeugnis(Session& session, const StudentRecord& stored)
{
    PreparedAbgangszeugnis p;
    p.job = NewPrintJob(session, stored, print::kAbgangszeugnisDruckmodus);
    p.job.faecherTabelle = BuildFaecherTabelle(stored, session.catalogue);
    p.job.abgangsfaecherTabelle = BuildAbgangsfaecherTabelle(stored, session.printOptions.AbgangSortierung);
    addMessage(p.tableMessages, FaecherTabelleMessage(p.job.faecherTabelle));
    addMessage(p.tableMessages, AbgangsfaecherTabelleMessage(p.job.abgangsfaecherTabelle));
    p.gate = CheckCertificate(session, p.job, CertificateKind::Abgangszeugnis, 0);
    Wappen wappen = ReadWappen(session);
    p.job.wappen = std::move(wappen.picture);
    p.wappenMessage = std::move(wappen.message);
    // The remarks are counted as text of at most kRemarkMaxLength characters; remarksTooLong
    // compares this length with 92.
    p.remarkLength = static_cast<int>(ArrayToText(stored.Bemerkungen, kRemarkMaxLength).size());
    // When the remarks are too long the certificate is not built for the fit check. valuesTooLong
    // then stays empty, and only the remarks message stops the print.
    if (!p.remarksTooLong())
        p.valuesTooLong = ValuesTooLong(session, {print::BuildAbgangszeugnis(p.job)});
    return p;
}

QString RemarksTooLongText(int remarkLength)
{
    return QStringLiteral("Die Zeugnisbemerkungen sind zu lang (derzeit %1 Zeichen)!\r"
                          "Auf dem Zeugnis sind nur %2 Zeichen möglich!\r\r"
                          "Korrigieren Sie den Text bitte vor einem Ausdruck!")
        .arg(remarkLength)
        .arg(kAbgangszeugnisBemerkungen);
}

void AbgangszeugnisVorschau(Session& session, Ui& ui)
{
    CommandScope scope(ui);
    const std::optional<PreparedAbgangszeugnis> prepared = prepareCurrent(session, ui);
    if (!prepared)
        return;
    // Here long remarks only warn and the command goes on; the print command shows the same text
    // as an error and stops.
    if (prepared->remarksTooLong())
        ui.message(MessageKind::Warning, RemarksTooLongText(prepared->remarkLength));
    if (prepared->blocked())
        return;
    // Papierzufuehrung 1 opens the window with per-page buttons; any other value previews both
    // pages as one document.
    if (prepared->job.options.Papierzufuehrung == kPaperWindow)
        ui.showPrintoutActions(AbgangszeugnisWindow(ui, prepared->job));
    else
        ui.previewDocument(print::BuildAbgangszeugnis(prepared->job));
}

void AbgangszeugnisDrucken(Session& session, Ui& ui)
{
    CommandScope scope(ui);
    const std::optional<PreparedAbgangszeugnis> prepared = prepareCurrent(session, ui);
    // A blocked certificate ends the command with no further message, since prepareCurrent has
    // already shown why.
    if (!prepared || prepared->blocked())
        return;
    if (prepared->remarksTooLong()) {
        ui.message(MessageKind::Error, RemarksTooLongText(prepared->remarkLength));
        return;
    }
    PrintAbgangszeugnis(ui, prepared->job);
}

void PrintAbgangszeugnis(Ui& ui, const print::PrintJob& job)
{
    // With duplex feeding both pages go as one job, with no question asked.
    if (job.options.Papierzufuehrung == kPaperDuplex) {
        ui.printDocument(print::BuildAbgangszeugnis(job));
        return;
    }
    // The option value 1 skips only the page 1 question; page 2 is always asked. With
    // Papierzufuehrung 1 that question uses the window's wording.
    if (job.options.nurNotwendigeDialoge == 1 ||
        ui.ask(MessageKind::Confirmation, kAbgangszeugnisPage1Question))
        ui.printDocument(print::BuildAbgangszeugnisSeite(job, 1));
    const QString& page2 = job.options.Papierzufuehrung == kPaperWindow ? kAbgangszeugnisPage2WindowQuestion
                                                                        : kAbgangszeugnisPage2Question;
    if (ui.ask(MessageKind::Confirmation, page2))
        ui.printDocument(print::BuildAbgangszeugnisSeite(job, 2));
}

// Every button builds its pages from the job the command left, so the window shows that job
// for as long as it is open.
PrintoutActionsContent AbgangszeugnisWindow(Ui& ui, const print::PrintJob& job)
{
    PrintoutActionsContent window;
    window.caption = QStringLiteral("Abgangs-Zeugnis");
    window.title = QStringLiteral("Abgangszeugnis: ") + print::certificate::NameLine(job.Druckdatensatz);
    for (int page = 1; page <= print::kAbgangszeugnisPages; ++page) {
        const QString group = QStringLiteral("Seite %1").arg(page);
        // The lambdas copy the job and the page number, so the buttons keep working after the
        // caller's job is gone. The Ui is held by reference and must outlive the window.
        window.actions.push_back({group, QStringLiteral("Vorschau"), [&ui, job, page] {
                                      ui.previewDocument(print::BuildAbgangszeugnisSeite(job, page));
                                  }});
        window.actions.push_back({group, QStringLiteral("Drucken"), [&ui, job, page] {
                                      ui.printDocument(print::BuildAbgangszeugnisSeite(job, page));
                                  }});
    }
    // The combined actions have an empty group, unlike the "Seite N" groups of the per-page
    // buttons.
    window.actions.push_back({{}, QStringLiteral("Gesamt-Vorschau"), [&ui, job] {
                                  ui.previewDocument(print::BuildAbgangszeugnis(job));
                              }});
    window.actions.push_back(
        {{}, QStringLiteral("Gesamt-Ausdruck"), [&ui, job] { PrintAbgangszeugnis(ui, job); }});
    return window;
}

}  // namespace velmora
