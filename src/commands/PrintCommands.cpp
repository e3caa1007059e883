#include "commands/PrintCommands.h"

#include "commands/CommandScope.h"
#include "commands/GroupRange.h"
#include "print/TestErrorSheet.h"

namespace velmora {

namespace {

void deliver(Ui& ui, const std::vector<print::Document>& documents, PrintDelivery delivery)
{
    for (const print::Document& document : documents) {
        if (delivery == PrintDelivery::Print)
            ui.printDocument(document);
        else
            ui.previewDocument(document);
    }
}

int druckmodusOf(PrintDelivery delivery)
{
    return delivery == PrintDelivery::Print ? print::kDruckmodusPrint : print::kDruckmodusPreview;
}

}  // namespace

void PrintCurrentStudent(Session& session, Ui& ui, PrintForm form, PrintDelivery delivery)
{
    CommandScope scope(ui);
    if (!session.database.hasCurrent())
        return;
    const StudentRecord record = session.database.current();
    const PreparedPrintout printout =
        PrepareInternalPrintout(session, record, form, false, druckmodusOf(delivery));
    deliver(ui, PrintoutDocuments(session, printout), delivery);
}

int PrintGroup(Session& session, Ui& ui, PrintForm form)
{
    CommandScope scope(ui);
    int printed = 0;
    const IndexRange range = GroupRange(session.database);
    for (int index = range.begin; index < range.end; ++index) {
        const StudentRecord record = session.database.records()[index];
        if (record.aktiv != kActive)
            continue;
        const PreparedPrintout printout =
            PrepareInternalPrintout(session, record, form, true, print::kDruckmodusPrint);
        deliver(ui, PrintoutDocuments(session, printout), PrintDelivery::Print);
        ++printed;
    }
    return printed;
}

bool DeliverFhrErrorSheet(Session& session, Ui& ui, const FhrCommandOutcome& outcome)
{
    if (outcome.followUp != FhrFollowUp::ErrorSheetPreview &&
        outcome.followUp != FhrFollowUp::ErrorSheetPrint)
        return false;
    print::PrintJob job = NewPrintJob(session, outcome.printRecord, outcome.mode);
    job.SemesterVon = outcome.pair;
    job.SemesterBis = outcome.pair + 1;
    session.printJob = job;
    if (session.printOptions.keinFehlerblatt == 1)
        return true;
    const print::Document sheet = print::BuildTestErrorSheet(job, session.testCatalogue);
    if (outcome.followUp == FhrFollowUp::ErrorSheetPrint)
        ui.printDocument(sheet);
    else if (session.printOptions.Papierzufuehrung == 1)
        ui.showPrintoutWindow(kErrorSheetWindowCaption, sheet);
    else
        ui.previewDocument(sheet);
    return true;
}

}  // namespace velmora
