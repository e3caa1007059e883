#include <gtest/gtest.h>

#include <QRegularExpression>
#include <algorithm>

#include "commands/certificates/AbiturzeugnisGroupPrint.h"
#include "rules/TestCatalogue.h"
#include "support/CommandFixture.h"
#include "support/DigitalZeugnisSchool.h"
#include "support/RecordBuilder.h"
#include "support/TemporaryFolder.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

StudentRecord Passing(const char* vorname, const char* name, Word aktiv = kActive)
{
    StudentRecord record = RecordBuilder(RecordBuilder::typicalStudent()).name(vorname, name);
    record.aktiv = aktiv;
    return record;
}

// Without written examination results the final test fails.
StudentRecord Failing(const char* vorname, const char* name)
{
    return RecordBuilder(Passing(vorname, name)).writtenResultsOpen();
}

class AbiturzeugnisGroupPrintTest : public CommandFixture {
protected:
    AbiturzeugnisGroupPrintTest()
    {
        FillTestCatalogue(session.testCatalogue, false);
        EnterSchoolValues(session);
        // From the current record (Anna): Bert is not active, Ben fails his tests, the new
        // record ends the group before Dora.
        useRecords({Passing("Zoe", "Vorher"), Passing("Anna", "Muster"), Passing("Bert", "Ruhend", kInactive),
                    Failing("Ben", "Offen"), Passing("Clara", "Klar"), Passing("", " ???"),
                    Passing("Dora", "Danach")},
                   1);
    }

    ScriptedUi ui;
};

}  // namespace

TEST_F(AbiturzeugnisGroupPrintTest, PrintsTheActiveStudentsUpToTheNewRecordAndListsTheRefused)
{
    session.printOptions.Papierzufuehrung = 1;  // a group opens no window per student
    EXPECT_EQ(PrintAbiturzeugnisGroup(session, ui), 2);

    EXPECT_EQ(ui.jobNames(), (std::vector<QString>{QStringLiteral("Anna Muster (Seite1)"),
                                                   QStringLiteral("Clara Klar (Seite1)")}));
    for (const PrintRequest& request : ui.printed) {
        EXPECT_EQ(request.way, PrintWay::Print);
        EXPECT_EQ(request.document.title, QStringLiteral("Abschlusszeugnis A3"));
    }
    EXPECT_TRUE(ui.actionWindows.empty());
    EXPECT_TRUE(ui.windows.empty());  // no test result window per refused student

    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, MessageKind::Warning);
    const QString& listed = ui.shown[0].text;
    EXPECT_TRUE(listed.startsWith(QStringLiteral("Für folgende Schüler wurde kein Abitur-Zeugnis gedruckt")));
    EXPECT_TRUE(listed.contains(QRegularExpression(
        QStringLiteral("\r\rBen Offen: die Tests fanden \\d+ Fehler \\(Tests \\d+(, \\d+)*\\)\r\r"))))
        << listed.toStdString();
    EXPECT_FALSE(listed.contains(QStringLiteral("Anna")));

    EXPECT_EQ(session.database.currentIndex(), 1);
    EXPECT_EQ(ui.storeCount, 1);
    EXPECT_GE(ui.refreshCount, 1);
}

TEST_F(AbiturzeugnisGroupPrintTest, EachStudentIsAskedPageByPageAndCertificatesWithFindingsNameTheStudent)
{
    // Both options let Ben's certificate through: its warning says whose it is.
    session.programSettings.ZeugnisTrotzFehler = 1;
    session.printOptions.ZeugnisTrotzTestfehler = 1;
    session.printOptions.Papierzufuehrung = 2;
    session.printOptions.nurNotwendigeDialoge = 1;
    for (int student = 0; student < 3; ++student)
        ui.answerNext(false);
    EXPECT_EQ(PrintAbiturzeugnisGroup(session, ui), 3);
    EXPECT_EQ(ui.jobNames(), (std::vector<QString>{QStringLiteral("Anna Muster (Seite1)"),
                                                   QStringLiteral("Ben Offen (Seite1)"),
                                                   QStringLiteral("Clara Klar (Seite1)")}));
    const std::vector<QString> texts = ui.texts();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_TRUE(texts[1].startsWith(
        QStringLiteral("Abitur-Zeugnis: Ben Offen\r\rBei der Berechnung des Abiturergebnis trat(en) ")))
        << texts[1].toStdString();
    EXPECT_EQ(texts[2],
              QStringLiteral("Abitur-Zeugnis: Ben Offen\r\rSoll jetzt die Seite 2 ausgedruckt werden?"));
    EXPECT_TRUE(ui.allAnswersUsed());
}

TEST_F(AbiturzeugnisGroupPrintTest, StartingOnTheNewRecordPrintsNothing)
{
    session.database.setCurrentIndex(5);
    EXPECT_EQ(PrintAbiturzeugnisGroup(session, ui), 0);
    EXPECT_TRUE(ui.printed.empty());
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_EQ(session.database.currentIndex(), 5);
}

TEST_F(AbiturzeugnisGroupPrintTest, CertificatesPrintedWithTableErrorsNameTheStudentAndAreListedAtTheEnd)
{
    // "Astronomie" finds no row on the certificate: the subject table reports an error (and a
    // test fails, so both options let the certificate be printed anyway).
    const StudentRecord unplaced = RecordBuilder(Passing("Tina", "Tabelle")).subject(13, "Astronomie");
    useRecords({Passing("Anna", "Muster"), unplaced}, 0);
    session.programSettings.ZeugnisTrotzFehler = 1;
    session.printOptions.ZeugnisTrotzTestfehler = 1;
    session.printOptions.Papierzufuehrung = 1;
    EXPECT_EQ(PrintAbiturzeugnisGroup(session, ui), 2);

    ASSERT_EQ(ui.shown.size(), 3u);
    EXPECT_EQ(ui.shown[1].kind, MessageKind::Error);
    EXPECT_TRUE(ui.shown[1].text.startsWith(QStringLiteral("Abitur-Zeugnis: Tina Tabelle\r\r")));
    EXPECT_TRUE(ui.shown[1].text.contains(QStringLiteral("Zuordnungsfehler")));
    EXPECT_EQ(ui.shown[2].kind, MessageKind::Warning);
    // The closing list names the student with the error.
    EXPECT_TRUE(
        ui.shown[2].text.startsWith(TableErrorCertificatesMessage({QStringLiteral("Tina Tabelle: ")})));
    EXPECT_TRUE(ui.shown[2].text.contains(QStringLiteral("Zuordnungsfehler (Code:")));
}

TEST_F(AbiturzeugnisGroupPrintTest, AbbrechenInAPageQuestionEndsTheWholeRunWithOneList)
{
    session.printOptions.Papierzufuehrung = 0;  // four A4 pages, each after its question
    // Anna: pages 1 and 2 printed, then "Abbrechen"; Clara is never asked.
    ui.answerNextInRun(RunAnswer::Yes);
    ui.answerNextInRun(RunAnswer::Yes);
    ui.answerNextInRun(RunAnswer::EndRun);
    EXPECT_EQ(PrintAbiturzeugnisGroup(session, ui), 0);
    EXPECT_EQ(ui.printed.size(), 2u);
    ASSERT_EQ(ui.progress.size(), 1u);
    EXPECT_EQ(ui.progress[0].total, 4);  // Anna to Clara

    // One closing message after the three questions: Anna unfinished, Ben (refused) and Clara
    // not reached.
    ASSERT_EQ(ui.shown.size(), 4u);
    const QString& end = ui.shown[3].text;
    EXPECT_EQ(end,
              QStringLiteral("Für folgende Schüler wurde der Ausdruck nicht oder nicht vollständig "
                             "gedruckt:\r\rAnna Muster\r\rDer Gruppen-Druck wurde abgebrochen; 2 weitere "
                             "Schüler der Gruppe wurden nicht gedruckt."));
    EXPECT_TRUE(ui.allAnswersUsed());
}

TEST_F(AbiturzeugnisGroupPrintTest, AMissingPrinterIsReportedOnceAndAFailedJobEndsTheRun)
{
    session.printOptions.Papierzufuehrung = 1;
    ui.printerMissing = QStringLiteral("Es ist kein Drucker eingerichtet.");
    EXPECT_EQ(PrintAbiturzeugnisGroup(session, ui), 0);
    EXPECT_EQ(ui.texts(), std::vector<QString>{QStringLiteral("Es ist kein Drucker eingerichtet.")});
    EXPECT_TRUE(ui.printed.empty());
    EXPECT_TRUE(ui.progress.empty());

    // A printer that stops taking jobs at the second student: the message of the failed job,
    // then the one list with the refused and the unfinished students.
    ui = ScriptedUi();
    ui.failPrintsFrom = 2;
    EXPECT_EQ(PrintAbiturzeugnisGroup(session, ui), 1);
    const std::vector<QString> texts = ui.texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_TRUE(
        texts[1].startsWith(QStringLiteral("Für folgende Schüler wurde kein Abitur-Zeugnis gedruckt")));
    EXPECT_TRUE(texts[1].contains(QStringLiteral("\r\rBen Offen: ")));
    EXPECT_TRUE(texts[1].endsWith(QStringLiteral("nicht vollständig gedruckt:\r\rClara Klar")))
        << texts[1].toStdString();
}

// A coat of arms that cannot be printed is the same for every student: one message per run.
TEST_F(AbiturzeugnisGroupPrintTest, AMissingCoatOfArmsIsReportedOncePerRun)
{
    TemporaryFolder folder;
    session.programFolder = folder.path();
    session.printOptions.Papierzufuehrung = 1;
    session.printOptions.Wappen = 1;
    EXPECT_EQ(PrintAbiturzeugnisGroup(session, ui), 2);
    const std::vector<QString> texts = ui.texts();
    EXPECT_EQ(
        std::count_if(texts.begin(), texts.end(),
                      [](const QString& text) { return text.startsWith(QStringLiteral("Das Wappen")); }),
        1);
}
