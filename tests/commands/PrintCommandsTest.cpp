/*
 * Checks the print commands end to end through a scripted ui that collects every print request
 * with its way (preview, print or window), its document and page texts. Records come from passing
 * and failingFinalTest; the fixture fills the test catalogue and sets the school name that pages
 * and the PDF info carry. The tests cover single-student forms with the error sheet that follows
 * when tests alarm, group printing with its skipping, stopping, progress and cancel rules, the FHR
 * error sheet, the printer information page and setup, and the refusal of values too long for the
 * form.
 */
#include <gtest/gtest.h>

#include "commands/print/PrintCommands.h"
#include "commands/print/PrinterCommands.h"
#include "compute/CreditWithdraw.h"
#include "print/FormPieces.h"
#include "rules/TestCatalogue.h"
#include "support/CommandFixture.h"
#include "support/PageTexts.h"
#include "support/RecordBuilder.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// The typical student passes every test; without examination ratings the final test fails.
StudentRecord passing(std::string_view surname)
{
    // The first name Anna is fixed, so job names read "(Anna <surname>)" in the tests below.
    return RecordBuilder(RecordBuilder::typicalStudent()).name("Anna", surname);
}

StudentRecord failingFinalTest(std::string_view surname)
{
    StudentRecord record = passing(surname);
    // Rows 1 to 12 all lose their written rating, so no examination keeps one whichever rows the
    // record marks as examinations.
    for (int n = 1; n <= 12; ++n)
        record.row(n).Bewertung_schr.set("--");
    return record;
}

class PrintCommandsTest : public CommandFixture {
protected:
    PrintCommandsTest()
    {
        FillTestCatalogue(session.testCatalogue, false);
        // The tests look for this name at the top of forms and in the PDF info of the printer
        // page.
        session.schoolIdentity.NameReserve = "Gymnasium am Dom";
    }

    QStringList pageTexts(std::size_t request) const
    {
        // Only the first page of the given request is read; every check here fits on it.
        return PageTexts(ui.printed.at(request).document.pages.at(0));
    }
};

}  // namespace

TEST_F(PrintCommandsTest, PreviewOfTheFormThenTheErrorSheetWhenTheTestsAlarm)
{
    useRecords({failingFinalTest("Fehler")});
    // Preview delivery: the form and then the error sheet both go to the preview, in that order.
    const std::optional<print::PrintJob> job =
        PrintCurrentStudent(session, ui, PrintForm::Abiturergebnis, PrintDelivery::Preview);

    ASSERT_EQ(ui.printed.size(), 2u);
    EXPECT_EQ(ui.printed[0].way, PrintWay::Preview);
    EXPECT_EQ(ui.printed[1].way, PrintWay::Preview);
    EXPECT_EQ(ui.jobNames(), (std::vector<QString>{QStringLiteral("Abitur-Ergebnis (Anna Fehler)"),
                                                   QStringLiteral("Fehler-Ausdruck (Anna Fehler)")}));
    // The result line points to the extra sheet, and the check reminder follows it on the same
    // page.
    EXPECT_TRUE(
        InOrder(pageTexts(0), {"Gymnasium am Dom", "Abitur-Ergebnis", "Ergebnisfeststellung",
                               "Sie haben die Hochschulreife NICHT erworben. (Fehler usw. siehe Extrablatt)",
                               "Überprüfen Sie unbedingt die Schreibung Ihrer Personendaten, die Bewertungen "
                               "der Kurse und Prüfungen, die Kursauswahl! Die Daten werden später so ins "
                               "Abiturzeugnis gedruckt!"}));
    EXPECT_TRUE(pageTexts(1).contains(QStringLiteral("Abitur-Ergebnis")));
    ASSERT_TRUE(job);
    // A positive alarmCount goes with the error sheet; the passing record in the next test has no
    // alarms and gets a single request.
    EXPECT_GT(job->alarmCount, 0);
    // Both counters are 1 for a call that sent two requests.
    EXPECT_EQ(ui.storeCount, 1);
    EXPECT_EQ(ui.refreshCount, 1);

    // "bei Tests kein Fehler-Blatt drucken" leaves the sheet out.
    ui.printed.clear();
    // With this option set the sheet is left out although the record still alarms, so only the
    // form is printed.
    session.printOptions.keinFehlerblatt = 1;
    PrintCurrentStudent(session, ui, PrintForm::Abiturergebnis, PrintDelivery::Print);
    ASSERT_EQ(ui.printed.size(), 1u);
    EXPECT_EQ(ui.printed[0].way, PrintWay::Print);
}

TEST_F(PrintCommandsTest, AdmissionVerdictsAndTotals)
{
    useRecords({passing("Gut")});
    const std::optional<print::PrintJob> job =
        PrintCurrentStudent(session, ui, PrintForm::Zulassung, PrintDelivery::Print);
    ASSERT_EQ(ui.printed.size(), 1u);  // no alarms: no error sheet
    ASSERT_TRUE(job);
    const QStringList texts = pageTexts(0);
    // The total after "(Gesamt-Punkte)" is read from the job's own texts, so the check holds
    // whatever the builder's ratings add up to.
    EXPECT_TRUE(InOrder(texts, {"Zulassung zur Prüfung", "(Gesamt-Punkte)",
                                QString::fromStdString(job->texts.number(4).get()),
                                "Sie sind zur Abiturprüfung zugelassen.", "Tutor(in)"}));
    EXPECT_EQ(job->Druckmodus, print::kDruckmodusPrint);
    // False for the admission form; the check after semester 3 of the same kind of passing record
    // sets it true below.
    EXPECT_FALSE(job->alleBewertungenNormal);
    // The job prints the stored record, not the working copy of the tests.
    EXPECT_EQ(std::memcmp(&job->Druckdatensatz, &record(0), sizeof(StudentRecord)), 0);
}

TEST_F(PrintCommandsTest, CheckAfterSemester3ForOneStudentAndForTheGroup)
{
    StudentRecord wrongChoice = passing("Wahl");
    wrongChoice.row(2).Pruefung_schr = 0;  // three written examinations
    // The first print is for Gut, the current record after loading; Wahl is made current
    // afterwards.
    useRecords({passing("Gut"), wrongChoice});

    std::optional<print::PrintJob> job =
        PrintCurrentStudent(session, ui, PrintForm::Ueberpruefung, PrintDelivery::Preview);
    EXPECT_TRUE(
        InOrder(pageTexts(0),
                {"Die Voraussetzungen für die Zulassung zur Abiturprüfung nach dem 3. Semester sind erfüllt.",
                 "Die Wahl der Prüfungsfächer erfolgte entsprechend den Vorschriften."}));
    ASSERT_TRUE(job);
    EXPECT_TRUE(job->alleBewertungenNormal);

    ui.printed.clear();
    session.database.setCurrentIndex(1);
    job = PrintCurrentStudent(session, ui, PrintForm::Ueberpruefung, PrintDelivery::Preview);
    // Form and error sheet: the wrong choice alarms.
    ASSERT_EQ(ui.printed.size(), 2u);
    EXPECT_TRUE(pageTexts(0).contains(
        QStringLiteral("Die Wahl der Prüfungsfächer erfolgte NICHT entsprechend den Vorschriften.")));
    // Whatever the prerequisites say, a wrong choice of examinations asks to check it.
    ASSERT_TRUE(job);
    const QString single = QString::fromStdString(cp1252::toUtf8(job->texts.testergebnis));
    EXPECT_EQ(single,
              QStringLiteral("Die Voraussetzungen für die Zulassung zur Abiturprüfung nach dem 3. Semester "
                             "sind NICHT erfüllt. (Fehler usw. siehe Extrablatt) Prüfen Sie eventuell eine "
                             "veränderte Wahl der Prüfungsfächer und der Fächer für Block II!"));

    // The group command words the same case for the group.
    ui.printed.clear();
    session.database.setCurrentIndex(1);
    // Starting at index 1 the group holds only Wahl, so one record is printed.
    EXPECT_EQ(PrintGroup(session, ui, PrintForm::Ueberpruefung), 1);
    // The group text is rebuilt through PrepareInternalPrintout for the same record to compare it
    // with the single-student one: both open with the same NICHT sentence, yet they differ.
    const QString group = QString::fromStdString(cp1252::toUtf8(
        PrepareInternalPrintout(session, record(1), PrintForm::Ueberpruefung, true, print::kDruckmodusPrint)
            .job.texts.testergebnis));
    EXPECT_NE(group, single);
    EXPECT_TRUE(
        group.startsWith(QStringLiteral("Die Voraussetzungen für die Zulassung zur Abiturprüfung nach dem "
                                        "3. Semester sind NICHT erfüllt.")));
}

TEST_F(PrintCommandsTest, GroupPrintSkipsInactiveRecordsAndStopsAtAnEmptyRecord)
{
    StudentRecord unnamed = passing("");
    // This name marks the empty record that ends a group; records after it, here Danach, are not
    // printed.
    unnamed.Name.set(std::string(kNewRecordName));
    // The second argument makes record 1, Zweite, current, so the group starts there and Erste is
    // not printed: Zweite and Dritte give the count 2, with Pause skipped as inactive.
    useRecords({passing("Erste"), passing("Zweite"), student("Pause", "Paula", kInactive), passing("Dritte"),
                unnamed, passing("Danach")},
               1);
    EXPECT_EQ(PrintGroup(session, ui, PrintForm::Leistungsstand), 2);
    EXPECT_EQ(ui.jobNames(),
              (std::vector<QString>{QStringLiteral("aktueller Leistungsstand (Anna Zweite)"),
                                    QStringLiteral("aktueller Leistungsstand (Anna Dritte)")}));
    for (const PrintRequest& request : ui.printed)
        EXPECT_EQ(request.way, PrintWay::Print);
    // The group leaves the current record where it started and stores and refreshes once for the
    // whole run.
    EXPECT_EQ(session.database.currentIndex(), 1);
    EXPECT_EQ(ui.storeCount, 1);
    EXPECT_EQ(ui.refreshCount, 1);

    // A group that starts at a record named " ???" prints nothing.
    ui.printed.clear();
    // Index 4 is the unnamed record itself.
    session.database.setCurrentIndex(4);
    EXPECT_EQ(PrintGroup(session, ui, PrintForm::Leistungsstand), 0);
    EXPECT_TRUE(ui.printed.empty());
}

TEST_F(PrintCommandsTest, GroupPrintShowsProgressAndCanBeCancelled)
{
    useRecords({passing("Erste"), passing("Zweite"), passing("Dritte"), passing("Vierte")});
    // The cancel comes at step 2 of 4: two students are printed, and the message counts the 4 - 2
    // = 2 left over.
    ui.cancelProgressAt(2);
    EXPECT_EQ(PrintGroup(session, ui, PrintForm::Leistungsstand), 2);
    ASSERT_EQ(ui.progress.size(), 1u);
    EXPECT_EQ(ui.progress[0].label, kGroupPrintLabel);
    EXPECT_EQ(ui.progress[0].total, 4);
    EXPECT_EQ(ui.texts(), std::vector<QString>{QStringLiteral(
                              "Der Gruppen-Druck wurde abgebrochen; 2 weitere Schüler der Gruppe wurden "
                              "nicht gedruckt.")});

    // Without a printer: one message, nothing printed.
    ui = ScriptedUi();
    // With this set the group shows this text once, prints nothing and returns 0.
    ui.printerMissing = QStringLiteral("Es ist kein Drucker eingerichtet.");
    EXPECT_EQ(PrintGroup(session, ui, PrintForm::Leistungsstand), 0);
    EXPECT_EQ(ui.texts(), std::vector<QString>{QStringLiteral("Es ist kein Drucker eingerichtet.")});
    EXPECT_TRUE(ui.printed.empty());
}

TEST_F(PrintCommandsTest, ProposalPrintsTheCreditedCopyWithoutSignatures)
{
    StudentRecord open = passing("Offen");
    for (int n = 1; n <= 12; ++n)
        open.row(n).Bewertung_schr.set("--");
    // Credits are withdrawn before the record is stored; the proposal then prints a credited copy
    // while the stored record keeps its withdrawn state.
    WithdrawCredits(open, false);
    useRecords({open});
    const StudentRecord stored = record(0);

    const std::optional<print::PrintJob> proposal =
        PrintCurrentStudent(session, ui, PrintForm::Vorschlag, PrintDelivery::Print);
    ASSERT_GE(ui.printed.size(), 1u);
    ASSERT_TRUE(proposal);
    EXPECT_EQ(ui.printed[0].document.jobName,
              QStringLiteral("Vorschlag einer optimierten Kursauswahl (Anna Offen)"));
    const QStringList texts = pageTexts(0);
    EXPECT_FALSE(texts.contains(QStringLiteral("Tutor(in)")));
    // Without signatures the tutor line is gone but the place-and-date line stays.
    EXPECT_TRUE(texts.contains(QStringLiteral("Ort, Datum:")));
    EXPECT_FALSE(proposal->mitUnterschriften);
    EXPECT_EQ(std::memcmp(&stored, &record(0), sizeof stored), 0);  // the stored record is not changed
    // The copy is credited: Deutsch's semesters print between blanks.
    EXPECT_TRUE(InOrder(texts, {"Deutsch", "2x", "HF", " 11 "}));

    // The next admission form signs again.
    const std::optional<print::PrintJob> admission =
        PrintCurrentStudent(session, ui, PrintForm::Zulassung, PrintDelivery::Print);
    ASSERT_TRUE(admission);
    EXPECT_TRUE(admission->mitUnterschriften);
}

TEST_F(PrintCommandsTest, FhrErrorSheetTakesThePlaceOfThePrintout)
{
    useRecords({passing("Fh")});
    FhrCommandOutcome outcome;
    outcome.printRecord = record(0);
    // Pair 2 becomes semesters 2 to 3 in the job, as SemesterVon and SemesterBis check below.
    outcome.pair = 2;
    outcome.run.texts.titel = "schul. Teil der FH-Reife 2.+ 3. Sem.";

    // Each case sets the follow-up, the print mode and the paper feed, then names whether the call
    // returns a job and which way, if any, the sheet goes.
    const struct {
        FhrFollowUp followUp;
        int mode;
        Word paperFeed;
        bool handled;
        std::optional<PrintWay> way;
    } cases[] = {
        {FhrFollowUp::ErrorSheetPreview, kFhrInternalPreview, 0, true, PrintWay::Preview},
        {FhrFollowUp::ErrorSheetPreview, kFhrCertificatePreview, 1, true, PrintWay::Window},
        {FhrFollowUp::ErrorSheetPrint, kFhrCertificatePrint, 1, true, PrintWay::Print},
        {FhrFollowUp::InternalPrintout, kFhrInternalPreview, 0, false, std::nullopt},
    };
    for (const auto& c : cases) {
        ui.printed.clear();
        outcome.followUp = c.followUp;
        outcome.mode = c.mode;
        // The paper feed is a session option, so each case sets it before the call.
        session.printOptions.Papierzufuehrung = c.paperFeed;
        const std::optional<print::PrintJob> job = DeliverFhrErrorSheet(session, ui, outcome);
        EXPECT_EQ(job.has_value(), c.handled);
        // Only the InternalPrintout case has no way: it returns no job and sends no request.
        if (!c.way) {
            EXPECT_TRUE(ui.printed.empty());
            continue;
        }
        ASSERT_EQ(ui.printed.size(), 1u);
        EXPECT_EQ(ui.printed[0].way, *c.way);
        // The window way is the one whose caption is checked.
        if (c.way == PrintWay::Window) {
            EXPECT_EQ(ui.printed[0].caption, QStringLiteral("Fehler-Ausdruck"));
        }
        EXPECT_EQ(ui.printed[0].document.jobName, QStringLiteral("Fehler-Ausdruck (Anna Fh)"));
        EXPECT_TRUE(pageTexts(0).contains(QStringLiteral("schul. Teil der FH-Reife 2.+ 3. Sem.")));
        EXPECT_EQ(job->SemesterVon, 2);
        EXPECT_EQ(job->SemesterBis, 3);
        // The job keeps the mode it was delivered in.
        EXPECT_EQ(job->Druckmodus, c.mode);
    }

    ui.printed.clear();
    // With the error sheet turned off the call still counts as handled and returns a job, but
    // prints nothing.
    session.printOptions.keinFehlerblatt = 1;
    outcome.followUp = FhrFollowUp::ErrorSheetPrint;
    EXPECT_TRUE(DeliverFhrErrorSheet(session, ui, outcome).has_value());
    EXPECT_TRUE(ui.printed.empty());
}

TEST_F(PrintCommandsTest, PrinterInformationPageInThePreview)
{
    // The ui reports these printer figures; the page lists them with their fonts in the order
    // checked below.
    ui.figures.name = QStringLiteral("Laserdrucker");
    ui.figures.listIndex = 2;
    ui.figures.dpiX = 600;
    PreviewPrinterInfoPage(session, ui);
    ASSERT_EQ(ui.printed.size(), 1u);
    EXPECT_EQ(ui.printed[0].way, PrintWay::Preview);
    // Its PDF is by the school, as every other printout's.
    EXPECT_EQ(ui.printed[0].document.info.school, QStringLiteral("Gymnasium am Dom"));
    EXPECT_TRUE(
        InOrder(pageTexts(0), {"Seite 1   Drucker-Listennr.: 2 (Liberation Sans 30)",
                               "Drucker-Bezeichnung: Laserdrucker (Liberation Sans 20)",
                               "QR-Drucker Seite lang [1/10mm]: 0  (Drucker)",
                               "Drucker Druckdichte horizontal [dpi]: 600", "Drucker Markierer: --"}));
    SetUpPrinter(ui);
    // The setup dialog is counted once.
    EXPECT_EQ(ui.printerSetups, 1);

    // Without any printer there is nothing to choose: the message instead of an empty dialog.
    ui.printerMissing = QStringLiteral("Es ist kein Drucker eingerichtet.");
    SetUpPrinter(ui);
    // The count stays 1: with no printer the dialog is not opened and the message is shown
    // instead.
    EXPECT_EQ(ui.printerSetups, 1);
    EXPECT_EQ(ui.texts(), std::vector<QString>{QStringLiteral("Es ist kein Drucker eingerichtet.")});
}

TEST_F(PrintCommandsTest, AValueTooLongForTheFormIsRefusedByNameInTheWindowAndTheGroup)
{
    // A measure where the student line holds 40 characters.
    session.textFitCheck = [](const print::TextItem& item) {
        return item.field == print::kStudentLineCaption && item.text.size() > 40
                   ? 40
                   : static_cast<int>(item.text.size());
    };
    StudentRecord farAway = passing("Weit");
    // The long birthplace makes the student line longer than 40 characters.
    farAway.Geburtsort.set("Sankt Peter-Ording an der Nordsee, Landkreis Nordfriesland");
    // Record 1, Weit, is current for the single print.
    useRecords({passing("Erste"), farAway, passing("Dritte")}, 1);

    PrintCurrentStudent(session, ui, PrintForm::Leistungsstand, PrintDelivery::Print);
    // A refused value stops the print and shows one error naming the student, the field and the 40
    // characters of room.
    EXPECT_TRUE(ui.printed.empty());
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, MessageKind::Error);
    EXPECT_TRUE(ui.shown[0].text.startsWith(QStringLiteral("Für Anna Weit wird nicht gedruckt:")));
    EXPECT_TRUE(ui.shown[0].text.contains(
        QStringLiteral("„Name, Vorname, Geburtstag, Geburtsort, Klasse“ („Weit, Anna, ")))
        << ui.shown[0].text.toStdString();
    EXPECT_TRUE(ui.shown[0].text.contains(QStringLiteral("Zeichen, auf dem Formular ist Platz für 40")));

    // The group prints the others and lists the student at the end.
    ui.shown.clear();
    session.database.setCurrentIndex(0);
    // From index 0 the group prints Erste and Dritte, counts 2, and gathers the refused student in
    // one message after the run.
    EXPECT_EQ(PrintGroup(session, ui, PrintForm::Leistungsstand), 2);
    EXPECT_EQ(ui.jobNames(),
              (std::vector<QString>{QStringLiteral("aktueller Leistungsstand (Anna Erste)"),
                                    QStringLiteral("aktueller Leistungsstand (Anna Dritte)")}));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_TRUE(ui.shown[0].text.startsWith(QStringLiteral(
        "Für folgende Schüler wurde nicht gedruckt:\r\rAnna Weit: zu lang für das Formular: „Name, "
        "Vorname, Geburtstag, Geburtsort, Klasse“")))
        << ui.shown[0].text.toStdString();
}
