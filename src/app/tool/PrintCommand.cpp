#include "app/tool/PrintCommand.h"

#include "app/tool/AbiturzeugnisPrint.h"

#include <QBuffer>
#include <QPdfWriter>
#include <vector>

#include "app/tool/AbgangszeugnisPrint.h"
#include "app/tool/FhrPrintCommand.h"
#include "app/tool/PrintOutput.h"
#include "commands/certificates/CertificateGate.h"
#include "commands/database/GroupRange.h"
#include "commands/print/GroupPrintRun.h"
#include "commands/print/PrintCommands.h"
#include "commands/runs/OralExamPlanningCommands.h"
#include "print/PrinterInfoPage.h"
#include "print/TestErrorSheet.h"
#include "print/render/DeviceFigures.h"
#include "print/render/PageLayouts.h"
#include "print/render/PageRenderer.h"
#include "print/render/PdfExport.h"

namespace velmora::tool {

namespace {

struct FormName {
    const char* name;
    PrintForm form;
};

const FormName kForms[] = {
    {"leistungsstand", PrintForm::Leistungsstand}, {"pruefungsfaecher", PrintForm::Pruefungsfaecher},
    {"ueberpruefung", PrintForm::Ueberpruefung},   {"anmeldung", PrintForm::Anmeldung},
    {"zulassung", PrintForm::Zulassung},           {"zulassung-muendlich", PrintForm::ZulassungMuendlich},
    {"abiturergebnis", PrintForm::Abiturergebnis}, {"vorschlag", PrintForm::Vorschlag},
};

// The figures of the PDF writer the pages go to.
print::PrinterFigures pdfWriterFigures()
{
    QByteArray discarded;
    QBuffer buffer(&discarded);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(600);
    writer.setPageLayout(print::PaperLayout(print::PageFormat::A4Portrait));
    print::PrinterFigures figures = print::DeviceFigures(writer);
    figures.name = QStringLiteral("PDF-Datei");
    return figures;
}

// The test error sheet of the final Abitur test of `record`, when its tests raised alarms.
void printFinalErrorSheet(Session& session, const StudentRecord& record, PrintOutput& output)
{
    const PreparedPrintout printout =
        PrepareInternalPrintout(session, record, PrintForm::Abiturergebnis, false, print::kDruckmodusPrint);
    if (printout.errorSheet)
        output.add(print::BuildTestErrorSheet(printout.job, session.testCatalogue));
}

// The FHR form for the current student, or for every active student of the group; false when
// the single student was refused (the refused students of a group are listed on stderr).
bool printFhr(Session& session, Ui& ui, const FhrPrintRequest& request, bool all)
{
    StudentDatabase& database = session.database;
    if (!all)
        return PrintFhrForCurrent(session, ui, request);
    const IndexRange range = GroupRange(database);
    QStringList skipped;
    for (int index = range.begin; index < range.end; ++index) {
        const StudentRecord& record = database.records()[index];
        if (record.aktiv != kActive)
            continue;
        // The certificate is for the students who leave with the school part of the FHR
        // instead of the Abitur.
        if (request.certificate && !HasLeft(record)) {
            skipped << GroupPrintName(record);
            continue;
        }
        database.setCurrentIndex(static_cast<Word>(index));
        PrintFhrForCurrent(session, ui, request);
    }
    if (!skipped.isEmpty())
        Warn(SkippedCertificatesText(
            QStringLiteral("FHR-Bescheinigung"),
            QStringLiteral("kein Abgang eingetragen, der Schüler erhält das Abitur-Zeugnis"), skipped));
    return true;
}

// The printer information page of the PDF writer, by the school of the program folder.
int printInfoPage(const ToolArgs& args, const QString& path)
{
    Session session;
    ConsoleUi ui(false);
    LoadToolSession(session, ui, args.home);
    PrintOutput output(path);
    output.add(print::BuildPrinterInfoPage(pdfWriterFigures(), SchoolValuesOf(session)));
    return output.write({});
}

std::optional<PrintForm> internalFormNamed(const QString& form)
{
    for (const FormName& entry : kForms) {
        if (form == QLatin1String(entry.name))
            return entry.form;
    }
    return std::nullopt;
}

// The final test's error sheet of the record at `index`, or of every active record of the group.
void printFinalErrorSheets(Session& session, PrintOutput& output, bool all, int index)
{
    StudentDatabase& database = session.database;
    const IndexRange range = all ? GroupRange(database) : IndexRange{index, index + 1};
    for (int i = range.begin; i < range.end; ++i) {
        if (!all || database.records()[i].aktiv == kActive)
            printFinalErrorSheet(session, database.records()[i], output);
    }
}

}  // namespace

int RunPrintCommand(const ToolArgs& args)
{
    const std::optional<QString> form = args.value(QStringLiteral("form"));
    if (!form || args.positional.size() != 2)
        return FailUsage(kPrintUsage);
    const QString output = args.positional.at(1);
    if (CheckOutputPath(output) != 0)
        return 1;
    if (*form == QLatin1String("info"))
        return printInfoPage(args, output);

    const bool errorSheetOnly = *form == QLatin1String("fehlerblatt");
    const bool planning = *form == QLatin1String("planung");
    bool validPair = true;
    const std::optional<FhrPrintRequest> fhr =
        FhrPrintRequestOf(*form, args.value(QStringLiteral("pair")), validPair);
    const std::optional<PrintForm> printForm = internalFormNamed(*form);
    const std::optional<CertificateForm> certificate = CertificateFormNamed(*form);
    const bool leaving = IsAbgangszeugnisForm(*form);
    if ((!printForm && !errorSheetOnly && !planning && !fhr && !certificate && !leaving) || !validPair)
        return FailUsage(kPrintUsage);
    const std::optional<RecordChoice> choice = RecordChoiceOf(args);
    if (!choice)
        return FailUsage(kPrintUsage);
    const bool all = choice->all;
    const int index = choice->index;

    Session session;
    if (!LoadSessionWithDatabase(args, session, *choice, TestTexts::BuiltIn))
        return 1;
    // A value refused for its length makes the run's exit status 3.
    bool valuesTooLong = false;
    session.textFitCheck = [&valuesTooLong](const print::TextItem& item) {
        const int fitting = print::CharactersThatFit(item);
        valuesTooLong = valuesTooLong || fitting < item.text.size();
        return fitting;
    };
    // (A failed write has said so on stderr; its status is not 0 either way.)
    const auto status = [&valuesTooLong](int written) { return valuesTooLong ? kValuesTooLong : written; };

    if (certificate)
        return status(PrintCertificates(session, *certificate,
                                        {all, index, !args.hasFlag(QStringLiteral("no"))}, output));
    if (leaving)
        return status(
            PrintAbgangszeugnisse(session, {all, index, !args.hasFlag(QStringLiteral("no"))}, output));
    // The certificates ask page by page: yes unless --no.
    PrintOutput printed(output);
    PrintingUi ui(printed, fhr ? !args.hasFlag(QStringLiteral("no")) : args.hasFlag(QStringLiteral("yes")));
    if (fhr) {
        if (!printFhr(session, ui, *fhr, all))
            return 1;
    } else if (errorSheetOnly) {
        printFinalErrorSheets(session, printed, all, index);
    } else if (planning) {
        PrintOralExamPlanning(session, ui, all ? PlanningPrint::Group : PlanningPrint::Print);
    } else if (all) {
        PrintGroup(session, ui, *printForm);
    } else {
        PrintCurrentStudent(session, ui, *printForm, PrintDelivery::Print);
    }
    if (valuesTooLong && printed.pageCount() == 0)
        return kValuesTooLong;
    return status(printed.write(session.database.rulesForCopies()));
}

}  // namespace velmora::tool
